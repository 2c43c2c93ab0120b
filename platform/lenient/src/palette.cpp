#include "lenient/palette.h"
#include "lenient/palettekeys.h"

#include "platform/catalogue/modules.h"
#include "platform/core/classinfo.h"
#include "platform/core/modulenames.h"

#include "formfile/reader.h"
#include "platform/text/codepage.h"

#include <algorithm>
#include <array>
#include <limits>

namespace lenient {

using namespace platform;
using namespace platform::props;
using namespace platform::rows;
using namespace lenient::pal;

namespace {

// The modules the standard classes come from, for the class records.
inline constexpr std::u16string_view ComCtrls = u"ComCtrls";
// The module names end up in the class records as views, so they must refer to text that lives as
// long as the program, which string literals do.
inline constexpr std::u16string_view Buttons = u"Buttons";
inline constexpr std::u16string_view Grids = u"Grids";
inline constexpr std::u16string_view DBGrids = u"DBGrids";
inline constexpr std::u16string_view DBCtrls = u"DBCtrls";
// The constant is called Samples but holds the module name Spin, and that is what TSpinEdit's
// class record gets.
inline constexpr std::u16string_view Samples = u"Spin";
// Shared by the data source, the parameters and all the field classes.
inline constexpr std::u16string_view Data = u"Data.DB";

// The system colours of hints: their text and background.
inline constexpr std::int64_t InfoText = -16777193;
// As 32 bits, -16777192 is 0xFF000018: the high byte marks a system colour and the low byte is its
// index, 24, COLOR_INFOBK on Windows. InfoText is index 23 in the same way.
inline constexpr std::int64_t InfoBackground = -16777192;

/// The number of rows of a part of a table.
template <class T>
struct PartSize;
// Matches a plain array. join takes its parts by const reference, so the deduced type is
// TPropInfo[N] without const, as written here. The primary template stays undefined, so a part of
// any other type does not compile.
template <std::size_t N>
struct PartSize<TPropInfo[N]> : std::integral_constant<std::size_t, N> {};
// Matches the result of an earlier join, which lets joined tables be joined again, as AllEvents is
// inside WindowedRows.
template <std::size_t N>
struct PartSize<std::array<TPropInfo, N>> : std::integral_constant<std::size_t, N> {};

/// One table from parts that are tables themselves or joined ones, in order.
template <class... Parts>
constexpr auto join(const Parts&... parts)
{
    // The length is the sum of the parts' lengths, known at compile time, so the array is exactly
    // filled.
    std::array<TPropInfo, (PartSize<Parts>::value + ...)> rows{};
    // Where the next part starts. The comma fold runs from left to right, so for parts of 3 and 2
    // rows it is 0, then 3, and 5 at the end.
    std::size_t at = 0;
    ((std::copy(std::begin(parts), std::end(parts), rows.begin() + static_cast<std::ptrdiff_t>(at)), at += PartSize<Parts>::value), ...);
    // Rows stay in the order given and nothing is merged: a name that occurs in two parts occurs
    // twice in the result.
    return rows;
}

// PLATFORM_ENUM also supplies names::HotTrackStyle, from which the set type on the next line is
// built.
PLATFORM_ENUM(HotTrackStyle, htHandPoint, htUnderlineCold, htUnderlineHot)
inline constexpr TTypeInfo HotTrackStylesInfo = setTypeInfo("TListHotTrackStyles", names::HotTrackStyle);

// --- Rows that many classes share ------------------------------------------------------

/// Every event that a control of the palette may name: a preview ignores them all.
inline constexpr TPropInfo ControlEvents[] = {
    OnClick, OnContextPopup, OnDblClick, OnGesture, OnMouseActivate, OnChange,
    event("OnResize"), event("OnCanResize"), event("OnPaint"), event("OnDrawItem"), event("OnMeasureItem"),
    event("OnSelect"), event("OnDropDown"), event("OnCloseUp"), event("OnSelectCell"), event("OnDrawCell"),
    event("OnSetEditText"), event("OnGetEditText"), event("OnGetEditMask"), event("OnTopLeftChanged"),
    event("OnChanging"), event("OnScroll"), event("OnCellClick"), event("OnColEnter"), event("OnColExit"),
    event("OnTitleClick"), event("OnDrawColumnCell"), event("OnClickCheck"), event("OnMouseWheel"),
    event("OnMouseWheelDown"), event("OnMouseWheelUp"), event("OnDeletion"), event("OnEdited"), event("OnEditing"),
    event("OnColumnClick"), event("OnSelectItem"), event("OnCustomDrawItem"), event("OnSized"), event("OnSizing"),
    event("OnMoved"), event("OnDrawPanel"), event("OnHint"), event("OnExpanding"), event("OnCollapsing"),
    event("OnGetImageIndex"), event("OnCompare"), event("OnUserInput"), event("OnCloseQuery"), event("OnDropDownClick"),
    event("OnUnDock"), event("OnDockDrop"), event("OnDockOver"), event("OnGetSiteInfo"), event("OnAlignPosition"),
    event("OnAlignInsertBefore"), event("OnEditButtonClick"), event("OnColumnMoved"), event("OnKeyDownEvent"),
};
// One list serves windowed and graphic controls alike, so a class also accepts events that make no
// sense for it: even TBevel has a row for OnTitleClick. A handler named in a skin thus meets a
// known property.
inline constexpr auto AllEvents = join(ControlEvents, DockDropEvents, DragEvents, FocusEvents, KeyEvents, MouseEvents);

// Just the edges and the kind, for classes that give BevelInner, BevelOuter and BevelWidth with
// defaults of their own, such as panels and scroll boxes. EditBevelRows has all five.
inline constexpr TPropInfo BevelRows[] = {
    ordProp("BevelEdges", types::BevelEdges, bit(beLeft) | bit(beTop) | bit(beRight) | bit(beBottom)),
    ordProp("BevelKind", types::BevelKind, bkNone),
};
/// The edges of an edit-like control.
inline constexpr TPropInfo EditBevelRows[] = {
    ordProp("BevelEdges", types::BevelEdges, bit(beLeft) | bit(beTop) | bit(beRight) | bit(beBottom)),
    ordProp("BevelKind", types::BevelKind, bkNone),
    ordProp("BevelInner", types::BevelCut, bvRaised),
    ordProp("BevelOuter", types::BevelCut, bvLowered),
    ordProp("BevelWidth", types::BevelWidth, 1),
};
// ColumnProperties takes these two rows by index, so their number and order matter outside this
// table.
inline constexpr TPropInfo ImeRows[] = {
    ordProp("ImeMode", types::ImeMode, imDontCare),
    strProp("ImeName", types::ImeName),
};

/// What every windowed control of the palette publishes.
inline constexpr TPropInfo WindowedOwnRows[] = {
    Action, Align, Anchors, BiDiMode, Constraints, Ctl3D, DoubleBuffered, DragCursor, DragKind, DragMode, Enabled, Font,
    ParentBiDiMode, ParentCtl3D, ParentDoubleBuffered, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder,
    Touch, Visible, Padding,
};
// The base of nearly every windowed table. Caption and Color are not in it, because their presence
// and defaults differ between classes; each class adds them itself.
inline constexpr auto WindowedRows = join(WindowedOwnRows, AllEvents, LaterControlRows, ImeRows);

/// What every graphic control of the palette publishes.
inline constexpr TPropInfo GraphicOwnRows[] = {
    Action, Align, Anchors, Constraints, DragCursor, DragKind, DragMode, Enabled, ParentShowHint, PopupMenu, ShowHint,
    Touch, Visible,
};
// Unlike the windowed rows this has no font, tab order or input method. Graphic classes that show
// text, such as speed buttons and paint boxes, add Font and ParentFont themselves.
inline constexpr auto GraphicRows = join(GraphicOwnRows, AllEvents, LaterControlRows);

// --- Containers -------------------------------------------------------------------------

inline constexpr TPropInfo PanelOwnRows[] = {
    withDefault(Alignment, taCenter), boolProp("AutoSize", false), BevelInner, BevelOuter, BevelWidth, BorderWidth,
    BorderStyleNone, Caption, Color, ParentColor, ParentBackground, boolProp("FullRepaint", true), boolProp("Locked", false),
    ShowCaption, VerticalAlignment, boolProp("UseDockManager", true), boolProp("DockSite", false), TabStop,
};
// PanelOwnRows already holds the inner and outer bevel and the width, so the short BevelRows is
// joined here and not EditBevelRows.
inline constexpr auto PanelProperties = join(WindowedRows, PanelOwnRows, BevelRows);

// A smaller set than a panel's: a group box draws its own frame and has no bevel rows.
inline constexpr TPropInfo GroupBoxOwnRows[] = {Caption, Color, ParentColor, ParentBackground, boolProp("DockSite", false), TabStop};
inline constexpr auto GroupBoxProperties = join(WindowedRows, GroupBoxOwnRows);

// Columns is the key with default 1, and WordWrap is a row made in place because it is off by
// default here.
inline constexpr TPropInfo RadioGroupOwnRows[] = {Caption, Color, ParentColor, ParentBackground, Columns, ItemIndex, Items,
                                                  boolProp("WordWrap", false), TabStop};
inline constexpr auto RadioGroupProperties = join(WindowedRows, RadioGroupOwnRows);

// The bevel rows are made in place: their defaults, raised inside and lowered outside, differ from
// the panel's keys of the same names.
inline constexpr TPropInfo ScrollBoxOwnRows[] = {
    boolProp("AutoScroll", true), boolProp("AutoSize", false), ordProp("BevelInner", types::BevelCut, bvRaised),
    ordProp("BevelOuter", types::BevelCut, bvLowered), ordProp("BevelWidth", types::BevelWidth, 1), BorderStyle,
    withDefault(Color, clBtnFace), ParentColor, ParentBackground, boolProp("DockSite", false), TabStop,
    HorzScrollBar, VertScrollBar,
};
inline constexpr auto ScrollBoxProperties = join(WindowedRows, ScrollBoxOwnRows, BevelRows);

// ActivePage and TabIndex can both say which page is shown; TPageControl::Loaded settles which of
// them counts.
inline constexpr TPropInfo PageControlOwnRows[] = {
    ActivePage, boolProp("HotTrack", false), Images, boolProp("MultiLine", false), boolProp("OwnerDraw", false),
    boolProp("RaggedRight", false), boolProp("ScrollOpposite", false), ordProp("Style", types::TabStyle, tsTabs),
    ordProp("TabHeight", types::Integer, 0), TabIndex, TabPosition, TabStopTrue, ordProp("TabWidth", types::Integer, 0),
    boolProp("DockSite", false),
};
inline constexpr auto PageControlProperties = join(WindowedRows, PageControlOwnRows);

// PageIndex is published so that a record storing it can be read. The pages' order comes from the
// order of the child controls, as Pages() collects them.
inline constexpr TPropInfo TabSheetOwnRows[] = {
    BorderWidth, Caption, boolProp("Highlighted", false), ImageIndex, ordProp("PageIndex", types::Integer, 0), TabVisible,
};
inline constexpr auto TabSheetProperties = join(WindowedRows, TabSheetOwnRows);

// The tabs are plain strings here. There are no page controls behind them, so neither ActivePage
// nor any choice of a page is needed.
inline constexpr TPropInfo TabControlOwnRows[] = {
    boolProp("HotTrack", false), Images, boolProp("MultiLine", false), ordProp("Style", types::TabStyle, tsTabs),
    ordProp("TabHeight", types::Integer, 0), TabIndex, TabPosition, Tabs, TabStopTrue, ordProp("TabWidth", types::Integer, 0),
};
inline constexpr auto TabControlProperties = join(WindowedRows, TabControlOwnRows);

// ActivePage is text in this class, while TPageControl publishes a reference under that name. The
// text does not choose the page; Loaded goes by PageIndex.
inline constexpr TPropInfo TabbedNotebookProperties[] = {
    strProp("ActivePage", types::UnicodeString), PageIndex, TabFont, ordProp("TabsPerRow", types::Integer, 3),
};
// PageIndex alone chooses the page: see TNotebook::Loaded.
inline constexpr TPropInfo NotebookOwnRows[] = {Color, ParentColor, PageIndex, TabStop};
inline constexpr auto NotebookProperties = join(WindowedRows, NotebookOwnRows);
inline constexpr TPropInfo PageProperties[] = {Caption};

// --- Buttons ----------------------------------------------------------------------------

inline constexpr TPropInfo BitBtnProperties[] = {
    BitBtnGlyph, Kind, Layout, Margin, NumGlyphs, Spacing, ordProp("Style", types::GlyphButtonStyle, bsAutoDetect),
};

// A speed button is a graphic control without a tab stop, so it starts from GraphicRows and adds
// its caption, colour and font.
inline constexpr TPropInfo SpeedButtonOwnRows[] = {
    boolProp("AllowAllUp", false), Caption, Color, Down, Flat, Font, SpeedGlyph, GroupIndex, Layout, Margin, NumGlyphs,
    ParentFont, Spacing, boolProp("Transparent", true),
};
inline constexpr auto SpeedButtonProperties = join(GraphicRows, SpeedButtonOwnRows);

// Checked and State are separate rows with separate keys, so a stored value of one is not by
// itself a value of the other.
inline constexpr TPropInfo CheckBoxOwnRows[] = {
    AlignmentRight, boolProp("AllowGrayed", false), Caption, Checked, Color, ParentColor, State, TabStopTrue, WordWrap,
};
inline constexpr auto CheckBoxProperties = join(WindowedRows, CheckBoxOwnRows);
inline constexpr TPropInfo RadioButtonOwnRows[] = {AlignmentRight, Caption, Checked, Color, ParentColor, TabStop, WordWrap};
inline constexpr auto RadioButtonProperties = join(WindowedRows, RadioButtonOwnRows);

// ButtonWidth and ButtonHeight are the bar's properties, not the buttons'; TToolBar::Loaded passes
// them on to its children.
inline constexpr TPropInfo ToolBarOwnRows[] = {
    boolProp("AutoSize", false), BorderWidth, ButtonHeight, ButtonWidth, Caption, Color, ParentColor,
    EdgeBorders, ordProp("EdgeInner", types::EdgeStyle, esRaised),
    ordProp("EdgeOuter", types::EdgeStyle, esLowered), Flat, refProp("HotImages", types::ImageListRef),
    refProp("DisabledImages", types::ImageListRef), Images, ordProp("Indent", types::Integer, 0),
    boolProp("List", false), boolProp("ShowCaptions", false), boolProp("Transparent", false), boolProp("Wrapable", true),
    TabStop,
};
inline constexpr auto ToolBarProperties = join(WindowedRows, ToolBarOwnRows);
// ToolButtonStyle is more than looks: TToolBar::Loaded reads it to tell which buttons keep their
// own width.
inline constexpr TPropInfo ToolButtonOwnRows[] = {
    boolProp("AllowAllUp", false), boolProp("AutoSize", false), Caption, Down, refProp("DropdownMenu", types::PopupMenuRef),
    GroupIndex, ImageIndex, boolProp("Grouped", false), boolProp("Indeterminate", false), boolProp("Marked", false),
    ToolButtonStyle, boolProp("Wrap", false),
};
inline constexpr auto ToolButtonProperties = join(GraphicRows, ToolButtonOwnRows);

// --- Editors and lists --------------------------------------------------------------------

inline constexpr TPropInfo ComboBoxOwnRows[] = {
    boolProp("AutoComplete", true), boolProp("AutoDropDown", false), boolProp("AutoCloseUp", false), CharCase, ColorWindow,
    ParentColor, ordProp("DropDownCount", types::Integer, 8), ItemHeight, ItemIndex, ComboItems, MaxLength,
    boolProp("Sorted", false), ComboStyle, TabStopTrue, Text, TextHint,
};
// ComboStyle and ComboItems are used because other classes publish Style and Items with other
// types, defaults or getters.
inline constexpr auto ComboBoxProperties = join(WindowedRows, ComboBoxOwnRows, EditBevelRows);

// Columns is made in place with default 0, where a radio group's key of that name starts at 1.
inline constexpr TPropInfo ListBoxOwnRows[] = {
    BorderStyle, ColorWindow, ParentColor, ordProp("Columns", types::Integer, 0), boolProp("ExtendedSelect", true),
    boolProp("IntegralHeight", false), ItemHeight, ItemIndex, ListItems, boolProp("MultiSelect", false),
    boolProp("Sorted", false), ordProp("Style", types::ListBoxStyle, lbStandard), TabStopTrue, ordProp("TabWidth", types::Integer, 0),
    boolProp("AutoComplete", true), ordProp("ScrollWidth", types::Integer, 0),
};
inline constexpr auto ListBoxProperties = join(WindowedRows, ListBoxOwnRows, EditBevelRows);
// Holds additions alone. Whatever else a check list box takes must come from the rows of its base
// class, so these tables must not be used for a class that descends straight from TWinControl.
inline constexpr TPropInfo CheckListBoxProperties[] = {boolProp("AllowGrayed", false), boolProp("Flat", true),
                                                      ordProp("HeaderColor", types::Color, InfoText),
                                                      ordProp("HeaderBackgroundColor", types::Color, InfoBackground)};

// Word wrap is on by default, hence WordWrapTrue. The text itself is the Lines part and not a
// plain string property.
inline constexpr TPropInfo MemoOwnRows[] = {
    Alignment, BorderStyle, CharCase, ColorWindow, ParentColor, boolProp("HideSelection", true), Lines, MaxLength,
    boolProp("OEMConvert", false), ReadOnly, ScrollBars, TabStopTrue, boolProp("WantReturns", true),
    boolProp("WantTabs", false), WordWrapTrue, TextHint,
};
inline constexpr auto MemoProperties = join(WindowedRows, MemoOwnRows, EditBevelRows);
inline constexpr TPropInfo RichEditProperties[] = {boolProp("HideScrollBars", true), boolProp("PlainText", false),
                                                  boolProp("EnableURLs", false)};

inline constexpr TPropInfo SpinEditOwnRows[] = {
    boolProp("AutoSelect", true), boolProp("AutoSize", true), ColorWindow, ParentColor, boolProp("EditorEnabled", true),
    ordProp("Increment", types::Integer, 1), MaxLength, MaxValue, MinValue, ReadOnly, TabStopTrue, Value,
};
inline constexpr auto SpinEditProperties = join(WindowedRows, SpinEditOwnRows);

inline constexpr TPropInfo MaskEditProperties[] = {strProp("EditMask", types::UnicodeString)};

// The label's properties are read through EditLabel; position and spacing are turned into the
// label's place by TLabeledEdit::Loaded.
inline constexpr TPropInfo LabeledEditProperties[] = {EditLabel, LabelPosition, LabelSpacing};

// One table for the four drive, filter, directory and file controls. It is the union of what they
// publish, so a drive combo box also accepts FileList, for example.
inline constexpr TPropInfo FileControlOwnRows[] = {
    ColorWindow, ParentColor, ItemHeight, boolProp("IntegralHeight", false), TabStopTrue,
    refProp("DirList", ltypes::ComponentRef), refProp("DirLabel", ltypes::ComponentRef), refProp("FileList", ltypes::ComponentRef),
    refProp("FileEdit", ltypes::ComponentRef), strProp("Filter", types::UnicodeString), strProp("Mask", types::UnicodeString, u"*.*"),
    boolProp("ShowGlyphs", false), boolProp("MultiSelect", false), strProp("Directory", types::UnicodeString),
    strProp("Drive", types::UnicodeString),
};
inline constexpr auto FileControlProperties = join(WindowedRows, FileControlOwnRows);

// Checked is made in place because it is true by default here, where the key of that name starts
// at false.
inline constexpr TPropInfo DateTimePickerOwnRows[] = {
    ordProp("CalAlignment", types::DTCalAlignment, dtaLeft), ColorWindow, ParentColor,
    ordProp("DateFormat", types::DTDateFormat, dfShort), ordProp("DateMode", types::DTDateMode, dmComboBox),
    pal::Date, pal::Time,
    pal::DateTimeKind, boolProp("ParseInput", false), boolProp("ShowCheckbox", false),
    boolProp("Checked", true), strProp("Format", types::UnicodeString), TabStopTrue,
};
inline constexpr auto DateTimePickerProperties = join(WindowedRows, DateTimePickerOwnRows);

inline constexpr TPropInfo ProgressBarOwnRows[] = {
    Min, Max, Orientation, Position,
    boolProp("Smooth", false), ordProp("Step", types::Integer, 10), TabStop,
};
inline constexpr auto ProgressBarProperties = join(WindowedRows, ProgressBarOwnRows);

// Min and Max are made in place with a range of 0 to 10; the keys of those names carry the
// progress bar's 0 to 100.
inline constexpr TPropInfo TrackBarOwnRows[] = {
    ordProp("Frequency", types::Integer, 1), ordProp("LineSize", types::Integer, 1), ordProp("Max", types::Integer, 10),
    ordProp("Min", types::Integer, 0), TrackOrientation, ordProp("PageSize", types::Integer, 2), Position,
    ordProp("SelEnd", types::Integer, 0), ordProp("SelStart", types::Integer, 0), boolProp("SliderVisible", true),
    ordProp("ThumbLength", types::Integer, 20), ordProp("TickMarks", types::TickMark, tmBottomRight),
    ordProp("TickStyle", types::TickStyle, tsAuto), TabStopTrue,
};
inline constexpr auto TrackBarProperties = join(WindowedRows, TrackBarOwnRows);

// Orientation has its own enumeration here and starts vertical, so neither the progress bar's nor
// the track bar's key fits.
inline constexpr TPropInfo UpDownOwnRows[] = {
    ordProp("AlignButton", types::UDAlignButton, udRight), boolProp("ArrowKeys", true),
    refProp("Associate", ltypes::ControlRef), ordProp("Increment", types::Integer, 1), ordProp("Max", types::Integer, 100),
    ordProp("Min", types::Integer, 0), ordProp("Orientation", types::UDOrientation, udVertical), Position,
    boolProp("Thousands", true), boolProp("Wrap", false), TabStop,
};
inline constexpr auto UpDownProperties = join(WindowedRows, UpDownOwnRows);

// StaticBorderStyle is needed since the border of a static text has another enumeration than that
// of the other controls.
inline constexpr TPropInfo StaticTextOwnRows[] = {
    Alignment, AutoSizeTrue, StaticBorderStyle, Caption, Color, ParentColor, FocusControl, ShowAccelChar, TabStop,
    Transparent,
};
inline constexpr auto StaticTextProperties = join(WindowedRows, StaticTextOwnRows, EditBevelRows);

// --- Grids and views ------------------------------------------------------------------------

inline constexpr TPropInfo DrawGridOwnRows[] = {
    BorderStyle, ColCount, ColorWindow, ParentColor, boolProp("DefaultDrawing", true), DefaultColWidth, DefaultRowHeight,
    FixedColor, FixedCols, FixedRows, ordProp("GridLineWidth", types::Integer, 1), GridOptions, RowCount,
    ordProp("ScrollBars", types::ScrollStyle, ssBoth), TabStopTrue, ordProp("DrawingStyle", types::Integer, 0),
    ordProp("GradientEndColor", types::Color, clWindow), ordProp("GradientStartColor", types::Color, clWindow),
    ordProp("VisibleColCount", types::Integer, 0), ordProp("VisibleRowCount", types::Integer, 0),
};
// ColWidths and RowHeights are not among these rows: they are lists of integers and are read by
// TDrawGrid::ReadOwnValue.
inline constexpr auto DrawGridProperties = join(WindowedRows, DrawGridOwnRows, EditBevelRows);

// The title's colour defaults to the button face and the column's to the window colour, so both
// override the default of the shared Color key.
inline constexpr TPropInfo ColumnTitleProperties[] = {
    Alignment, Caption, withDefault(Color, clBtnFace), TitleOwnFont,
};
// The two input method rows are picked singly from ImeRows, since a column is a collection item
// and cannot take the windowed rows that contain them.
inline constexpr TPropInfo ColumnProperties[] = {
    Alignment, ordProp("ButtonStyle", types::Integer, 0), withDefault(Color, clWindow), ordProp("DropDownRows", types::Integer, 7),
    boolProp("Expanded", true), FieldName, ColumnFont, ImeRows[0], ImeRows[1], PopupMenu, ReadOnly, Title, Visible, Width,
};
// There are no column or row counts as in a draw grid: columns come from the GridColumns
// collection.
inline constexpr TPropInfo DBGridOwnRows[] = {
    BorderStyle, GridColumns, ColorWindow, ParentColor, DataSource, boolProp("DefaultDrawing", true), FixedColor,
    DBGridOptions, ReadOnly, TabStopTrue, TitleFont, ordProp("DrawingStyle", types::Integer, 0),
};
inline constexpr auto DBGridProperties = join(WindowedRows, DBGridOwnRows);

inline constexpr TPropInfo StatusPanelProperties[] = {
    Alignment, PanelBevel, BiDiMode, ParentBiDiMode, ordProp("Style", types::StatusPanelStyle, psText), PanelText, PanelWidth,
};
// The default alBottom here goes with the TStatusBar constructor, which sets the same value.
// Change both together, or a record that leaves Align out no longer means what the row says.
inline constexpr TPropInfo StatusBarOwnRows[] = {
    boolProp("AutoHint", false), withDefault(Align, alBottom), Color, ParentColor, Panels, SimplePanel, SimpleText, SizeGrip,
    boolProp("UseSystemFont", true), TabStop,
};
inline constexpr auto StatusBarProperties = join(WindowedRows, StatusBarOwnRows);

// Width is the grid column's key with its default lowered from 64 to 50 for this table alone.
inline constexpr TPropInfo ListColumnProperties[] = {
    Alignment, boolProp("AutoSize", false), Caption, ImageIndex, ordProp("MaxWidth", types::Integer, 0),
    ordProp("MinWidth", types::Integer, 0), ordProp("Tag", types::Integer, 0), withDefault(Width, 50),
};
// The items are not published as a row. They are stored as a binary block named Items.Data, which
// TListView::ReadOwnValue takes.
inline constexpr TPropInfo ListViewOwnRows[] = {
    BorderStyle, boolProp("Checkboxes", false), ColorWindow, ParentColor, ListColumns, boolProp("ColumnClick", true),
    boolProp("FlatScrollBars", false), boolProp("GridLines", false), boolProp("HideSelection", true),
    boolProp("HotTrack", false), ordProp("HotTrackStyles", HotTrackStylesInfo, 0), refProp("LargeImages", types::ImageListRef),
    refProp("SmallImages", types::ImageListRef), refProp("StateImages", types::ImageListRef), boolProp("MultiSelect", false),
    boolProp("OwnerData", false), boolProp("OwnerDraw", false), ReadOnly, boolProp("RowSelect", false), ShowColumnHeaders,
    ordProp("SortType", types::ListViewSortType, stNone), TabStopTrue, ViewStyle,
};
inline constexpr auto ListViewProperties = join(WindowedRows, ListViewOwnRows, EditBevelRows);

inline constexpr TPropInfo TreeViewOwnRows[] = {
    boolProp("AutoExpand", false), BorderStyle, ColorWindow, ParentColor, boolProp("HideSelection", true),
    boolProp("HotTrack", false), Images, ordProp("Indent", types::Integer, 19), ReadOnly, boolProp("RowSelect", false),
    boolProp("ShowButtons", true), boolProp("ShowLines", true), boolProp("ShowRoot", true),
    ordProp("SortType", types::ListViewSortType, stNone), refProp("StateImages", types::ImageListRef), TabStopTrue,
};
inline constexpr auto TreeViewProperties = join(WindowedRows, TreeViewOwnRows, EditBevelRows);

// MaxWidth is 10000 by default, while a list column's row of that name starts at 0.
inline constexpr TPropInfo HeaderSectionProperties[] = {
    Alignment, boolProp("AllowClick", true), boolProp("AutoSize", false), BiDiMode, ParentBiDiMode, ImageIndex,
    ordProp("MaxWidth", types::Integer, 10000), ordProp("MinWidth", types::Integer, 0),
    ordProp("Style", types::HeaderSectionStyle, hsText), SectionText, withDefault(Width, 50),
};
// Section events are listed here and not in ControlEvents, so other controls do not accept them.
inline constexpr TPropInfo HeaderControlOwnRows[] = {
    withDefault(Align, alTop), boolProp("DragReorder", false), boolProp("FullDrag", true), boolProp("HotTrack", false),
    Images, boolProp("NoSizing", false), Sections, HeaderStyle, TabStop, boolProp("OverFlow", false),
    event("OnSectionClick"), event("OnSectionResize"), event("OnSectionTrack"), event("OnSectionDrag"),
    event("OnSectionEndDrag"), event("OnDrawSection"),
};
inline constexpr auto HeaderControlProperties = join(WindowedRows, HeaderControlOwnRows);

// --- Bars -----------------------------------------------------------------------------------

inline constexpr TPropInfo CoolBandProperties[] = {
    Break, BandControl, Color, boolProp("FixedBackground", true), boolProp("FixedSize", false),
    boolProp("HorizontalOnly", false), ImageIndex, MinHeight, ordProp("MinWidth", types::Integer, 0),
    boolProp("ParentBitmap", true), ParentColorTrue, strProp("Text", types::UnicodeString), boolProp("Visible", true), BandWidth,
};
// alTop agrees with what the constructor sets. CoolEdgeBorders is used because all four edges are
// on by default, not just the top one as on a tool bar.
inline constexpr TPropInfo CoolBarOwnRows[] = {
    withDefault(Align, alTop), boolProp("AutoSize", false), BandBorderStyle, ordProp("BandMaximize", types::BandMaximize, bmClick),
    Bands, BorderWidth, Color, ParentColor, ParentBackground, CoolEdgeBorders, ordProp("EdgeInner", types::EdgeStyle, esRaised),
    ordProp("EdgeOuter", types::EdgeStyle, esLowered), boolProp("FixedSize", false), boolProp("FixedOrder", false), Images,
    boolProp("ShowText", true), boolProp("Vertical", false), boolProp("DockSite", false),
};
inline constexpr auto CoolBarProperties = join(WindowedRows, CoolBarOwnRows);
// DockSite is true by default here, unlike on panels, group boxes and cool bars, and the bevels
// use the Bar keys for their raised and lowered defaults.
inline constexpr TPropInfo ControlBarOwnRows[] = {
    boolProp("AutoDock", true), boolProp("AutoDrag", true), boolProp("AutoSize", false),
    BarBevelInner, BarBevelOuter, BevelWidth, Color, ParentColor, ParentBackground, boolProp("DockSite", true), ordProp("RowSize", types::Integer, 26),
    boolProp("RowSnap", true), TabStop,
};
inline constexpr auto ControlBarProperties = join(WindowedRows, ControlBarOwnRows, BevelRows);

// --- Colour and media controls --------------------------------------------------------------

inline constexpr TPropInfo ColorBoxOwnRows[] = {
    boolProp("AutoComplete", true), boolProp("AutoDropDown", false), ColorWindow, ParentColor,
    ordProp("DefaultColorColor", types::Color, clBlack), ordProp("NoneColorColor", types::Color, clBlack),
    ordProp("DropDownCount", types::Integer, 8), ItemHeight, Selected, ColorBoxStyle, TabStopTrue,
};
inline constexpr auto ColorBoxProperties = join(WindowedRows, ColorBoxOwnRows, EditBevelRows);
// Built from the same parts as the colour box, so a new row in ColorBoxOwnRows reaches both
// classes.
inline constexpr auto ColorListBoxProperties = join(WindowedRows, ColorBoxOwnRows, EditBevelRows);
// The last two events are particular to this class; the others arrive through WindowedRows.
inline constexpr TPropInfo MediaPlayerOwnRows[] = {
    boolProp("AutoEnable", true), boolProp("AutoOpen", false), boolProp("AutoRewind", true), MPColoredButtons,
    ordProp("DeviceType", types::MPDeviceType, dtAutoSelect), refProp("Display", ltypes::ControlRef), MPEnabledButtons,
    strProp("FileName", types::UnicodeString), boolProp("Shareable", false), MPVisibleButtons, TabStop,
    event("OnPostClick"), event("OnNotify"),
};
inline constexpr auto MediaPlayerProperties = join(WindowedRows, MediaPlayerOwnRows);

// --- Graphic controls ---------------------------------------------------------------------

inline constexpr TPropInfo BevelOwnRows[] = {ParentShowHint, BevelShape, BevelStyle};
inline constexpr auto BevelProperties = join(GraphicRows, BevelOwnRows);
// The outline and the filling are parts held by the shape, reached through its getters Brush and
// Pen.
inline constexpr TPropInfo ShapeOwnRows[] = {Brush, Pen, ShapeType};
inline constexpr auto ShapeProperties = join(GraphicRows, ShapeOwnRows);
// ParentColorTrue makes the paint box follow its parent's colour unless the skin says otherwise.
inline constexpr TPropInfo PaintBoxOwnRows[] = {Color, ParentColorTrue, Font, ParentFont};
inline constexpr auto PaintBoxProperties = join(GraphicRows, PaintBoxOwnRows);
// As with the other aligned bars, the default alLeft must match the value set in the constructor.
inline constexpr TPropInfo SplitterOwnRows[] = {
    withDefault(Align, alLeft), boolProp("AutoSnap", true), boolProp("Beveled", false), Color, ParentColorTrue,
    ordProp("MinSize", types::Integer, 30), ordProp("ResizeStyle", types::ResizeStyle, rsPattern),
};
inline constexpr auto SplitterProperties = join(GraphicRows, SplitterOwnRows);

// --- Data-aware look-alikes ---------------------------------------------------------------

inline constexpr TPropInfo DataRows[] = {DataField, DataSource};
inline constexpr TPropInfo DBMemoProperties[] = {DataField, DataSource, boolProp("AutoDisplay", true)};
inline constexpr TPropInfo DBCheckBoxProperties[] = {
    DataField, DataSource, ReadOnly, strProp("ValueChecked", types::UnicodeString, u"True"),
    strProp("ValueUnchecked", types::UnicodeString, u"False"),
};
inline constexpr TPropInfo DBComboBoxProperties[] = {DataField, DataSource, ReadOnly};
// Joined with the windowed rows below, unlike the other data-aware editors, so it brings its own
// colour, tab stop and read-only rows.
inline constexpr TPropInfo DBLookupComboBoxOwnRows[] = {
    ColorWindow, ParentColor, DataField, DataSource, ordProp("DropDownRows", types::Integer, 7),
    ordProp("DropDownWidth", types::Integer, 0), strProp("KeyField", types::UnicodeString),
    strProp("ListField", types::UnicodeString), ordProp("ListFieldIndex", types::Integer, 0),
    refProp("ListSource", ltypes::ComponentRef), ordProp("NullValueKey", types::ShortCut, 0),
    ReadOnly, TabStopTrue,
};
inline constexpr auto DBLookupComboBoxProperties = join(WindowedRows, DBLookupComboBoxOwnRows);
// Flat and VisibleButtons are keys, so the class's own code can read them; ConfirmDelete is made
// in place and has none in the palette's keys.
inline constexpr TPropInfo DBNavigatorOwnRows[] = {
    Color, ParentColor, boolProp("ConfirmDelete", true), DataSource, Flat, TabStop,
    VisibleButtons,
};
inline constexpr auto DBNavigatorProperties = join(WindowedRows, DBNavigatorOwnRows);

} // namespace

// Each line ties a class to its module name and table. A class with nothing to add, such as
// TStringGrid or the collections, passes no table. Visual classes must also stand in VisualClasses
// further down, or paletteClass cannot find them by name.
PLATFORM_CLASS_RECORD(TPanel, module::ExtCtrls, PanelProperties)
PLATFORM_CLASS_RECORD(TGroupBox, module::StdCtrls, GroupBoxProperties)
PLATFORM_CLASS_RECORD(TRadioGroup, module::ExtCtrls, RadioGroupProperties)
PLATFORM_CLASS_RECORD(TScrollBox, module::Forms, ScrollBoxProperties)
PLATFORM_CLASS_RECORD(TPageControl, ComCtrls, PageControlProperties)
PLATFORM_CLASS_RECORD(TTabSheet, ComCtrls, TabSheetProperties)
PLATFORM_CLASS_RECORD(TTabControl, ComCtrls, TabControlProperties)
PLATFORM_CLASS_RECORD(TTabbedNotebook, u"TabNotBk", TabbedNotebookProperties)
PLATFORM_CLASS_RECORD(TTabPage, u"TabNotBk")
PLATFORM_CLASS_RECORD(TNotebook, module::ExtCtrls, NotebookProperties)
PLATFORM_CLASS_RECORD(TPage, module::ExtCtrls, PageProperties)
PLATFORM_CLASS_RECORD(TBitBtn, Buttons, BitBtnProperties)
PLATFORM_CLASS_RECORD(TSpeedButton, Buttons, SpeedButtonProperties)
PLATFORM_CLASS_RECORD(TCheckBox, module::StdCtrls, CheckBoxProperties)
PLATFORM_CLASS_RECORD(TRadioButton, module::StdCtrls, RadioButtonProperties)
PLATFORM_CLASS_RECORD(TToolBar, ComCtrls, ToolBarProperties)
PLATFORM_CLASS_RECORD(TToolButton, ComCtrls, ToolButtonProperties)
PLATFORM_CLASS_RECORD(TComboBox, module::StdCtrls, ComboBoxProperties)
PLATFORM_CLASS_RECORD(TListBox, module::StdCtrls, ListBoxProperties)
PLATFORM_CLASS_RECORD(TCheckListBox, module::StdCtrls, CheckListBoxProperties)
PLATFORM_CLASS_RECORD(TMemo, module::StdCtrls, MemoProperties)
PLATFORM_CLASS_RECORD(TRichEdit, ComCtrls, RichEditProperties)
PLATFORM_CLASS_RECORD(TSpinEdit, Samples, SpinEditProperties)
PLATFORM_CLASS_RECORD(TMaskEdit, module::StdCtrls, MaskEditProperties)
PLATFORM_CLASS_RECORD(TBoundLabel, module::ExtCtrls)
PLATFORM_CLASS_RECORD(TLabeledEdit, module::ExtCtrls, LabeledEditProperties)
PLATFORM_CLASS_RECORD(TDriveComboBox, u"FileCtrl", FileControlProperties)
PLATFORM_CLASS_RECORD(TFilterComboBox, u"FileCtrl", FileControlProperties)
PLATFORM_CLASS_RECORD(TDirectoryListBox, u"FileCtrl", FileControlProperties)
PLATFORM_CLASS_RECORD(TFileListBox, u"FileCtrl", FileControlProperties)
PLATFORM_CLASS_RECORD(TDateTimePicker, ComCtrls, DateTimePickerProperties)
PLATFORM_CLASS_RECORD(TProgressBar, ComCtrls, ProgressBarProperties)
PLATFORM_CLASS_RECORD(TTrackBar, ComCtrls, TrackBarProperties)
PLATFORM_CLASS_RECORD(TUpDown, ComCtrls, UpDownProperties)
PLATFORM_CLASS_RECORD(TStaticText, module::StdCtrls, StaticTextProperties)
PLATFORM_CLASS_RECORD(TDrawGrid, Grids, DrawGridProperties)
PLATFORM_CLASS_RECORD(TStringGrid, Grids)
PLATFORM_CLASS_RECORD(TColumnTitle, DBGrids, ColumnTitleProperties)
PLATFORM_CLASS_RECORD(TColumn, DBGrids, ColumnProperties)
PLATFORM_CLASS_RECORD(TDBGridColumns, DBGrids)
PLATFORM_CLASS_RECORD(TDBGrid, DBGrids, DBGridProperties)
PLATFORM_CLASS_RECORD(TStatusPanel, ComCtrls, StatusPanelProperties)
PLATFORM_CLASS_RECORD(TStatusPanels, ComCtrls)
PLATFORM_CLASS_RECORD(TStatusBar, ComCtrls, StatusBarProperties)
PLATFORM_CLASS_RECORD(TListColumn, ComCtrls, ListColumnProperties)
PLATFORM_CLASS_RECORD(TListColumns, ComCtrls)
PLATFORM_CLASS_RECORD(TListView, ComCtrls, ListViewProperties)
PLATFORM_CLASS_RECORD(TTreeView, ComCtrls, TreeViewProperties)
PLATFORM_CLASS_RECORD(THeaderSection, ComCtrls, HeaderSectionProperties)
PLATFORM_CLASS_RECORD(THeaderSections, ComCtrls)
PLATFORM_CLASS_RECORD(THeaderControl, ComCtrls, HeaderControlProperties)
PLATFORM_CLASS_RECORD(TCoolBand, ComCtrls, CoolBandProperties)
PLATFORM_CLASS_RECORD(TCoolBands, ComCtrls)
PLATFORM_CLASS_RECORD(TCoolBar, ComCtrls, CoolBarProperties)
PLATFORM_CLASS_RECORD(TControlBar, module::ExtCtrls, ControlBarProperties)
PLATFORM_CLASS_RECORD(TColorBox, module::ExtCtrls, ColorBoxProperties)
PLATFORM_CLASS_RECORD(TColorListBox, module::ExtCtrls, ColorListBoxProperties)
PLATFORM_CLASS_RECORD(TMediaPlayer, u"MPlayer", MediaPlayerProperties)
PLATFORM_CLASS_RECORD(TBevel, module::ExtCtrls, BevelProperties)
PLATFORM_CLASS_RECORD(TShape, module::ExtCtrls, ShapeProperties)
PLATFORM_CLASS_RECORD(TPaintBox, module::ExtCtrls, PaintBoxProperties)
PLATFORM_CLASS_RECORD(TSplitter, module::ExtCtrls, SplitterProperties)
PLATFORM_CLASS_RECORD(TDBEdit, DBCtrls, DataRows)
PLATFORM_CLASS_RECORD(TDBText, DBCtrls, DataRows)
PLATFORM_CLASS_RECORD(TDBMemo, DBCtrls, DBMemoProperties)
PLATFORM_CLASS_RECORD(TDBCheckBox, DBCtrls, DBCheckBoxProperties)
PLATFORM_CLASS_RECORD(TDBComboBox, DBCtrls, DBComboBoxProperties)
PLATFORM_CLASS_RECORD(TDBLookupComboBox, DBCtrls, DBLookupComboBoxProperties)
PLATFORM_CLASS_RECORD(TDBNavigator, DBCtrls, DBNavigatorProperties)

// --- What the classes do themselves ---------------------------------------------------------

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alClient); }
// Set in the constructor, before a record is read, so an alignment that the record stores replaces
// it. All pages of a notebook fill the same area, which is why Loaded must hide all but one.
TPage::TPage(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alClient); }
// This and the other bars get the edge they normally dock to, for records that leave Align out.
TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alTop); }
TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alBottom); }
TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) { setValue(props::Align, alLeft); }
THeaderControl::THeaderControl(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alTop); }
TCoolBar::TCoolBar(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alTop); }
// TLabel sizes itself to its text by default. A data text is instead meant to keep the size its
// record gives.
TDBText::TDBText(TComponent* AOwner) : TLabel(AOwner) { setValue(props::AutoSize, false); }

