/*
 * Checks the conversions between UTF-8, UTF-16 and the ANSI code page on short literals with known
 * results. The strict decoder must accept exactly what the well-formedness check accepts, while
 * the lenient one replaces bad bytes with U+FFFD. Each test stands alone and shares no state.
 */
#include "formfile/textcodec.h"

#include <gtest/gtest.h>

using namespace formfile;

TEST(TextCodec, StrictUtf8RejectsIllFormedSequences)
{
    struct Case { const char* name; std::string bytes; bool wellFormed; };
    const Case cases[] = {
        {"ascii", "Button1", true},
        {"two-byte", "\xC3\xA9", true},
        {"four-byte", "\xF0\x9F\x98\x80", true},
        {"overlong", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"truncated", "\xE2\x82", false},
        {"lone continuation", "\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isWellFormedUtf8(c.bytes), c.wellFormed);
        EXPECT_EQ(decodeUtf8Strict(c.bytes).has_value(), c.wellFormed);
    }
    // Checked apart, since the table only asks for success: a character above U+FFFF must become a
    // surrogate pair, here D83D DE00.
    EXPECT_EQ(*decodeUtf8Strict("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
}

TEST(TextCodec, LenientUtf8ReplacesEachMaximalSubpart)
{
    // E2 82 is one truncated sequence; C0 and AF are two ill-formed bytes.
    EXPECT_EQ(decodeUtf8Lenient("a\xE2\x82" "b\xC0\xAF"), std::u16string(u"a\uFFFDb\uFFFD\uFFFD"));
    EXPECT_EQ(repairUtf8("a\xE2\x82" "b"), "a\xEF\xBF\xBD" "b");
}

TEST(TextCodec, AnsiRoundTripsEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::u16string text = decodeAnsi(all);
    EXPECT_EQ(text[0x80], u'\u20AC');
    // 81 has no character in Windows-1252. Giving it the control code of the same number lets all
    // 256 bytes come back.
    EXPECT_EQ(text[0x81], u'\u0081');
    EXPECT_EQ(text[0xE9], u'\u00E9');
    bool lossy = false;
    EXPECT_EQ(encodeAnsi(text, &lossy), all);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(encodeAnsi(u"\u0416", &lossy), "?");
    EXPECT_TRUE(lossy);
    EXPECT_EQ(ansiToUtf8("caf\xE9"), "caf\xC3\xA9");
}

TEST(TextCodec, Utf16ToUtf8ReplacesLoneSurrogates)
{
    EXPECT_EQ(encodeUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // A string literal cannot name a surrogate, so the units are listed by hand; the closing 0
    // ends the text.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(encodeUtf8(lone), "a\xEF\xBF\xBD" "b");
}

TEST(TextCodec, AsciiMeansNoByteAbove127AtAnyPlaceOrLength)
{
    // The test takes several bytes at once: a high byte must show at every place of
    // texts short and long, and in the last, overlapping word.
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string ascii(length, 'a');
        EXPECT_TRUE(isAscii(ascii)) << length;
        EXPECT_TRUE(isWellFormedUtf8(ascii)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string text = ascii;
            // 80 is the lowest byte with the top bit set and FF the highest, so both ends are
            // tried.
            text[at] = '\x80';
            EXPECT_FALSE(isAscii(text)) << length << " " << at;
            text[at] = '\xFF';
            EXPECT_FALSE(isAscii(text)) << length << " " << at;
        }
    }
}
