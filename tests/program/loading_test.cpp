// Loading a skin into a component: the loader's silent returns, the removal, the form
// reader's naming, parents, properties and errors, and the re-filing under the
// application object.

#include "program/ombrelu.h"

#include "platform/controls/controls.h"
#include "platform/core/exceptions.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/stdctrls/stdctrls.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace platform;
using OmbrelU::LoadComponentFromBinFile;

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary directory and an unnamed form. A test writes its skin as text,
// skin() stores the binary form of it, and the load runs on m_form, so what a load leaves behind,
// failed or not, can be looked at afterwards.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        m_dir = fs::temp_directory_path() / ("tarnwick-loading-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_form.reset(Application()->CreateForm<TForm>());
    }
    void TearDown() override
    {
        m_form.reset();
        fs::remove_all(m_dir);
    }

    // Binary mode keeps the bytes as they are. The stream is a temporary, closed at the end of its
    // statement, so the file is complete before its path goes to a load.
    String write(const std::string& name, std::string_view bytes)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.u16string();
    }
    // Each call writes the same skin.bin, so a path from an earlier call then leads to the newer
    // text.
    String skin(std::string_view text) { return write("skin.bin", testsupport::skinFromText(text)); }

    /// The message of what loading the text raises, prefixed by the class name.
    std::string failure(std::string_view text)
    {
        // Exceptions outside the formfile family are not caught here and fail the test. With the
        // class name in front, one comparison checks both the type and the message.
        try {
            LoadComponentFromBinFile(m_form.get(), skin(text));
        } catch (const formfile::Exception& e) {
            return std::string(e.className()) + ": " + e.message();
        }
        return "no error";
    }

    // The form owns nested components as well as its direct children, so a label inside a button
    // is listed too. After a load the order is that of the records.
    std::vector<std::string> owned() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_form->ComponentCount(); ++i) names.push_back(toUtf8(m_form->Components(i)->Name()));
        return names;
    }

    fs::path m_dir;
    OwnedPtr<TForm> m_form;
};

constexpr std::string_view TwoButtons = R"(object Form1: TForm1
  Caption = 'Skin'
  object Button1: TButton
    Left = 8
    Top = 16
    Caption = 'One'
  end
  object Button2: TButton
    Caption = 'Two'
  end
end
)";