// The pages are collected afresh on each call from the child controls, in child order; children of
// other classes are skipped. That order is what TabIndex and PageIndex count in.
std::vector<TTabSheet*> TPageControl::Pages() const
{
    std::vector<TTabSheet*> pages;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamicAs<TTabSheet>(Controls(i))) pages.push_back(page);
    return pages;
}

// Inside the class the name ActivePage means this method, so the key has to be qualified with pal.
TTabSheet* TPageControl::ActivePage() const { return value(pal::ActivePage); }

// Null hides every page. So does a page that is not among the children, since no comparison in the
// loop then matches; callers are expected to pass a child or null.
void TPageControl::SetActivePage(TTabSheet* page)
{
    // The page control shows one page; the others are hidden, as the platform's own
    // page control hides them.
    for (TTabSheet* p : Pages()) p->setValue(props::Visible, p == page);
    // The property is written just when it changes. The loop above runs regardless, since the
    // pages' visibility may be out of step even when ActivePage is already right.
    if (page != ActivePage()) setValue(pal::ActivePage, page);
}

void TPageControl::Loaded()
{
    // The base class finishes first, so that the choice below works on children and values that
    // are fully read.
    inherited::Loaded();
    TTabSheet* active = ActivePage();
    const auto pages = Pages();
    // A stored reference counts only if it is one of this control's own pages.
    if (!active || std::find(pages.begin(), pages.end(), active) == pages.end()) {
        // The fallbacks in order: the page at TabIndex, the first page, none. With three pages and
        // no valid ActivePage, TabIndex 1 gives the second page and the default -1 the first. The
        // lower bound is tested before the cast, where -1 would become a huge index.
        const int index = value(pal::TabIndex);
        active = index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)]
                 : pages.empty()                                      ? nullptr
                                                                      : pages.front();
    }
    // Called even if the choice equals the stored page, because this is the call that hides the
    // others.
    SetActivePage(active);
}

