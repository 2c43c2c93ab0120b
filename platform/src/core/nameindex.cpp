#include "nameindex.h"

namespace platform {

void NameIndex::insert(std::size_t hash, TComponent* component)
{
    if ((m_count + 1) * 2 > m_slots.size()) grow();
    m_filed.push_back({hash, component});
    mark(hash);
    ++m_count;
}

void NameIndex::mark(std::size_t hash) noexcept
{
    const auto [word, bits] = marks(hash);
    m_filter[word] |= bits;
}

void NameIndex::place(std::size_t hash, TComponent* component) const noexcept
{
    std::size_t at = home(hash);
    while (m_slots[at].component) at = (at + 1) & mask();
    m_slots[at] = {hash, component};
}

void NameIndex::settle() const noexcept
{
    // The places of one name do not depend on another's: the look-ups of memory for
    // many names overlap.
    for (const Slot& slot : m_filed) place(slot.hash, slot.component);
    m_filed.clear();
}

void NameIndex::erase(std::size_t hash, const TComponent* component)
{
    if (m_count == 0) return;
    settle();
    std::size_t at = home(hash);
    while (m_slots[at].component != component || m_slots[at].hash != hash) {
        if (!m_slots[at].component) return;
        at = (at + 1) & mask();
    }
    // The entries after it that probed past it move back, so that every entry stays
    // reachable from its home without a gap.
    std::size_t gap = at;
    for (std::size_t next = (gap + 1) & mask(); m_slots[next].component; next = (next + 1) & mask()) {
        const std::size_t want = home(m_slots[next].hash);
        // Movable when its home does not lie cyclically within (gap, next].
        if (((next - want) & mask()) >= ((next - gap) & mask())) {
            m_slots[gap] = m_slots[next];
            gap = next;
        }
    }
    m_slots[gap] = {};
    --m_count;
    // Its marks stay in the filter, which then only answers "maybe" more often, until
    // the table grows and the filter is made again.
}

void NameIndex::grow()
{
    settle();
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    // Four bits of filter for each place of the table, which is at most half full: a
    // name never filed finds its two bits set a few times in a hundred.
    m_filter.assign(m_slots.size() / 16, 0);
    for (const Slot& slot : old)
        if (slot.component) {
            place(slot.hash, slot.component);
            mark(slot.hash);
        }
}

} // namespace platform
