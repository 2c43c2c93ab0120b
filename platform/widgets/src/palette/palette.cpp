// The widget of each palette class: one table, keyed by class. A control's nearest
// class in the table chooses its widget; the look-alikes of edits and labels, pages and
// notebooks are in no row and get their bases' widgets.

#include "palettepeers.h"

#include <span>

namespace widgets {

using namespace platform;
using namespace lenient;
using namespace palette;

namespace {

/// A list view shows its items in a tree's rows in the report style, as icons otherwise.
std::unique_ptr<ControlPeer> listViewPeer(TControl& control, QWidget* home)
{
    return control.value(pal::ViewStyle) == pal::vsReport ? treeViewPeer(control, home) : iconViewPeer(control, home);
}

struct PaletteWidget {
    const ClassInfo& (*cls)();
    PeerMaker make;
};

const PaletteWidget PaletteWidgets[] = {
    // Containers.
    {&TPanel::classInfo, panelPeer},
    {&TGroupBox::classInfo, groupBoxPeer},
    {&TRadioGroup::classInfo, groupBoxPeer},
    {&TScrollBox::classInfo, scrollBoxPeer},
    {&TPageControl::classInfo, pageControlPeer},
    {&TTabControl::classInfo, tabControlPeer},
    // Buttons.
    {&TBitBtn::classInfo, bitBtnPeer},
    {&TSpeedButton::classInfo, speedButtonPeer},
    {&TToolButton::classInfo, toolButtonPeer},
    {&TCheckBox::classInfo, checkBoxPeer},
    {&TRadioButton::classInfo, radioButtonPeer},
    {&TDBNavigator::classInfo, navigatorPeer},
    {&TMediaPlayer::classInfo, mediaPlayerPeer},
    // Editors.
    {&TComboBox::classInfo, comboBoxPeer},
    {&TDBLookupComboBox::classInfo, comboBoxPeer},
    {&TDriveComboBox::classInfo, comboBoxPeer},
    {&TFilterComboBox::classInfo, comboBoxPeer},
    {&TColorBox::classInfo, comboBoxPeer},
    {&TMemo::classInfo, memoPeer},
    {&TSpinEdit::classInfo, spinEditPeer},
    {&TDateTimePicker::classInfo, dateTimePickerPeer},
    {&TUpDown::classInfo, upDownPeer},
    {&TStaticText::classInfo, staticTextPeer},
    // Lists and grids.
    {&TListBox::classInfo, listBoxPeer},
    {&TDirectoryListBox::classInfo, listBoxPeer},
    {&TFileListBox::classInfo, listBoxPeer},
    {&TColorListBox::classInfo, listBoxPeer},
    {&TDrawGrid::classInfo, gridPeer},
    {&TDBGrid::classInfo, gridPeer},
    {&TListView::classInfo, listViewPeer},
    {&TTreeView::classInfo, treeViewPeer},
    {&THeaderControl::classInfo, headerPeer},
    // Bars.
    {&TProgressBar::classInfo, progressBarPeer},
    {&TTrackBar::classInfo, trackBarPeer},
    {&TStatusBar::classInfo, statusBarPeer},
    {&TToolBar::classInfo, toolBarPeer},
    {&TCoolBar::classInfo, coolBarPeer},
    {&TControlBar::classInfo, controlBarPeer},
    // Graphic controls.
    {&TBevel::classInfo, bevelPeer},
    {&TShape::classInfo, shapePeer},
    {&TPaintBox::classInfo, emptyPeer},
    {&TSplitter::classInfo, emptyPeer},
};

} // namespace

std::unique_ptr<ControlPeer> makePalettePeer(TControl& control, QWidget* home)
{
    for (const ClassInfo* cls = &control.ClassType(); cls; cls = cls->parent())
        for (const PaletteWidget& row : PaletteWidgets)
            if (&row.cls() == cls) return row.make(control, home);
    return nullptr;
}

} // namespace widgets
