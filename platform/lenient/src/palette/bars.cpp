// The palette's bars: tool bars and their buttons, status bars, cool bars, control bars,
// progress and track bars.

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

// A row built in place, such as boolProp("Wrapable", true), carries its name and default here. A
// bare name, such as Flat or Images, is a row defined outside this table that other classes list
// too, so a change to that row reaches each of them. EdgeInner starts raised and EdgeOuter
// lowered, the same pair that the cool bar uses.
inline constexpr TPropInfo ToolBarOwnRows[] = {
    boolProp("AutoSize", false), BorderWidth, ButtonHeight, ButtonWidth, Caption, Color, ParentColor,
    EdgeBorders, ordProp("EdgeInner", types::EdgeStyle, esRaised),
    ordProp("EdgeOuter", types::EdgeStyle, esLowered), Flat, refProp("HotImages", types::ImageListRef),
    refProp("DisabledImages", types::ImageListRef), Images, ordProp("Indent", types::Integer, 0),
    boolProp("List", false), ShowCaptions, boolProp("Transparent", false), boolProp("Wrapable", true),
    TabStop,
};
// The join happens at compile time and combines the tool bar's own rows with those that windowed
// controls share.
inline constexpr auto ToolBarProperties = join(WindowedRows, ToolBarOwnRows);
inline constexpr TPropInfo ToolButtonOwnRows[] = {
    boolProp("AllowAllUp", false), boolProp("AutoSize", false), Caption, Down, refProp("DropdownMenu", types::PopupMenuRef),
    GroupIndex, ImageIndex, boolProp("Grouped", false), boolProp("Indeterminate", false), boolProp("Marked", false),
    ToolButtonStyle, boolProp("Wrap", false),
};
// A tool button builds on GraphicRows, not on WindowedRows as the tool bar that holds it does.
inline constexpr auto ToolButtonProperties = join(GraphicRows, ToolButtonOwnRows);

inline constexpr TPropInfo ProgressBarOwnRows[] = {
    Min, Max, Orientation, Position,
    boolProp("Smooth", false), ordProp("Step", types::Integer, 10), TabStop,
};
inline constexpr auto ProgressBarProperties = join(WindowedRows, ProgressBarOwnRows);

// The track bar builds its own Max and Min rows, with defaults of 10 and 0, where the progress bar
// lists the shared ones. An edit to the shared Max row therefore reaches the progress bar but not
// this table. Position is the shared row in both.
inline constexpr TPropInfo TrackBarOwnRows[] = {
    ordProp("Frequency", types::Integer, 1), ordProp("LineSize", types::Integer, 1), ordProp("Max", types::Integer, 10),
    ordProp("Min", types::Integer, 0), TrackOrientation, ordProp("PageSize", types::Integer, 2), Position,
    ordProp("SelEnd", types::Integer, 0), ordProp("SelStart", types::Integer, 0), boolProp("SliderVisible", true),
    ordProp("ThumbLength", types::Integer, 20), ordProp("TickMarks", types::TickMark, tmBottomRight),
    ordProp("TickStyle", types::TickStyle, tsAuto), TabStopTrue,
};
inline constexpr auto TrackBarProperties = join(WindowedRows, TrackBarOwnRows);

// This table goes to the class record as it stands, with neither the windowed nor the graphic rows
// joined in.
inline constexpr TPropInfo StatusPanelProperties[] = {
    Alignment, PanelBevel, BiDiMode, ParentBiDiMode, ordProp("Style", types::StatusPanelStyle, psText), PanelText, PanelWidth,
};
// Align gets a default of alBottom for this class, which has to agree with the value that the
// TStatusBar constructor sets.
inline constexpr TPropInfo StatusBarOwnRows[] = {
    boolProp("AutoHint", false), withDefault(Align, alBottom), Color, ParentColor, Panels, alwaysWritten(SimplePanel), SimpleText, SizeGrip,
    boolProp("UseSystemFont", true), TabStop,
};
inline constexpr auto StatusBarProperties = join(WindowedRows, StatusBarOwnRows);

