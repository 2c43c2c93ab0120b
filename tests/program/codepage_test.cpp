// The code page of strings that skins store in 8 bits: the tables of the code pages,
// the setting, and what the reader makes of real Cyrillic and Chinese skins in a fixed
// code page and with "auto", which takes each component's font charset.

#include "program/ombrelu.h"

#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/menus/menus.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/text/codepage.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

namespace fs = std::filesystem;

/// Restores the code page of 8-bit strings after a test that sets it.
class CodePageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        setAnsiCodePage(DefaultCodePage);
        m_form.reset();
        if (!m_path.empty()) fs::remove(m_path);
    }

    /// Loads a skin (with the liberties of a preview, for real skins whose classes this
    /// build does not carry) in the code page given.
    TForm* load(const std::string& file, int codePage)
    {
        setAnsiCodePage(codePage);
        m_form.reset(Application()->CreateForm<TForm>());
        const lenient::LenientPolicy policy([](const std::string&) {});
        OmbrelU::LoadComponentFromBinFile(m_form.get(), fromUtf8(file), policy);
        return m_form.get();
    }
    /// Loads a skin written as text, each "QQQQQQ" of its 8-bit strings replaced by the
    /// bytes of "Привет" in Windows-1251.
    TForm* loadText(std::string_view text, int codePage)
    {
        m_path = fs::temp_directory_path() / ("tarnwick-codepage-" + std::to_string(::getpid()) + ".bin");
        std::string skin = testsupport::skinFromText(text);
        for (std::size_t at = skin.find("QQQQQQ"); at != std::string::npos; at = skin.find("QQQQQQ", at))
            skin.replace(at, 6, "\xCF\xF0\xE8\xE2\xE5\xF2");
        std::ofstream(m_path, std::ios::binary) << skin;
        return load(m_path.string(), codePage);
    }
    String caption(const char16_t* name) const
    {
        const TComponent* c = name ? m_form->FindComponent(name) : m_form.get();
        if (const auto* control = dynamicAs<TControl>(c)) return control->Caption();
        if (const auto* item = dynamicAs<TMenuItem>(c)) return item->value(props::menu::Caption);
        ADD_FAILURE() << "no component " << toUtf8(name);
        return {};
    }

    OwnedPtr<TForm> m_form;
    fs::path m_path;
};

