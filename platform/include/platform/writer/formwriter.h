#pragma once
// The form writer: the counterpart of the reader. It writes a component tree (a root
// and the components it owns, each inside the record of its parent component) to the
// bytes of a skin, either in the stored form of the skin it was read from or in the
// writer's own form and order.

#include "platform/core/component.h"
#include "platform/reader/storedform.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class WriteMode {
    /// Every record that nobody changed as it stood, in its place: an untouched skin
    /// comes back byte for byte. A changed value is written at its place in the writer's
    /// form, a value that became non-default where the class's order puts it, one back
    /// at its default is left out; components made by code come last in their parent.
    Stored,
    /// Every record in the writer's form and the class's declared order; the records
    /// that the model holds no value for stay in the order of their places.
    Canonical,
};

/// The resolution that the root record of a skin says its form was designed at (its
/// PixelsPerInch), or 0 when it holds none or cannot be read. A form loaded on a screen
/// of that resolution is not scaled: what is written back is what was designed.
int DesignResolution(std::string_view skin);

/// Takes note of what the model holds for each record of `stored` now, once the read
/// is done: a record whose value is still that later is written as it stood.
void NoteLoadedValues(StoredForm& stored, const TComponent& root);

/// The skin bytes of `root` and what it owns, "TPF0" first. `stored` (may be null: then
/// everything is written in the writer's form) is what the read of root kept.
std::string WriteComponentTree(const TComponent& root, const StoredForm* stored, WriteMode mode);

/// The bytes of one component of root's tree as a skin of its own: "TPF0", then its
/// record with the records of the components inside it, as WriteComponentTree writes
/// them within the whole tree.
std::string WriteComponentRecord(const TComponent& component, const TComponent& root, const StoredForm* stored,
                                 WriteMode mode);

/// The property records that the writer writes for `component` (root or a component it
/// owns), in their order: each path and its value's bytes.
std::vector<std::pair<std::string, std::string>> WrittenRecords(const TComponent& component, const TComponent& root,
                                                                const StoredForm* stored, WriteMode mode);

/// The property records that the read kept for `component`, each path and value's bytes
/// as they stood: what the writer writes for a component that nothing has changed since
/// the read, found without taking note of the model's values. Empty for a component
/// that no record made.
std::vector<std::pair<std::string_view, std::string_view>> KeptRecords(const TComponent& component,
                                                                      const StoredForm& stored);

} // namespace platform
