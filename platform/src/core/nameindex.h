#pragma once
// The index of a component's owned components by name.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class TComponent;

/// Components by the hash of their names, several to a hash: an open table probed in
/// line, so that a look-up among a hundred thousand names touches one place of memory,
/// not a chain of nodes. It holds no copy of a name; a look-up compares the names of
/// those that share the hash.
///
/// A table of a hundred thousand names is larger than the caches, and a reader that
/// files each name just after asking whether it is taken would wait on memory for each
/// one. So names are filed first in a list of their own and marked in a small filter of
/// bits, which answers most questions about a name that was never filed; the list goes
/// into the table, many names at once, when a look-up needs the table or one is taken
/// away. Moving them is no change of what the index holds: the index is not for several
/// threads at once.
class NameIndex {
public:
    void insert(std::size_t hash, TComponent* component);
    void erase(std::size_t hash, const TComponent* component);
    /// How many components are filed.
    std::size_t size() const noexcept { return m_count; }
    /// The number of places of the table, and the place at which a hash's probe starts:
    /// what a test needs to file names across the table's end.
    std::size_t capacity() const noexcept { return m_slots.size(); }
    std::size_t homeOf(std::size_t hash) const noexcept { return home(hash); }
    /// Calls fn with each component filed under the hash, until fn returns true.
    template <class Fn>
    void find(std::size_t hash, Fn fn) const
    {
        if (!mayHold(hash)) return;
        settle();
        for (std::size_t at = home(hash);; at = (at + 1) & mask()) {
            const Slot& slot = m_slots[at];
            if (!slot.component) return;
            if (slot.hash == hash && fn(slot.component)) return;
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        TComponent* component = nullptr; ///< null: free
    };
    std::size_t mask() const noexcept { return m_slots.size() - 1; }
    std::size_t home(std::size_t hash) const noexcept { return (hash * 0x9E3779B97F4A7C15ull >> 17) & mask(); }
    /// The word of the filter that marks a hash, and the two bits of it that do: one
    /// place of memory for each question.
    std::pair<std::size_t, std::uint64_t> marks(std::size_t hash) const noexcept
    {
        const std::uint64_t mixed = hash * 0xD6E8FEB86659FD93ull;
        return {(mixed >> 32) & (m_filter.size() - 1),
                (std::uint64_t{1} << (mixed >> 20 & 63)) | (std::uint64_t{1} << (mixed >> 26 & 63))};
    }
    bool mayHold(std::size_t hash) const noexcept
    {
        if (m_count == 0) return false;
        const auto [word, bits] = marks(hash);
        return (m_filter[word] & bits) == bits;
    }
    void mark(std::size_t hash) noexcept;
    void place(std::size_t hash, TComponent* component) const noexcept;
    /// Moves the names filed in the list into the table.
    void settle() const noexcept;
    void grow();

    mutable std::vector<Slot> m_slots;
    mutable std::vector<Slot> m_filed;
    std::vector<std::uint64_t> m_filter; ///< a power of two of words
    std::size_t m_count = 0;   ///< in the table and the list
};

} // namespace platform
