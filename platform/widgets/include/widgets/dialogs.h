#pragma once
// The platform's message boxes and its open-file dialog, shown with Qt. The header needs
// no Qt, so that code which only calls them stays free of it.

#include "platform/text/ustring.h"

#include "formfile/exception.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace platform {

/// Shows Msg in a modal box with the application title as caption, no icon and one OK
/// button, centred on the screen; returns when the box has been dismissed.
void ShowMessage(const String& Msg);

/// Shows a modal open-file dialog (Qt's own, the same on every desktop) with ATitle, the
/// one filter entry of AFilter ("text|pattern"), AInitialDir as the first folder and
/// AFileName in the name box. The name need not exist; a name typed without an extension
/// gets ADefaultExt's. On confirmation the full path goes into AFileName and the result is
/// true; on cancel AFileName stays as it was.
bool PromptForFileName(String& AFileName, const String& AFilter, const String& ADefaultExt, const String& ATitle,
                       const String& AInitialDir, bool SaveDialog);

} // namespace platform

class QMessageBox;

namespace widgets {

/// The room that a title bar takes beside its title: the window icon, and the buttons
/// to minimise, maximise and close, with their gaps.
inline constexpr int TitleBarControls = 140;

/// Makes a message box show as a native one does: its whole title (the box at least as
/// wide as the title and the title bar's controls) and, without an icon, no room kept for
/// one.
void fitMessageBox(QMessageBox& box);

/// The text of the message-loop error report: the message, and "." when it is not empty
/// and its last character's code is above the period's.
std::string loopErrorText(std::string_view message);

/// The message-loop error report of an exception raised while a message was handled: a
/// modal box owned by the active window, the application title as caption, the error
/// icon, one OK button. The loop goes on afterwards.
void showLoopError(const std::exception& error);

/// The two lines of the unhandled-exception report: "Exception <class> in module
/// <module> at <address as eight hex digits>." and the message with "." added when it is
/// not empty and does not end in one.
std::string unhandledErrorText(std::string_view className, std::string_view module, std::uintptr_t address,
                               std::string_view message);

/// The unhandled-exception report: a task-modal box with no owner, the error icon, one
/// OK button, the caption "Application Error" and unhandledErrorText for the error, the
/// program file's name and `address` taken relative to where the program is loaded.
void showUnhandledError(const std::exception& error, const void* address);

} // namespace widgets
