/*
 * Answers what a class publishes: its properties by name or key, its own streamed values, and
 * which values its instances take from a parent. The first query on a class builds one merged
 * table under a once-flag, starting from the ancestor's finished table, so a query on a descendant
 * builds the whole chain above it first. Later queries read that table without locking. The tables
 * hold pointers to rows, not copies, so a row's address stays its identity.
 */
#include "platform/core/classinfo.h"

#include "platform/core/component.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/text/strutils.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// The whole published set of a class, made once on first use.
struct ClassInfo::Lookup {
    // Ancestors' rows come first, then the ones this class adds. properties() hands out a view of
    // this vector, so it must not change once the table is published.
    std::vector<const TPropInfo*> rows;
    /// The rows by the hashes of their names, in an open table at most half full, probed
    /// in line: a reader looks up every property record of a file here.
    struct NameSlot {
        std::size_t hash = 0;
        const TPropInfo* row = nullptr; ///< null: free
    };
    std::vector<NameSlot> byName;
    /// The rows by their keys.
    std::unordered_map<const TPropInfo*, const TPropInfo*> byKey;
    /// The own values, and the rows of the values taken from parents.
    std::vector<const TOwnValue*> own;
    ParentRows parents;

    std::size_t mask() const noexcept { return byName.size() - 1; }
    void fileNames()
    {
        // The size stays a power of two so that mask() can replace a modulo, and at least half the
        // slots stay free. Four rows fit in 8 slots; five need 16, since 8 < 10.
        std::size_t size = 8;
        while (size < rows.size() * 2) size *= 2;
        byName.assign(size, NameSlot{});
        for (const TPropInfo* row : rows) {
            const std::size_t hash = AsciiCaseHash{}(row->Name);
            std::size_t at = hash & mask();
            while (byName[at].row) at = (at + 1) & mask();
            // Keeping the full hash lets findName pass over most colliding slots without comparing
            // text.
            byName[at] = {hash, row};
        }
    }
    const TPropInfo* findName(std::string_view name) const noexcept
    {
        const std::size_t hash = AsciiCaseHash{}(name);
        // The loop has no bound of its own: it ends at a match or a free slot, and the half-empty
        // table guarantees a free one even for an unknown name.
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            const NameSlot& slot = byName[at];
            if (!slot.row) return nullptr;
            if (slot.hash == hash && AsciiCaseEqual{}(slot.row->Name, name)) return slot.row;
        }
    }
};

ClassInfo::ClassInfo(std::u16string_view name, const ClassInfo* parent, std::u16string_view moduleName,
                     Factory factory, std::span<const TPropInfo> properties, unsigned flags, ClassRows rows) noexcept
    : m_name(name), m_parent(parent), m_module(moduleName), m_factory(factory), m_properties(properties),
      m_flags(flags), m_rows(rows)
{
}

// Defined here because destroying the held table needs Lookup to be a complete type.
ClassInfo::~ClassInfo() = default;

std::u16string_view ClassInfo::className() const noexcept
{
    // Type arguments of a generic class carry module names with dots of their own.
    const std::size_t dot = m_name.substr(0, m_name.find(u'<')).rfind(u'.');
    // The dot is searched only before the first '<', but the type arguments stay in the result:
    // "A.TList<B.TItem>" gives "TList<B.TItem>".
    return dot == std::u16string_view::npos ? m_name : m_name.substr(dot + 1);
}

bool ClassInfo::inheritsFrom(const ClassInfo& ancestor) const noexcept
{
    for (const ClassInfo* c = this; c; c = c->m_parent)
        if (c == &ancestor) return true;
    return false;
}

bool ClassInfo::isPersistent() const { return inheritsFrom(TPersistent::classInfo()); }
bool ClassInfo::isComponent() const { return inheritsFrom(TComponent::classInfo()); }
bool ClassInfo::isControl() const { return hasFlag(cfControl); }

// Flags are inherited: TWinControl's own record has flags 0, yet isControl() finds cfControl on
// its ancestor TControl.
bool ClassInfo::hasFlag(ClassFlag flag) const noexcept
{
    for (const ClassInfo* c = this; c; c = c->m_parent)
        if (c->m_flags & flag) return true;
    return false;
}