TFont* TTabbedNotebook::TabFont() const { return m_tabFont.get(*this, pal::TabFont); }

void TTabbedNotebook::Loaded()
{
    // The page that PageIndex names is the active one.
    const auto pages = Pages();
    // PageIndex defaults to 0, so a record without it selects the first page.
    const int index = value(pal::PageIndex);
    // An index out of range leaves ActivePage untouched, and the page control's own fallbacks then
    // apply.
    if (index >= 0 && index < static_cast<int>(pages.size())) setValue(pal::ActivePage, pages[static_cast<std::size_t>(index)]);
    // Comes last here, unlike in the other classes: the inherited method shows the page that
    // ActivePage names, so the property has to be set before it runs.
    inherited::Loaded();
}

void TNotebook::Loaded()
{
    inherited::Loaded();
    // No fallback follows: an index that fits no page leaves all pages hidden.
    const int index = value(pal::PageIndex);
    // Counts pages and not children. With the children page, label, page and PageIndex 1, the
    // label is passed over and the second page is shown.
    int n = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamicAs<TPage>(Controls(i))) page->setValue(props::Visible, n++ == index);
}

// Sizes the buttons after loading, when the bar's own button size and all its children are known.
// Other children, such as a combo box on the bar, keep their size.
void TToolBar::Loaded()
{
    inherited::Loaded();
    for (int i = 0; i < ControlCount(); ++i) {
        auto* button = dynamicAs<TToolButton>(Controls(i));
        if (!button) continue;
        const auto style = button->value(pal::ToolButtonStyle);
        // A separator's width is its gap on the bar, so it has to survive; other buttons take the
        // bar's width.
        const bool separator = style == tbsSeparator || style == tbsDivider;
        // The size is read from the bar, not from the button. With the defaults a button becomes
        // 23 by 22, while a separator 8 wide becomes 8 by 22. Left and top stay as they are.
        button->SetBounds(button->Left(), button->Top(), separator ? button->Width() : value(pal::ButtonWidth), value(pal::ButtonHeight));
    }
}
// Takes the children out of alignment, so that each stays where it was placed when loading ended.
void TCoolBar::Loaded()
{
    inherited::Loaded();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // Copied before the alignment changes, since a change of Align may move or resize the
        // control.
        const int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        c->setValue(props::Align, alNone);
        // Puts the saved bounds back once the control is no longer aligned; in the other order the
        // alignment could still override them.
        c->SetBounds(left, top, width, height);
    }
}
// These getters share one pattern: a member holds the part and is given the object and the key the
// part is published under. Use the key whose row names that same getter, or the part and its
// property come apart.
TStringList* TRadioGroup::Items() const { return m_items.get(*this, pal::Items); }
TStringList* TTabControl::Tabs() const { return m_tabs.get(*this, pal::Tabs); }
// The combo box and list box getters share a name with the radio group's but need ComboItems and
// ListItems, the keys bound to their own classes.
TStringList* TComboBox::Items() const { return m_items.get(*this, pal::ComboItems); }
TStringList* TListBox::Items() const { return m_items.get(*this, pal::ListItems); }
TStringList* TMemo::Lines() const { return m_lines.get(*this, pal::Lines); }
TBitmap* TBitBtn::Glyph() const { return m_glyph.get(*this, pal::BitBtnGlyph); }
TBitmap* TSpeedButton::Glyph() const { return m_glyph.get(*this, pal::SpeedGlyph); }
// Publishes Font for the title alone; TColumn::Font below does so for the cells, under ColumnFont.
TFont* TColumnTitle::Font() const { return m_font.get(*this, pal::TitleOwnFont); }
TColumnTitle* TColumn::Title() const { return m_title.get(*this, pal::Title); }
TFont* TColumn::Font() const { return m_font.get(*this, pal::ColumnFont); }
TDBGridColumns* TDBGrid::Columns() const { return m_columns.get(*this, pal::GridColumns); }
TFont* TDBGrid::TitleFont() const { return m_titleFont.get(*this, pal::TitleFont); }
TStatusPanels* TStatusBar::Panels() const { return m_panels.get(*this, pal::Panels); }
THeaderSections* THeaderControl::Sections() const { return m_sections.get(*this, pal::Sections); }
TCoolBands* TCoolBar::Bands() const { return m_bands.get(*this, pal::Bands); }
TListColumns* TListView::Columns() const { return m_columns.get(*this, pal::ListColumns); }
TBrush* TShape::Brush() const { return m_brush.get(*this, pal::Brush); }
TPen* TShape::Pen() const { return m_pen.get(*this, pal::Pen); }

