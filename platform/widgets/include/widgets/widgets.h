#pragma once
// Showing components with Qt widgets. Widgets are made on demand, when a form is shown
// (or a control joins a parent that is already shown), never while a skin loads: loading
// stays as cheap as reading the file and runs where there is no display at all.

#include "platform/forms/forms.h"

#include <QImage>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QString;
class QMenuBar;
class QTimer;
class QWidget;

namespace platform {
class TMenuItem;
class TPopupMenu;
class TTimer;
} // namespace platform

namespace widgets {

/// Makes the widgets of the form and of everything it shows (its controls, its menu
/// bar, its timers) if they do not exist yet; returns the form's window. The window is
/// not shown.
QWidget* realizeForm(platform::TCustomForm& form);

/// Shows the form's window, made first if need be, where its Position puts it and in
/// its WindowState, with the keyboard focus in the control that focusTarget names.
void showForm(platform::TCustomForm& form);

/// Shows the form's window as a plain widget inside `host`, as a designer shows the form
/// it edits: made first if need be, without a frame of its own, and placed and sized by
/// the host without changing the form's values. Returns the window.
QWidget* embedForm(platform::TCustomForm& form, QWidget* host);

/// The widget inside which the control's own controls are shown (its client area);
/// null before its form was realized.
QWidget* clientWidgetOf(const platform::TControl& control);

/// The control that has the keyboard focus when the form is shown: its ActiveControl,
/// when that can take the focus; else the first control in tab order (the form's
/// controls by TabOrder, each followed by those inside it) that is visible and enabled
/// with its parents, has TabStop set and takes the focus. Null for none; the form must
/// be realized.
platform::TWinControl* focusTarget(const platform::TCustomForm& form);

/// The largest picture that grabForm makes: at most this many pixels a side, and
/// (256 MB as ARGB32) at most this many pixels.
inline constexpr int MaxPictureSide = 16384;
inline constexpr std::int64_t MaxPicturePixels = std::int64_t{1} << 26;

/// Whether a window of that size makes a picture: within both limits above.
bool fitsPicture(QSize size);

/// A picture of the form's window (its menu bar and client area) as it would be shown,
/// made without showing it on a screen, the focus given as showForm gives it. Null when the window is larger than the
/// largest picture (nothing is allocated for it then); `windowSize`, if given, is set to
/// the window's size.
QImage grabForm(platform::TCustomForm& form, QSize* windowSize = nullptr);

/// Runs `fn` while the form's window is shown without a screen, as grabForm shows it:
/// realized, laid out, the focus given, its events handled. Showing it makes its
/// picture: the window must fit one (fitsPicture).
void whileShownOffscreen(platform::TCustomForm& form, const std::function<void()>& fn);

/// The widget that shows the control; null before its form was realized.
QWidget* widgetOf(const platform::TControl& control);

/// The family of the face that shows the control's text, as the font database matched
/// it (after the substitutions of fontFamilyFor): its widget's font once the control is
/// shown, else the font its values make.
QString shownFontFamily(const platform::TControl& control);

/// The form's menu bar; null when it shows none.
QMenuBar* menuBarOf(const platform::TCustomForm& form);

/// The action that shows the menu item in its menu or menu bar; null before it is shown.
QAction* actionOf(const platform::TMenuItem& item);

/// The menu that the popup menu shows, made on first use.
QMenu* menuOf(platform::TPopupMenu& popup);

/// The timer of a realized form's TTimer; null before.
QTimer* timerOf(const platform::TTimer& timer);

} // namespace widgets
