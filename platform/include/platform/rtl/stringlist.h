#pragma once
// String lists: TStrings, the abstract list with its text form and assignment, and
// TStringList, the list that can keep itself sorted and free of duplicates.

#include "platform/core/persistent.h"
#include "platform/text/ustring.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

/// Calls fn with each line of Text as SetText takes them: a line ends at CR LF, CR or
/// LF, a NUL character ends the text, the last line needs no line end. Text may also be
/// bytes of a code page that keeps those characters as they are.
template <class Char, class Fn>
void ForEachLine(std::basic_string_view<Char> Text, Fn&& fn)
{
    const std::size_t end = std::min(Text.find(Char('\0')), Text.size());
    std::size_t pos = 0;
    while (pos < end) {
        std::size_t stop = pos;
        while (stop < end && Text[stop] != Char('\r') && Text[stop] != Char('\n')) ++stop;
        fn(Text.substr(pos, stop - pos));
        pos = stop;
        if (pos < end && Text[pos] == Char('\r')) ++pos;
        if (pos < end && Text[pos] == Char('\n')) ++pos;
    }
}

class TStrings : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    virtual int Count() const = 0;
    /// The string at Index; EStringListError "List index out of bounds (%d)" outside.
    virtual String Get(int Index) const = 0;
    /// Adds S at the end (or where a sorted list keeps it); returns its index.
    virtual int Add(const String& S);
    /// Inserts S before Index (Count appends).
    virtual void Insert(int Index, const String& S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    /// The index of the first string equal to S under the list's comparison; -1 when none.
    virtual int IndexOf(std::u16string_view S) const;

    /// Every line followed by CR LF.
    String Text() const;
    /// Replaces the contents by the lines of Value (see ForEachLine).
    void SetText(std::u16string_view Value);

    /// Appends every string of Strings in order, through Add.
    void AddStrings(const TStrings& Strings);
    /// From another string list: replaces the contents by its strings, through Add.
    void Assign(const TPersistent* Source) override;

    /// Suspends change notices until the matching EndUpdate.
    void BeginUpdate();
    void EndUpdate();

    /// Called after every change made outside BeginUpdate/EndUpdate, and by the last
    /// EndUpdate (which also tells the object that keeps the list).
    std::function<void()> OnChange;

protected:
    virtual int CompareStrings(std::u16string_view S1, std::u16string_view S2) const;
    int UpdateCount() const noexcept { return m_updateCount; }
    void Changed();

private:
    int m_updateCount = 0;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
    PLATFORM_CLASS(TStrings)
public:
    TStringList() = default;

    int Count() const override { return static_cast<int>(m_items.size()); }
    String Get(int Index) const override;
    /// Unsorted: appends. Sorted: inserts where binary search finds the place; with an
    /// equal string present, dupIgnore returns its index and adds nothing, dupError
    /// fails with EStringListError "String list does not allow duplicates".
    int Add(const String& S) override;
    /// EStringListError "Operation not allowed on sorted list" on a sorted list.
    void Insert(int Index, const String& S) override;
    void Delete(int Index) override;
    void Clear() override;
    int IndexOf(std::u16string_view S) const override;
    /// Copies the strings and, from another TStringList, its sorted flag, duplicates
    /// policy and case sensitivity.
    void Assign(const TPersistent* Source) override;

    /// Binary search of a sorted list: true when S is present, Index its place or the
    /// place where it belongs.
    bool Find(std::u16string_view S, int& Index) const;
    /// Sorts an unsorted list by its comparison (not stable); a sorted list is left as it is.
    virtual void Sort();

    bool Sorted() const noexcept { return m_sorted; }
    /// Turning it on sorts the list.
    void SetSorted(bool Value);
    TDuplicates Duplicates() const noexcept { return m_duplicates; }
    void SetDuplicates(TDuplicates Value) noexcept { m_duplicates = Value; }
    bool CaseSensitive() const noexcept { return m_caseSensitive; }
    /// Changing it sorts a sorted list again.
    void SetCaseSensitive(bool Value);

protected:
    /// AnsiCompareText, or AnsiCompareStr when case sensitive.
    int CompareStrings(std::u16string_view S1, std::u16string_view S2) const override;

private:
    void checkIndex(int Index, int limit) const;

    std::vector<String> m_items;
    bool m_sorted = false;
    TDuplicates m_duplicates = dupIgnore;
    bool m_caseSensitive = false;
};

} // namespace platform
