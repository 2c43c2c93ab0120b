#pragma once
// The standard controls: labels, edit boxes, buttons, scroll bars.

#include "platform/controls/controls.h"

namespace platform {

namespace props {
// Labels.
inline constexpr Key<TWinControl*> FocusControl{refProp("FocusControl", types::WinControlRef), &FocusControl};
inline constexpr Key<TTextLayout> Layout{ordProp("Layout", types::TextLayout, tlTop), &Layout};
inline constexpr Key<bool> ShowAccelChar{rows::boolProp("ShowAccelChar", true), &ShowAccelChar};
// Written only where set explicitly.
inline constexpr Key<bool> Transparent{rows::boolProp("Transparent", false), &Transparent};
inline constexpr Key<bool> WordWrap{rows::boolProp("WordWrap", false), &WordWrap};
inline constexpr Key<TEllipsisPosition> EllipsisPosition{
    ordProp("EllipsisPosition", types::EllipsisPosition, epNone), &EllipsisPosition};
// Edits.
inline constexpr Key<TFormBorderStyle> BorderStyle{ordProp("BorderStyle", types::BorderStyle, bsSingle), &BorderStyle};
inline constexpr Key<TEditCharCase> CharCase{ordProp("CharCase", types::EditCharCase, ecNormal), &CharCase};
inline constexpr Key<int> MaxLength{ordProp("MaxLength", types::Integer, 0), &MaxLength};
inline constexpr Key<bool> NumbersOnly{rows::boolProp("NumbersOnly", false), &NumbersOnly};
inline constexpr Key<char16_t> PasswordChar{ordProp("PasswordChar", types::Char, 0), &PasswordChar};
inline constexpr Key<bool> ReadOnly{rows::boolProp("ReadOnly", false), &ReadOnly};
inline constexpr Key<String> Text{strProp("Text", types::Caption, nodefault), &Text};
inline constexpr Key<String> TextHint{strProp("TextHint", types::UnicodeString), &TextHint};
// Buttons.
inline constexpr Key<bool> Cancel{rows::boolProp("Cancel", false), &Cancel};
inline constexpr Key<bool> Default{rows::boolProp("Default", false), &Default};
inline constexpr Key<int> ModalResult{ordProp("ModalResult", types::ModalResult, 0), &ModalResult};
// Scroll bars.
inline constexpr Key<TScrollBarKind> Kind{ordProp("Kind", types::ScrollBarKind, sbHorizontal), &Kind};
inline constexpr Key<int> LargeChange{ordProp("LargeChange", types::ScrollBarInc, 1), &LargeChange};
inline constexpr Key<int> Max{ordProp("Max", types::Integer, 100), &Max};
inline constexpr Key<int> Min{ordProp("Min", types::Integer, 0), &Min};
inline constexpr Key<int> PageSize{ordProp("PageSize", types::Integer, 0), &PageSize};
inline constexpr Key<int> Position{ordProp("Position", types::Integer, 0), &Position};
inline constexpr Key<int> SmallChange{ordProp("SmallChange", types::ScrollBarInc, 1), &SmallChange};
} // namespace props

PLATFORM_COMPONENT_SHELL(TCustomLabel, TGraphicControl)
/// Static text.
PLATFORM_COMPONENT_SHELL(TLabel, TCustomLabel)
PLATFORM_COMPONENT_SHELL(TCustomEdit, TWinControl)
/// A single-line edit box.
class TEdit : public TCustomEdit {
    PLATFORM_CLASS(TCustomEdit)
public:
    using TCustomEdit::TCustomEdit;
    String Text() const { return value(props::Text); }
    /// The character shown in place of each typed one; 0 shows the text.
    char16_t PasswordChar() const { return value(props::PasswordChar); }
    bool ReadOnly() const { return value(props::ReadOnly); }
};
PLATFORM_COMPONENT_SHELL(TButtonControl, TWinControl)

/// The space around a button's image.
class TImageMargins : public TPersistent {
    PLATFORM_CLASS(TPersistent)
public:
    void Assign(const TPersistent* Source) override { assignKept(Source, classInfo()); }
};

/// Base of push buttons.
class TCustomButton : public TButtonControl {
    PLATFORM_CLASS(TButtonControl)
public:
    using TButtonControl::TButtonControl;
    TImageMargins* ImageMargins() const;
    bool Default() const { return value(props::Default); }
    bool Cancel() const { return value(props::Cancel); }
    int ModalResult() const { return value(props::ModalResult); }

private:
    SubObject<TImageMargins> m_imageMargins;
};
/// A push button.
PLATFORM_COMPONENT_SHELL(TButton, TCustomButton)

/// A stand-alone scroll bar.
class TScrollBar : public TWinControl {
    PLATFORM_CLASS(TWinControl)
public:
    using TWinControl::TWinControl;
    int Min() const { return value(props::Min); }
    int Max() const { return value(props::Max); }
    int Position() const { return value(props::Position); }
    TScrollBarKind Kind() const { return value(props::Kind); }
};

/// Only the scope of its window class here; the style hook itself is a type of the
/// StdCtrls table.
struct TScrollBarStyleHook {
    /// The helper window of a styled scroll bar.
    PLATFORM_COMPONENT_SHELL(TScrollWindow, TWinControl)
};

namespace types {
inline constexpr TTypeInfo ImageMargins =
    classTypeInfo("TImageMargins", &TImageMargins::classInfo, ClassRole::SubObject);
} // namespace types

namespace props {
inline constexpr Key<TImageMargins*> ImageMargins{
    subObjectProp<&TCustomButton::ImageMargins>("ImageMargins", types::ImageMargins), &ImageMargins};
} // namespace props

inline TImageMargins* TCustomButton::ImageMargins() const { return m_imageMargins.get(*this, props::ImageMargins); }

} // namespace platform
