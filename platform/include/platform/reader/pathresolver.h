#pragma once
// Property paths as a skin's records name them ("Caption", "Font.Style",
// "Items.Strings"): what a path names in an object, found as the reader applies a record.
// Every part but the last names a published property holding an object, and the walk
// goes on in that object; the last part names a published property of the object
// reached, or a value that its class streams by its own code. Where an inner part names
// no published property, the whole path is offered to the values of the object's own
// code. The reader, the writer, `set` and the designer resolve paths here.

#include "platform/core/persistent.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

inline constexpr int OrderAfterRows = 1 << 20;

/// What a property path names in an object.
struct PathTarget {
    /// The object whose property the last part names; null when an inner part names a
    /// property that holds no object ("Invalid property path").
    TPersistent* object = nullptr;
    /// The row of the last part; null for a value that the object streams by its own
    /// code, or for none.
    const TPropInfo* row = nullptr;
    /// The value that the object streams by its own code under the path (the rest of
    /// it, from the first part that names no published property), when no row takes it.
    const TOwnValue* own = nullptr;
    /// Where nothing takes the path: the name that "Property %s does not exist" gives
    /// (the last part, or the whole path when an inner part names no property).
    std::string_view missing;
    /// The place in the class's declared order (only when asked for): the index of the
    /// first part's row among the properties of the object's class, then that of the
    /// next part in the class of what it holds; a value streamed by the class's own code
    /// comes after every row of its level (OrderAfterRows and its index among the class's
    /// own values), and so does what names nothing (OrderAfterRows).
    std::pair<int, int> order{};
};

/// Resolves property paths. It may remember, for each class and each place among the
/// records of an object of that class, the path met there last and the rows its parts
/// named, and take them again for the same path: the objects of one class mostly list
/// the same properties in the same order. Remembering or not, the same path names the
/// same thing.
class PathResolver {
public:
    /// What was met at one place.
    struct Place {
        std::string path;                      ///< the whole path, well-formed
        std::size_t firstDot = 0;              ///< where its first full stop is (npos: none)
        bool moreDots = false;                 ///< whether another one follows
        bool named = false;                    ///< whether what follows is the path's
        const TPropInfo* row = nullptr;        ///< the row of its first part (null for none)
        const TOwnValue* own = nullptr;        ///< without that row: the own value of the whole path
        const ClassInfo* innerClass = nullptr; ///< in a longer path, the class its last part was looked up in
        const TPropInfo* innerRow = nullptr;   ///< and the row of that part there (null for none)
        const TOwnValue* innerOwn = nullptr;   ///< or its own value there
    };

    explicit PathResolver(bool remember = true) : m_remember(remember) {}

    /// Whether paths are remembered (on by default); off, every path is looked up anew.
    void remember(bool on) noexcept { m_remember = on; }
    bool remembers() const noexcept { return m_remember; }

    /// The places of the records of objects of `cls`; null when nothing is remembered.
    std::vector<Place>* placesOf(const ClassInfo& cls)
    {
        return m_remember ? &m_places[&cls] : nullptr;
    }

    /// The path that the bytes of a record's name give: themselves when they are
    /// well-formed UTF-8, else the empty path. `known` tells whether they are the path
    /// that `place` (may be null) met last, whose parts are then taken as named there.
    /// Inline: every record of a skin comes here.
    static std::string_view pathOf(std::string_view bytes, Place* place, bool& known)
    {
        known = place && place->named && sameBytes(bytes, place->path);
        return known ? bytes : meet(bytes, place);
    }

    /// What `path` names from `instance`, walking its sub-objects (made on first use) as
    /// a read does, without reading or failing; `place` and `known` as pathOf gave them
    /// (null and false: looked up), the order only when `withOrder`.
    static PathTarget resolve(TPersistent& instance, std::string_view path, Place* place = nullptr, bool known = false,
                              bool withOrder = false)
    {
        if (!known || place->firstDot != std::string_view::npos) return walk(instance, path, place, known, withOrder);
        // A path of one part met before.
        PathTarget target;
        target.object = &instance;
        target.row = place->row;
        target.own = place->own;
        if (!target.row && !target.own) target.missing = path;
        return target;
    }

private:
    /// Whether two names hold the same bytes; a name of up to sixteen is compared a word
    /// at a time, without a call.
    static bool sameBytes(std::string_view a, std::string_view b) noexcept
    {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        // The first and the last word of each, which overlap in a name shorter than two
        // words.
        const auto same = [&]<class Word>(Word) {
            Word a0, a1, b0, b1;
            std::memcpy(&a0, a.data(), sizeof(Word));
            std::memcpy(&a1, a.data() + n - sizeof(Word), sizeof(Word));
            std::memcpy(&b0, b.data(), sizeof(Word));
            std::memcpy(&b1, b.data() + n - sizeof(Word), sizeof(Word));
            return ((a0 ^ b0) | (a1 ^ b1)) == 0;
        };
        if (n > 16) return a == b;
        if (n >= 8) return same(std::uint64_t{});
        if (n >= 4) return same(std::uint32_t{});
        return a == b;
    }
    /// pathOf for bytes not met at the place: checked, and noted there.
    static std::string_view meet(std::string_view bytes, Place* place);
    /// resolve, part by part.
    static PathTarget walk(TPersistent& instance, std::string_view path, Place* place, bool known, bool withOrder);

    bool m_remember;
    std::unordered_map<const ClassInfo*, std::vector<Place>> m_places;
};

/// What `path` names from `instance`, with its place in the class's declared order.
inline PathTarget resolvePropertyPath(TPersistent& instance, std::string_view path)
{
    return PathResolver::resolve(instance, path, nullptr, false, true);
}

} // namespace platform
