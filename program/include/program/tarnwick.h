#pragma once
// Tarnwick, the main module: the program's whole flow from the "Select Skin" dialog to
// the end of the message loop.

#include "platform/forms/forms.h"
#include "platform/rtl/ustring.h"

namespace Tarnwick {

/// The skin file confirmed in the dialog; empty before and after the run.
extern platform::String SkinFile;
/// The main form; it refers to a destroyed form once the run has ended.
extern platform::TForm* Form;

/// Runs the program: asks for a skin file, builds it into the main form, binds the
/// click handler to "Button1" and "Button2" and runs the message loop until the form is
/// closed. Returns the exit code: 0 after the form was closed or the dialog cancelled, 1
/// after the unhandled-exception report of an error in loading or wiring. Makes the Qt
/// application unless one exists.
int Run(int argc, char** argv);

} // namespace Tarnwick