TBoundLabel* TLabeledEdit::EditLabel() const
{
    // Made on first use, so reading the property is enough to create it. The edit passes itself as
    // the label's owner, and the cast is needed because the getter is const while an owner is not.
    if (!m_label) m_label = new TBoundLabel(const_cast<TLabeledEdit*>(this));
    return m_label;
}

void TLabeledEdit::Loaded()
{
    inherited::Loaded();
    // Asks the getter and not the member, so a label exists even if the record said nothing about
    // it.
    TBoundLabel* label = EditLabel();
    // The label becomes a sibling of the edit, not its child. Both then share one coordinate
    // system, and the edit's Left and Top can be used for the label directly.
    label->SetParent(Parent());
    // Sums of any stored values, kept within what an integer holds.
    const std::int64_t spacing = value(pal::LabelSpacing), width = label->Width(), height = label->Height();
    // Moves the label and keeps its size. The coordinates arrive as 64-bit values and are narrowed
    // only here, so the sums below cannot overflow an int.
    const auto at = [&](std::int64_t left, std::int64_t top) {
        const auto fit = [](std::int64_t v) {
            // A left of 2147483647 plus a width of 100 is cut back to 2147483647 and does not wrap
            // round to a negative place.
            return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        };
        label->SetBounds(fit(left), fit(top), label->Width(), label->Height());
    };
    // Centres the label on the edit's height: top 40, edit height 21 and label height 13 give 40 +
    // 8 / 2 = 44. A label taller than the edit starts above it.
    const std::int64_t left = Left(), top = Top(), middle = top + (std::int64_t{Height()} - height) / 2;
    // With that edit at left 100 and 121 wide, a label 50 wide and spacing 3: below is top 64,
    // left is 47, right is 224. The default case is lpAbove, 40 - 13 - 3 = 24, and also takes any
    // unexpected value.
    switch (value(pal::LabelPosition)) {
    case lpBelow: at(left, top + Height() + spacing); break;
    case lpLeft: at(left - width - spacing, middle); break;
    case lpRight: at(left + Width() + spacing, middle); break;
    default: at(left, top - height - spacing); break;
    }
}

