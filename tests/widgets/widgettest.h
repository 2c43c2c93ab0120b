#pragma once
// Helpers of the widget tests: skins from text loaded into a shown form, and a driver
// that answers the dialogs and message boxes the code under test opens.

#include "platform/forms/forms.h"

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace widgettest {

/// Writes the skin compiled from `text` to a fresh temporary file; returns its path.
std::string writeSkin(std::string_view text);

/// A message box as it was shown.
struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
};

/// Answers what opens while it runs, one step after another: each step waits until its
/// condition holds, then acts (an action may open a modal loop; the next step is looked
/// at inside it).
class Driver {
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Waits for a visible top-level widget for which `match` holds, then runs `act`.
    Driver& then(std::function<bool()> ready, std::function<void()> act);
    /// Waits for a message box, records it and presses its first button.
    Driver& answerBox();
    /// Waits for the "Select Skin" dialog, records it, then confirms `path` (empty:
    /// cancels).
    Driver& answerFileDialog(const QString& path);
    /// Waits for the main form's window, then clicks the widget of the component `name`.
    Driver& click(const QString& name);
    /// Waits for the main form's window, then closes it.
    Driver& closeMainForm();

    bool finished() const { return m_next == m_steps.size(); }
    const std::vector<Box>& boxes() const { return m_boxes; }
    QString dialogTitle, dialogNameBox, dialogFilter;

private:
    void tick();
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::vector<Box> m_boxes;
    struct Timer;
    Timer* m_timer;
};

/// The visible message box, if any.
QMessageBox* visibleMessageBox();

/// Runs the event loop until `done` holds or the time is up; false on time-out.
bool waitFor(const std::function<bool()>& done, int milliseconds = 5000);

/// Loads a skin written as text into a new form owned by the application and makes its
/// widgets; the fixture below destroys it again. With `lenient`, as a preview loads it
/// (the palette's classes stand in for those not carried).
platform::TForm* loadShown(std::string_view text, bool lenient = false);
/// The same with a skin's bytes.
platform::TForm* loadShownSkin(const std::string& skin, bool lenient = false);

/// Where the control `name` of the form sits (Left, Top, Width, Height); an empty
/// rectangle, and a failure of the test, when the form has no such control.
QRect bounds(platform::TForm* form, const char16_t* name);

class WidgetTest : public ::testing::Test {
protected:
    void TearDown() override;
};

} // namespace widgettest
