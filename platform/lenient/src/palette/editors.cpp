// The palette's editors: combo boxes, memos, spin, mask, labeled and date edits, static
// texts, colour boxes, up-downs and the data-aware edits and labels.

#include "paletterows.h"

namespace lenient {

using namespace paletterows;

namespace {

// TDBEdit and TDBText register these two rows as they stand. The other data-aware controls repeat
// DataField and DataSource in tables of their own, so a change to this array does not reach them.
inline constexpr TPropInfo DataRows[] = {DataField, DataSource};
// A row pairs a property with its type and its default, so a combo box whose file says nothing
// about DropDownCount has 8. Rows without arguments are shared ones from paletterows.h, and
// changing those touches other controls too.
inline constexpr TPropInfo ComboBoxOwnRows[] = {
    boolProp("AutoComplete", true), boolProp("AutoDropDown", false), boolProp("AutoCloseUp", false), CharCase, ColorWindow,
    ParentColor, ordProp("DropDownCount", types::Integer, 8), ItemHeight, ItemIndex, ComboItems, MaxLength,
    boolProp("Sorted", false), ComboStyle, TabStopTrue, Text, TextHint,
};
// The full table is built at compile time from the rows shared by windowed controls, the combo
// box's own rows and the bevel rows. The spin edit, date picker and up-down join no bevel rows.
inline constexpr auto ComboBoxProperties = join(WindowedRows, ComboBoxOwnRows, EditBevelRows);

inline constexpr TPropInfo MemoOwnRows[] = {
    Alignment, BorderStyle, CharCase, ColorWindow, ParentColor, boolProp("HideSelection", true), Lines, MaxLength,
    boolProp("OEMConvert", false), ReadOnly, ScrollBars, TabStopTrue, boolProp("WantReturns", true),
    boolProp("WantTabs", false), WordWrapTrue, TextHint,
};
inline constexpr auto MemoProperties = join(WindowedRows, MemoOwnRows, EditBevelRows);
// These are just the rows that a rich edit adds. It joins no windowed or memo rows, so Lines,
// ReadOnly and the like have to come from somewhere other than this table.
inline constexpr TPropInfo RichEditProperties[] = {boolProp("HideScrollBars", true), boolProp("PlainText", false),
                                                  boolProp("EnableURLs", false)};

// MaxValue, MinValue and Value are wrapped in alwaysWritten because the VCL declares them without
// a default, so its files hold them even when they are 0. Increment has the default 1 and needs no
// such mark.
inline constexpr TPropInfo SpinEditOwnRows[] = {
    boolProp("AutoSelect", true), boolProp("AutoSize", true), ColorWindow, ParentColor, boolProp("EditorEnabled", true),
    ordProp("Increment", types::Integer, 1), MaxLength, alwaysWritten(MaxValue), alwaysWritten(MinValue), ReadOnly,
    TabStopTrue, alwaysWritten(Value),
};
inline constexpr auto SpinEditProperties = join(WindowedRows, SpinEditOwnRows);

inline constexpr TPropInfo MaskEditProperties[] = {strProp("EditMask", types::UnicodeString)};

// Loaded reads LabelPosition and LabelSpacing to place the label, and EditLabel is the label
// object itself, made on first use by the getter of that name.
inline constexpr TPropInfo LabeledEditProperties[] = {EditLabel, LabelPosition, LabelSpacing};

inline constexpr TPropInfo DateTimePickerOwnRows[] = {
    ordProp("CalAlignment", types::DTCalAlignment, dtaLeft), ColorWindow, ParentColor,
    ordProp("DateFormat", types::DTDateFormat, dfShort), ordProp("DateMode", types::DTDateMode, dmComboBox),
    pal::Date, pal::Time,
    pal::DateTimeKind, boolProp("ParseInput", false), boolProp("ShowCheckbox", false),
    boolProp("Checked", true), strProp("Format", types::UnicodeString), TabStopTrue,
};
inline constexpr auto DateTimePickerProperties = join(WindowedRows, DateTimePickerOwnRows);

// With these defaults an up-down counts from 0 to 100 in steps of 1. Associate is a reference to
// another control, not a value held here.
inline constexpr TPropInfo UpDownOwnRows[] = {
    ordProp("AlignButton", types::UDAlignButton, udRight), boolProp("ArrowKeys", true),
    refProp("Associate", ltypes::ControlRef), ordProp("Increment", types::Integer, 1), ordProp("Max", types::Integer, 100),
    ordProp("Min", types::Integer, 0), ordProp("Orientation", types::UDOrientation, udVertical), Position,
    boolProp("Thousands", true), boolProp("Wrap", false), TabStop,
};
inline constexpr auto UpDownProperties = join(WindowedRows, UpDownOwnRows);

// A static text takes the plain TabStop row where the edits above take TabStopTrue, so the two
// kinds start from different defaults. Swapping the row would change what an absent TabStop means.
inline constexpr TPropInfo StaticTextOwnRows[] = {
    Alignment, AutoSizeTrue, StaticBorderStyle, Caption, Color, ParentColor, FocusControl, ShowAccelChar, TabStop,
    Transparent,
};
inline constexpr auto StaticTextProperties = join(WindowedRows, StaticTextOwnRows, EditBevelRows);

// ColorBoxOwnRows is shared: the colour list box joins the same three tables, so a change to those
// rows alters both controls.
inline constexpr auto ColorBoxProperties = join(WindowedRows, ColorBoxOwnRows, EditBevelRows);

inline constexpr TPropInfo DBMemoProperties[] = {DataField, DataSource, boolProp("AutoDisplay", true)};

inline constexpr TPropInfo DBComboBoxProperties[] = {DataField, DataSource, ReadOnly};
// Unlike the two data-aware tables before it, this one also brings colours and TabStop and is
// joined with the windowed rows below. A NullValueKey of 0 stands for no shortcut.
inline constexpr TPropInfo DBLookupComboBoxOwnRows[] = {
    ColorWindow, ParentColor, DataField, DataSource, ordProp("DropDownRows", types::Integer, 7),
    ordProp("DropDownWidth", types::Integer, 0), strProp("KeyField", types::UnicodeString),
    strProp("ListField", types::UnicodeString), ordProp("ListFieldIndex", types::Integer, 0),
    refProp("ListSource", ltypes::ComponentRef), ordProp("NullValueKey", types::ShortCut, 0),
    ReadOnly, TabStopTrue,
};
inline constexpr auto DBLookupComboBoxProperties = join(WindowedRows, DBLookupComboBoxOwnRows);

} // namespace

// The order in which TComboBox declares its properties, as files hold them.
inline constexpr std::string_view ComboBoxInOrderNames[] = {
    "BevelInner", "BevelOuter", "CharCase", "DoubleBuffered", "ImeName", "ParentDoubleBuffered", "Style",
    "Anchors", "Color", "Ctl3D", "DropDownCount", "Enabled", "Font", "ItemHeight", "ItemIndex", "MaxLength",
    "ParentCtl3D", "ParentFont", "Sorted", "ParentShowHint", "ShowHint", "TabOrder", "Text",
    "TextHint", "Visible", "OnChange", "OnClick", "OnDrawItem", "OnEnter", "OnExit", "OnKeyDown",
    "OnKeyPress", "OnSelect", "Items"
};
// The name list puts Items last, after ItemIndex and Text, though the row for the items stands
// before MaxLength in the table. In a file of that order ItemIndex is met while the item list is
// still empty.
inline constexpr auto ComboBoxInOrder = declaredOrder(ComboBoxProperties, ComboBoxInOrderNames);
// The record ties the class to its unit and its property table. It is given the ordered table, not
// ComboBoxProperties, so a new property needs a row in the table and, to get its place, a name in
// the list.
PLATFORM_CLASS_RECORD(TComboBox, module::StdCtrls, ComboBoxInOrder)

// The order in which TMemo declares its properties, as files hold them.
inline constexpr std::string_view MemoInOrderNames[] = {
    "Anchors", "BevelInner", "BevelKind", "BevelOuter", "Align", "Alignment", "BorderStyle", "Color", "Ctl3D",
    "EditMargins", "Enabled", "Font", "ImeName", "Lines", "ParentFont", "TabStop", "ParentColor",
    "ParentCtl3D", "ReadOnly", "ScrollBars", "TabOrder", "Visible", "WantReturns", "WordWrap", "OnChange",
    "OnClick"
};
inline constexpr auto MemoInOrder = declaredOrder(MemoProperties, MemoInOrderNames);
PLATFORM_CLASS_RECORD(TMemo, module::StdCtrls, MemoInOrder)

// The order in which TRichEdit declares its properties, as files hold them.
inline constexpr std::string_view RichEditInOrderNames[] = {
    "Align", "BevelInner", "BevelOuter", "BevelKind", "BorderStyle", "Color", "Ctl3D", "Font", "ImeName",
    "Lines", "MaxLength", "ParentCtl3D", "ParentFont", "PopupMenu", "ReadOnly", "ScrollBars", "TabOrder",
    "OnKeyPress"
};
// Table and name list need not match: Lines and ReadOnly are named here without a row in
// RichEditProperties, while its HideScrollBars, PlainText and EnableURLs have no name in the list.
inline constexpr auto RichEditInOrder = declaredOrder(RichEditProperties, RichEditInOrderNames);
PLATFORM_CLASS_RECORD(TRichEdit, ComCtrls, RichEditInOrder)

// The order in which TSpinEdit declares its properties, as files hold them.
inline constexpr std::string_view SpinEditInOrderNames[] = {
    "Increment", "MaxLength", "MaxValue", "MinValue", "ParentShowHint", "ShowHint", "TabOrder", "Value",
    "OnChange", "OnKeyUp"
};
// In this order both limits come before Value, so the range is known by the time the value is met.
inline constexpr auto SpinEditInOrder = declaredOrder(SpinEditProperties, SpinEditInOrderNames);
PLATFORM_CLASS_RECORD(TSpinEdit, Samples, SpinEditInOrder)

// The order in which TMaskEdit declares its properties, as files hold them.
inline constexpr std::string_view MaskEditInOrderNames[] = {
    "EditMask", "ImeName", "MaxLength", "TabOrder", "Text"
};
inline constexpr auto MaskEditInOrder = declaredOrder(MaskEditProperties, MaskEditInOrderNames);
PLATFORM_CLASS_RECORD(TMaskEdit, module::StdCtrls, MaskEditInOrder)

PLATFORM_CLASS_RECORD(TBoundLabel, module::ExtCtrls)

// The order in which TLabeledEdit declares its properties, as files hold them.
inline constexpr std::string_view LabeledEditInOrderNames[] = {
    "Alignment", "EditLabel", "Enabled", "Font", "LabelPosition", "LabelSpacing", "MaxLength", "NumbersOnly",
    "ParentFont", "ParentShowHint", "PasswordChar", "ShowHint", "TabOrder", "Text", "TextHint"
};
// EditLabel comes before LabelPosition and LabelSpacing, so the label can exist before it is known
// where it goes. That is why its placing waits for Loaded.
inline constexpr auto LabeledEditInOrder = declaredOrder(LabeledEditProperties, LabeledEditInOrderNames);
PLATFORM_CLASS_RECORD(TLabeledEdit, module::ExtCtrls, LabeledEditInOrder)

PLATFORM_CLASS_RECORD(TDriveComboBox, u"FileCtrl", FileControlProperties)

PLATFORM_CLASS_RECORD(TFilterComboBox, u"FileCtrl", FileControlProperties)

// The order in which TDateTimePicker declares its properties, as files hold them.
inline constexpr std::string_view DateTimePickerInOrderNames[] = {
    "CalAlignment", "Date", "Time", "DateFormat", "DateMode", "Font", "Kind", "ParentFont", "ParseInput",
    "TabOrder", "Visible", "OnChange"
};
// Date and Time both come before Kind, so while they are being read it is not yet known which of
// the two the picker shows.
inline constexpr auto DateTimePickerInOrder = declaredOrder(DateTimePickerProperties, DateTimePickerInOrderNames);
PLATFORM_CLASS_RECORD(TDateTimePicker, ComCtrls, DateTimePickerInOrder)

// The order in which TUpDown declares its properties, as files hold them.
inline constexpr std::string_view UpDownInOrderNames[] = {
    "ArrowKeys", "Associate", "Min", "Max", "ParentShowHint", "Position", "ShowHint", "TabOrder", "Thousands",
    "Visible", "Wrap", "OnClick"
};
// Min and Max come before Position, which lets the range be in place first. The own rows list Max
// before Min, but the record uses this ordered table.
inline constexpr auto UpDownInOrder = declaredOrder(UpDownProperties, UpDownInOrderNames);
PLATFORM_CLASS_RECORD(TUpDown, ComCtrls, UpDownInOrder)

// The order in which TStaticText declares its properties, as files hold them.
inline constexpr std::string_view StaticTextInOrderNames[] = {
    "AutoSize", "BevelInner", "BevelKind", "BorderStyle", "Caption", "Color", "Font", "ParentColor",
    "ParentFont", "TabOrder"
};
inline constexpr auto StaticTextInOrder = declaredOrder(StaticTextProperties, StaticTextInOrderNames);
PLATFORM_CLASS_RECORD(TStaticText, module::StdCtrls, StaticTextInOrder)

PLATFORM_CLASS_RECORD(TColorBox, module::ExtCtrls, ColorBoxProperties)

PLATFORM_CLASS_RECORD(TDBEdit, DBCtrls, DataRows)

PLATFORM_CLASS_RECORD(TDBText, DBCtrls, DataRows)

// The order in which TDBMemo declares its properties, as files hold them.
inline constexpr std::string_view DBMemoInOrderNames[] = {
    "Color", "TabStop", "DataField", "DataSource", "Font", "ImeName", "ParentFont", "ReadOnly", "ScrollBars",
    "TabOrder"
};
inline constexpr auto DBMemoInOrder = declaredOrder(DBMemoProperties, DBMemoInOrderNames);
PLATFORM_CLASS_RECORD(TDBMemo, DBCtrls, DBMemoInOrder)

// The order in which TDBComboBox declares its properties, as files hold them.
inline constexpr std::string_view DBComboBoxInOrderNames[] = {
    "DataField", "DataSource", "ImeName", "ItemHeight", "Items", "TabOrder", "OnChange"
};
inline constexpr auto DBComboBoxInOrder = declaredOrder(DBComboBoxProperties, DBComboBoxInOrderNames);
PLATFORM_CLASS_RECORD(TDBComboBox, DBCtrls, DBComboBoxInOrder)

// The order in which TDBLookupComboBox declares its properties, as files hold them.
inline constexpr std::string_view DBLookupComboBoxInOrderNames[] = {
    "Anchors", "Color", "DataField", "DataSource", "Enabled", "Font", "KeyField", "ListField", "ListSource",
    "ParentFont", "ParentShowHint", "ShowHint", "TabOrder", "OnClick", "OnEnter", "OnExit"
};
// KeyField and ListField come before ListSource, so these names are met before the source whose
// fields they name.
inline constexpr auto DBLookupComboBoxInOrder = declaredOrder(DBLookupComboBoxProperties, DBLookupComboBoxInOrderNames);
PLATFORM_CLASS_RECORD(TDBLookupComboBox, DBCtrls, DBLookupComboBoxInOrder)

TDBText::TDBText(TComponent* AOwner) : TLabel(AOwner) { setValue(props::AutoSize, false); }

// The row passed here has to be the one in ComboBoxOwnRows, as it links the list to its property.
// The method is const, yet the list it returns can be changed by the caller.
TStringList* TComboBox::Items() const { return m_items.get(*this, pal::ComboItems); }

TStringList* TMemo::Lines() const { return m_lines.get(*this, pal::Lines); }

// The label is made on the first call and kept, so later calls return the same object. Reading the
// property, or Loaded, may be that first call.
TBoundLabel* TLabeledEdit::EditLabel() const
{
    // The edit becomes the label's owner, which needs a non-const pointer, hence the cast in a
    // const method.
    if (!m_label) m_label = new TBoundLabel(const_cast<TLabeledEdit*>(this));
    return m_label;
}

// The label can be placed only now, since its position depends on the edit's bounds, the label's
// own size, the position and the spacing, which a file may give in any order.
void TLabeledEdit::Loaded()
{
    inherited::Loaded();
    // This makes the label when the file stored nothing for it, so there is one to place in either
    // case.
    TBoundLabel* label = EditLabel();
    // The label lies outside the edit's rectangle, so it must be a child of the edit's parent.
    // Left and Top of both then count from the same origin.
    label->SetParent(Parent());
    // Sums of any stored values, kept within what an integer holds.
    const std::int64_t spacing = value(pal::LabelSpacing), width = label->Width(), height = label->Height();
    // Moves the label and passes its present width and height back, so its size stays as it was.
    const auto at = [&](std::int64_t left, std::int64_t top) {
        const auto fit = [](std::int64_t v) {
            // The template argument is spelled out because the limits are int while v is 64 bits
            // wide. With Top 2147483647, Height 20 and spacing 3, the sum 2147483670 becomes
            // 2147483647 instead of wrapping round.
            return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        };
        label->SetBounds(fit(left), fit(top), label->Width(), label->Height());
    };
    // The middle serves the left and right positions. With Top 100, an edit 21 high and a label 13
    // high it is 100 + 8 / 2 = 104; a label taller than the edit starts above the edit's top.
    const std::int64_t left = Left(), top = Top(), middle = top + (std::int64_t{Height()} - height) / 2;
    switch (value(pal::LabelPosition)) {
    case lpBelow: at(left, top + Height() + spacing); break;
    // The label's right edge ends one spacing before the edit: with Left 100, width 40 and spacing
    // 3 it starts at 57.
    case lpLeft: at(left - width - spacing, middle); break;
    case lpRight: at(left + Width() + spacing, middle); break;
    // The default covers the position above the edit and also any stored number that names no
    // position. With Top 100, height 13 and spacing 3 the label's top is 84.
    default: at(left, top - height - spacing); break;
    }
}


} // namespace lenient