void TBitBtn::Loaded()
{
    inherited::Loaded();
    // A button of a kind other than custom shows the kind's caption unless it was given
    // another: the writer leaves the kind's own out.
    static constexpr std::u16string_view KindCaptions[] = {u"",       u"OK",     u"Cancel",  u"&Help",   u"&Yes", u"&No",
                                                           u"&Close", u"Abort", u"&Retry", u"&Ignore", u"&All"};
    // The kind's ordinal indexes the captions, so the table must keep the order of TBitBtnKind. A
    // negative value becomes a very large one in the cast, and the single upper check below
    // rejects it too.
    const auto kind = static_cast<std::size_t>(value(pal::Kind));
    // Runs after loading because Kind and Caption may come in either order. Ordinal 2 gives
    // Cancel; ordinal 0 has an empty entry, so such a button stays without a caption.
    if (Caption().empty() && kind < std::size(KindCaptions)) SetCaption(String(KindCaptions[kind]));
}

bool TDrawGrid::ReadOwnValue(std::string_view name, formfile::TReader& reader)
{
    // Picks the member that the name stands for; null means the value is not one of this class's
    // own.
    std::vector<int>* list = isOwnValue(name, "ColWidths") ? &m_colWidths : isOwnValue(name, "RowHeights") ? &m_rowHeights : nullptr;
    // The reader has not been touched yet at this point, so the inherited method can still read
    // the value from its start.
    if (!list) return inherited::ReadOwnValue(name, reader);
    // A list of integers, one for each column or row.
    reader.ReadListBegin();
    // A second list for the same name replaces the first and is not added to it.
    list->clear();
    while (!reader.EndOfList()) list->push_back(static_cast<int>(reader.ReadInteger()));
    // Reads the end mark of the list. Without it the reader would stand inside this value when the
    // next property is due.
    reader.ReadListEnd();
    // True tells the caller that the value has been consumed.
    return true;
}

