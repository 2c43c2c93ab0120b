#pragma once
// What a skin held as stored, kept beside the components that a read made from it, so
// that a writer can give back every record that nobody changed byte for byte: each
// component's object header (prefix flags, child position, class and object name as
// stored), its property records in file order, the place of its record in the file and
// the component whose record enclosed it. The records that the model holds no value
// for (event handlers, the records a lenient read skipped, those of a placeholder's
// class) are kept the same way, as values in their place.

#include "platform/core/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

/// One property record as it stood: offsets into the skin's bytes.
struct StoredRecord {
    std::uint32_t start = 0;      ///< the path's length byte
    std::uint32_t valueStart = 0; ///< the value's tag
    std::uint32_t end = 0;        ///< just past the value
    /// What the model held for the record's path once the read was done, in the
    /// writer's form, as a fingerprint; meaningful only when `modelled`.
    std::uint64_t fingerprint = 0;
    /// False for a record whose value the model does not hold (a handler, a skipped
    /// record, a value a class streams by its own code without a write side): it is
    /// written as it stood unless an assignment replaced it.
    bool modelled = false;
    /// True for a record whose value the read skipped (one that a lenient read refused,
    /// one of a property that a stand-in's class lacks): the model holds nothing of it,
    /// whatever the path names.
    bool skipped = false;
};

/// A component's record as it stood.
struct StoredComponent {
    std::uint32_t headerStart = 0; ///< the prefix byte or the class name's length byte
    std::uint32_t headerEnd = 0;   ///< just past the object name
    std::uint32_t order = 0;       ///< the record's place among the file's records (the root's is 0)
    /// The component whose record enclosed this one; null for the root.
    const TComponent* enclosing = nullptr;
    /// False for the entry of a component that no record made (one that holds only
    /// assigned values).
    bool fromFile = false;
    /// True when a component of another class stood in for the record's class (a
    /// placeholder, a look-alike): the order in which the record's class declares its
    /// properties is unknown, so its records keep the file's order in either mode.
    bool standIn = false;
    /// The name the component bore once the read was done (UTF-8), which may differ from
    /// the stored one (a lenient read gives a name taken the first free one of name_1,
    /// ...): while it bears that name, its header is written as it stood.
    std::string nameAtLoad;
    std::vector<StoredRecord> records;

    /// A value that the writer would have stored once the read was done, by the object
    /// and row (or own value) it belongs to: a value that the file leaves out and that
    /// has not changed since is not added.
    struct NotedValue {
        const void* object = nullptr;
        const void* row = nullptr;
        const void* own = nullptr;
        std::uint64_t fingerprint = 0;
    };
    std::vector<NotedValue> storedAtLoad;

    /// A value given by an assignment to a path whose value the model does not hold (an
    /// event handler, a value of the class's own code that it does not keep): the path,
    /// the object and the row or own value it names, and the value's bytes in the
    /// writer's form, empty for a value back at its default.
    struct Replaced {
        std::string path;
        const void* object = nullptr;
        const void* row = nullptr;
        const void* own = nullptr;
        std::string value;
    };
    std::vector<Replaced> replaced;
};

/// The stored form of one read: the skin's bytes and each component's record.
class StoredForm {
public:
    /// The bytes of the skin that the read was given.
    const std::string& bytes() const noexcept { return m_bytes; }
    void setBytes(std::string_view bytes) { m_bytes.assign(bytes); }

    /// The stored record of a component the read made; null for one made otherwise.
    StoredComponent* find(const TComponent* component)
    {
        const auto it = m_components.find(component);
        return it == m_components.end() ? nullptr : &it->second;
    }
    const StoredComponent* find(const TComponent* component) const
    {
        const auto it = m_components.find(component);
        return it == m_components.end() ? nullptr : &it->second;
    }
    StoredComponent& add(const TComponent* component) { return m_components[component]; }
    /// Forgets a component's record (a component taken away).
    void forget(const TComponent* component) { m_components.erase(component); }

    std::string_view slice(std::uint32_t from, std::uint32_t to) const
    {
        return std::string_view(m_bytes).substr(from, to - from);
    }
    /// The path of a record, as stored.
    std::string_view path(const StoredRecord& record) const
    {
        return slice(record.start + 1, record.valueStart);
    }

private:
    std::string m_bytes;
    std::unordered_map<const TComponent*, StoredComponent> m_components;
};

} // namespace platform