TEST_F(LoadingTest, BuildsNamesOwnersParentsAndPropertiesAndFilesTheFormLast)
{
    // Created after m_form, so that m_form is not the application's last component before the
    // load. Without it the check of the last place would hold even if the load moved nothing.
    auto* other = Application()->CreateForm<TForm>();
    LoadComponentFromBinFile(m_form.get(), skin(TwoButtons));
    EXPECT_EQ(m_form->Name(), u"Form1");
    // The root record names TForm1, but that does not change the class of the form loaded into.
    EXPECT_EQ(m_form->ClassName(), u"TForm");
    EXPECT_EQ(m_form->Caption(), u"Skin");
    EXPECT_EQ(owned(), (std::vector<std::string>{"Button1", "Button2"}));
    auto* button = dynamicAs<TButton>(m_form->FindComponent(u"bUTTON1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent(), m_form.get());
    EXPECT_EQ(button->Left(), 8);
    EXPECT_EQ(button->Top(), 16);
    EXPECT_EQ(button->Caption(), u"One");
    EXPECT_FALSE(button->isLoading());
    EXPECT_FALSE(m_form->isLoading());
    EXPECT_EQ(Application()->Components(Application()->ComponentCount() - 1), m_form.get());
    TComponent::Free(other);
}

TEST_F(LoadingTest, SilentWithoutAComponentOrAFile)
{
    // This content would raise an error if it were read as a skin, so silence means that the null
    // component is noticed first.
    LoadComponentFromBinFile(nullptr, write("garbage.bin", "garbage"));
    const String missing = (m_dir / "missing.bin").u16string();
    LoadComponentFromBinFile(m_form.get(), missing);
    // A directory and a link to nothing both exist as entries but hold no skin; they are treated
    // like the missing file.
    LoadComponentFromBinFile(m_form.get(), m_dir.u16string());
    fs::create_symlink(m_dir / "nowhere.bin", m_dir / "dangling.bin");
    LoadComponentFromBinFile(m_form.get(), (m_dir / "dangling.bin").u16string());
    EXPECT_TRUE(m_form->Name().empty());
    EXPECT_EQ(m_form->ComponentCount(), 0);
}

TEST_F(LoadingTest, AWrongSignatureFailsBeforeTheFormIsTouched)
{
    // This button would be gone if the old components were removed before the signature is
    // checked. The form owns it, so the bare new needs no delete.
    new TButton(m_form.get());
    try {
        LoadComponentFromBinFile(m_form.get(), write("bad.bin", "TPF1\0\0\0"));
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.message(), "Invalid stream format");
    }
    EXPECT_EQ(m_form->ComponentCount(), 1);
}

TEST_F(LoadingTest, RootNamesAreMadeUniqueAmongForms)
{
    LoadComponentFromBinFile(m_form.get(), skin("object TForm1\nend\n"));
    EXPECT_EQ(m_form->Name(), u"_1");
    LoadComponentFromBinFile(m_form.get(), skin(TwoButtons));
    EXPECT_EQ(m_form->Name(), u"Form1");
    // Loading again: the old components go first, and the form already bears Form1.
    m_form->Components(0)->setValue(props::Tag, 99);
    // The form's own present name counts as taken, hence Form1_1. The skin stores no Tag, so the 0
    // below shows that the button was built anew instead of being reused with its 99.
    LoadComponentFromBinFile(m_form.get(), skin(TwoButtons));
    EXPECT_EQ(m_form->Name(), u"Form1_1");
    EXPECT_EQ(owned(), (std::vector<std::string>{"Button1", "Button2"}));
    EXPECT_EQ(m_form->Components(0)->value(props::Tag), 0);
}

TEST_F(LoadingTest, ErrorsCarryTheirExactMessages)
{
    struct Case {
        const char* what;
        std::string_view text;
        const char* message;
    };
    // The cases run on one form, so each load after the first begins by removing what the failed
    // one left. When the first part of a path is unknown, the message gives the whole path
    // (Foo.Bar); when it is known but holds no object, the path itself is invalid (Caption.Bar).
    const Case cases[] = {
        {"class not carried", "object Form1: TForm1\n  object Panel1: TPanel\n  end\nend\n",
         "EClassNotFound: Class TPanel not found"},
        {"event naming a handler", "object Form1: TForm1\n  object Button1: TButton\n    OnClick = Button1Click\n  end\nend\n",
         "EReadError: Error reading Button1.OnClick: Invalid property value"},
        {"unknown property", "object Form1: TForm1\n  object Button1: TButton\n    Foo = 1\n  end\nend\n",
         "EReadError: Error reading Button1.Foo: Property Foo does not exist"},
        {"unknown inner part", "object Form1: TForm1\n  object Button1: TButton\n    Foo.Bar = 1\n  end\nend\n",
         "EReadError: Error reading Button1.Foo.Bar: Property Foo.Bar does not exist"},
        {"inner part holds no object", "object Form1: TForm1\n  object Button1: TButton\n    Caption.Bar = 1\n  end\nend\n",
         "EReadError: Error reading Button1.Caption.Bar: Invalid property path"},
        {"names differing in case", "object Form1: TForm1\n  object Button1: TButton\n  end\n  object BUTTON1: TButton\n  end\nend\n",
         "EComponentError: A component named BUTTON1 already exists"},
        {"inherited record", "object Form1: TForm1\n  inherited Button1: TButton\n  end\nend\n",
         "EReadError: Ancestor for 'Button1' not found"},
        {"read-only property", "object Form1: TForm1\n  object MainMenu1: TMainMenu\n    Items = nil\n  end\nend\n",
         "EReadError: Error reading MainMenu1.Items: Property is read-only"},
        {"sub-object given nil", "object Form1: TForm1\n  Font = nil\nend\n",
         "EReadError: Error reading Form1.Font: Cannot assign a nil to a TFont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failure(c.text), c.message);
    }
}

TEST_F(LoadingTest, AFailedRecordTakesItsEnclosingRecordsButNotTheRest)
{
    // The error arises in Edit1, two records deep. Edit1 and Button2 are both still being read and
    // are both released; Label1 was complete, but sits in Button2. The form was handed in by the
    // caller and is kept.
    const std::string_view text = R"(object Form1: TForm1
  object Button1: TButton
  end
  object Button2: TButton
    object Label1: TLabel
    end
    object Edit1: TEdit
      Foo = 1
    end
  end
end
)";
    EXPECT_EQ(failure(text), "EReadError: Error reading Edit1.Foo: Property Foo does not exist");
    // Button2 went with Label1 inside it; Button1 stays, still marked as being loaded.
    EXPECT_EQ(owned(), (std::vector<std::string>{"Button1"}));
    // The loading mark goes when the whole read ends, and the error cut that short, so even a
    // completely read component still bears it.
    EXPECT_TRUE(m_form->Components(0)->isLoading());
    EXPECT_EQ(m_form->Name(), u"Form1");
}

TEST_F(LoadingTest, ReferencesAreSetAfterTheReadAndAbsentOnesStayNil)
{
    // Label1 comes before the Edit1 that it names, so the reference can't be set while the
    // property is read; it has to wait for the later record. PopupMenu9 belongs to no record,
    // which is not an error.
    const std::string_view text = R"(object Form1: TForm1
  object Label1: TLabel
    FocusControl = Edit1
    PopupMenu = PopupMenu9
  end
  object Edit1: TEdit
  end
end
)";
    LoadComponentFromBinFile(m_form.get(), skin(text));
    const auto* label = dynamicAs<TLabel>(m_form->FindComponent(u"Label1"));
    EXPECT_EQ(label->value(props::FocusControl), m_form->FindComponent(u"Edit1"));
    EXPECT_EQ(label->value(props::PopupMenu), nullptr);
    // A referenced component that goes away leaves nil behind.
    TComponent::Free(m_form->FindComponent(u"Edit1"));
    EXPECT_EQ(label->value(props::FocusControl), nullptr);
}