namespace {
/// The items of a list view as its own code stores them: the byte count of the whole
/// block, the number of items, then for each item five 32-bit numbers, its caption and
/// its sub-items' texts as short strings. The fourth number is taken for the number of
/// sub-items (the real skins store none); a block that does not add up to exactly its
/// stored count gives no items.
std::vector<std::vector<std::string>> listItemsOf(std::string_view bytes)
{
    // The reading position, shared by both helpers below. It never exceeds the size, so the
    // subtraction bytes.size() - at cannot wrap below zero.
    std::size_t at = 0;
    // Reads one number and moves on; on a short block it returns false and leaves both the
    // position and the output alone.
    const auto int32 = [&](std::int32_t& v) {
        if (bytes.size() - at < 4) return false;
        // The lowest byte comes first: 2C 01 00 00 is 300. Going through unsigned char stops a
        // byte from 0x80 up from being sign-extended over the others, and the shifts are done
        // unsigned.
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
                                      static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
                                      static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
                                      static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
        at += 4;
        return true;
    };
    // Reads a short string: one length byte, then that many bytes. 02 4F 4B is the text OK, and a
    // length of 0 is an empty text.
    const auto text = [&](std::string& out) {
        if (at >= bytes.size()) return false;
        // Unsigned, so lengths from 128 to 255 stay positive.
        const std::size_t length = static_cast<unsigned char>(bytes[at++]);
        // Compares with what is left and adds nothing to the position, so the check itself cannot
        // overflow.
        if (bytes.size() - at < length) return false;
        out = bytes.substr(at, length);
        at += length;
        return true;
    };
    std::int32_t size = 0, count = 0;
    // The stored size counts its own four bytes, as it is compared with the whole block. One item
    // captioned OK without sub-items takes 8 + 20 + 3 = 31 bytes.
    if (!int32(size) || !int32(count) || size < 0 || static_cast<std::size_t>(size) != bytes.size() || count < 0) return {};
    std::vector<std::vector<std::string>> items;
    // A count far too high does no harm to memory: nothing is reserved for it, and the loop ends
    // at the first number or text that is missing.
    for (std::int32_t i = 0; i < count; ++i) {
        // All five numbers must be read to reach the caption; the fourth is the one that is used.
        std::int32_t numbers[5] = {};
        for (auto& n : numbers)
            if (!int32(n)) return {};
        // Checked before it sizes a vector, so a damaged block cannot ask for more than 256 texts
        // in an item.
        if (numbers[3] < 0 || numbers[3] > 255) return {};
        // One more than the sub-items, since the caption is the first entry: a fourth number of 2
        // gives three texts.
        std::vector<std::string> item(static_cast<std::size_t>(numbers[3]) + 1);
        for (auto& t : item)
            if (!text(t)) return {};
        items.push_back(std::move(item));
    }
    // Bytes left over mean that the layout was misread, so the items found so far are dropped as
    // well.
    if (at != bytes.size()) return {};
    return items;
}
} // namespace

bool TListView::ReadOwnValue(std::string_view name, formfile::TReader& reader)
{
    // The type is only looked at with NextValue, so a value of another kind goes to the inherited
    // method unread.
    if (!isOwnValue(name, "Items.Data") || reader.NextValue() != formfile::vaBinary) return inherited::ReadOwnValue(name, reader);
    // Consumes the type mark that was looked at above; the payload follows it.
    reader.ReadValue();
    // The texts are kept as raw bytes, because their code page may depend on the font, which may
    // not have been read yet. A block that does not add up is consumed all the same and gives no
    // items.
    m_storedItems = listItemsOf(reader.readBinaryPayload());
    return true;
}

void TListView::Loaded()
{
    inherited::Loaded();
    // The texts are in the code page of the skin, or of the view's charset when that is
    // to be guessed.
    const int page = ansiCodePage() == AutoCodePage ? codePageOfCharset(fontValues().Charset()) : ansiCodePage();
    // Built anew from the stored bytes, so a repeated call gives the same items and not twice as
    // many.
    m_items.clear();
    for (const auto& stored : m_storedItems) {
        // Keeps the order of the block: the caption first, then the sub-items.
        std::vector<String>& item = m_items.emplace_back();
        for (const std::string& text : stored) item.push_back(decodeCodePage(text, page));
    }
}

// --- Non-visual components ------------------------------------------------------------------

