// tarnwick-tool export, run as a separate process: the Qt Designer form of a small skin,
// read back with QUiLoader (ui_load) and compiled by uic; the sample skins' forms show
// what layout shows; across the real skins, uic takes every form and the loaded windows
// put the controls where layout puts them.

#include "paths.h"
#include "skintext.h"
#include "toolrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<QJsonObject> jsonLines(const std::string& text)
{
    std::vector<QJsonObject> objects;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) objects.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    return objects;
}

/// A form as ui_load shows it: its line, and its widgets' and actions' by name.
struct LoadedForm {
    QJsonObject form;
    std::map<QString, QJsonObject> objects;
};

/// ui_load's lines, by form file.
std::map<std::string, LoadedForm> loadedForms(const std::string& lines)
{
    std::map<std::string, LoadedForm> forms;
    LoadedForm* current = nullptr;
    for (const QJsonObject& o : jsonLines(lines)) {
        if (o.contains("form")) {
            current = &forms[o.value("form").toString().toStdString()];
            current->form = o;
        } else if (current) {
            current->objects[o.value("name").toString()] = o;
        }
    }
    return forms;
}

int shell(const std::string& command) { return std::system(command.c_str()); }

std::string q(const fs::path& path) { return "'" + path.string() + "'"; }

const std::string Tool = TARNWICK_TOOL_PATH;
const std::string UiLoad = TARNWICK_UI_LOAD_PATH;
const std::string Uic = TARNWICK_UIC_PATH;

class ExportCommandTest : public testsupport::ToolRunTest {
protected:
    /// Exports NAME.bin leniently to NAME.ui, which uic compiles to NAME.h without a word
    /// and ui_load loads (with `loadOptions` in front); the loaded form, none on a failure.
    std::optional<LoadedForm> exportCompileAndLoad(const std::string& name, const std::string& loadOptions = {})
    {
        const std::string bin = quoted((name + ".bin").c_str()), ui = quoted((name + ".ui").c_str());
        if (run("export --lenient " + bin + " -o " + ui) != 0) {
            ADD_FAILURE() << standardError();
            return std::nullopt;
        }
        EXPECT_EQ(shell(Uic + " " + ui + " -o " + quoted((name + ".h").c_str()) + " 2>" + quoted("uic.txt")), 0);
        EXPECT_EQ(testsupport::readFile(file("uic.txt")), "");
        if (shell(UiLoad + " " + loadOptions + " " + ui + " >" + quoted("loaded.txt")) != 0) {
            ADD_FAILURE() << "ui_load fails on " << ui;
            return std::nullopt;
        }
        auto forms = loadedForms(testsupport::readFile(file("loaded.txt")));
        EXPECT_EQ(forms.size(), 1u);
        if (forms.size() != 1) return std::nullopt;
        return std::move(forms.begin()->second);
    }
};

/// The controls of layout's lines (menu items left out) whose place the loaded form does
/// not show, as "PATH: layout X Y W H, loaded ..."; `count` gets how many were compared.
std::vector<std::string> misplaced(const std::vector<QJsonObject>& layout, const LoadedForm& loaded, int& count)
{
    std::vector<std::string> misses;
    std::map<QString, int> unnamed; // a control without a name is named after its class: Label, Label_2, ...
    for (std::size_t i = 1; i < layout.size(); ++i) {
        const QJsonObject& c = layout[i];
        if (c.value("class") == "TMenuItem") continue;
        ++count;
        const QString path = c.value("path").toString();
        QString name = path.mid(path.lastIndexOf(u'.') + 1);
        if (name.isEmpty()) {
            name = c.value("class").toString().mid(1);
            if (const int n = unnamed[name]++; n > 0) name += u'_' + QString::number(n + 1);
        }
        const auto it = loaded.objects.find(name);
        const auto place = [](const QJsonObject& o) {
            return std::to_string(o.value("x").toInt()) + " " + std::to_string(o.value("y").toInt()) + " " +
                   std::to_string(o.value("width").toInt()) + " " + std::to_string(o.value("height").toInt());
        };
        if (it == loaded.objects.end()) {
            misses.push_back(path.toStdString() + " (" + c.value("class").toString().toStdString() + "): not in the form");
        } else if (place(it->second) != place(c)) {
            misses.push_back(path.toStdString() + " (" + c.value("class").toString().toStdString() + "): layout " +
                             place(c) + ", loaded " + place(it->second));
        }
    }
    return misses;
}