TEST_F(LoadingTest, AReferenceToAFormNotThereYetWaitsForTheReadThatMakesIt)
{
    // The part before the dot names another root, the part after it a component there. No form
    // called Other is loaded yet, so the references wait in the screen's list. With two labels,
    // one holder can go away while the other is still served.
    const std::string_view first = R"(object Form1: TForm1
  object Label1: TLabel
    FocusControl = Other.Edit1
  end
  object Label2: TLabel
    FocusControl = Other.Edit1
  end
end
)";
    const std::string_view other = "object Other: TForm\n  object Edit1: TEdit\n  end\nend\n";
    LoadComponentFromBinFile(m_form.get(), skin(first));
    const auto* label1 = dynamicAs<TLabel>(m_form->FindComponent(u"Label1"));
    EXPECT_EQ(label1->value(props::FocusControl), nullptr);
    EXPECT_FALSE(Screen()->PendingReferences().empty());
    // A holder that goes away takes its reference along: the later read sets only the
    // one of the holder that is left.
    TComponent::Free(m_form->FindComponent(u"Label2"));
    OwnedPtr<TForm> second(Application()->CreateForm<TForm>());
    LoadComponentFromBinFile(second.get(), write("other.bin", testsupport::skinFromText(other)));
    EXPECT_EQ(label1->value(props::FocusControl), second->FindComponent(u"Edit1"));
    EXPECT_TRUE(Screen()->PendingReferences().empty());

    // A root that goes away takes its references along too.
    LoadComponentFromBinFile(m_form.get(), skin("object Form1: TForm1\n  object Label1: TLabel\n    FocusControl = Third.Edit1\n  end\nend\n"));
    // The load above removed the old labels along with the other components, so label1 must not be
    // used from here on.
    EXPECT_FALSE(Screen()->PendingReferences().empty());
    m_form.reset();
    EXPECT_TRUE(Screen()->PendingReferences().empty());
}