namespace {

/// A part of a non-visual component (a string list, a collection), by the row that
/// publishes it: `Part` makes it on first use.
template <auto Part>
PropValue getPart(const TPersistent& self, const TPropInfo& prop)
{
    // The cast to TObject* selects the alternative of PropValue that assignPart looks for. The
    // downcast is unchecked, so rows made with these functions belong only in the tables of
    // TNonVisual classes.
    return static_cast<TObject*>((static_cast<const TNonVisual&>(self).*Part)(prop.key()));
}
// The setter that goes with getPart: it copies the given object's content into the part and leaves
// the part itself in place.
template <auto Part>
void assignPart(TPersistent& self, const TPropInfo& prop, const PropValue& value)
{
    // Null if the value holds something other than an object. Assign then gets null, as it does
    // for an object that is not a TPersistent.
    const auto* object = std::get_if<TObject*>(&value);
    (static_cast<TNonVisual&>(self).*Part)(prop.key())->Assign(object ? dynamicAs<TPersistent>(*object) : nullptr);
}
constexpr TPropInfo stringsProp(std::string_view name)
{
    // The row's key tells the parts of one component apart, so ModifySQL, InsertSQL and DeleteSQL
    // each ask for their list under a key of their own.
    return customProp(name, ltypes::Strings, getPart<&TNonVisual::Part<TStringList>>, assignPart<&TNonVisual::Part<TStringList>>);
}

// Enumerations needed only for the rows of this part. The order of the names is the order of their
// ordinals, so new ones may not be put in between.
PLATFORM_ENUM(ParamType, ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult)
PLATFORM_ENUM(ParameterDirection, pdUnknown, pdInput, pdOutput, pdInputOutput, pdReturnValue)
PLATFORM_ENUM(ParamFlag, paSigned, paNullable, paLong)
inline constexpr TTypeInfo ParamTypeInfo = enumTypeInfo("TParamType", names::ParamType);
inline constexpr TTypeInfo ParameterDirectionInfo = enumTypeInfo("TParameterDirection", names::ParameterDirection);
// A set type, so a parameter can carry several attributes at once; the two types above hold one
// value each.
inline constexpr TTypeInfo ParamFlagsInfo = setTypeInfo("TParameterAttributes", names::ParamFlag);

} // namespace

/// A parameter of a query or stored procedure, or an aggregate of a client dataset: only
/// its description; its value is the data's.
PLATFORM_COMPONENT_SHELL(TParam, TCollectionItem)
class TParams : public TOwnedCollection {
    PLATFORM_CLASS(TOwnedCollection)
public:
    // Hands the base class the record of TParam and a function that makes one, so items added
    // while reading are TParam objects with ParamProperties as their rows.
    explicit TParams(TPersistent* AOwner) : TOwnedCollection(AOwner, TParam::classInfo(), makeCollectionItem<TParam>) {}
};

namespace {

// The union of several item kinds: ParamType belongs to one kind of parameter, Direction and
// Attributes to another, and Expression and AggregateName to aggregates.
inline constexpr TPropInfo ParamProperties[] = {
    strProp("Name", types::UnicodeString), ordProp("Attributes", ParamFlagsInfo, 0), ordProp("DataType", types::BlobType, ftUnknown),
    ordProp("Direction", ParameterDirectionInfo, pdInput), ordProp("NumericScale", types::Integer, 0),
    ordProp("ParamType", ParamTypeInfo, ptUnknown), ordProp("Precision", types::Integer, 0), ordProp("Size", types::Integer, 0),
    strProp("Expression", types::UnicodeString), boolProp("Active", false), strProp("AggregateName", types::UnicodeString),
    strProp("GroupingLevel", types::UnicodeString), strProp("IndexName", types::UnicodeString), boolProp("Visible", true),
};
inline constexpr TTypeInfo ParamsInfo = classTypeInfo("TParams", &TParams::classInfo, ClassRole::Collection);

// The counterpart of stringsProp for a collection: the same two functions, instantiated for
// TParams.
constexpr TPropInfo paramsProp(std::string_view name)
{
    return customProp(name, ParamsInfo, getPart<&TNonVisual::Part<TParams>>, assignPart<&TNonVisual::Part<TParams>>);
}

PLATFORM_ENUM(ConnectMode, cmUnknown, cmRead, cmWrite, cmReadWrite, cmShareDenyRead, cmShareDenyWrite, cmShareExclusive,
              cmShareDenyNone)
inline constexpr TTypeInfo ConnectModeInfo = enumTypeInfo("TConnectMode", names::ConnectMode);

// The dataset is a plain component reference, because the palette's datasets are TNonVisual
// objects without a class of their own.
inline constexpr TPropInfo DataSourceProperties[] = {
    boolProp("AutoEdit", true), refProp("DataSet", ltypes::ComponentRef), boolProp("Enabled", true),
    event("OnDataChange"), event("OnStateChange"), event("OnUpdateData"),
};

// One table for tables, queries, stored procedures, commands and client datasets, holding what any
// of them may store. Parameters come under several names, Params, Parameters and ParamData, and
// each has its own row.
inline constexpr TPropInfo DataSetProperties[] = {
    boolProp("Active", false), boolProp("AutoCalcFields", true), strProp("DatabaseName", types::UnicodeString),
    strProp("SessionName", types::UnicodeString), strProp("TableName", types::UnicodeString),
    strProp("IndexName", types::UnicodeString), strProp("IndexFieldNames", types::UnicodeString),
    strProp("MasterFields", types::UnicodeString), refProp("MasterSource", ltypes::ComponentRef),
    refProp("DataSource", ltypes::ComponentRef), stringsProp("SQL"), refProp("Connection", ltypes::ComponentRef),
    strProp("ConnectionString", types::UnicodeString), ordProp("CursorType", types::CursorType, ctKeyset),
    strProp("Filter", types::UnicodeString), boolProp("Filtered", false), boolProp("ReadOnly", false),
    boolProp("RequestLive", false), boolProp("CachedUpdates", false), refProp("UpdateObject", ltypes::ComponentRef),
    strProp("ProviderName", types::UnicodeString), ordProp("PacketRecords", types::Integer, -1),
    refProp("RemoteServer", ltypes::ComponentRef), strProp("CommandText", types::UnicodeString),
    paramsProp("Params"), paramsProp("Parameters"), paramsProp("ParamData"), paramsProp("Aggregates"),
    event("BeforeOpen"), event("AfterOpen"), event("BeforeClose"), event("AfterClose"), event("BeforeInsert"),
    event("AfterInsert"), event("BeforeEdit"), event("AfterEdit"), event("BeforePost"), event("AfterPost"),
    event("BeforeCancel"), event("AfterCancel"), event("BeforeDelete"), event("AfterDelete"), event("BeforeScroll"),
    event("AfterScroll"), event("OnCalcFields"), event("OnFilterRecord"), event("OnNewRecord"), event("OnPostError"),
    event("OnDeleteError"), event("OnEditError"), event("AfterRefresh"), event("BeforeRefresh"),
};

// Also used for sessions, update objects, batch moves and providers. Params is a string list here
// but a collection in DataSetProperties, so the two tables cannot simply be merged.
inline constexpr TPropInfo ConnectionProperties[] = {
    boolProp("Connected", false), strProp("ConnectionString", types::UnicodeString), boolProp("LoginPrompt", true),
    strProp("Provider", types::UnicodeString), ordProp("CommandTimeout", types::Integer, 30),
    ordProp("ConnectionTimeout", types::Integer, 15), ordProp("Mode", ConnectModeInfo, cmUnknown), boolProp("KeepConnection", true),
    boolProp("Active", false), boolProp("AutoSessionName", false),
    strProp("AliasName", types::UnicodeString), strProp("DatabaseName", types::UnicodeString), stringsProp("Params"),
    strProp("SessionName", types::UnicodeString), strProp("DefaultDatabase", types::UnicodeString),
    refProp("DataSet", ltypes::ComponentRef), stringsProp("ModifySQL"), stringsProp("InsertSQL"), stringsProp("DeleteSQL"),
    event("AfterConnect"), event("BeforeConnect"), event("AfterDisconnect"), event("BeforeDisconnect"), event("OnLogin"),
};

// Covers all the classes in FieldClasses, whatever their data type. By default the provider flags
// hold pfInUpdate and pfInWhere.
inline constexpr TPropInfo FieldProperties[] = {
    FieldName, strProp("DisplayLabel", types::UnicodeString), ordProp("DisplayWidth", types::Integer, 0),
    strProp("DisplayFormat", types::UnicodeString), strProp("EditFormat", types::UnicodeString),
    strProp("EditMask", types::UnicodeString), strProp("DisplayValues", types::UnicodeString),
    ordProp("Size", types::Integer, 0), ordProp("Precision", types::Integer, 0), boolProp("Visible", true),
    boolProp("Required", false), boolProp("ReadOnly", false), ordProp("FieldKind", types::FieldKind, fkData),
    boolProp("Calculated", false), boolProp("Lookup", false), refProp("LookupDataSet", ltypes::ComponentRef),
    strProp("LookupKeyFields", types::UnicodeString), strProp("LookupResultField", types::UnicodeString),
    strProp("KeyFields", types::UnicodeString), boolProp("LookupCache", false), strProp("Origin", types::UnicodeString),
    ordProp("ProviderFlags", types::ProviderFlags, bit(pfInUpdate) | bit(pfInWhere)), Alignment,
    ordProp("BlobType", types::BlobType, ftBlob), boolProp("FixedChar", false), boolProp("Currency", false),
    ordProp("MaxValue", types::Integer, 0), ordProp("MinValue", types::Integer, 0),
    event("OnGetText"), event("OnSetText"), event("OnValidate"), event("OnChange"),
};

inline constexpr TPropInfo ActionListProperties[] = {Images, event("OnExecute"), event("OnUpdate"), event("OnChange")};
// The part of an action that controls and menu items can take over, such as caption, hint, image
// and state, is published here along with its grouping and events.
inline constexpr TPropInfo ActionProperties[] = {
    Caption, strProp("Category", types::UnicodeString), boolProp("Checked", false), boolProp("Enabled", true),
    GroupIndex, ordProp("HelpContext", types::HelpContext, 0), Hint, ImageIndex, ordProp("ShortCut", types::ShortCut, 0),
    boolProp("Visible", true), boolProp("AutoCheck", false), event("OnExecute"), event("OnUpdate"), event("OnHint"),
};

// What the dialogs have in common. The printer and page setup dialogs use it alone; the others
// join their own rows to it.
inline constexpr TPropInfo DialogRows[] = {
    Ctl3D, ordProp("HelpContext", types::HelpContext, 0), event("OnShow"), event("OnClose"),
};
// Serves the two picture dialogs. FilterIndex starts at 1, since filters are counted from 1.
inline constexpr TPropInfo FileDialogOwnRows[] = {
    strProp("DefaultExt", types::UnicodeString), strProp("FileName", types::FileName), strProp("Filter", types::UnicodeString),
    ordProp("FilterIndex", types::Integer, 1), strProp("InitialDir", types::UnicodeString), strProp("Title", types::UnicodeString),
};
inline constexpr auto FileDialogProperties = join(DialogRows, FileDialogOwnRows);
// The shared Color key gets black as its default, and the custom colours are a string list.
inline constexpr TPropInfo ColorDialogOwnRows[] = {
    withDefault(Color, clBlack), stringsProp("CustomColors"), ordProp("Options", types::ColorDialogOptions, 0),
};
inline constexpr auto ColorDialogProperties = join(DialogRows, ColorDialogOwnRows);
// The font is a part made by TNonVisual, published through the same pair of functions as the
// string lists.
inline constexpr TPropInfo FontDialogOwnRows[] = {
    customProp("Font", types::Font, getPart<&TNonVisual::Part<TFont>>, assignPart<&TNonVisual::Part<TFont>>),
    ordProp("Device", types::FontDialogDevice, fdScreen), ordProp("MinFontSize", types::Integer, 0),
    ordProp("MaxFontSize", types::Integer, 0), ordProp("Options", types::FontDialogOptions, bit(fdEffects)), event("OnApply"),
};
inline constexpr auto FontDialogProperties = join(DialogRows, FontDialogOwnRows);
inline constexpr TPropInfo PrintDialogOwnRows[] = {
    boolProp("Collate", false), ordProp("Copies", types::Integer, 0), ordProp("FromPage", types::Integer, 0),
    ordProp("ToPage", types::Integer, 0), ordProp("MinPage", types::Integer, 0), ordProp("MaxPage", types::Integer, 0),
    ordProp("Options", types::PrintDialogOptions, 0), boolProp("PrintToFile", false),
};
inline constexpr auto PrintDialogProperties = join(DialogRows, PrintDialogOwnRows);
// Find and replace dialogs share this table, so a find dialog also accepts ReplaceText and
// OnReplace.
inline constexpr TPropInfo FindDialogOwnRows[] = {
    strProp("FindText", types::UnicodeString), strProp("ReplaceText", types::UnicodeString),
    ordProp("Options", types::FindOptions, bit(frDown)), event("OnFind"), event("OnReplace"),
};
inline constexpr auto FindDialogProperties = join(DialogRows, FindDialogOwnRows);

// Nothing but events: the component has no state to keep.
inline constexpr TPropInfo ApplicationEventsProperties[] = {
    event("OnActivate"), event("OnDeactivate"), event("OnException"), event("OnHint"), event("OnIdle"),
    event("OnMessage"), event("OnMinimize"), event("OnRestore"), event("OnShowHint"), event("OnShortCut"),
    event("OnActionExecute"), event("OnActionUpdate"), event("OnHelp"), event("OnModalBegin"), event("OnModalEnd"),
};

/// A non-visual class of the palette: its name, module and properties.
struct NonVisualClass {
    // Compared by sameName, which ignores the case of ASCII letters, so two entries must not
    // differ in case alone.
    std::u16string_view name;
    std::u16string_view module;
    // A view of one of the tables above, which are static and so outlive the records made from it.
    // It may be empty, as for TXPManifest.
    std::span<const TPropInfo> properties;
};


// To add a non-visual class, add a line here with a table that covers its properties;
// nonVisualRecords and paletteClass pick it up from there.
inline const NonVisualClass NonVisualClasses[] = {
    {u"TDataSource", Data, DataSourceProperties},
    {u"TTable", u"DBTables", DataSetProperties},
    {u"TQuery", u"DBTables", DataSetProperties},
    {u"TStoredProc", u"DBTables", DataSetProperties},
    {u"TUpdateSQL", u"DBTables", ConnectionProperties},
    {u"TDatabase", u"DBTables", ConnectionProperties},
    {u"TSession", u"DBTables", ConnectionProperties},
    {u"TBatchMove", u"DBTables", ConnectionProperties},
    {u"TADOQuery", u"ADODB", DataSetProperties},
    {u"TADOTable", u"ADODB", DataSetProperties},
    {u"TADODataSet", u"ADODB", DataSetProperties},
    {u"TADOStoredProc", u"ADODB", DataSetProperties},
    {u"TADOCommand", u"ADODB", DataSetProperties},
    {u"TADOConnection", u"ADODB", ConnectionProperties},
    {u"TClientDataSet", u"DBClient", DataSetProperties},
    {u"TDataSetProvider", u"Provider", ConnectionProperties},
    {u"TActionList", module::ActnList, ActionListProperties},
    {u"TAction", module::ActnList, ActionProperties},
    {u"TColorDialog", module::Dialogs, ColorDialogProperties},
    {u"TFontDialog", module::Dialogs, FontDialogProperties},
    {u"TPrintDialog", module::Dialogs, PrintDialogProperties},
    {u"TPrinterSetupDialog", module::Dialogs, DialogRows},
    {u"TPageSetupDialog", module::Dialogs, DialogRows},
    {u"TFindDialog", module::Dialogs, FindDialogProperties},
    {u"TReplaceDialog", module::Dialogs, FindDialogProperties},
    {u"TOpenPictureDialog", u"ExtDlgs", FileDialogProperties},
    {u"TSavePictureDialog", u"ExtDlgs", FileDialogProperties},
    {u"TApplicationEvents", u"AppEvnts", ApplicationEventsProperties},
    {u"TXPManifest", u"XPMan", {}},
};

/// The field classes: each a field of the dataset its record is nested in.
inline constexpr std::u16string_view FieldClasses[] = {
    u"TStringField",  u"TWideStringField", u"TIntegerField", u"TSmallintField", u"TWordField",     u"TLargeintField",
    u"TAutoIncField", u"TFloatField",      u"TCurrencyField", u"TBCDField",     u"TFMTBCDField",   u"TBooleanField",
    u"TDateField",    u"TTimeField",       u"TDateTimeField", u"TBlobField",    u"TMemoField",     u"TGraphicField",
    u"TBytesField",   u"TVarBytesField",   u"TWideMemoField", u"TGuidField",    u"TVariantField",  u"TSQLTimeStampField",
    u"TAggregateField",
};

} // namespace

