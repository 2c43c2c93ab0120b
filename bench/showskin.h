#pragma once
// The skin of the showing benchmarks: N buttons, labels and edits on a form, laid out in
// a grid as a designer would place them; and the same window built with Qt calls alone,
// the floor that showing the skin is measured against.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace bench {

struct ShownControl {
    enum Kind { Button, Label, Edit } kind;
    std::string name;
    int left, top, width, height;
    std::string text; ///< the caption of a button or label, the text of an edit
};

/// The form's client size and its font, as the skin states them.
inline constexpr int ShowFormWidth = 800;
inline constexpr int ShowFormHeight = 600;
inline constexpr int ShowFontPixels = 11;

/// The controls of the skin of `count` controls, in the order the skin lists them.
std::vector<ShownControl> showControls(int count);

/// The skin itself, in bytes.
std::string showSkin(int count);

/// Writes that skin to the file `path`.
void writeShowSkin(const std::string& path, int count);

/// The skin of `count` controls in a temporary file of its own, written once for the run.
const std::string& showSkinFile(int count);

/// The floor: a top-level window with the same controls made directly as Qt widgets (a
/// push button, a label, a line edit each at the skin's place with its text) in the font
/// that the skin's font maps to. Not shown yet; the caller owns it.
QWidget* buildFloorWindow(const std::vector<ShownControl>& controls);

/// Runs `show`, which shows the window, and handles events until the window's first
/// frame is painted: until a widget of the window has had a paint event and the turn of the event
/// loop that delivered it is over (the window and every control in it are painted into
/// the window's backing store in that one pass, and the store is flushed at its end).
void showUntilPainted(QWidget* window, const std::function<void()>& show);

/// For the start-up probes: shows the window until its first frame is painted, then
/// prints the wall-clock time of that moment, in microseconds since the epoch, on
/// standard output as "first-frame <time>".
void reportFirstFrame(QWidget* window, const std::function<void()>& show);

} // namespace bench
