/*
 * Pins down the string helpers that the rest of the program relies on, by giving each a short
 * input and an exact result. Positions count from one, and zero means not found, so a result of
 * Pos can serve as an index for Delete. The plain helpers work by character code, whereas the Ansi
 * comparisons follow the locale and are therefore checked by sign, not by value. One test changes
 * the process environment and has to put it back for those that follow.
 */
#include "platform/text/strutils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

using namespace platform;

TEST(StrUtils, UpperCaseChangesOnlyAsciiLetters)
{
    EXPECT_EQ(UpperCase(u"tButton_1 \u00e4\u00df\u0131"), u"TBUTTON_1 \u00e4\u00df\u0131");
}

TEST(StrUtils, PosCountsFromOneAndGivesZeroWhenAbsent)
{
    // "object A" fills positions 1 to 8, so the first colon is at 9; the second is never reported.
    EXPECT_EQ(Pos(u":", u"object A: B: C"), 9u);
    EXPECT_EQ(Pos(u"OBJECT", u"  OBJECT"), 3u);
    EXPECT_EQ(Pos(u"x", u"abc"), 0u);
    EXPECT_EQ(Pos(u"", u"abc"), 0u);
}

TEST(StrUtils, DeleteRemovesFromAOneBasedIndex)
{
    String s = u"object A: TB";
    Delete(s, 1, 9);
    EXPECT_EQ(s, u" TB");
    // Only one character is left from position 3 of " TB", so the count of 100 is cut to what
    // exists.
    Delete(s, 3, 100);
    EXPECT_EQ(s, u" T");
    Delete(s, 0, 1); // outside: nothing
    // The string now has two characters, so index 3 is just past its end.
    Delete(s, 3, 1);
    EXPECT_EQ(s, u" T");
}

TEST(StrUtils, TrimDropsEveryCharacterOfCode32OrLess)
{
    EXPECT_EQ(Trim(u"\t\x01 TButton [2] \r\n\x1F"), u"TButton [2]");
    EXPECT_EQ(Trim(u"\u00a0x\u00a0"), u"\u00a0x\u00a0"); // a no-break space is above 32
    EXPECT_EQ(Trim(u" \t "), u"");
    EXPECT_EQ(Trim(u"!x!"), u"!x!");
}

TEST(StrUtils, IdentifiersAreLettersDigitsAndUnderscoresInTheUnicodeSense)
{
    struct Case { const char* name; String text; bool valid; };
    const Case cases[] = {
        {"ascii", u"Button1", true},
        {"leading underscore", u"_1", true},
        {"cyrillic", u"\u041a\u043d\u043e\u043f\u043a\u04301", true},
        {"letter outside the BMP", u"\U0001D49C", true},
        {"arabic-indic digit after a letter", u"a\u0661", true},
        {"leading digit", u"1abc", false},
        {"leading arabic-indic digit", u"\u0661a", false},
        {"space", u"a b", false},
        {"dot", u"Form1.Button1", false},
        {"hyphen", u"a-b", false},
        {"empty", u"", false},
        {"lone surrogate", u"a\xD800", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidIdent(c.text), c.valid);
    }
}

TEST(AnsiCompareText, IgnoresCaseAndOrdersByTheLocaleNotByCodeUnits)
{
    EXPECT_EQ(AnsiCompareText(u"TButton", u"TBUTTON"), 0);
    EXPECT_EQ(AnsiCompareText(u"\u00c4rger", u"\u00e4RGER"), 0);
    EXPECT_LT(AnsiCompareText(u"a", u"B"), 0); // by code units B would come first
    EXPECT_GT(AnsiCompareText(u"b", u"A"), 0);
    EXPECT_NE(AnsiCompareText(u"e", u"\u00e9"), 0); // accents count
    EXPECT_LT(AnsiCompareText(u"", u"TButton"), 0);
    EXPECT_LT(AnsiCompareText(u"TButton", u"TButton [2]"), 0);
}

TEST(AnsiCompareText, CaseSensitiveComparisonTellsCaseApart)
{
    EXPECT_NE(AnsiCompareStr(u"TButton", u"TBUTTON"), 0);
    EXPECT_EQ(AnsiCompareStr(u"TButton", u"TButton"), 0);
    EXPECT_LT(AnsiCompareStr(u"a", u"B"), 0);
}

TEST(AnsiCompareText, AsciiLettersCompareEqualAcrossCaseInATurkishLocale)
{
    // Each thread opens its own collator from the environment at its first comparison.
    const char* saved = std::getenv("LC_ALL");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    // Both start at the value that fails, so the checks notice if the thread never assigns them.
    int asciiI = 1;
    int dotless = 0;
    // A new thread is needed: this one may already hold a collator opened under the old locale.
    // The join comes before the environment is restored, so the comparisons run under tr_TR.
    std::thread([&] {
        asciiI = AnsiCompareText(u"TIMER", u"timer");
        dotless = AnsiCompareText(u"\u0131", u"i"); // dotless and dotted i stay apart
    }).join();
    if (saved) setenv("LC_ALL", previous.c_str(), 1);
    else unsetenv("LC_ALL");
    EXPECT_EQ(asciiI, 0);
    EXPECT_NE(dotless, 0);
}

TEST(AnsiEndsText, MatchesANonEmptyTailIgnoringCase)
{
    struct Case { const char* name; String sub; String text; bool ends; };
    // The last case matches by code unit, since U+1F600 is stored as D83D DE00, but accepting it
    // would split a surrogate pair.
    const Case cases[] = {
        {"tail", u"Button", u"TCustomButton", true},
        {"whole name", u"tbutton", u"TButton", true},
        {"nested name", u"TScrollWindow", u"TScrollBarStyleHook.TScrollWindow", true},
        {"empty", u"", u"TButton", false},
        {"longer than the name", u"XTButton", u"TButton", false},
        {"not at the end", u"TButton", u"TButtonControl", false},
        {"position suffix", u"TButton [2]", u"TButton", false},
        {"tail starting on a low surrogate", u"\xDE00", u"a\U0001F600", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnsiEndsText(c.sub, c.text), c.ends);
    }
}