TEST(CodePages, BytesDecodeInEachCodePageAndTheSettingIsParsed)
{
    struct Case {
        std::string_view bytes;
        int codePage;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"\xCF\xF0\xE8\xE2\xE5\xF2", 1251, u"Привет"},
        {"\xCF\xF0\xE8\xE2\xE5\xF2", 1252, u"Ïðèâåò"},
        {"\xBD\xDA\xC8\xD5\xBF\xEC\xC0\xD6", 936, u"节日快乐"},
        {"\xA4\xA4\xA4\xE5", 950, u"中文"},
        {"\x8A\xBF\x8E\x9A", 932, u"漢字"},
        {"\xB9\xE6\x9D", 1250, u"ąćť"},
        {"\xE1\xE2\xE3", 1253, u"αβγ"},
        {"\xD0\xFE", 1254, u"Ğş"},
        {"\xE0\xE1", 1255, u"אב"},
        {"\xC7\xE1", 1256, u"ال"},
        {"\xE0\xE8", 1257, u"ąč"},
        {"\xC3\xE3", 1258, u"Ăă"},
        {"\xA1\xA2", 874, u"กข"},
        {"\xB0\xA1", 949, u"가"},
        {"\xD0\x9F\xD1\x80", 65001, u"Пр"},
        // The bytes that Windows-1252 leaves undefined stay as themselves.
        {"\x81\x8D\x8F\x90\x9D", 1252, u"\u0081\u008D\u008F\u0090\u009D"},
        // A lead byte without its trail byte, at the end, is no character.
        {"A\xC4", 936, u"A\uFFFD"},
        {"plain", 936, u"plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeCodePage(c.bytes, c.codePage), c.text) << c.codePage << " " << c.bytes;

    EXPECT_EQ(parseCodePage("auto"), AutoCodePage);
    EXPECT_EQ(parseCodePage("AUTO"), AutoCodePage);
    EXPECT_EQ(parseCodePage("1251"), 1251);
    EXPECT_EQ(parseCodePage("936"), 936);
    EXPECT_EQ(parseCodePage("65001"), 65001);
    for (const char* wrong : {"", "0", "-1251", "1251x", "cp1251", "99999", "123456", "1361", "automatic"})
        EXPECT_EQ(parseCodePage(wrong), std::nullopt) << wrong;

    EXPECT_EQ(codePageOfCharset(204), 1251); // RUSSIAN_CHARSET
    EXPECT_EQ(codePageOfCharset(134), 936);  // GB2312_CHARSET
    EXPECT_EQ(codePageOfCharset(238), 1250); // EASTEUROPE_CHARSET
    EXPECT_EQ(codePageOfCharset(1), 1252);   // DEFAULT_CHARSET
    EXPECT_EQ(codePageOfCharset(2), 1252);   // SYMBOL_CHARSET
}

TEST(CodePages, TheEnvironmentVariableSetsTheCodePageAndAWrongOneIsSaidWhy)
{
    const char* before = std::getenv("TARNWICK_CODEPAGE");
    const std::string saved = before ? before : "";
    std::string error;
    ::setenv("TARNWICK_CODEPAGE", "1251", 1);
    EXPECT_EQ(codePageFromEnvironment(&error), 1251);
    EXPECT_EQ(error, "");
    ::setenv("TARNWICK_CODEPAGE", "auto", 1);
    EXPECT_EQ(codePageFromEnvironment(&error), AutoCodePage);
    ::setenv("TARNWICK_CODEPAGE", "cyrillic", 1);
    EXPECT_EQ(codePageFromEnvironment(&error), std::nullopt);
    EXPECT_EQ(error, "TARNWICK_CODEPAGE=cyrillic names no code page (a number such as 1251, or auto)");
    ::unsetenv("TARNWICK_CODEPAGE");
    error.clear();
    EXPECT_EQ(codePageFromEnvironment(&error), std::nullopt);
    EXPECT_EQ(error, "");
    if (before) ::setenv("TARNWICK_CODEPAGE", saved.c_str(), 1);
}

TEST_F(CodePageTest, ACyrillicRealSkinReadsInItsCodePageOrByCharset)
{
    // The form's own font is of the default charset, the label's Russian.
    const std::string skin = std::string(TARNWICK_SKINS_DIR) + "/ea3153c5c624.bin";
    const String label = u"                    ПМП                               \"Комп`ютер"
                         u" - Сервіс\"                http://nyuk.narod.ru        Email: nyuk@narod.ru";
    load(skin, 1252);
    EXPECT_EQ(caption(nullptr), u"Òåë. (8-0432) 43-66-45");
    EXPECT_NE(caption(u"Label7"), label);
    load(skin, 1251);
    EXPECT_EQ(caption(nullptr), u"Тел. (8-0432) 43-66-45");
    EXPECT_EQ(caption(u"Label7"), label);
    EXPECT_EQ(dynamicAs<TControl>(m_form->FindComponent(u"Label7"))->Hint(), u"Надіслати листа");
    // With "auto" the form's text, of the default charset, reads in the code page that
    // the skin's text as a whole is in.
    load(skin, AutoCodePage);
    EXPECT_EQ(caption(nullptr), u"Тел. (8-0432) 43-66-45");
    EXPECT_EQ(caption(u"Label7"), label);
    EXPECT_EQ(caption(u"Label2"), u"Version 1.01");
}

TEST_F(CodePageTest, AutoFindsTheCodePageOfTheDefaultCharsetInTheTextOfTheWholeSkin)
{
    // Skins whose every font is of the default charset: Russian text, and German.
    const std::string russian = std::string(TARNWICK_SKINS_DIR) + "/b947c753d383.bin";
    load(russian, AutoCodePage);
    EXPECT_EQ(caption(nullptr), u"УЗ-кадр захват");
    const std::string german = std::string(TARNWICK_SKINS_DIR) + "/ecc14a745ea9.bin";
    for (int codePage : {1252, AutoCodePage}) {
        load(german, codePage);
        EXPECT_EQ(caption(u"Button6"), u"Übertragen") << codePage;
    }
}

TEST_F(CodePageTest, AChineseRealSkinReadsInItsCodePageOrByCharset)
{
    const std::string skin = std::string(TARNWICK_SKINS_DIR) + "/1a95200ed4fb.bin";
    load(skin, 1252);
    EXPECT_EQ(caption(nullptr), u"½ÚÈÕ¿ìÀÖ");
    for (int codePage : {936, AutoCodePage}) {
        load(skin, codePage);
        EXPECT_EQ(caption(nullptr), u"节日快乐") << codePage;
        EXPECT_EQ(caption(u"lblFestTitle"), u"今天是：") << codePage;
        // The font's name is 8-bit text too.
        EXPECT_EQ(m_form->Font()->Name(), u"宋体") << codePage;
    }
}

TEST_F(CodePageTest, AutoTakesTheFontOfTheComponentItsParentOrItsFormAndLeavesWideStrings)
{
    // The writer of these days stores such text in 16 bits: the 8-bit strings are made
    // by putting "Привет" in Windows-1251 (in 1252 "Ïðèâåò") in the place of "QQQQQQ".
    constexpr std::string_view Skin = R"(object Form1: TForm1
  Caption = 'QQQQQQ'
  Font.Charset = RUSSIAN_CHARSET
  object Label1: TLabel
    Caption = 'QQQQQQ'
  end
  object Label2: TLabel
    Caption = 'QQQQQQ'
    Font.Charset = DEFAULT_CHARSET
    ParentFont = False
  end
  object Label3: TLabel
    Caption = #1055#1088#1080'v'
    Font.Charset = GB2312_CHARSET
    ParentFont = False
  end
  object MainMenu1: TMainMenu
    object Item1: TMenuItem
      Caption = 'QQQQQQ'
    end
  end
end
)";
    loadText(Skin, AutoCodePage);
    EXPECT_EQ(caption(nullptr), u"Привет");
    EXPECT_EQ(caption(u"Label1"), u"Привет"); // the parent's font
    EXPECT_EQ(caption(u"Label2"), u"Привет"); // its own, of the default charset: the skin's text is Russian
    EXPECT_EQ(caption(u"Label3"), u"Приv");   // stored in 16 bits: no code page
    EXPECT_EQ(caption(u"Item1"), u"Привет");  // no font: the form's
    loadText(Skin, 1250);
    EXPECT_EQ(caption(u"Label1"), u"Ďđčâĺň");
}

} // namespace
