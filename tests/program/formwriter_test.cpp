// The form writer over what the loader built: an untouched skin comes back byte for
// byte (strictly loading skins once their handlers are taken out, also in the writer's
// own form, and every real skin with a preview's liberties); an assignment changes the lines of its property in the
// rendering and no other; a component made by code is written last in its parent.

#include "program/ombrelu.h"

#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/extctrls/extctrls.h"
#include "platform/forms/forms.h"
#include "platform/imglist/imglist.h"
#include "platform/reader/formreader.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/writer/formwriter.h"
#include "platform/writer/propertypath.h"
#include "paths.h"
#include "skintext.h"

#include "formfile/exception.h"
#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

namespace fs = std::filesystem;

/// A skin loaded into a blank form, with what the read kept of its stored form.
struct Loaded {
    OwnedPtr<TForm> form;
    StoredForm stored;
};

/// Loads `bytes` (through a scratch file, as the program loads); null form when the
/// load fails.
std::unique_ptr<Loaded> load(const std::string& bytes, bool lenient)
{
    static int serial = 0;
    const fs::path path = fs::temp_directory_path() / ("writer-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".bin");
    std::ofstream(path, std::ios::binary) << bytes;
    // At the resolution it was designed at, so that nothing is scaled.
    const int screen = Screen()->PixelsPerInch();
    const int resolution = DesignResolution(bytes);
    Screen()->SetPixelsPerInch(resolution > 0 ? resolution : screen);
    auto loaded = std::make_unique<Loaded>();
    loaded->form.reset(Application()->CreateForm<TForm>());
    lenient::LenientPolicy liberties([](const std::string&) {});
    ReadPolicy strict;
    ReadPolicy& policy = lenient ? static_cast<ReadPolicy&>(liberties) : strict;
    policy.keepStoredIn(&loaded->stored);
    try {
        OmbrelU::LoadComponentFromBinFile(loaded->form.get(), fromUtf8(path.string()), policy);
    } catch (const formfile::Exception&) {
        loaded->form.reset();
    }
    fs::remove(path);
    Screen()->SetPixelsPerInch(screen);
    if (loaded->form) NoteLoadedValues(loaded->stored, *loaded->form);
    return loaded;
}

std::string textWithoutHandlers(const std::string& text)
{
    static const std::regex handler(R"(^\s*On[A-Za-z0-9_]* = [A-Za-z_][A-Za-z0-9_]*\r?$)");
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (!std::regex_match(line, handler)) out += line + "\n";
    return out;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

/// The lines of `a` missing from `b` and those of `b` missing from `a`, as a sorted list
/// ("- line", "+ line").
std::vector<std::string> changedLines(const std::string& before, const std::string& after)
{
    std::vector<std::string> a = linesOf(before), b = linesOf(after);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<std::string> gone, added, out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(gone));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(added));
    for (const auto& l : gone) out.push_back("- " + l);
    for (const auto& l : added) out.push_back("+ " + l);
    return out;
}

TEST(FormWriter, UntouchedSkinsComeBackByteForByte)
{
    int strictCount = 0;
    int lenientCount = 0;
    for (const fs::path& skin : testsupport::realSkins()) {
        const std::string bytes = testsupport::readFile(skin);
        if (const auto loaded = load(bytes, true); loaded->form) {
            ++lenientCount;
            EXPECT_EQ(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored), bytes)
                << skin.filename() << " with liberties";
        } else {
            ADD_FAILURE() << skin.filename() << " does not load with liberties";
        }
        const std::string withoutHandlers = formfile::ObjectTextToBinary(textWithoutHandlers(formfile::ObjectBinaryToText(bytes)));
        if (const auto loaded = load(withoutHandlers, false); loaded->form) {
            ++strictCount;
            EXPECT_EQ(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored), withoutHandlers)
                << skin.filename() << " strictly";
            // Compiled from text, the skin is in the writer's own form and order.
            EXPECT_EQ(formfile::ObjectBinaryToText(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Canonical)),
                      formfile::ObjectBinaryToText(withoutHandlers))
                << skin.filename() << " in the writer's form";
        }
    }
    EXPECT_EQ(lenientCount, static_cast<int>(testsupport::realSkins().size()));
    std::cout << strictCount << " real skins load strictly once their handlers are out\n";
}

/// An assignment on a real skin and the lines of the rendering it changes.
struct ChangeCase {
    const char* what;
    const char* skin;
    const char* target;
    const char* value;
    std::vector<std::string> changed;
};

class FormWriterChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FormWriterChange, TouchesOnlyItsOwnLines)
{
    const ChangeCase& c = GetParam();
    const std::string bytes = testsupport::readFile(testsupport::skinsDir() / c.skin);
    const auto loaded = load(bytes, true);
    ASSERT_TRUE(loaded->form);
    AssignProperty(*loaded->form, c.target, c.value, &loaded->stored);
    const std::string written = WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored);
    EXPECT_EQ(changedLines(formfile::ObjectBinaryToText(bytes), formfile::ObjectBinaryToText(written)), c.changed);
    // What was written loads again to the value assigned.
    const auto again = load(written, true);
    ASSERT_TRUE(again->form);
    EXPECT_EQ(WriteComponentTree(*again->form, &again->stored, WriteMode::Stored), written);
}

// A form with a label and a button in a font of their own, an edit, and a handler.
constexpr const char* Form7 = "50e2a90baac8.bin";

