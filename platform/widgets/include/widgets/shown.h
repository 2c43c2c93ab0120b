#pragma once
// What a shown form's window shows, in numbers: the window, then each control and menu
// item with its place, state, font, colours and text. What `tarnwick-tool layout`
// prints, and how tests check a layout without comparing pixels.

#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

namespace platform {
class TCustomForm;
}

namespace widgets {

struct ShownWindow {
    QString title;
    QSize client; ///< the client area, the menu bar excluded
    QSize outer;  ///< the client area with the frame, caption and menu bar of the form's border style
    QString state; ///< "normal", "minimized" or "maximized"
};

struct ShownFont {
    QString family; ///< the family that was matched, not the one asked for
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

/// A control or menu item as shown.
struct ShownItem {
    QString path;      ///< names from the form down: "Form1.Panel1.Button1"
    QString className;
    QRect bounds;      ///< relative to the form's client area (above it for the menu bar)
    bool visible = false;
    bool enabled = false;
    bool focus = false; ///< it has the keyboard focus
    ShownFont font;
    QColor color;      ///< the background
    QColor textColor;
    QString text;      ///< its caption or its edit text
};

struct ShownForm {
    ShownWindow window;
    /// The main menu's items (those in the menu bar with their place in it, the others
    /// hidden until their menu opens), then the controls, each followed by those inside
    /// it, depth-first in the order of their parent's controls.
    std::vector<ShownItem> items;
};

/// The form's window as it shows now; the form must be realized (showForm, grabForm).
ShownForm describeShownForm(platform::TCustomForm& form);

} // namespace widgets
