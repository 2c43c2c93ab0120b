// The widget of each palette class: rows of the table keyed by class (see PeerRow). The
// look-alikes of edits and labels, pages and notebooks are in no row and get their
// bases' widgets.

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

const PeerRow PaletteWidgets[] = {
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
    {&TListView::classInfo, listViewPeer, &pal::ViewStyle},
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

std::span<const PeerRow> palettePeerRows() { return PaletteWidgets; }

} // namespace widgets
