#pragma once
// Tarnwick, the main module: the program's whole flow from the "Select Skin" dialog to
// the end of the message loop.

#include "platform/forms/forms.h"
#include "platform/text/ustring.h"

#include <string_view>

namespace Tarnwick {

/// The skin file confirmed in the dialog; empty before and after the run.
extern platform::String SkinFile;
/// The main form; it refers to a destroyed form once the run has ended.
extern platform::TForm* Form;

/// Binds the click handler to the control that AForm owns under Name (ASCII case
/// ignored); a form without one, or with a component of that name that is no control,
/// goes without.
void BindClick(platform::TForm* AForm, std::u16string_view Name);

/// Runs the program: asks for a skin file (or takes the one argument, a skin's path, as
/// a file manager passes it), builds it into the main form, binds the
/// click handler to "Button1" and "Button2" and runs the message loop until the form is
/// closed. Returns the exit code: 0 after the form was closed or the dialog cancelled, 1
/// after the unhandled-exception report of an error in loading or wiring, 2 for more
/// than one argument. Makes the Qt
/// application unless one exists.
int Run(int argc, char** argv);

} // namespace Tarnwick
