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

/// Where the last failed read stopped, for people who want to know why a skin fails.
struct ReadErrorPlace {
    /// The object names of the records from the root down to the failing one.
    std::vector<String> objectPath;
    /// The property path of the failing property record; empty when no property
    /// record was being read.
    std::string propertyPath;
    /// Offset in the data of the failing record's property path, or of the failing
    /// object record.
    std::size_t offset = 0;
};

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
    /// stay without Loaded, and Root's unresolved references are dropped.
    TComponent* ReadRootComponent(TComponent* Root);

    /// Where the read failed; meaningful after ReadRootComponent threw.
    const ReadErrorPlace& errorPlace() const noexcept { return m_place; }

private:
    struct Impl;
    std::string_view m_data;
    ReadLiberties m_liberties;
    ReadErrorPlace m_place;
};

/// Reads the stream from its position into Instance as the root (the stream's
/// ReadComponent); returns Instance.
TComponent* ReadComponent(TCustomMemoryStream& Stream, TComponent* Instance);

} // namespace platform
