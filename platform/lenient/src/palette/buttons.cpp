// The palette's buttons: glyph and speed buttons, check boxes and radio buttons, and the
// rows of buttons of a data navigator and a media player.

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

inline constexpr TPropInfo BitBtnProperties[] = {
    BitBtnGlyph, Kind, Layout, Margin, NumGlyphs, Spacing, ordProp("Style", types::GlyphButtonStyle, bsAutoDetect),
};

inline constexpr TPropInfo SpeedButtonOwnRows[] = {
    boolProp("AllowAllUp", false), Caption, Color, Down, Flat, Font, SpeedGlyph, GroupIndex, Layout, Margin, NumGlyphs,
    ParentFont, Spacing, boolProp("Transparent", true),
};
inline constexpr auto SpeedButtonProperties = join(GraphicRows, SpeedButtonOwnRows);

inline constexpr TPropInfo CheckBoxOwnRows[] = {
    AlignmentRight, boolProp("AllowGrayed", false), Caption, Checked, Color, ParentColor, State, TabStopTrue, WordWrap,
};
inline constexpr auto CheckBoxProperties = join(WindowedRows, CheckBoxOwnRows);
inline constexpr TPropInfo RadioButtonOwnRows[] = {AlignmentRight, Caption, Checked, Color, ParentColor, TabStop, WordWrap};
inline constexpr auto RadioButtonProperties = join(WindowedRows, RadioButtonOwnRows);

inline constexpr TPropInfo MediaPlayerOwnRows[] = {
    boolProp("AutoEnable", true), boolProp("AutoOpen", false), boolProp("AutoRewind", true), MPColoredButtons,
    ordProp("DeviceType", types::MPDeviceType, dtAutoSelect), refProp("Display", ltypes::ControlRef), MPEnabledButtons,
    strProp("FileName", types::UnicodeString), boolProp("Shareable", false), MPVisibleButtons, TabStop,
    event("OnPostClick"), event("OnNotify"),
};
inline constexpr auto MediaPlayerProperties = join(WindowedRows, MediaPlayerOwnRows);

inline constexpr TPropInfo DBCheckBoxProperties[] = {
    DataField, DataSource, ReadOnly, strProp("ValueChecked", types::UnicodeString, u"True"),
    strProp("ValueUnchecked", types::UnicodeString, u"False"),
};

inline constexpr TPropInfo DBNavigatorOwnRows[] = {
    Color, ParentColor, boolProp("ConfirmDelete", true), DataSource, Flat, TabStop,
    VisibleButtons,
};
inline constexpr auto DBNavigatorProperties = join(WindowedRows, DBNavigatorOwnRows);

} // namespace

PLATFORM_CLASS_RECORD(TBitBtn, Buttons, BitBtnProperties)

// The order in which TSpeedButton declares its properties, as files hold them.
inline constexpr std::string_view SpeedButtonInOrderNames[] = {
    "GroupIndex", "Down", "Caption", "Enabled", "Flat", "Font", "Glyph", "Layout", "Margin", "NumGlyphs",
    "ParentFont", "ParentShowHint", "ShowHint", "Spacing", "Visible", "OnClick"
};
inline constexpr auto SpeedButtonInOrder = declaredOrder(SpeedButtonProperties, SpeedButtonInOrderNames);
PLATFORM_CLASS_RECORD(TSpeedButton, Buttons, SpeedButtonInOrder)

// The order in which TCheckBox declares its properties, as files hold them.
inline constexpr std::string_view CheckBoxInOrderNames[] = {
    "AllowGrayed", "Alignment", "TabStop", "Caption", "Checked", "Color", "DoubleBuffered", "Enabled", "Font",
    "ParentColor", "ParentDoubleBuffered", "ParentFont", "ParentShowHint", "ShowHint", "State", "TabOrder",
    "Visible", "OnClick"
};
inline constexpr auto CheckBoxInOrder = declaredOrder(CheckBoxProperties, CheckBoxInOrderNames);
PLATFORM_CLASS_RECORD(TCheckBox, module::StdCtrls, CheckBoxInOrder)

// The order in which TRadioButton declares its properties, as files hold them.
inline constexpr std::string_view RadioButtonInOrderNames[] = {
    "Caption", "Checked", "TabOrder", "TabStop", "OnClick"
};
inline constexpr auto RadioButtonInOrder = declaredOrder(RadioButtonProperties, RadioButtonInOrderNames);
PLATFORM_CLASS_RECORD(TRadioButton, module::StdCtrls, RadioButtonInOrder)

PLATFORM_CLASS_RECORD(TMediaPlayer, u"MPlayer", MediaPlayerProperties)

PLATFORM_CLASS_RECORD(TDBCheckBox, DBCtrls, DBCheckBoxProperties)

// The order in which TDBNavigator declares its properties, as files hold them.
inline constexpr std::string_view DBNavigatorInOrderNames[] = {
    "DataSource", "VisibleButtons", "Align", "Anchors", "Flat", "ParentShowHint", "ShowHint", "TabOrder"
};
inline constexpr auto DBNavigatorInOrder = declaredOrder(DBNavigatorProperties, DBNavigatorInOrderNames);
PLATFORM_CLASS_RECORD(TDBNavigator, DBCtrls, DBNavigatorInOrder)

TBitmap* TBitBtn::Glyph() const { return m_glyph.get(*this, pal::BitBtnGlyph); }
TBitmap* TSpeedButton::Glyph() const { return m_glyph.get(*this, pal::SpeedGlyph); }

void TBitBtn::Loaded()
{
    inherited::Loaded();
    // A button of a kind other than custom shows the kind's caption unless it was given
    // another: the writer leaves the kind's own out.
    static constexpr std::u16string_view KindCaptions[] = {u"",       u"OK",     u"Cancel",  u"&Help",   u"&Yes", u"&No",
                                                           u"&Close", u"Abort", u"&Retry", u"&Ignore", u"&All"};
    const auto kind = static_cast<std::size_t>(value(pal::Kind));
    if (Caption().empty() && kind < std::size(KindCaptions)) SetCaption(String(KindCaptions[kind]));
}


} // namespace lenient