inline constexpr TPropInfo CoolBandProperties[] = {
    Break, BandControl, Color, boolProp("FixedBackground", true), boolProp("FixedSize", false),
    boolProp("HorizontalOnly", false), ImageIndex, MinHeight, ordProp("MinWidth", types::Integer, 0),
    boolProp("ParentBitmap", true), ParentColorTrue, strProp("Text", types::UnicodeString), boolProp("Visible", true), BandWidth,
};
// The alTop default of Align pairs with the TCoolBar constructor, which sets the same value.
// Change the two together.
inline constexpr TPropInfo CoolBarOwnRows[] = {
    withDefault(Align, alTop), boolProp("AutoSize", false), BandBorderStyle, ordProp("BandMaximize", types::BandMaximize, bmClick),
    Bands, BorderWidth, Color, ParentColor, ParentBackground, CoolEdgeBorders, ordProp("EdgeInner", types::EdgeStyle, esRaised),
    ordProp("EdgeOuter", types::EdgeStyle, esLowered), boolProp("FixedSize", false), boolProp("FixedOrder", false), Images,
    boolProp("ShowText", true), boolProp("Vertical", false), boolProp("DockSite", false),
};
inline constexpr auto CoolBarProperties = join(WindowedRows, CoolBarOwnRows);
inline constexpr TPropInfo ControlBarOwnRows[] = {
    boolProp("AutoDock", true), boolProp("AutoDrag", true), boolProp("AutoSize", false),
    BarBevelInner, BarBevelOuter, BevelWidth, Color, ParentColor, ParentBackground, boolProp("DockSite", true), ordProp("RowSize", types::Integer, 26),
    boolProp("RowSnap", true), TabStop,
};
// Three lists are joined here: BevelRows adds to the bevel rows that the control bar already names
// among its own.
inline constexpr auto ControlBarProperties = join(WindowedRows, ControlBarOwnRows, BevelRows);

} // namespace

// The order in which TToolBar declares its properties, as files hold them.
inline constexpr std::string_view ToolBarInOrderNames[] = {
    "Align", "Anchors", "AutoSize", "BorderWidth", "ButtonHeight", "ButtonWidth", "Caption", "Color",
    "EdgeBorders", "EdgeInner", "EdgeOuter", "Flat", "Font", "HotImages", "Images", "List", "ParentColor",
    "ParentFont", "ParentShowHint", "ShowCaptions", "ShowHint", "TabOrder", "Wrapable"
};
// The names pick rows out of ToolBarProperties by their text, and the result, not
// ToolBarProperties itself, is what the class record receives. The list doesn't name each row of
// the table: Indent and Transparent, for instance, are rows but have no place in it.
inline constexpr auto ToolBarInOrder = declaredOrder(ToolBarProperties, ToolBarInOrderNames);
PLATFORM_CLASS_RECORD(TToolBar, ComCtrls, ToolBarInOrder)

// The order in which TToolButton declares its properties, as files hold them.
inline constexpr std::string_view ToolButtonInOrderNames[] = {
    "Action", "Caption", "DropdownMenu", "Enabled", "Wrap", "Visible", "DropDownMenu", "ImageIndex",
    "ParentShowHint", "ShowHint", "Style", "OnClick"
};
// The names are those of the properties, not of the C++ row constants: the row held in
// ToolButtonStyle is listed here as Style.
inline constexpr auto ToolButtonInOrder = declaredOrder(ToolButtonProperties, ToolButtonInOrderNames);
PLATFORM_CLASS_RECORD(TToolButton, ComCtrls, ToolButtonInOrder)

// The order in which TProgressBar declares its properties, as files hold them.
inline constexpr std::string_view ProgressBarInOrderNames[] = {
    "Align", "Anchors", "Min", "Max", "ParentShowHint", "Position", "ShowHint", "Step", "TabOrder", "Visible"
};
inline constexpr auto ProgressBarInOrder = declaredOrder(ProgressBarProperties, ProgressBarInOrderNames);
PLATFORM_CLASS_RECORD(TProgressBar, ComCtrls, ProgressBarInOrder)