TEST_F(ExportCommandTest, WritesTheWidgetsValuesMenusHandlersAndPicturesOfASkin)
{
    write(file("form.bin"), testsupport::skinFromText(R"(object Form1: TForm
  Caption = 'Export'#1' me'
  ClientWidth = 300
  ClientHeight = 200
  Menu = MainMenu1
  OnShow = FormShow
  object NameLabel: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    AutoSize = False
    Alignment = taRightJustify
    Caption = '&Name'
    FocusControl = NameEdit
  end
  object NameEdit: TEdit
    Left = 80
    Top = 4
    Width = 120
    Height = 21
    MaxLength = 12
    PasswordChar = '*'
    TabOrder = 1
    Text = 'secret'
  end
  object OkButton: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = '&OK'
    Enabled = False
    Hint = 'Confirms|and closes'
    ShowHint = True
    TabOrder = 0
    OnClick = OkButtonClick
    OnEnter = OkButtonEnter
  end
  object Gauge1: TGauge
    Left = 8
    Top = 80
    Width = 100
    Height = 20
    Progress = 40
  end
  object Panel1: TPanel
    Left = 120
    Top = 80
    Width = 160
    Height = 100
    BevelOuter = bvLowered
    Visible = False
    object Inner: TCheckBox
      Left = 10
      Top = 10
      Width = 97
      Height = 17
      Caption = 'Inner'
      Checked = True
    end
  end
  object RadioGroup1: TRadioGroup
    Left = 210
    Top = 30
    Width = 80
    Height = 60
    Caption = 'Size'
    ItemIndex = 1
    Items.Strings = (
      'Small'
      'Large')
  end
  object Timer1: TTimer
    OnTimer = Timer1Timer
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open'
        ShortCut = 16463
        OnClick = Open1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Wrap1: TMenuItem
        Caption = 'Wrap'
        Checked = True
      end
    end
  end
end
)"));
    const auto loaded = exportCompileAndLoad("form");
    ASSERT_TRUE(loaded);
    const LoadedForm& f = *loaded;

    // A main window, as the form has a main menu; the title without the control character.
    EXPECT_EQ(f.form.value("class"), "QMainWindow");
    EXPECT_EQ(f.form.value("title"), "Export me");
    EXPECT_EQ(f.form.value("clientWidth"), 300);
    EXPECT_EQ(f.form.value("clientHeight"), 200);
    const auto object = [&f](const char* name) {
        const auto it = f.objects.find(QString::fromLatin1(name));
        return it == f.objects.end() ? QJsonObject() : it->second;
    };
    struct Expected {
        const char* name;
        const char* cls;
        const char* text;
        bool visible, enabled;
    };
    for (const Expected& e : {Expected{"NameLabel", "QLabel", "&Name", true, true},
                              Expected{"NameEdit", "QLineEdit", "secret", true, true},
                              Expected{"OkButton", "QPushButton", "&OK", true, false},
                              Expected{"Gauge1", "QWidget", "", true, true},
                              Expected{"Panel1", "QFrame", "", false, true},
                              Expected{"Inner", "QCheckBox", "Inner", false, true}}) {
        const QJsonObject o = object(e.name);
        EXPECT_EQ(o.value("class"), e.cls) << e.name;
        EXPECT_EQ(o.value("text"), e.text) << e.name;
        EXPECT_EQ(o.value("visible"), e.visible) << e.name;
        EXPECT_EQ(o.value("enabled"), e.enabled) << e.name;
    }
    // A radio group's items are radio buttons inside its box, its ItemIndex checked.
    EXPECT_EQ(object("RadioGroup1").value("class"), "QGroupBox");
    EXPECT_EQ(object("RadioGroup1Item1").value("text"), "Large");
    EXPECT_EQ(object("RadioGroup1Item1").value("checked"), true);
    EXPECT_EQ(object("RadioGroup1Item0").value("checked"), false);
    EXPECT_EQ(object("Inner").value("x"), 130);
    EXPECT_EQ(object("Inner").value("y"), 90);
    // The placeholder names its class for promotion; the panel its own.
    EXPECT_EQ(object("Gauge1").value("tarnwickClass"), "TGauge");
    EXPECT_EQ(object("Panel1").value("tarnwickClass"), "TPanel");
    EXPECT_EQ(object("OkButton").value("tarnwickHandlers"), (QJsonArray{"OnClick=OkButtonClick", "OnEnter=OkButtonEnter"}));
    EXPECT_EQ(object("Open1").value("tarnwickHandlers"), (QJsonArray{"OnClick=Open1Click"}));
    EXPECT_EQ(object("Open1").value("shortcut"), "Ctrl+O");
    EXPECT_EQ(object("Open1").value("text"), "&Open");
    EXPECT_EQ(object("Wrap1").value("checked"), true);
    EXPECT_EQ(object("File1").value("class"), "QMenu");
    EXPECT_EQ(object("File1").value("text"), "&File");
    // The button comes first in tab order but is disabled: the edit has the focus.
    EXPECT_EQ(f.form.value("focus"), "NameEdit");

    const std::string ui = testsupport::readFile(file("form.ui"));
    // What Qt's widgets hold but ui_load does not print.
    for (const char* fragment : {"<enum>QLineEdit::Password</enum>", "<number>12</number>", "<cstring>NameEdit</cstring>",
                                 "<string>Confirms</string>", "Qt::AlignRight", "<tabstop>OkButton</tabstop>",
                                 "<string>OnShow=FormShow</string>", "<string>Timer1.OnTimer=Timer1Timer</string>",
                                 "<enum>QFrame::Sunken</enum>", "<addaction name=\"separator\"/>"})
        EXPECT_NE(ui.find(fragment), std::string::npos) << fragment;
    EXPECT_LT(ui.find("<tabstop>OkButton</tabstop>"), ui.find("<tabstop>NameEdit</tabstop>"));
}

TEST_F(ExportCommandTest, WritesPicturesBesideTheFormAndRefusesWhatItCannotDo)
{
    // A skin whose form has no picture writes none; one that does not load writes nothing.
    write(file("plain.bin"), testsupport::skinFromText("object Form1: TForm\n  Caption = 'x'\nend\n"));
    ASSERT_EQ(run("export " + quoted("plain.bin") + " -o " + quoted("plain.ui")), 0) << standardError();
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(m_dir)) written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"plain.bin", "plain.ui", "stderr"}));

    write(file("events.bin"), testsupport::skinFromText("object Form1: TForm\n  OnShow = FormShow\nend\n"));
    EXPECT_EQ(run("export " + quoted("events.bin") + " -o " + quoted("events.ui")), 1);
    EXPECT_EQ(standardError(), "EReadError: Error reading Form1.OnShow: Invalid property value\n");
    EXPECT_FALSE(fs::exists(file("events.ui")));

    EXPECT_EQ(run("export " + quoted("plain.bin")), 2);
    EXPECT_NE(standardError().find("expects -o FORM.ui"), std::string::npos) << standardError();
    EXPECT_EQ(run("export " + quoted("missing.bin") + " -o " + quoted("x.ui")), 1);
    EXPECT_NE(standardError().find("no such file"), std::string::npos) << standardError();

    // A real skin with an image: each picture file that the form names lies beside it,
    // and the loaded image shows it.
    const fs::path skin = testsupport::skinsDir() / "b2e6d286a476.bin";
    ASSERT_EQ(run("export --lenient " + q(skin) + " -o " + quoted("pictured.ui")), 0) << standardError();
    const std::string ui = testsupport::readFile(file("pictured.ui"));
    int pictures = 0;
    for (const char* tag : {"<normaloff>", "<pixmap>"}) {
        const std::string open = tag;
        for (std::size_t at = ui.find(open); at != std::string::npos; at = ui.find(open, at + 1)) {
            const std::size_t start = at + open.size();
            const std::string name = ui.substr(start, ui.find('<', start) - start);
            EXPECT_TRUE(name.starts_with("pictured.") && fs::exists(file(name.c_str()))) << name;
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
    ASSERT_EQ(shell(UiLoad + " " + quoted("pictured.ui") + " >" + quoted("loaded.txt")), 0);
    const auto forms = loadedForms(testsupport::readFile(file("loaded.txt")));
    ASSERT_EQ(forms.size(), 1u);
    int shown = 0;
    for (const auto& [name, o] : forms.begin()->second.objects) shown += o.value("pixmap").toBool();
    EXPECT_GT(shown, 0);
}

TEST_F(ExportCommandTest, KeepsMarkedLettersGrayedChecksComboTextsAndPopupMenus)
{
    write(file("kept.bin"), testsupport::skinFromText(R"(object Form1: TForm
  ClientWidth = 300
  ClientHeight = 200
  PopupMenu = PopupMenu1
  object Marked: TLabel
    Left = 8
    Top = 8
    Caption = '&Save && <quit>'
  end
  object Unmarked: TLabel
    Left = 8
    Top = 30
    Caption = 'R&&D'
    ShowAccelChar = False
  end
  object Grayed: TCheckBox
    Left = 8
    Top = 50
    Width = 100
    Height = 17
    AllowGrayed = True
    State = cbGrayed
    Caption = 'Some'
  end
  object Checked: TCheckBox
    Left = 8
    Top = 70
    Width = 100
    Height = 17
    Checked = True
    Caption = 'All'
  end
  object Typed: TComboBox
    Left = 120
    Top = 8
    Width = 100
    Height = 21
    Text = 'Other'
    Items.Strings = (
      'One'
      'Two')
  end
  object Chosen: TComboBox
    Left = 120
    Top = 40
    Width = 100
    Height = 21
    Text = 'Two'
    Items.Strings = (
      'One'
      'Two')
  end
  object Edit1: TEdit
    Left = 120
    Top = 80
    Width = 100
    Height = 21
    PopupMenu = PopupMenu1
  end
  object PopupMenu1: TPopupMenu
    object Cut1: TMenuItem
      Caption = 'Cu&t'
      ShortCut = 16472
      OnClick = Cut1Click
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object More1: TMenuItem
      Caption = 'More'
      object Deep1: TMenuItem
        Caption = 'Deep'
        Checked = True
      end
    end
  end
end
)"));
    const auto loaded = exportCompileAndLoad("kept");
    ASSERT_TRUE(loaded);
    const LoadedForm& f = *loaded;
    const auto value = [&f](const char* name, const char* key) {
        const auto it = f.objects.find(QString::fromLatin1(name));
        return it == f.objects.end() ? QJsonValue() : it->second.value(QString::fromLatin1(key));
    };
    struct Expected {
        const char* name;
        const char* key;
        QJsonValue value;
    };
    for (const Expected& e : {
             // A marked letter without a focus control underlined, "&&" one '&', as rich text.
             Expected{"Marked", "text", "<u>S</u>ave &amp; &lt;quit&gt;"},
             Expected{"Unmarked", "text", "R&&D"},
             // Not checked: grayed (which only uic's code shows: QUiLoader of this Qt cannot
             // set the state).
             Expected{"Grayed", "checked", false},
             Expected{"Checked", "checkState", Qt::Checked},
             // The popup menu's items are actions that name their menu; the controls that
             // open it name it.
             Expected{"Cut1", "tarnwickMenu", "PopupMenu1"},
             Expected{"Cut1", "shortcut", "Ctrl+X"},
             Expected{"Cut1", "text", "Cu&t"},
             Expected{"Cut1", "tarnwickHandlers", QJsonArray{"OnClick=Cut1Click"}},
             Expected{"N1", "tarnwickMenu", "PopupMenu1"},
             Expected{"More1", "tarnwickMenu", "PopupMenu1"},
             Expected{"Deep1", "tarnwickMenu", "More1"},
             Expected{"Deep1", "checked", true},
             Expected{"Edit1", "tarnwickPopupMenu", "PopupMenu1"},
         })
        EXPECT_EQ(value(e.name, e.key), e.value) << e.name << " " << e.key;
    EXPECT_EQ(f.form.value("class"), "QWidget");
    const std::string ui = testsupport::readFile(file("kept.ui"));
    for (const char* fragment : {"<enum>Qt::RichText</enum>", "<string>PopupMenu1</string>"})
        EXPECT_NE(ui.find(fragment), std::string::npos) << fragment;
    // In uic's code: the form opens the popup menu too; the separator is one; the grayed
    // box is partly checked; each combo box shows its text once its items are added, also
    // one that is an item but not the chosen one.
    const std::string header = testsupport::readFile(file("kept.h"));
    for (const char* call : {"Form1->setProperty(\"tarnwickPopupMenu\"", "N1->setSeparator(true)",
                             "Grayed->setTristate(true)", "Grayed->setCheckState(Qt::PartiallyChecked)",
                             "Typed->setCurrentText(QCoreApplication::translate(\"Form1\", \"Other\"",
                             "Chosen->setCurrentText(QCoreApplication::translate(\"Form1\", \"Two\""})
        EXPECT_NE(header.find(call), std::string::npos) << call;
    EXPECT_LT(header.find("Typed->setItemText(1"), header.find("Typed->setCurrentText("));
    EXPECT_EQ(header.find("Checked->setCheckState"), std::string::npos);
}

/// A window of aligned controls: a tool panel above (its button placed freely), a status
/// bar below, a tree on the left, a list on the right and a panel in the rest, whose memo
/// is aligned to its bottom, and a framed panel filled by one aligned to its client. Beside
/// them, panels whose controls no box places as alignment and anchors do: two aligned to
/// the client, and a button anchored to the right.
std::string alignedSkin(int clientWidth, int clientHeight)
{
    return "object Form1: TForm\n  ClientWidth = " + std::to_string(clientWidth) + "\n  ClientHeight = " +
           std::to_string(clientHeight) + R"(
  object ToolPanel: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 30
    Align = alTop
    object ToolButton: TButton
      Left = 4
      Top = 3
      Width = 60
      Height = 24
      Caption = 'Go'
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 180
    Width = 300
    Height = 20
    Align = alBottom
  end
  object TreeView1: TTreeView
    Left = 0
    Top = 30
    Width = 80
    Height = 150
    Align = alLeft
  end
  object ListBox1: TListBox
    Left = 240
    Top = 30
    Width = 60
    Height = 150
    Align = alRight
  end
  object ClientPanel: TPanel
    Left = 80
    Top = 30
    Width = 160
    Height = 150
    Align = alClient
    BevelOuter = bvNone
    object Memo1: TMemo
      Left = 0
      Top = 110
      Width = 160
      Height = 40
      Align = alBottom
    end
    object TwinPanel: TPanel
      Left = 8
      Top = 8
      Width = 70
      Height = 60
      object Twin1: TPanel
        Left = 1
        Top = 1
        Width = 68
        Height = 58
        Align = alClient
      end
      object Twin2: TPanel
        Left = 1
        Top = 1
        Width = 68
        Height = 58
        Align = alClient
      end
    end
    object FramedPanel: TPanel
      Left = 8
      Top = 72
      Width = 70
      Height = 30
      object FramedFill: TPanel
        Left = 1
        Top = 1
        Width = 68
        Height = 28
        Align = alClient
      end
    end
    object AnchorPanel: TPanel
      Left = 84
      Top = 8
      Width = 70
      Height = 60
      object AnchorTop: TPanel
        Left = 1
        Top = 1
        Width = 68
        Height = 20
        Align = alTop
      end
      object AnchorButton: TButton
        Left = 20
        Top = 30
        Width = 40
        Height = 20
        Anchors = [akTop, akRight]
      end
    end
  end
end
)";
}

TEST_F(ExportCommandTest, AlignedControlsAreInBoxesThatMoveThemAsAlignmentDoesWhenTheWindowIsResized)
{
    write(file("aligned.bin"), testsupport::skinFromText(alignedSkin(300, 200)));
    ASSERT_TRUE(exportCompileAndLoad("aligned"));
    const std::string ui = testsupport::readFile(file("aligned.ui"));
    // The form, the client panel and the framed one hold boxes; the panel of two
    // client-aligned controls, the one with the right-anchored button and the tool panel
    // of a free button do not.
    for (const auto& [name, boxed] : {std::pair{"Form1Boxes", true}, std::pair{"ClientPanelBoxes", true},
                                      std::pair{"TwinPanelBoxes", false}, std::pair{"AnchorPanelBoxes", false},
                                      std::pair{"ToolPanelBoxes", false}, std::pair{"FramedPanelBoxes", true}})
        EXPECT_EQ(ui.find("name=\"" + std::string(name) + "\"") != std::string::npos, boxed) << name;
    // The framed panel's fill covers its frame, as the preview draws it: the frame lies
    // outside the panel.
    EXPECT_NE(ui.find("<property name=\"frameRect\">"), std::string::npos);

    // At the designed size and larger and smaller, the loaded window puts each control
    // where layout puts it in a window of that client size.
    for (const auto& [width, height] : {std::pair{300, 200}, std::pair{420, 330}, std::pair{250, 160}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        write(file("resized.bin"), testsupport::skinFromText(alignedSkin(width, height)));
        ASSERT_EQ(run("layout --lenient --format=json " + quoted("resized.bin") + " >" + quoted("layout.json")), 0)
            << standardError();
        const auto resized = exportCompileAndLoad("aligned", "--client " + std::to_string(width) + "x" + std::to_string(height));
        ASSERT_TRUE(resized);
        const LoadedForm& loaded = *resized;
        const auto layout = jsonLines(testsupport::readFile(file("layout.json")));
        EXPECT_EQ(loaded.form.value("clientWidth"), width);
        EXPECT_EQ(loaded.form.value("clientHeight"), height);
        int count = 0;
        const std::vector<std::string> misses = misplaced(layout, loaded, count);
        EXPECT_EQ(count, 15);
        EXPECT_TRUE(misses.empty()) << misses.front();
    }
}

TEST_F(ExportCommandTest, TheSampleSkinsLoadedFromTheirFormsShowWhatLayoutShows)
{
    const fs::path samples = fs::path(TARNWICK_TEST_DATA_DIR) / ".." / ".." / "resources" / "skins";
    for (const char* name : {"hello", "details", "menus"}) {
        SCOPED_TRACE(name);
        const fs::path skin = samples / (std::string(name) + ".bin");
        const fs::path ui = m_dir / (std::string(name) + ".ui");
        ASSERT_EQ(run("export " + q(skin) + " -o " + q(ui)), 0) << standardError();
        ASSERT_EQ(run("layout --format=json " + q(skin) + " >" + quoted("layout.json")), 0) << standardError();
        ASSERT_EQ(shell(UiLoad + " " + q(ui) + " >" + quoted("loaded.txt")), 0);
        const auto layout = jsonLines(testsupport::readFile(file("layout.json")));
        const auto forms = loadedForms(testsupport::readFile(file("loaded.txt")));
        ASSERT_EQ(forms.size(), 1u);
        const LoadedForm& loaded = forms.begin()->second;
        EXPECT_EQ(loaded.form.value("clientWidth"), layout[0].value("clientWidth"));
        EXPECT_EQ(loaded.form.value("clientHeight"), layout[0].value("clientHeight"));
        EXPECT_EQ(loaded.form.value("title"), layout[0].value("title"));
        int count = 0;
        const auto misses = misplaced(layout, loaded, count);
        EXPECT_GT(count, 0);
        EXPECT_TRUE(misses.empty()) << misses.front();
        // Each control shows its text and state; each menu item but a separator is in the form.
        for (std::size_t i = 1; i < layout.size(); ++i) {
            const QString path = layout[i].value("path").toString();
            if (layout[i].value("text") == "-") continue;
            const auto it = loaded.objects.find(path.mid(path.lastIndexOf(u'.') + 1));
            ASSERT_NE(it, loaded.objects.end()) << path.toStdString();
            if (layout[i].value("class") == "TMenuItem") continue;
            EXPECT_EQ(it->second.value("text"), layout[i].value("text")) << path.toStdString();
            EXPECT_EQ(it->second.value("visible"), layout[i].value("visible")) << path.toStdString();
            if (layout[i].value("focus").toBool()) {
                EXPECT_EQ(loaded.form.value("focus"), it->first) << path.toStdString();
            }
        }
    }
}

TEST_F(ExportCommandTest, OnRealSkinsUicTakesEveryFormAndTheLoadedWindowsPutTheControlsWhereLayoutDoes)
{
    std::vector<fs::path> skins;
    for (const auto& entry : fs::directory_iterator(testsupport::skinsDir()))
        if (entry.path().extension() == ".bin") skins.push_back(entry.path());
    std::sort(skins.begin(), skins.end());
    ASSERT_FALSE(skins.empty());

    // Each skin: its form, its layout, and what uic says of the form.
    std::vector<std::string> failures;
    std::mutex guard;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < skins.size(); i = next++) {
            const std::string stem = skins[i].stem().string();
            const fs::path ui = m_dir / (stem + ".ui");
            std::string failure;
            if (shell(Tool + " export --lenient " + q(skins[i]) + " -o " + q(ui) + " 2>/dev/null") != 0)
                failure = "export fails";
            else if (shell(Tool + " layout --lenient --format=json " + q(skins[i]) + " >" + q(m_dir / (stem + ".json")) + " 2>/dev/null") != 0)
                failure = "layout fails";
            else if (shell(Uic + " " + q(ui) + " -o /dev/null 2>" + q(m_dir / (stem + ".uic"))) != 0 ||
                     !testsupport::readFile(m_dir / (stem + ".uic")).empty())
                failure = "uic: " + testsupport::readFile(m_dir / (stem + ".uic"));
            if (!failure.empty()) {
                const std::lock_guard lock(guard);
                failures.push_back(stem + ": " + failure);
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned n = 0; n < std::max(2u, std::thread::hardware_concurrency()); ++n) workers.emplace_back(work);
    for (auto& w : workers) w.join();
    for (const std::string& failure : failures) ADD_FAILURE() << failure;

    std::string forms;
    for (const fs::path& skin : skins) forms += " " + q(m_dir / (skin.stem().string() + ".ui"));
    ASSERT_EQ(shell(UiLoad + forms + " >" + quoted("loaded.txt")), 0);
    const auto loaded = loadedForms(testsupport::readFile(file("loaded.txt")));

    int controls = 0, windows = 0, boxed = 0, boxedForms = 0;
    std::vector<std::string> misses;
    std::map<std::string, int> missesByClass;
    for (const fs::path& skin : skins) {
        const std::string stem = skin.stem().string();
        const auto it = loaded.find((m_dir / (stem + ".ui")).string());
        if (it == loaded.end()) continue; // a failure above
        const auto layout = jsonLines(testsupport::readFile(m_dir / (stem + ".json")));
        ASSERT_FALSE(layout.empty()) << stem;
        ++windows;
        // Each container in boxes has one outer vertical box.
        const std::string ui = testsupport::readFile(m_dir / (stem + ".ui"));
        int boxes = 0;
        for (std::size_t at = ui.find("class=\"QVBoxLayout\""); at != std::string::npos; at = ui.find("class=\"QVBoxLayout\"", at + 1))
            ++boxes;
        boxed += boxes;
        boxedForms += boxes > 0;
        EXPECT_EQ(it->second.form.value("clientWidth"), layout[0].value("clientWidth")) << stem;
        EXPECT_EQ(it->second.form.value("clientHeight"), layout[0].value("clientHeight")) << stem;
        for (const std::string& miss : misplaced(layout, it->second, controls)) {
            misses.push_back(stem + " " + miss);
            ++missesByClass[miss.substr(miss.find('(') + 1, miss.find(')') - miss.find('(') - 1)];
        }
    }
    const int placed = controls - static_cast<int>(misses.size());
    std::cout << windows << " forms; " << placed << " of " << controls << " controls where layout puts them ("
              << (controls ? 100.0 * placed / controls : 0.0) << " %); " << boxed << " containers in boxes, in "
              << boxedForms << " forms\n";
    for (const auto& [cls, n] : missesByClass) std::cout << "  elsewhere: " << cls << " " << n << "\n";
    for (std::size_t i = 0; i < misses.size() && i < 20; ++i) std::cout << "  " << misses[i] << "\n";
    EXPECT_EQ(windows, static_cast<int>(skins.size()));
    EXPECT_GE(placed, controls * 0.98);
}

} // namespace
