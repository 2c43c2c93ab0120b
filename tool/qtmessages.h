#pragma once
// Qt's own start-up warnings kept off the tool's standard error, where scripts read
// the tool's lines.

namespace tool {

/// Installs a Qt message handler that drops the warnings Qt gives about its runtime
/// folder (XDG_RUNTIME_DIR not set or not usable) and about raise() on a platform that
/// cannot raise windows (the offscreen one); every other message goes on to the
/// handler that was there before.
void dropQtStartUpWarnings();

} // namespace tool
