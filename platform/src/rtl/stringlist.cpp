/*
 * Implements string lists: TStrings builds text, assignment, searching and streaming on a few
 * basic operations, and TStringList supplies these over m_items. While m_sorted is set, m_items
 * must stay ordered by CompareStrings, because Find searches by halves; Add therefore picks the
 * place itself and Insert is refused. Changes end in Changed, which stays silent while
 * m_updateCount is above zero, so a group of edits gives one notice.
 */
#include "platform/rtl/stringlist.h"

#include "platform/core/classinfo.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/catalogue/modules.h"
#include "platform/core/published.h"
#include "platform/text/strutils.h"

#include "formfile/reader.h"
#include "formfile/skinwriter.h"

#include <algorithm>

namespace platform {

namespace {

// Keeps a list's change notices suspended for a scope, also when an exception passes.
class UpdateScope {
public:
    explicit UpdateScope(TStrings& list) : m_list(list) { m_list.BeginUpdate(); }
    ~UpdateScope() { m_list.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    TStrings& m_list;
};

/// `Strings`: a list of string values, which replace the contents; stored while there
/// are any.
void readStrings(TPersistent& self, formfile::TReader& reader)
{
    auto& list = static_cast<TStrings&>(self);
    // Comes before Clear, so that if no list can be begun and this throws, the old contents
    // remain.
    reader.ReadListBegin();
    UpdateScope scope(list);
    list.Clear();
    while (!reader.EndOfList()) list.Add(String(reader.ReadString()));
    reader.ReadListEnd();
}

bool writeStrings(const TPersistent& self, formfile::compiler::SkinWriter& out)
{
    const auto& list = static_cast<const TStrings&>(self);
    // An empty list writes nothing at all, not even the list tag, and the false result reports
    // that.
    if (list.Count() == 0) return false;
    out.writeTag(formfile::vaList);
    for (int i = 0; i < list.Count(); ++i) out.writeText(list.Get(i));
    out.writeEndMarker();
    return true;
}

inline constexpr TOwnValue StringsOwnValues[] = {{"Strings", readStrings, writeStrings, true}};

} // namespace

PLATFORM_CLASS_RECORD(TStrings, module::Classes, {}, 0, {.ownValues = StringsOwnValues})

int TStrings::Add(const String& S)
{
    const int index = Count();
    Insert(index, S);
    return index;
}

int TStrings::IndexOf(std::u16string_view S) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), S) == 0) return i;
    return -1;
}

// The last line gets its line break too: a and b give a\r\nb\r\n.
String TStrings::Text() const
{
    String text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += u"\r\n";
    }
    return text;
}

void TStrings::SetText(std::u16string_view Value)
{
    UpdateScope scope(*this);
    Clear();
    ForEachLine(Value, [this](std::u16string_view line) { Add(String(line)); });
}

void TStrings::AddStrings(const TStrings& Strings)
{
    UpdateScope scope(*this);
    for (int i = 0; i < Strings.Count(); ++i) Add(Strings.Get(i));
}

void TStrings::Assign(const TPersistent* Source)
{
    const auto* strings = dynamic_cast<const TStrings*>(Source);
    // Must come before Clear, which would empty the source along with the target.
    if (strings == this) return;
    if (!strings) {
        TPersistent::Assign(Source);
        return;
    }
    // AddStrings opens a scope of its own inside this one; the count goes to 2 and back to 1, so
    // the notice waits until this scope ends.
    UpdateScope scope(*this);
    Clear();
    AddStrings(*strings);
}

void TStrings::BeginUpdate() { ++m_updateCount; }

// The call that brings the count back to 0 gives the notice, even if nothing was changed in
// between. An EndUpdate without a BeginUpdate is ignored.
void TStrings::EndUpdate()
{
    if (m_updateCount > 0 && --m_updateCount == 0) Changed();
}

int TStrings::CompareStrings(std::u16string_view S1, std::u16string_view S2) const
{
    return AnsiCompareText(S1, S2);
}

void TStrings::Changed()
{
    if (m_updateCount != 0) return;
    if (OnChange) OnChange();
    contentChanged();
}