// Takes the table as an argument because it runs while that table is still being built; calling
// lookup() from here would re-enter the same call_once.
ParentRows ClassInfo::parentRowsOf(const Lookup& table) const
{
    std::span<const ParentValueRule> rules;
    // The nearest class with any rules supplies them all; rules are not merged along the chain.
    for (const ClassInfo* c = this; c && rules.empty(); c = c->m_parent) rules = c->m_rows.parentValues;
    ParentRows rows;
    rows.count = std::min(rules.size(), ParentRows::Max);
    const auto rowOfKey = [&](const TPropInfo& key) -> const TPropInfo* {
        const auto it = table.byKey.find(&key.key());
        return it == table.byKey.end() ? nullptr : it->second;
    };
    for (std::size_t i = 0; i < rows.count; ++i) {
        rows.value[i] = rowOfKey(*rules[i].value);
        // A flag counts only if the value it governs is published too, so a bit in takes implies
        // the same bit in carries.
        if (rows.value[i]) rows.flag[i] = rowOfKey(*rules[i].flag);
        if (rows.value[i]) {
            rows.carries |= 1u << i;
            // Rule i has its value's key at 2i and its flag's key at 2i + 1, so rule 3 uses slots
            // 6 and 7.
            rows.keys[2 * i] = &rules[i].value->key();
        }
        if (rows.flag[i]) {
            rows.takes |= 1u << i;
            rows.keys[2 * i + 1] = &rules[i].flag->key();
        }
    }
    return rows;
}

const ClassInfo::Lookup& ClassInfo::lookup() const
{
    // Every property read by name comes here.
    if (const Lookup* ready = m_lookupReady.load(std::memory_order_acquire)) return *ready;
    std::call_once(m_lookupOnce, [this] {
        auto table = std::make_unique<Lookup>();
        if (m_parent) {
            const auto inheritedRows = m_parent->properties();
            table->rows.assign(inheritedRows.begin(), inheritedRows.end());
        }
        for (const TPropInfo& row : m_properties) {
            // A row of this class hides the ancestor's row of that name, in its place.
            const auto hidden = std::find_if(table->rows.begin(), table->rows.end(), [&](const TPropInfo* existing) {
                return AsciiCaseEqual{}(existing->Name, row.Name);
            });
            // Replacing in place keeps the ancestor's order: Left, Top with a new Top stays Left,
            // Top.
            if (hidden != table->rows.end()) *hidden = &row;
            else table->rows.push_back(&row);
        }
        table->fileNames();
        // If two rows share a key, emplace keeps the earlier one.
        for (const TPropInfo* row : table->rows) table->byKey.emplace(&row->key(), row);
        if (m_parent) {
            const auto inheritedOwn = m_parent->ownValues();
            table->own.assign(inheritedOwn.begin(), inheritedOwn.end());
        }
        for (const TOwnValue& row : m_rows.ownValues) {
            const auto hidden = std::find_if(table->own.begin(), table->own.end(), [&](const TOwnValue* existing) {
                return AsciiCaseEqual{}(existing->Name, row.Name);
            });
            if (hidden != table->own.end()) *hidden = &row;
            else table->own.push_back(&row);
        }
        table->parents = parentRowsOf(*table);
        m_lookup = std::move(table);
        // Stored last, with release order, so a thread that sees the pointer on the fast path also
        // sees a fully filled table.
        m_lookupReady.store(m_lookup.get(), std::memory_order_release);
    });
    return *m_lookup;
}

std::span<const TPropInfo* const> ClassInfo::properties() const { return lookup().rows; }

const TPropInfo* ClassInfo::findProperty(std::string_view name) const
{
    return lookup().findName(name);
}

const TPropInfo* ClassInfo::findRow(const TPropInfo& key) const
{
    const Lookup& table = lookup();
    const auto it = table.byKey.find(&key.key());
    return it == table.byKey.end() ? nullptr : it->second;
}

std::span<const TOwnValue* const> ClassInfo::ownValues() const { return lookup().own; }

const TOwnValue* ClassInfo::findOwnValue(std::string_view name) const
{
    for (const TOwnValue* row : lookup().own)
        if (AsciiCaseEqual{}(row->Name, name)) return row;
    return nullptr;
}

const ParentRows& ClassInfo::parentRows() const { return lookup().parents; }

bool ClassInfo::hasMethod(std::string_view) const noexcept { return false; }

TComponent* ClassInfo::createComponent(TComponent* owner) const
{
    // A class recorded without a factory cannot be instantiated this way, and the caller gets an
    // exception, not null.
    if (!m_factory) throw EInvalidCast(std::string(msg::InvalidCast));
    return m_factory(owner);
}

} // namespace platform
