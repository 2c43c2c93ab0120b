// The program's main flow in-process: the "Select Skin" dialog, the bindings of Button1
// and Button2, the click messages and the two error reports, found through Qt and read
// back exactly.

#include "widgettest.h"

#include "program/tarnwick.h"

#include "platform/forms/application.h"
#include "widgets/convert.h"

#include <QRegularExpression>

#include <filesystem>
#include <fstream>

namespace {

using namespace widgettest;
using platform::Application;

// Runs the program with its own name as the sole argument, so the skin has to come from the
// dialog. It returns only when the run has ended, so callers queue their driver steps first.
int runProgram()
{
    char name[] = "widgets_tests";
    char* argv[] = {name, nullptr};
    return Tarnwick::Run(1, argv);
}

QString title() { return widgets::toQString(Application()->Title()); }

// The component names differ in case from the Button1 and Button2 that the tests click, and the
// captions cover two edges of the message text: an accelerator mark and an empty string.
constexpr std::string_view TwoButtons = R"(object Form1: TForm
  Caption = 'Two buttons'
  ClientHeight = 100
  ClientWidth = 200
  object button1: TButton
    Left = 8
    Top = 8
    Width = 80
    Height = 25
    Caption = '&Hello'
  end
  object BUTTON2: TButton
    Left = 100
    Top = 8
    Width = 80
    Height = 25
    Caption = ''
  end
end
)";

class MainFlow : public WidgetTest {};

TEST_F(MainFlow, CancellingTheDialogEndsWithZeroBeforeAnyForm)
{
    Driver driver;
    driver.answerFileDialog({});
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.dialogTitle, "Select Skin");
    EXPECT_EQ(driver.dialogNameBox, "");
    EXPECT_EQ(driver.dialogFilter, "(*.bin)");
    EXPECT_EQ(Application()->ComponentCount(), 0);
    EXPECT_EQ(Tarnwick::Form, nullptr);
    EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(MainFlow, BothButtonsAnswerWithTheirCaptionsWhateverTheCaseOfTheirNames)
{
    Driver driver;
    // Each click opens a modal box, and the next click step waits until no box is visible, so
    // every click needs its own answerBox right after it.
    driver.answerFileDialog(QString::fromStdString(writeSkin(TwoButtons)))
        .click("Button1")
        .answerBox()
        .click("Button2")
        .answerBox()
        .closeMainForm();
    EXPECT_EQ(runProgram(), 0);
    ASSERT_TRUE(driver.finished());
    ASSERT_EQ(driver.boxes().size(), 2u);
    // The ampersand stays; an empty caption leaves the leading blank.
    EXPECT_EQ(driver.boxes()[0].text, "&Hello Click");
    EXPECT_EQ(driver.boxes()[1].text, " Click");
    for (const Box& box : driver.boxes()) {
        EXPECT_EQ(box.title, title());
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons.size(), 1);
        EXPECT_TRUE(box.modal);
    }
    // The whole skin went with the form, and SkinFile was emptied last.
    EXPECT_EQ(Application()->ComponentCount(), 0);
    EXPECT_TRUE(Tarnwick::SkinFile.empty());
}

TEST_F(MainFlow, ASkinNamedOnTheCommandLineIsShownWithoutTheDialog)
{
    // Relative, as a shell passes it: the program takes its full path.
    const std::filesystem::path skin = writeSkin(TwoButtons);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back right after the run,
    // ahead of the ASSERT lines that could leave the test early.
    std::filesystem::current_path(skin.parent_path());
    std::string relative = skin.filename().string();
    char name[] = "widgets_tests";
    char* argv[] = {name, relative.data(), nullptr};
    Driver driver;
    // With no file dialog step queued, the first click can happen only once the main form has come
    // up without one.
    driver.click("Button1").answerBox().closeMainForm();
    EXPECT_EQ(Tarnwick::Run(2, argv), 0);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(driver.finished());
    EXPECT_TRUE(driver.dialogTitle.isEmpty()); // no dialog was shown
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes()[0].text, "&Hello Click");

    // More than one argument is a mistake: no window, exit code 2.
    char* two[] = {name, relative.data(), relative.data(), nullptr};
    // The count includes the program name, so 3 means two skins.
    EXPECT_EQ(Tarnwick::Run(3, two), 2);
    EXPECT_EQ(Application()->ComponentCount(), 0);
}