PLATFORM_CLASS_RECORD(TStringList, module::Classes)

String TStringList::Get(int Index) const
{
    checkIndex(Index, Count() - 1);
    return m_items[static_cast<std::size_t>(Index)];
}

// In an unsorted list Find is not called and index stays at the end. In a sorted one Find moves
// it: adding b to a, c gives 1. If an equal string is there, m_duplicates decides: return its
// index, throw, or insert in front of it.
int TStringList::Add(const String& S)
{
    int index = Count();
    if (m_sorted && Find(S, index)) {
        if (m_duplicates == dupIgnore) return index;
        if (m_duplicates == dupError) throw EStringListError(std::string(msg::DuplicateString));
    }
    m_items.insert(m_items.begin() + index, S);
    Changed();
    return index;
}

void TStringList::Insert(int Index, const String& S)
{
    if (m_sorted) throw EStringListError(std::string(msg::SortedListError));
    // Count() itself is allowed here, as the place behind the last item.
    checkIndex(Index, Count());
    m_items.insert(m_items.begin() + Index, S);
    Changed();
}

void TStringList::Delete(int Index)
{
    // For an empty list the limit is -1, so no index passes.
    checkIndex(Index, Count() - 1);
    m_items.erase(m_items.begin() + Index);
    Changed();
}

void TStringList::Clear()
{
    if (m_items.empty()) return;
    m_items.clear();
    Changed();
}

// Sorted lists are searched by halves, others from the front; either way the first of several
// equal strings is returned.
int TStringList::IndexOf(std::u16string_view S) const
{
    if (!m_sorted) return TStrings::IndexOf(S);
    int index = 0;
    return Find(S, index) ? index : -1;
}

void TStringList::Assign(const TPersistent* Source)
{
    if (Source == this) return;
    if (const auto* list = dynamic_cast<const TStringList*>(Source)) {
        // The fields are set directly, without sorting. The old items may not fit the new order,
        // but TStrings::Assign clears them before the first Add searches the list.
        m_caseSensitive = list->m_caseSensitive;
        m_duplicates = list->m_duplicates;
        m_sorted = list->m_sorted;
    }
    TStrings::Assign(Source);
}

// Needs m_items ordered by CompareStrings. Index is set on failure as well, to the place where S
// would have to be inserted.
bool TStringList::Find(std::u16string_view S, int& Index) const
{
    // The first place whose string is not less than S.
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), S,
                                     [this](const String& item, std::u16string_view s) { return CompareStrings(item, s) < 0; });
    Index = static_cast<int>(at - m_items.begin());
    return at != m_items.end() && CompareStrings(*at, S) == 0;
}

// Does nothing while m_sorted is set, since the order then already holds. Strings that compare
// equal may end up in any order among themselves.
void TStringList::Sort()
{
    if (m_sorted || m_items.size() < 2) return;
    std::sort(m_items.begin(), m_items.end(),
              [this](const String& a, const String& b) { return CompareStrings(a, b) < 0; });
    Changed();
}

void TStringList::SetSorted(bool Value)
{
    if (Value == m_sorted) return;
    // Has to run before m_sorted is set, or Sort would return at once.
    if (Value) Sort();
    m_sorted = Value;
}

void TStringList::SetCaseSensitive(bool Value)
{
    if (Value == m_caseSensitive) return;
    m_caseSensitive = Value;
    if (m_sorted) {
        // The order depends on the comparison, so a sorted list is sorted again; the flag is
        // lowered meanwhile because Sort skips lists marked as sorted.
        m_sorted = false;
        Sort();
        m_sorted = true;
    }
}

int TStringList::CompareStrings(std::u16string_view S1, std::u16string_view S2) const
{
    return m_caseSensitive ? AnsiCompareStr(S1, S2) : AnsiCompareText(S1, S2);
}

// limit is the highest index allowed, itself included: callers pass Count() - 1 for an existing
// item and Count() for an insertion.
void TStringList::checkIndex(int Index, int limit) const
{
    if (Index < 0 || Index > limit)
        throw EStringListError(formfile::formatMessage(msg::ListIndexError, {Index}));
}

} // namespace platform
