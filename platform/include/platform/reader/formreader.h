#pragma once
// The form reader: builds the component tree of a skin into an existing root. The
// root keeps its class and takes the root record's name (made unique among the forms
// and data modules) and properties; every child record becomes a component created by
// class name through the class registry, owned by the root, with the component of the
// enclosing record as its parent component.

#include "platform/core/component.h"
#include "platform/rtl/streams.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Liberties a reader may take to show any skin; none by default, so that a skin
/// reads exactly as the program reads it.
struct ReadLiberties {
    /// Receives each liberty taken, as a line of text. Null: no liberties are taken.
    void (*report)(void* context, const std::string& line) = nullptr;
    void* context = nullptr;
    /// Makes a stand-in component for a record whose class is not registered (null:
    /// fail as usual); the reader applies only the stand-in's own published properties
    /// and skips the rest.
    TComponent* (*makeStandIn)(void* context, TComponent* owner, const std::string& className) = nullptr;
};

class TFormReader {
public:
    /// A reader over `data` (a whole skin, starting with its signature).
    explicit TFormReader(std::string_view data, ReadLiberties liberties = {});

    /// Reads the signature and the root record into Root, then sets the references
    /// and sends Loaded to every component read. Holds the global lock on component
    /// names from the signature to the end. On failure the component of the failing
    /// record and those of its enclosing records are destroyed (never Root), the rest
    /// stay without Loaded, and Root's unresolved references are dropped. The error
    /// carries where it happened: the names of the records down to the failing one,
    /// the failing property path and the offset in the data.
    TComponent* ReadRootComponent(TComponent* Root);

private:
    struct Impl;
    std::string_view m_data;
    ReadLiberties m_liberties;
};

/// Reads the stream from its position into Instance as the root (the stream's
/// ReadComponent), taking the liberties given (none by default); returns Instance.
TComponent* ReadComponent(TCustomMemoryStream& Stream, TComponent* Instance, const ReadLiberties& liberties = {});

} // namespace platform