INSTANTIATE_TEST_SUITE_P(RealSkins, FormWriterChange, ::testing::ValuesIn(std::vector<ChangeCase>{
    {"caption", Form7, "Button1.Caption", "'OK'",
     {"-     Caption = #1043#1086#1090#1086#1074#1086", "+     Caption = 'OK'"}},
    {"font style", Form7, "Label1.Font.Style", "[fsBold, fsItalic]",
     {"-     Font.Style = []", "+     Font.Style = [fsBold, fsItalic]"}},
    {"bound", Form7, "Edit1.Left", "90", {"-     Left = 80", "+     Left = 90"}},
    {"reference", Form7, "Label1.FocusControl", "Edit1", {"+     FocusControl = Edit1"}},
    {"event", Form7, "Button1.OnClick", "Button1Done", {"-     OnClick = Button1Click", "+     OnClick = Button1Done"}},
    {"value back to its default", "0f17b993579f.bin", "Image1.Visible", "True", {"-     Visible = False"}},
    {"property the file did not hold", Form7, "Edit1.ReadOnly", "True", {"+     ReadOnly = True"}},
    {"own value of a memo", "e39c88d3f67a.bin", "Memo1.Lines.Strings", "('one' 'two')",
     {"-       '')", "+       'one'", "+       'two')"}},
    {"own value of a form", "e39c88d3f67a.bin", "ShowAllDlg.TextHeight", "16",
     {"-   TextHeight = 13", "+   TextHeight = 16"}},
}), [](const ::testing::TestParamInfo<ChangeCase>& param) {
    std::string name = param.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(FormReader, RememberingPathsReadsTheSameTreeAsLookingEachUp)
{
    for (const fs::path& skin : testsupport::realSkins()) {
        const std::string bytes = testsupport::readFile(skin);
        OmbrelU::RegisterComponentFromBin(fromUtf8(skin.string()));
        std::string written[2];
        for (const bool remember : {true, false}) {
            lenient::LenientPolicy liberties([](const std::string&) {});
            StoredForm stored;
            liberties.keepStoredIn(&stored);
            OwnedPtr<TForm> form(Application()->CreateForm<TForm>());
            TFormReader reader(bytes, liberties);
            reader.rememberPaths(remember);
            reader.ReadRootComponent(form.get());
            NoteLoadedValues(stored, *form);
            written[remember] = WriteComponentTree(*form, nullptr, WriteMode::Canonical)
                                + WriteComponentTree(*form, &stored, WriteMode::Stored);
        }
        EXPECT_EQ(written[0], written[1]) << skin.filename();
    }
}

TEST(FormWriter, ComponentMadeByCodeComesLastInItsParent)
{
    const std::string text = "object Form1: TForm1\r\n"
                             "  Caption = 'A'\r\n"
                             "  object Label1: TLabel\r\n"
                             "    Caption = 'x'\r\n"
                             "  end\r\n"
                             "  object Edit1: TEdit\r\n"
                             "  end\r\n"
                             "end\r\n";
    const auto loaded = load(testsupport::skinFromText(text), false);
    ASSERT_TRUE(loaded->form);
    auto* added = new TButton(loaded->form.get());
    added->SetName(u"Button9");
    added->SetParent(loaded->form.get());
    added->SetBounds(8, 16, 75, 25);
    added->setValue(props::Caption, u"Go");
    // Created after the others, and moved to the front of the owner's list: still last.
    added->SetComponentIndex(0);
    const std::string expected = text.substr(0, text.size() - 5) + "  object Button9: TButton\r\n"
                                                                   "    Left = 8\r\n"
                                                                   "    Top = 16\r\n"
                                                                   "    Width = 75\r\n"
                                                                   "    Height = 25\r\n"
                                                                   "    Caption = 'Go'\r\n"
                                                                   "  end\r\n"
                                                                   "end\r\n";
    EXPECT_EQ(formfile::ObjectBinaryToText(WriteComponentTree(*loaded->form, &loaded->stored, WriteMode::Stored)),
              expected);
}

TEST(FormWriter, ComponentMadeByCodeIsWrittenWithTheValuesOfItsOwnCode)
{
    const auto loaded = load(testsupport::skinFromText("object Form1: TForm1\r\n  TextHeight = 13\r\nend\r\n"), false);
    ASSERT_TRUE(loaded->form);
    auto* image = new TImage(loaded->form.get());
    image->SetName(u"Image1");
    image->SetParent(loaded->form.get());
    image->Picture()->setGraphic(u"TBitmap", "BM");
    auto* images = new TImageList(loaded->form.get());
    images->SetName(u"ImageList1");
    const auto paths = [&](const TComponent& component) {
        std::vector<std::string> out;
        for (const auto& [path, value] : WrittenRecords(component, *loaded->form, &loaded->stored, WriteMode::Stored))
            out.push_back(path + (path.ends_with("Data") ? " = " + value : ""));
        return out;
    };
    // A picture's data: its class name after a length byte, then the graphic's bytes.
    const std::string data = std::string("\x0A\x0A\0\0\0\x07TBitmapBM", 15);
    const std::vector<std::string> written = paths(*image);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), "Picture.Data = " + data);
    // Nothing to store while a list holds no images.
    EXPECT_EQ(paths(*images), std::vector<std::string>{});
    EXPECT_EQ(paths(*loaded->form), std::vector<std::string>{"TextHeight"});
}

} // namespace
