/*
 * Declares the typed keys under which the palette's classes publish, store and read their own
 * properties. A key joins a property row (published name, type, and a default or the getter of a
 * part) with the key's own address, which is the same in every translation unit because the
 * variables are inline. The property tables list these keys, and the classes' methods pass the
 * same keys to value and setValue, so a method finds what was stored through the row. Several keys
 * publish one name, because a class that needs another default, type or getter for it needs a key
 * of its own.
 */
#pragma once
// The keys of the palette's own properties: what the palette's classes publish beside
// the properties of every control, and what their widgets read.

#include "lenient/palette.h"

#include "platform/controls/rows.h"
#include "platform/core/collection.h"

namespace lenient::pal {

using platform::Key;
using platform::ordProp;
using platform::refProp;
using platform::strProp;
using platform::subObjectProp;
using platform::rows::boolProp;
namespace ptypes = platform::types;

namespace ltypes {
// The type is published as TStrings, but the class record behind it is TStringList, which is also
// what the getters of these parts return. SubObject marks an object that its component holds
// itself.
inline constexpr platform::TTypeInfo Strings =
    platform::classTypeInfo("TStrings", &platform::TStringList::classInfo, platform::ClassRole::SubObject);
// Reference marks a component that lives elsewhere and is merely pointed at. The wide class
// TComponent is needed for data sources and datasets, which are not controls.
inline constexpr platform::TTypeInfo ComponentRef =
    platform::classTypeInfo("TComponent", &platform::TComponent::classInfo, platform::ClassRole::Reference);
inline constexpr platform::TTypeInfo ControlRef =
    platform::classTypeInfo("TControl", &platform::TControl::classInfo, platform::ClassRole::Reference);
// Narrower than ControlRef, so that the value fits the TTabSheet pointer of the ActivePage key.
inline constexpr platform::TTypeInfo TabSheetRef =
    platform::classTypeInfo("TTabSheet", &TTabSheet::classInfo, platform::ClassRole::Reference);
// The Collection role is for a list whose items have property rows of their own, here the columns
// of a grid.
inline constexpr platform::TTypeInfo DBGridColumns =
    platform::classTypeInfo("TDBGridColumns", &TDBGridColumns::classInfo, platform::ClassRole::Collection);
inline constexpr platform::TTypeInfo StatusPanels =
    platform::classTypeInfo("TStatusPanels", &TStatusPanels::classInfo, platform::ClassRole::Collection);
inline constexpr platform::TTypeInfo ListColumns =
    platform::classTypeInfo("TListColumns", &TListColumns::classInfo, platform::ClassRole::Collection);
// A column has exactly one title, so this is a sub-object and not a collection, although it
// belongs to a collection's item.
inline constexpr platform::TTypeInfo ColumnTitle =
    platform::classTypeInfo("TColumnTitle", &TColumnTitle::classInfo, platform::ClassRole::SubObject);
inline constexpr platform::TTypeInfo HeaderSections =
    platform::classTypeInfo("THeaderSections", &THeaderSections::classInfo, platform::ClassRole::Collection);
inline constexpr platform::TTypeInfo CoolBands =
    platform::classTypeInfo("TCoolBands", &TCoolBands::classInfo, platform::ClassRole::Collection);
inline constexpr platform::TTypeInfo Date{"TDate", platform::tkFloat};
// A plain float with no class record. In the date format of the VCL the whole part counts days and
// the fraction is the time of day, so 0.75 is 18:00.
inline constexpr platform::TTypeInfo Time{"TTime", platform::tkFloat};
} // namespace ltypes

// Containers.
inline constexpr Key<platform::TBevelCut> BevelInner{ordProp("BevelInner", ptypes::BevelCut, platform::bvNone), &BevelInner};
// Together with BevelInner's bvNone this gives a panel without stored bevels a single raised edge.
// A control bar starts from other defaults and therefore uses BarBevelInner and BarBevelOuter.
inline constexpr Key<platform::TBevelCut> BevelOuter{ordProp("BevelOuter", ptypes::BevelCut, platform::bvRaised), &BevelOuter};
inline constexpr Key<int> BevelWidth{ordProp("BevelWidth", ptypes::BevelWidth, 1), &BevelWidth};
inline constexpr Key<int> BorderWidth{ordProp("BorderWidth", ptypes::BorderWidth, 0), &BorderWidth};
// Publishes the plain name BorderStyle with bsNone as its default, for panels. List boxes, memos
// and grids list the platform's BorderStyle key instead, so the two must not be swapped.
inline constexpr Key<platform::TFormBorderStyle> BorderStyleNone{
    ordProp("BorderStyle", ptypes::BorderStyle, platform::bsNone), &BorderStyleNone};
inline constexpr Key<TVerticalAlignment> VerticalAlignment{
    ordProp("VerticalAlignment", types::VerticalAlignment, taVerticalCenter), &VerticalAlignment};
inline constexpr Key<bool> ParentBackground{boolProp("ParentBackground", true), &ParentBackground};
inline constexpr Key<bool> ShowCaption{boolProp("ShowCaption", true), &ShowCaption};
// The getter is a template argument, which ties this key to TRadioGroup. Combo boxes and list
// boxes publish Items too, through ComboItems and ListItems.
inline constexpr Key<platform::TStringList*> Items{subObjectProp<&TRadioGroup::Items>("Items", ltypes::Strings), &Items};
// Positions count from 0, so the default -1 means that no item is chosen.
inline constexpr Key<int> ItemIndex{ordProp("ItemIndex", ptypes::Integer, -1), &ItemIndex};
inline constexpr Key<int> Columns{ordProp("Columns", ptypes::Integer, 1), &Columns};
// The stored reference may be null or name a page that is not a child of the control;
// TPageControl::Loaded checks both before it shows anything.
inline constexpr Key<TTabSheet*> ActivePage{refProp("ActivePage", ltypes::TabSheetRef), &ActivePage};
// With the default -1, TPageControl::Loaded finds no page by index and falls back to the first
// one.
inline constexpr Key<int> TabIndex{ordProp("TabIndex", ptypes::Integer, -1), &TabIndex};
inline constexpr Key<platform::TFont*> TabFont{subObjectProp<&TTabbedNotebook::TabFont>("TabFont", ptypes::Font), &TabFont};
// Unlike TabIndex this starts at 0, so a notebook that stores no index shows its first page.
inline constexpr Key<int> PageIndex{ordProp("PageIndex", ptypes::Integer, 0), &PageIndex};
inline constexpr Key<bool> TabVisible{boolProp("TabVisible", true), &TabVisible};
inline constexpr Key<TTabPosition> TabPosition{ordProp("TabPosition", types::TabPosition, tpTop), &TabPosition};
inline constexpr Key<platform::TStringList*> Tabs{subObjectProp<&TTabControl::Tabs>("Tabs", ltypes::Strings), &Tabs};

// Buttons.
inline constexpr Key<platform::TBitmap*> BitBtnGlyph{subObjectProp<&TBitBtn::Glyph>("Glyph", ptypes::Bitmap), &BitBtnGlyph};
// Bound to TSpeedButton's getter; BitBtnGlyph publishes the same name for TBitBtn.
inline constexpr Key<platform::TBitmap*> SpeedGlyph{subObjectProp<&TSpeedButton::Glyph>("Glyph", ptypes::Bitmap), &SpeedGlyph};
inline constexpr Key<TBitBtnKind> Kind{ordProp("Kind", types::BitBtnKind, bkCustom), &Kind};
inline constexpr Key<TButtonLayout> Layout{ordProp("Layout", types::ButtonLayout, blGlyphLeft), &Layout};
inline constexpr Key<int> NumGlyphs{ordProp("NumGlyphs", ptypes::Integer, 1), &NumGlyphs};
inline constexpr Key<int> Margin{ordProp("Margin", ptypes::Integer, -1), &Margin};
inline constexpr Key<int> Spacing{ordProp("Spacing", ptypes::Integer, 4), &Spacing};
inline constexpr Key<bool> Flat{boolProp("Flat", false), &Flat};
inline constexpr Key<bool> Down{boolProp("Down", false), &Down};
inline constexpr Key<int> GroupIndex{ordProp("GroupIndex", ptypes::Integer, 0), &GroupIndex};
inline constexpr Key<bool> Checked{boolProp("Checked", false), &Checked};
inline constexpr Key<TCheckBoxState> State{ordProp("State", types::CheckBoxState, cbUnchecked), &State};
// Check boxes and radio buttons have their caption to the right of the mark by default, so they
// need another default than the platform's Alignment key used by memos and columns.
inline constexpr Key<platform::TAlignment> AlignmentRight{
    ordProp("Alignment", ptypes::Alignment, platform::taRightJustify), &AlignmentRight};
inline constexpr Key<bool> ShowCaptions{boolProp("ShowCaptions", false), &ShowCaptions};
inline constexpr Key<int> ButtonWidth{ordProp("ButtonWidth", ptypes::Integer, 23), &ButtonWidth};
// TToolBar::Loaded gives its buttons this height and, except for separators and dividers, the
// width of ButtonWidth: 23 by 22 when the bar stores neither.
inline constexpr Key<int> ButtonHeight{ordProp("ButtonHeight", ptypes::Integer, 22), &ButtonHeight};
inline constexpr Key<TToolButtonStyle> ToolButtonStyle{ordProp("Style", types::ToolButtonStyle, tbsButton), &ToolButtonStyle};

// Editors and lists.
inline constexpr Key<platform::TStringList*> ComboItems{subObjectProp<&TComboBox::Items>("Items", ltypes::Strings), &ComboItems};
inline constexpr Key<platform::TStringList*> ListItems{subObjectProp<&TListBox::Items>("Items", ltypes::Strings), &ListItems};
inline constexpr Key<platform::TStringList*> Lines{subObjectProp<&TMemo::Lines>("Lines", ltypes::Strings), &Lines};
inline constexpr Key<int> ItemHeight{ordProp("ItemHeight", ptypes::Integer, 16), &ItemHeight};
inline constexpr Key<TComboBoxStyle> ComboStyle{ordProp("Style", types::ComboBoxStyle, csDropDown), &ComboStyle};
inline constexpr Key<TScrollStyle> ScrollBars{ordProp("ScrollBars", types::ScrollStyle, ssNone), &ScrollBars};
// The default is true here, for memos; check boxes and radio buttons list the platform's WordWrap
// key.
inline constexpr Key<bool> WordWrapTrue{boolProp("WordWrap", true), &WordWrapTrue};
inline constexpr Key<int> Value{ordProp("Value", ptypes::Integer, 0), &Value};
inline constexpr Key<int> MinValue{ordProp("MinValue", ptypes::Integer, 0), &MinValue};
inline constexpr Key<int> MaxValue{ordProp("MaxValue", ptypes::Integer, 0), &MaxValue};
inline constexpr Key<int> Position{ordProp("Position", ptypes::Integer, 0), &Position};
inline constexpr Key<TProgressBarOrientation> Orientation{
    ordProp("Orientation", types::ProgressBarOrientation, pbHorizontal), &Orientation};
inline constexpr Key<TTrackBarOrientation> TrackOrientation{
    ordProp("Orientation", types::TrackBarOrientation, trHorizontal), &TrackOrientation};
inline constexpr Key<int> Min{ordProp("Min", ptypes::Integer, 0), &Min};
// The upper end of a progress bar. Track bars and up-down controls build their own Max rows in
// their tables, since a track bar's default is 10.
inline constexpr Key<int> Max{ordProp("Max", ptypes::Integer, 100), &Max};
// A set held as bits, one for each edge. By default just the top edge is in it; a cool bar starts
// with all four and uses CoolEdgeBorders.
inline constexpr Key<std::uint32_t> EdgeBorders{ordProp("EdgeBorders", types::EdgeBorders, platform::bit(ebTop)), &EdgeBorders};
// (1 << 10) - 1 is 1023, which has bits 0 to 9 set: by default the navigator's first ten buttons
// are all in the set.
inline constexpr Key<std::uint32_t> VisibleButtons{
    ordProp("VisibleButtons", types::NavigateBtns, (std::int64_t{1} << 10) - 1), &VisibleButtons};
inline constexpr Key<TStaticBorderStyle> StaticBorderStyle{
    ordProp("BorderStyle", types::StaticBorderStyle, sbsNone), &StaticBorderStyle};

inline constexpr platform::TTypeInfo BoundLabelInfo =
    platform::classTypeInfo("TBoundLabel", &TBoundLabel::classInfo, platform::ClassRole::SubObject);
// Read-only means that the label object cannot be replaced, while its own properties can still be
// set. The getter makes the label when it is first asked for.
inline constexpr Key<TBoundLabel*> EditLabel{platform::readOnlySubObjectProp<&TLabeledEdit::EditLabel>("EditLabel", BoundLabelInfo), &EditLabel};
inline constexpr Key<TLabelPosition> LabelPosition{ordProp("LabelPosition", types::LabelPosition, lpAbove), &LabelPosition};
// The gap between edit and label that TLabeledEdit::Loaded adds or subtracts. With an edit at top
// 40, a label above it ends at 37.
inline constexpr Key<int> LabelSpacing{ordProp("LabelSpacing", ptypes::Integer, 3), &LabelSpacing};

// Grids and views.
inline constexpr Key<TScrollStyle> GridScrollBars{ordProp("ScrollBars", types::ScrollStyle, ssBoth), &GridScrollBars};
inline constexpr Key<int> ColCount{ordProp("ColCount", ptypes::Integer, 5), &ColCount};
inline constexpr Key<int> RowCount{ordProp("RowCount", ptypes::Integer, 5), &RowCount};
// With the defaults of 5 columns and 5 rows, one fixed column and one fixed row leave 4 by 4 cells
// that scroll.
inline constexpr Key<int> FixedCols{ordProp("FixedCols", ptypes::Integer, 1), &FixedCols};
inline constexpr Key<int> FixedRows{ordProp("FixedRows", ptypes::Integer, 1), &FixedRows};
inline constexpr Key<int> DefaultColWidth{ordProp("DefaultColWidth", ptypes::Integer, 64), &DefaultColWidth};
inline constexpr Key<int> DefaultRowHeight{ordProp("DefaultRowHeight", ptypes::Integer, 24), &DefaultRowHeight};
inline constexpr Key<std::int32_t> FixedColor{ordProp("FixedColor", ptypes::Color, platform::clBtnFace), &FixedColor};
// DBGridOptions publishes the name Options as well, but over another enumeration: the same bit
// means something different there, so a value must not be carried from one key to the other.
inline constexpr Key<std::uint32_t> GridOptions{
    ordProp("Options", types::GridOptions,
            platform::bit(goFixedVertLine) | platform::bit(goFixedHorzLine) | platform::bit(goVertLine) |
                platform::bit(goHorzLine) | platform::bit(goRangeSelect)),
    &GridOptions};
inline constexpr Key<std::uint32_t> DBGridOptions{
    ordProp("Options", types::DBGridOptions,
            platform::bit(dgEditing) | platform::bit(dgTitles) | platform::bit(dgIndicator) | platform::bit(dgColumnResize) |
                platform::bit(dgColLines) | platform::bit(dgRowLines) | platform::bit(dgTabs) |
                platform::bit(dgConfirmDelete) | platform::bit(dgCancelOnExit)),
    &DBGridOptions};
inline constexpr Key<TDBGridColumns*> GridColumns{subObjectProp<&TDBGrid::Columns>("Columns", ltypes::DBGridColumns), &GridColumns};
inline constexpr Key<platform::TFont*> TitleFont{subObjectProp<&TDBGrid::TitleFont>("TitleFont", ptypes::Font), &TitleFont};
inline constexpr Key<TColumnTitle*> Title{subObjectProp<&TColumn::Title>("Title", ltypes::ColumnTitle), &Title};
inline constexpr Key<platform::TFont*> ColumnFont{subObjectProp<&TColumn::Font>("Font", ptypes::Font), &ColumnFont};
// The font of a single column's title. ColumnFont publishes the same name for the column's cells,
// and TitleFont is the grid's font for its titles.
inline constexpr Key<platform::TFont*> TitleOwnFont{subObjectProp<&TColumnTitle::Font>("Font", ptypes::Font), &TitleOwnFont};
inline constexpr Key<String> FieldName{strProp("FieldName", ptypes::UnicodeString), &FieldName};
// The default 64 is that of a grid column. List columns and header sections list this key through
// withDefault with 50.
inline constexpr Key<int> Width{ordProp("Width", ptypes::Integer, 64), &Width};
inline constexpr Key<TStatusPanels*> Panels{subObjectProp<&TStatusBar::Panels>("Panels", ltypes::StatusPanels), &Panels};
inline constexpr Key<bool> SimplePanel{boolProp("SimplePanel", false), &SimplePanel};
inline constexpr Key<String> SimpleText{strProp("SimpleText", ptypes::UnicodeString), &SimpleText};
inline constexpr Key<bool> SizeGrip{boolProp("SizeGrip", true), &SizeGrip};
inline constexpr Key<String> PanelText{strProp("Text", ptypes::UnicodeString), &PanelText};
inline constexpr Key<int> PanelWidth{ordProp("Width", ptypes::Integer, 50), &PanelWidth};
inline constexpr Key<TStatusPanelBevel> PanelBevel{ordProp("Bevel", types::StatusPanelBevel, pbLowered), &PanelBevel};
inline constexpr Key<TListColumns*> ListColumns{subObjectProp<&TListView::Columns>("Columns", ltypes::ListColumns), &ListColumns};
inline constexpr Key<TViewStyle> ViewStyle{ordProp("ViewStyle", types::ViewStyle, vsIcon), &ViewStyle};
inline constexpr Key<bool> ShowColumnHeaders{boolProp("ShowColumnHeaders", true), &ShowColumnHeaders};

inline constexpr Key<TDateTimeKind> DateTimeKind{ordProp("Kind", types::DateTimeKind, dtkDate), &DateTimeKind};
// With nodefault there is no date that counts as the unstored one, so no particular value may be
// read into a record that leaves it out.
inline constexpr Key<formfile::Extended> Date{ordProp("Date", ltypes::Date, platform::nodefault), &Date};
inline constexpr Key<formfile::Extended> Time{ordProp("Time", ltypes::Time, platform::nodefault), &Time};

inline constexpr Key<THeaderSections*> Sections{subObjectProp<&THeaderControl::Sections>("Sections", ltypes::HeaderSections), &Sections};
inline constexpr Key<THeaderStyle> HeaderStyle{ordProp("Style", types::HeaderStyle, hsButtons), &HeaderStyle};
inline constexpr Key<String> SectionText{strProp("Text", ptypes::UnicodeString), &SectionText};

// Bars.
inline constexpr Key<TCoolBands*> Bands{subObjectProp<&TCoolBar::Bands>("Bands", ltypes::CoolBands), &Bands};
inline constexpr Key<platform::TFormBorderStyle> BandBorderStyle{
    ordProp("BandBorderStyle", ptypes::BorderStyle, platform::bsSingle), &BandBorderStyle};
inline constexpr Key<std::uint32_t> CoolEdgeBorders{
    ordProp("EdgeBorders", types::EdgeBorders, platform::bit(ebLeft) | platform::bit(ebTop) | platform::bit(ebRight) | platform::bit(ebBottom)),
    &CoolEdgeBorders};
inline constexpr Key<platform::TBevelCut> BarBevelInner{ordProp("BevelInner", ptypes::BevelCut, platform::bvRaised), &BarBevelInner};
inline constexpr Key<platform::TBevelCut> BarBevelOuter{ordProp("BevelOuter", ptypes::BevelCut, platform::bvLowered), &BarBevelOuter};
inline constexpr Key<bool> Break{boolProp("Break", true), &Break};
inline constexpr Key<int> MinHeight{ordProp("MinHeight", ptypes::Integer, 25), &MinHeight};
inline constexpr Key<int> BandWidth{ordProp("Width", ptypes::Integer, 0), &BandWidth};
// The band points at a control and does not hold it.
inline constexpr Key<platform::TControl*> BandControl{refProp("Control", ltypes::ControlRef), &BandControl};

// Colour and media controls.
inline constexpr Key<std::uint32_t> ColorBoxStyle{
    ordProp("Style", types::ColorBoxStyle,
            platform::bit(cbStandardColors) | platform::bit(cbExtendedColors) | platform::bit(cbSystemColors)),
    &ColorBoxStyle};
inline constexpr Key<std::int32_t> Selected{ordProp("Selected", ptypes::Color, platform::clBlack), &Selected};
// (1 << 9) - 1 is 511, bits 0 to 8. The visible, enabled and coloured sets all start full and are
// stored independently of one another.
inline constexpr Key<std::uint32_t> MPVisibleButtons{ordProp("VisibleButtons", types::MPBtns, (std::int64_t{1} << 9) - 1), &MPVisibleButtons};
inline constexpr Key<std::uint32_t> MPEnabledButtons{ordProp("EnabledButtons", types::MPBtns, (std::int64_t{1} << 9) - 1), &MPEnabledButtons};
inline constexpr Key<std::uint32_t> MPColoredButtons{ordProp("ColoredButtons", types::MPBtns, (std::int64_t{1} << 9) - 1), &MPColoredButtons};

// Graphic controls.
inline constexpr Key<TBevelShape> BevelShape{ordProp("Shape", types::BevelShape, bsBox), &BevelShape};
inline constexpr Key<TBevelStyle> BevelStyle{ordProp("Style", types::BevelStyle, bsLowered), &BevelStyle};
// BevelShape publishes the name Shape too, with an enumeration of its own, so the class decides
// which key applies.
inline constexpr Key<TShapeType> ShapeType{ordProp("Shape", types::ShapeType, stRectangle), &ShapeType};
inline constexpr Key<platform::TBrush*> Brush{subObjectProp<&TShape::Brush>("Brush", ptypes::Brush), &Brush};
inline constexpr Key<platform::TPen*> Pen{subObjectProp<&TShape::Pen>("Pen", ptypes::Pen), &Pen};

// Data-aware controls.
inline constexpr Key<String> DataField{strProp("DataField", ptypes::UnicodeString), &DataField};
// The reference is to TComponent because the palette's TDataSource is no C++ class: it is a
// TNonVisual made with a class record of that name.
inline constexpr Key<platform::TComponent*> DataSource{refProp("DataSource", ltypes::ComponentRef), &DataSource};

} // namespace lenient::pal