TEST_F(MainFlow, ALabelNamedButton1GetsTheInvalidCastReportAtEachClickAndTheProgramGoesOn)
{
    Driver driver;
    // The skin has a component of the expected name but of another class, and the report comes at
    // the click, not at loading. The second click shows that the event loop outlived the first
    // report.
    driver
        .answerFileDialog(QString::fromStdString(writeSkin(R"(object Form1: TForm
  ClientHeight = 80
  ClientWidth = 200
  object Button1: TLabel
    Left = 8
    Top = 8
    Caption = 'Not a button'
  end
end
)")))
        .click("Button1")
        .answerBox()
        .click("Button1")
        .answerBox()
        .closeMainForm();
    EXPECT_EQ(runProgram(), 0);
    ASSERT_TRUE(driver.finished());
    ASSERT_EQ(driver.boxes().size(), 2u);
    for (const Box& box : driver.boxes()) {
        EXPECT_EQ(box.text, "Invalid class typecast.");
        EXPECT_EQ(box.title, title());
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons.size(), 1);
    }
}

TEST_F(MainFlow, ANameOfNoFileLeavesTheFormBlankAndTheProgramRuns)
{
    Driver driver;
    // Starts at -1 so that a step that never ran cannot pass for a form with no components.
    int owned = -1;
    // The suffix turns the path of a skin just written into one that does not exist. The count is
    // taken inside the run, while the form is alive.
    driver.answerFileDialog(QString::fromStdString(writeSkin(TwoButtons) + ".missing.bin"))
        .then([] { return Tarnwick::Form != nullptr && Application()->MainForm() != nullptr; },
              [&owned] { owned = Tarnwick::Form->ComponentCount(); })
        .closeMainForm();
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(owned, 0);
    EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(MainFlow, ASkinThatFailsToLoadEndsWithTheApplicationErrorReportAndOne)
{
    const std::string bad = writeSkin(TwoButtons) + ".bad";
    struct Case {
        const char* name;
        std::string bytes;
        const char* lines; // the second line of the report and its class
    };
    // The second literal is split because a hex escape takes in every hex digit after it, and the
    // F of Foo1 is one. Its bytes are the signature, a length of 5 with TForm and a length of 4
    // with Foo1, after which the data stops.
    const Case cases[] = {
        {"no signature", "not a skin", "EReadError:Invalid stream format."},
        {"cut short", "TPF0\x05TForm\x04" "Foo1", "EReadError:Stream read error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the program opens the file. Truncation lets the cases share one path.
        std::ofstream(bad, std::ios::binary | std::ios::trunc) << c.bytes;
        Driver driver;
        driver.answerFileDialog(QString::fromStdString(bad)).answerBox();
        EXPECT_EQ(runProgram(), 1);
        ASSERT_EQ(driver.boxes().size(), 1u);
        const Box& box = driver.boxes()[0];
        // Gives the class at index 0 and the message at index 1, as neither holds a colon.
        const QStringList expected = QString::fromLatin1(c.lines).split(u':');
        EXPECT_EQ(box.title, "Application Error");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons.size(), 1);
        // The address varies, so only its form is matched: eight uppercase hex digits. The message
        // is escaped because its closing dot would otherwise match any character.
        const QRegularExpression shape(QStringLiteral("^Exception %1 in module widgets_tests at [0-9A-F]{8}\\.\n%2\n$")
                                           .arg(expected[0], QRegularExpression::escape(expected[1])));
        EXPECT_TRUE(shape.match(box.text).hasMatch()) << box.text.toStdString();
        EXPECT_EQ(Application()->ComponentCount(), 0);
    }
}

} // namespace