// TNonVisual itself publishes no rows of its own. It serves as the parent of the records made
// below, which bring the rows.
PLATFORM_CLASS_RECORD(TNonVisual, module::Classes)
PLATFORM_CLASS_RECORD(TParam, Data, ParamProperties)
PLATFORM_CLASS_RECORD(TParams, Data)

namespace {

/// A record for each non-visual class, made once.
const std::vector<std::unique_ptr<ClassInfo>>& nonVisualRecords()
{
    // A local static is built on the first call, once even with several threads, and kept until
    // the program ends.
    static const auto records = [] {
        // Holding the records by pointer keeps their addresses fixed while the vector grows;
        // paletteClass hands these addresses out.
        std::vector<std::unique_ptr<ClassInfo>> made;
        // Each record names TNonVisual as its parent. No function that creates an object is
        // passed, so makePaletteComponent makes the component itself.
        for (const NonVisualClass& c : NonVisualClasses)
            made.push_back(std::make_unique<ClassInfo>(c.name, &TNonVisual::classInfo(), c.module, nullptr, c.properties));
        // The field classes need no lines of their own in NonVisualClasses, since they differ in
        // name alone: module and rows are the same for all.
        for (std::u16string_view name : FieldClasses)
            made.push_back(std::make_unique<ClassInfo>(name, &TNonVisual::classInfo(), Data, nullptr, FieldProperties));
        return made;
    }();
    return records;
}

/// The visual classes of the palette.
const ClassInfo& (*const VisualClasses[])() = {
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
    &TColorListBox::classInfo, &TMediaPlayer::classInfo,
};

// Compares without regard to case, as Delphi does for class names: tpanel matches TPanel.
bool sameName(std::u16string_view a, std::string_view b)
{
    // Also what makes indexing b in the loop valid, since its bounds are those of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Goes through unsigned char so that a byte from 0x80 up widens to 0x80 to 0xFF and not to
        // a value near 0xFFFF.
        const auto x = a[i], y = static_cast<char16_t>(static_cast<unsigned char>(b[i]));
        // Folds A to Z alone, by adding 32: P, 80, becomes p, 112. Other letters must match
        // exactly, and the result does not depend on a locale.
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
        if (lower(x) != lower(y)) return false;
    }
    return true;
}

} // namespace

// Finds a class record by name, or gives null. The records live as long as the program, so the
// result may be kept.
const ClassInfo* paletteClass(std::string_view className)
{
    // Visual classes come first. Item and part classes such as TColumn or TBoundLabel are not in
    // the list, since their collection or control makes them.
    for (const auto info : VisualClasses)
        if (sameName(info().name(), className)) return &info();
    // Builds the records on the first search that gets this far.
    for (const auto& record : nonVisualRecords())
        if (sameName(record->name(), className)) return record.get();
    return nullptr;
}

// The owner is a reference and so must exist; the returned pointer holds the new component, and an
// unknown name gives an empty one.
OwnedPtr<TComponent> makePaletteComponent(TComponent& owner, std::string_view className)
{
    const ClassInfo* info = paletteClass(className);
    // Null is the ordinary answer for a class the palette does not have, and lets the caller try
    // something else.
    if (!info) return nullptr;
    // True for classes that have a C++ class behind their record, which then runs that class's
    // constructor and its defaults.
    if (info->canCreate()) return OwnedPtr<TComponent>(info->createComponent(&owner));
    // The remaining records describe non-visual classes. The component is given its record, and
    // takes its class name and its properties from it.
    return OwnedPtr<TComponent>(new TNonVisual(&owner, *info));
}

} // namespace lenient
