// The palette's editors: combo boxes, memos, spin, mask, labeled and date edits, static
// texts, colour boxes, up-downs and the data-aware edits and labels.

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

inline constexpr TPropInfo DataRows[] = {DataField, DataSource};
inline constexpr TPropInfo ComboBoxOwnRows[] = {
    boolProp("AutoComplete", true), boolProp("AutoDropDown", false), boolProp("AutoCloseUp", false), CharCase, ColorWindow,
    ParentColor, ordProp("DropDownCount", types::Integer, 8), ItemHeight, ItemIndex, ComboItems, MaxLength,
    boolProp("Sorted", false), ComboStyle, TabStopTrue, Text, TextHint,
};
inline constexpr auto ComboBoxProperties = join(WindowedRows, ComboBoxOwnRows, EditBevelRows);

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

inline constexpr TPropInfo LabeledEditProperties[] = {EditLabel, LabelPosition, LabelSpacing};

inline constexpr TPropInfo DateTimePickerOwnRows[] = {
    ordProp("CalAlignment", types::DTCalAlignment, dtaLeft), ColorWindow, ParentColor,
    ordProp("DateFormat", types::DTDateFormat, dfShort), ordProp("DateMode", types::DTDateMode, dmComboBox),
    pal::Date, pal::Time,
    pal::DateTimeKind, boolProp("ParseInput", false), boolProp("ShowCheckbox", false),
    boolProp("Checked", true), strProp("Format", types::UnicodeString), TabStopTrue,
};
inline constexpr auto DateTimePickerProperties = join(WindowedRows, DateTimePickerOwnRows);

inline constexpr TPropInfo UpDownOwnRows[] = {
    ordProp("AlignButton", types::UDAlignButton, udRight), boolProp("ArrowKeys", true),
    refProp("Associate", ltypes::ControlRef), ordProp("Increment", types::Integer, 1), ordProp("Max", types::Integer, 100),
    ordProp("Min", types::Integer, 0), ordProp("Orientation", types::UDOrientation, udVertical), Position,
    boolProp("Thousands", true), boolProp("Wrap", false), TabStop,
};
inline constexpr auto UpDownProperties = join(WindowedRows, UpDownOwnRows);

inline constexpr TPropInfo StaticTextOwnRows[] = {
    Alignment, AutoSizeTrue, StaticBorderStyle, Caption, Color, ParentColor, FocusControl, ShowAccelChar, TabStop,
    Transparent,
};
inline constexpr auto StaticTextProperties = join(WindowedRows, StaticTextOwnRows, EditBevelRows);

inline constexpr auto ColorBoxProperties = join(WindowedRows, ColorBoxOwnRows, EditBevelRows);

inline constexpr TPropInfo DBMemoProperties[] = {DataField, DataSource, boolProp("AutoDisplay", true)};

inline constexpr TPropInfo DBComboBoxProperties[] = {DataField, DataSource, ReadOnly};
inline constexpr TPropInfo DBLookupComboBoxOwnRows[] = {
    ColorWindow, ParentColor, DataField, DataSource, ordProp("DropDownRows", types::Integer, 7),
    ordProp("DropDownWidth", types::Integer, 0), strProp("KeyField", types::UnicodeString),
    strProp("ListField", types::UnicodeString), ordProp("ListFieldIndex", types::Integer, 0),
    refProp("ListSource", ltypes::ComponentRef), ordProp("NullValueKey", types::ShortCut, 0),
    ReadOnly, TabStopTrue,
};
inline constexpr auto DBLookupComboBoxProperties = join(WindowedRows, DBLookupComboBoxOwnRows);

} // namespace

PLATFORM_CLASS_RECORD(TComboBox, module::StdCtrls, ComboBoxProperties)

PLATFORM_CLASS_RECORD(TMemo, module::StdCtrls, MemoProperties)

PLATFORM_CLASS_RECORD(TRichEdit, ComCtrls, RichEditProperties)

PLATFORM_CLASS_RECORD(TSpinEdit, Samples, SpinEditProperties)

PLATFORM_CLASS_RECORD(TMaskEdit, module::StdCtrls, MaskEditProperties)

PLATFORM_CLASS_RECORD(TBoundLabel, module::ExtCtrls)

PLATFORM_CLASS_RECORD(TLabeledEdit, module::ExtCtrls, LabeledEditProperties)

PLATFORM_CLASS_RECORD(TDriveComboBox, u"FileCtrl", FileControlProperties)

PLATFORM_CLASS_RECORD(TFilterComboBox, u"FileCtrl", FileControlProperties)

PLATFORM_CLASS_RECORD(TDateTimePicker, ComCtrls, DateTimePickerProperties)

PLATFORM_CLASS_RECORD(TUpDown, ComCtrls, UpDownProperties)

PLATFORM_CLASS_RECORD(TStaticText, module::StdCtrls, StaticTextProperties)

PLATFORM_CLASS_RECORD(TColorBox, module::ExtCtrls, ColorBoxProperties)

PLATFORM_CLASS_RECORD(TDBEdit, DBCtrls, DataRows)

PLATFORM_CLASS_RECORD(TDBText, DBCtrls, DataRows)

PLATFORM_CLASS_RECORD(TDBMemo, DBCtrls, DBMemoProperties)

PLATFORM_CLASS_RECORD(TDBComboBox, DBCtrls, DBComboBoxProperties)

PLATFORM_CLASS_RECORD(TDBLookupComboBox, DBCtrls, DBLookupComboBoxProperties)

TDBText::TDBText(TComponent* AOwner) : TLabel(AOwner) { setValue(props::AutoSize, false); }

TStringList* TComboBox::Items() const { return m_items.get(*this, pal::ComboItems); }

TStringList* TMemo::Lines() const { return m_lines.get(*this, pal::Lines); }

TBoundLabel* TLabeledEdit::EditLabel() const
{
    if (!m_label) m_label = new TBoundLabel(const_cast<TLabeledEdit*>(this));
    return m_label;
}

void TLabeledEdit::Loaded()
{
    inherited::Loaded();
    TBoundLabel* label = EditLabel();
    label->SetParent(Parent());
    // Sums of any stored values, kept within what an integer holds.
    const std::int64_t spacing = value(pal::LabelSpacing), width = label->Width(), height = label->Height();
    const auto at = [&](std::int64_t left, std::int64_t top) {
        const auto fit = [](std::int64_t v) {
            return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        };
        label->SetBounds(fit(left), fit(top), label->Width(), label->Height());
    };
    const std::int64_t left = Left(), top = Top(), middle = top + (std::int64_t{Height()} - height) / 2;
    switch (value(pal::LabelPosition)) {
    case lpBelow: at(left, top + Height() + spacing); break;
    case lpLeft: at(left - width - spacing, middle); break;
    case lpRight: at(left + Width() + spacing, middle); break;
    default: at(left, top - height - spacing); break;
    }
}


} // namespace lenient
