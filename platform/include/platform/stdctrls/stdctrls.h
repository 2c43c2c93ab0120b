#pragma once
// The standard controls: labels, edit boxes, buttons, scroll bars.

#include "platform/controls/controls.h"

namespace platform {

PLATFORM_COMPONENT_SHELL(TCustomLabel, TGraphicControl)
/// Static text.
PLATFORM_COMPONENT_SHELL(TLabel, TCustomLabel)
PLATFORM_COMPONENT_SHELL(TCustomEdit, TWinControl)
/// A single-line edit box.
class TEdit : public TCustomEdit {
    PLATFORM_CLASS(TCustomEdit)
public:
    using TCustomEdit::TCustomEdit;
    String Text() const { return strValue("Text"); }
    /// The character shown in place of each typed one; 0 shows the text.
    char16_t PasswordChar() const { return static_cast<char16_t>(ordValue("PasswordChar")); }
    bool ReadOnly() const { return ordValue("ReadOnly") != 0; }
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
    TImageMargins* ImageMargins() const { return m_imageMargins.get(*this, "ImageMargins"); }
    bool Default() const { return ordValue("Default") != 0; }
    bool Cancel() const { return ordValue("Cancel") != 0; }
    int ModalResult() const { return static_cast<int>(ordValue("ModalResult")); }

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
    int Min() const { return static_cast<int>(ordValue("Min")); }
    int Max() const { return static_cast<int>(ordValue("Max")); }
    int Position() const { return static_cast<int>(ordValue("Position")); }
    /// 0 horizontal, 1 vertical.
    int Kind() const { return static_cast<int>(ordValue("Kind")); }
};

/// Only the scope of its window class here; the style hook itself is a type of the
/// StdCtrls table.
struct TScrollBarStyleHook {
    /// The helper window of a styled scroll bar.
    PLATFORM_COMPONENT_SHELL(TScrollWindow, TWinControl)
};

} // namespace platform
