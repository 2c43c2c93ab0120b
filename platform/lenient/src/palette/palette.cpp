// The palette's classes by name: the visual classes of every family, the actions, and the
// records of the other non-visual ones.

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

/// The classes of the palette that are classes of their own: the visual ones, and the
/// actions, which controls name.
const ClassInfo& (*const OwnClasses[])() = {
    &TPanel::classInfo,       &TGroupBox::classInfo,     &TRadioGroup::classInfo,    &TScrollBox::classInfo,
    &TPageControl::classInfo, &TTabSheet::classInfo,     &TTabControl::classInfo,    &TNotebook::classInfo,
    &TPage::classInfo,        &TTabbedNotebook::classInfo, &TTabPage::classInfo, &TBitBtn::classInfo,       &TSpeedButton::classInfo,   &TCheckBox::classInfo,
    &TRadioButton::classInfo, &TToolBar::classInfo,      &TToolButton::classInfo,    &TComboBox::classInfo,
    &TListBox::classInfo,     &TCheckListBox::classInfo, &TMemo::classInfo,          &TRichEdit::classInfo,
    &TLabeledEdit::classInfo, &TDriveComboBox::classInfo, &TFilterComboBox::classInfo, &TDirectoryListBox::classInfo,
    &TFileListBox::classInfo,
    &TSpinEdit::classInfo,    &TMaskEdit::classInfo,     &TDateTimePicker::classInfo, &TProgressBar::classInfo,
    &TTrackBar::classInfo,    &TUpDown::classInfo,       &TStaticText::classInfo,    &TDrawGrid::classInfo,
    &TStringGrid::classInfo,  &TDBGrid::classInfo,       &TStatusBar::classInfo,     &TListView::classInfo,
    &TTreeView::classInfo,    &TBevel::classInfo,        &TShape::classInfo,         &TPaintBox::classInfo,
    &TSplitter::classInfo,    &TDBEdit::classInfo,       &TDBText::classInfo,        &TDBMemo::classInfo,
    &TDBCheckBox::classInfo,  &TDBComboBox::classInfo,   &TDBLookupComboBox::classInfo, &TDBNavigator::classInfo,
    &THeaderControl::classInfo, &TCoolBar::classInfo,    &TControlBar::classInfo,    &TColorBox::classInfo,
    &TColorListBox::classInfo, &TMediaPlayer::classInfo, &TActionList::classInfo, &TAction::classInfo,
};

} // namespace

// Compares without regard to case, as Pascal does with identifiers, but only for the letters A to
// Z, so the result does not depend on the locale.
bool sameClassName(std::u16string_view a, std::string_view b)
{
    // Also keeps b[i] within range in the loop, which runs to the length of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // By way of unsigned char, a byte such as 0xE9 becomes 0x00E9; a signed char would extend
        // to 0xFFE9.
        const auto x = a[i], y = static_cast<char16_t>(static_cast<unsigned char>(b[i]));
        // For example, T is 84 and becomes 116, which is t, so "tpanel" finds TPanel.
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
        if (lower(x) != lower(y)) return false;
    }
    return true;
}

// Null means that the palette has no such class. Classes with code of their own come first, so
// they win over a record of the same name.
const ClassInfo* paletteClass(std::string_view className)
{
    for (const auto info : OwnClasses)
        if (sameClassName(info().name(), className)) return &info();
    // Reached only when no class above matches; the first such search builds the records.
    for (const auto& record : nonVisualRecords())
        if (sameClassName(record->name(), className)) return record.get();
    return nullptr;
}

// Gives null for an unknown name, which the caller must check.
OwnedPtr<TComponent> makePaletteComponent(TComponent& owner, std::string_view className)
{
    const ClassInfo* info = paletteClass(className);
    if (!info) return nullptr;
    if (info->canCreate()) return OwnedPtr<TComponent>(info->createComponent(&owner));
    // The record makes the difference between such components: a TTable and a TQuery are both
    // TNonVisual objects, each given its own record.
    return OwnedPtr<TComponent>(new TNonVisual(&owner, *info));
}

} // namespace lenient