TEST_F(LoadingTest, TheRemovalStopsWhenAReleaseTakesMoreThanOneComponent)
{
    // The removal goes by index from the last component to the first. Here the label is at 0 and
    // the button at 1: releasing the button also releases the label inside it, and the next step,
    // index 0, meets an empty list. Creating the button first would hide this.
    auto* label = new TLabel(m_form.get());
    auto* button = new TButton(m_form.get());
    label->SetParent(button);
    EXPECT_EQ(failure(TwoButtons), "EListError: List index out of bounds (0)");
    EXPECT_EQ(m_form->ComponentCount(), 0);
    // The same shape built by a load (container first) is emptied without error.
    const std::string_view nested = "object Form1: TForm1\n  object Button1: TButton\n    object Label1: TLabel\n    end\n  end\nend\n";
    // This load builds Button1 at 0 and Label1 at 1, and the next one removes them: first the
    // label, then its container, one component at each step.
    LoadComponentFromBinFile(m_form.get(), skin(nested));
    LoadComponentFromBinFile(m_form.get(), skin(nested));
    EXPECT_EQ(owned(), (std::vector<std::string>{"Button1", "Label1"}));
}

TEST_F(LoadingTest, PropertyKindsTakeTheirValuesAndRefuseOthers)
{
    struct Case {
        const char* property;
        const char* accepted;
        const char* refused;
    };
    // Many refused values are near misses: a number for a Boolean, a bare name where a set needs
    // brackets, a quoted text where a reference needs an identifier. PopupMenu1 is accepted though
    // no such component exists, since an absent reference stays nil. An event takes nil but no
    // handler name.
    const Case cases[] = {
        {"Tag", "-5", "'x'"},
        {"Color", "clRed", "5.5"},
        {"Cursor", "crHandPoint", "crNothing"},
        {"Align", "alTop", "alMiddle"},
        {"Anchors", "[akLeft, akBottom]", "[akLeft, akNowhere]"},
        {"Text", "'Words'", "True"},
        {"PasswordChar", "'*'", "'**'"},
        {"Enabled", "False", "1"},
        {"Font.Style", "[fsBold]", "fsBold"},
        {"Font.Charset", "RUSSIAN_CHARSET", "clRed"},
        {"Constraints.MinWidth", "10", "'10'"},
        {"PopupMenu", "PopupMenu1", "'PopupMenu1'"},
        {"OnChange", "nil", "Edit1Change"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // The edit is the sole component and stores just this one property, so an error can be
        // laid to the value under test.
        const auto text = [&](const char* value) {
            return std::string("object Form1: TForm1\n  object Edit1: TEdit\n    ") + c.property + " = " + value + "\n  end\nend\n";
        };
        EXPECT_EQ(failure(text(c.accepted)), "no error");
        EXPECT_EQ(failure(text(c.refused)),
                  std::string("EReadError: Error reading Edit1.") + c.property + ": Invalid property value");
    }
}

TEST_F(LoadingTest, IdentifiersAndSetsMetAgainReadAsWrittenAndOnlyForTheirOwnType)
{
    // L1 and L3 hold equal values with different ones between them, so a result carried over from
    // an earlier record would show in L2 or L3. L4 checks that an empty set clears the style.
    LoadComponentFromBinFile(m_form.get(), skin("object Form1: TForm1\n"
                                                "  object L1: TLabel\n    Color = clWhite\n    Font.Style = [fsBold]\n  end\n"
                                                "  object L2: TLabel\n    Color = clBlack\n    Font.Style = [fsBold, fsItalic]\n  end\n"
                                                "  object L3: TLabel\n    Color = clWhite\n    Font.Style = [fsBold]\n  end\n"
                                                "  object L4: TLabel\n    Color = clWhite\n    Font.Style = []\n  end\n"
                                                "end\n"));
    // The style is a bit mask with one bit for each member, at the position of its enumerator:
    // [fsBold, fsItalic] sets two bits and [] gives 0.
    struct Expected { const char16_t* name; std::int32_t color; std::uint32_t style; };
    const Expected expected[] = {
        {u"L1", clWhite, 1u << fsBold},
        {u"L2", clBlack, (1u << fsBold) | (1u << fsItalic)},
        {u"L3", clWhite, 1u << fsBold},
        {u"L4", clWhite, 0},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(toUtf8(e.name));
        const auto* label = dynamicAs<TLabel>(m_form->FindComponent(e.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Color(), e.color);
        EXPECT_EQ(label->Font()->Style(), e.style);
    }
    // The same bytes for a type that has no such name are refused.
    EXPECT_EQ(failure("object Form1: TForm1\n  object E: TEdit\n    Color = clRed\n    Cursor = clRed\n  end\nend\n"),
              "EReadError: Error reading E.Cursor: Invalid property value");
    // The same set is first accepted for Font.Style and then refused for Anchors in one record, so
    // having been read once does not make a name valid for another type.
    EXPECT_EQ(failure("object Form1: TForm1\n  object E: TEdit\n    Font.Style = [fsBold]\n    Anchors = [fsBold]\n  end\nend\n"),
              "EReadError: Error reading E.Anchors: Invalid property value");
}

TEST_F(LoadingTest, PathsMetAgainInTheSamePlaceNameTheirOwnRows)
{
    // Each label's second record: the same path as before, another inner part, another
    // sub-object, and a part that no row has.
    LoadComponentFromBinFile(m_form.get(), skin("object Form1: TForm1\n"
                                                "  object L1: TLabel\n    Left = 1\n    Font.Height = -20\n  end\n"
                                                "  object L2: TLabel\n    Left = 2\n    Font.Height = -30\n  end\n"
                                                "  object L3: TLabel\n    Left = 3\n    Font.Charset = 204\n  end\n"
                                                "  object L4: TLabel\n    Left = 4\n    Constraints.MaxWidth = 50\n  end\n"
                                                "end\n"));
    const auto label = [&](const char16_t* name) { return dynamicAs<TLabel>(m_form->FindComponent(name)); };
    ASSERT_TRUE(label(u"L1") && label(u"L2") && label(u"L3") && label(u"L4"));
    EXPECT_EQ(label(u"L1")->Font()->Height(), -20);
    EXPECT_EQ(label(u"L2")->Font()->Height(), -30);
    EXPECT_EQ(label(u"L3")->Font()->Charset(), 204);
    // L3 stores no height, so it must have that of a fresh TFont; a -20 or -30 left from the
    // labels before it would fail here.
    EXPECT_EQ(label(u"L3")->Font()->Height(), TFont().Height());
    EXPECT_EQ(label(u"L4")->Left(), 4);
    EXPECT_EQ(label(u"L4")->Constraints()->MaxWidth(), 50);
    // The misspelling is meant: Font.Height was read at the same place in L1, and Font.Heigth must
    // still be looked up by itself. As Font is found, the message names just the inner part,
    // unlike that for Foo.Bar.
    EXPECT_EQ(failure("object Form1: TForm1\n  object L1: TLabel\n    Font.Height = -20\n  end\n"
                      "  object L2: TLabel\n    Font.Heigth = -20\n  end\nend\n"),
              "EReadError: Error reading L2.Font.Heigth: Property Heigth does not exist");
}

} // namespace