// The order in which TTrackBar declares its properties, as files hold them.
inline constexpr std::string_view TrackBarInOrderNames[] = {
    "Max", "Min", "Orientation", "ParentShowHint", "Frequency", "Position", "SelEnd", "SelStart", "ShowHint",
    "TabOrder", "ThumbLength", "TickMarks", "TickStyle", "OnChange"
};
inline constexpr auto TrackBarInOrder = declaredOrder(TrackBarProperties, TrackBarInOrderNames);
PLATFORM_CLASS_RECORD(TTrackBar, ComCtrls, TrackBarInOrder)

PLATFORM_CLASS_RECORD(TStatusPanel, ComCtrls, StatusPanelProperties)

PLATFORM_CLASS_RECORD(TStatusPanels, ComCtrls)

// The order in which TStatusBar declares its properties, as files hold them.
inline constexpr std::string_view StatusBarInOrderNames[] = {
    "Align", "AutoHint", "Color", "Font", "Panels", "ParentFont", "SimplePanel", "SimpleText", "SizeGrip",
    "UseSystemFont", "Visible", "OnDrawPanel"
};
inline constexpr auto StatusBarInOrder = declaredOrder(StatusBarProperties, StatusBarInOrderNames);
PLATFORM_CLASS_RECORD(TStatusBar, ComCtrls, StatusBarInOrder)

PLATFORM_CLASS_RECORD(TCoolBand, ComCtrls, CoolBandProperties)

PLATFORM_CLASS_RECORD(TCoolBands, ComCtrls)

PLATFORM_CLASS_RECORD(TCoolBar, ComCtrls, CoolBarProperties)

PLATFORM_CLASS_RECORD(TControlBar, module::ExtCtrls, ControlBarProperties)

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alTop); }
// A new status bar starts with the alignment that its Align row declares as the default. If the
// two differed, a value taken to be the default would not be the one the object has.
TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alBottom); }

// This is the same pairing as in the status bar, here with the alTop default of the cool bar's
// Align row.
TCoolBar::TCoolBar(TComponent* AOwner) : TWinControl(AOwner) { setValue(props::Align, alTop); }

// Fits the buttons to the bar once loading is done. With a ButtonWidth of 23 and a ButtonHeight of
// 22, a button read as 40 by 30 becomes 23 by 22, while a separator 8 wide stays 8 wide and only
// takes the height of 22.
void TToolBar::Loaded()
{
    inherited::Loaded();
    for (int i = 0; i < ControlCount(); ++i) {
        // Other controls on the bar, such as an edit box, give null here and keep the bounds they
        // have.
        auto* button = dynamicAs<TToolButton>(Controls(i));
        if (!button) continue;
        const auto style = button->value(pal::ToolButtonStyle);
        // Separators and dividers are gaps whose width is set one by one, so the common button
        // width must not replace it.
        const bool separator = style == tbsSeparator || style == tbsDivider;
        // Left and Top go back in unchanged: this step sizes the buttons but doesn't close gaps or
        // move a button to make room for its neighbour.
        button->SetBounds(button->Left(), button->Top(), separator ? button->Width() : value(pal::ButtonWidth), value(pal::ButtonHeight));
    }
}
// Frees each child of the cool bar from alignment while keeping it in place. A child with Align of
// alTop at 10, 2 and 100 by 21 ends with alNone and those same four numbers.
void TCoolBar::Loaded()
{
    inherited::Loaded();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // The bounds are copied before Align changes, so SetBounds can put back the rectangle the
        // control had, whatever the change of alignment did to it.
        const int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        c->setValue(props::Align, alNone);
        c->SetBounds(left, top, width, height);
    }
}

// The method is const but hands out a pointer to a non-const collection, so a caller can alter the
// panels even through a const status bar.
TStatusPanels* TStatusBar::Panels() const { return m_panels.get(*this, pal::Panels); }

TCoolBands* TCoolBar::Bands() const { return m_bands.get(*this, pal::Bands); }

} // namespace lenient
