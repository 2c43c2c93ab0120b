// The text rendering: the worked rendering, the notations' edge cases, failures, and
// real skins against renderings checked by hand.

#include "formfile/objecttext.h"
#include "formfile/reader.h"

#include "paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <fstream>

using namespace formfile;
using namespace std::string_literals;

namespace {

// Builds skin bytes field by field, independently of the reader.
struct Skin {
    // Each Skin starts with a correct signature, so a case that needs a bad or missing one, such
    // as "TPF1", is written as a plain string instead.
    std::string bytes = "TPF0";

    // A bare literal converts to a string_view that stops at its first NUL. Text with a NUL inside
    // must come in as a std::string or with the s suffix, as in "a\0b"s. Returning *this lets the
    // calls chain in stream order.
    Skin& raw(std::string_view s) { bytes += s; return *this; }
    // Taking an int lets tags, prefix flags and negative numbers share one call. Only the low
    // eight bits are stored, so -128 goes out as 80 and -1 as FF.
    Skin& byte(int b) { bytes += static_cast<char>(b); return *this; }
    // The length takes a single byte, so the text can be at most 255 bytes. An empty text gives
    // just a zero byte, the same byte that end() writes.
    Skin& name(std::string_view s) { byte(static_cast<int>(s.size())); return raw(s); }
    // The argument's type fixes how many bytes are written, which is why callers spell out
    // std::int32_t{0} or 0.1f: the first gives four bytes, and 1.0 / 3 gives eight.
    template <class T>
    Skin& le(T value)
    {
        char buffer[sizeof(T)];
        // The value is copied in the machine's own byte order, so the stream comes out low byte
        // first on a little-endian host.
        std::memcpy(buffer, &value, sizeof(T));
        return raw(std::string_view(buffer, sizeof(T)));
    }
    // The class name comes before the object name in the stream, although the rendering prints
    // them the other way round. An empty object name still takes its zero length byte.
    Skin& object(std::string_view cls, std::string_view obj) { return name(cls).name(obj); }
    // One zero byte closes a property list, a child list, a set, a list or a collection alike. An
    // object without children therefore needs two in a row: one for its properties and one for its
    // children.
    Skin& end() { return byte(0); }
    Skin& int8(int v) { return byte(vaInt8).byte(v); }
    Skin& int16(std::int16_t v) { return byte(vaInt16).le(v); }
    Skin& str(std::string_view s) { return byte(vaString).name(s); }
    Skin& ident(std::string_view s) { return byte(vaIdent).name(s); }
    // The count is in UTF-16 units, not bytes or characters: U+1F600 is written with a count of 2
    // followed by four bytes.
    Skin& wide(std::u16string_view s)
    {
        byte(vaWString).le(static_cast<std::int32_t>(s.size()));
        for (const char16_t c : s) le(c);
        return *this;
    }
    // Here the 32-bit count is in bytes, so "caf\xC3\xA9" is stored with 5 although it shows four
    // characters.
    Skin& utf8(std::string_view s) { return byte(vaUTF8String).le(static_cast<std::int32_t>(s.size())).raw(s); }
    Skin& binary(std::string_view data) { return byte(vaBinary).le(static_cast<std::int32_t>(data.size())).raw(data); }
    Skin& extended(long double v)
    {
        // The stored form comes from the library's own Extended, and its bytes are appended in
        // array order after the tag.
        const Extended e = Extended::fromLongDouble(v);
        byte(vaExtended);
        for (const auto b : e.bytes) byte(b);
        return *this;
    }
    /// A form "F: TF" holding one property with the value written by `value`.
    static std::string oneProperty(std::string_view path, const std::function<void(Skin&)>& value)
    {
        // The callback must write one whole value, including the end marker of any list, set or
        // collection it opens. Otherwise that value would take the zero bytes added below, which
        // are meant for the object.
        Skin s;
        s.object("TF", "F").name(path);
        value(s);
        // The first end closes the property list and the second the empty child list.
        return s.end().end().bytes;
    }
};

// The bytes count up from 0, so every pair of hex digits in a rendering shows its own offset. The
// first byte is a NUL, which survives because the result is a std::string.
std::string bytesUpTo(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>(i);
    return out;
}

// The value part of the one property line of a rendering made by Skin::oneProperty.
std::string renderedValue(const std::string& skin)
{
    const std::string text = ObjectBinaryToText(skin);
    const std::string head = "object F: TF\r\n  P = ";
    const std::string tail = "\r\nend\r\n";
    // A text without the expected head, or too short to hold head and tail, is returned whole with
    // a marker, so the caller's comparison fails and shows it. The length check also keeps the
    // unsigned subtraction below from wrapping.
    if (text.compare(0, head.size(), head) != 0 || text.size() < head.size() + tail.size()) return "unexpected: " + text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}

} // namespace

// One form brings the notations together, so that indentation, nesting and the order of properties
// before children are checked in a single text. The edge cases of each notation have their own
// tests below.
TEST(ObjectText, WorkedRendering)
{
    Skin s;
    s.object("TForm1", "Form1");
    s.name("Caption").str("Object: test");
    // Set members follow the tag as bare names without tags of their own, and the zero length of
    // an empty name ends them.
    s.name("Font.Style").byte(vaSet).name("fsBold").name("fsItalic").end();
    // The 70 letters pass the limit of 64 per line, so the value moves to its own lines: 64
    // letters and a plus sign, then the other 6 with the line break as #13#10 and the apostrophe
    // as #39.
    s.name("Hint").str(std::string(70, 'a') + "\r\nit's");
    s.name("Scale").extended(1.5L);
    s.name("Items.Strings").byte(vaList).str("one").str("two").end();
    s.name("Panels").byte(vaCollection);
    // An item is a list of properties, with or without an integer in front. This one has none and
    // renders as plain "item", while the 3 written before the next one gives "item [3]".
    s.byte(vaList).name("Width").int8(50).end();
    s.int8(3).byte(vaList).name("Width").int16(300).end();
    s.end();
    // Forty bytes are broken into a line of 32 and a line of 8, whereas the three bytes of Small
    // stay beside the property name.
    s.name("Data").binary(bytesUpTo(40));
    s.name("Small").binary("\x01\x02\xFF");
    s.name("OnClick").ident("FormClick");
    // This closes the form's own properties; everything up to the last end is a child object.
    s.end();
    // In the prefix F2 the flag 2 announces a child position, stored as an ordinary tagged integer
    // before the class name. It comes out as [2] at the end of the header line.
    s.byte(0xF2).int8(2).object("TButton", "Button1").name("Caption").str("OK").end().end();
    s.byte(0xF1).object("TPanel", "Panel1").end().end();
    s.object("TTimer", "").end().end();
    s.end();

    const std::string expected =
        "object Form1: TForm1\r\n"
        "  Caption = 'Object: test'\r\n"
        "  Font.Style = [fsBold, fsItalic]\r\n"
        "  Hint = \r\n"
        "    'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +\r\n"
        "    'aaaaaa'#13#10'it'#39's'\r\n"
        "  Scale = 1.500000000000000000\r\n"
        "  Items.Strings = (\r\n"
        "    'one'\r\n"
        "    'two')\r\n"
        "  Panels = <\r\n"
        "    item\r\n"
        "      Width = 50\r\n"
        "    end\r\n"
        "    item [3]\r\n"
        "      Width = 300\r\n"
        "    end>\r\n"
        "  Data = {\r\n"
        "    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n"
        "    2021222324252627}\r\n"
        "  Small = {0102FF}\r\n"
        "  OnClick = FormClick\r\n"
        "  object Button1: TButton [2]\r\n"
        "    Caption = 'OK'\r\n"
        "  end\r\n"
        "  inherited Panel1: TPanel\r\n"
        "  end\r\n"
        "  object TTimer\r\n"
        "  end\r\n"
        "end\r\n";
    EXPECT_EQ(ObjectBinaryToText(s.bytes), expected);
}

// The low four bits of a prefix byte F0 to FF are flags: 1 inherited, 2 child position, 4 inline.
// F5 sets both 1 and 4 and renders as inherited, and F8 sets only 8, which leaves no trace in the
// text.
TEST(ObjectText, HeaderLines)
{
    struct Case { const char* name; std::string skin; std::string expected; };
    // The position is shown because its flag is set, not because of its value, so -1 appears as
    // [-1]. A name that is not well-formed UTF-8 reads as empty, and the header then looks like
    // that of an unnamed object.
    const Case cases[] = {
        {"unnamed object has no colon", Skin().object("TTimer", "").end().end().bytes, "object TTimer\r\nend\r\n"},
        {"inherited wins over inline", Skin().byte(0xF5).object("TP", "P").end().end().bytes,
         "inherited P: TP\r\nend\r\n"},
        {"inline", Skin().byte(0xF4).object("TP", "P").end().end().bytes, "inline P: TP\r\nend\r\n"},
        {"child position -1", Skin().byte(0xF2).int8(-1).object("TP", "P").end().end().bytes,
         "object P: TP [-1]\r\nend\r\n"},
        {"bit 3 alone changes nothing", Skin().byte(0xF8).object("TP", "P").end().end().bytes,
         "object P: TP\r\nend\r\n"},
        {"class name outside ASCII brings the mark", Skin().object("T\xC3\xA9", "").end().end().bytes,
         "\xEF\xBB\xBFobject T\xC3\xA9\r\nend\r\n"},
        {"ill-formed name reads empty", Skin().object("TP", "a\xFF").end().end().bytes, "object TP\r\nend\r\n"},
        {"bytes after the root are ignored", Skin().object("TP", "").end().end().raw("garbage").bytes,
         "object TP\r\nend\r\n"},
    };
    for (const auto& c : cases) {
        // The trace puts the row's name into the failure message, since all rows share the same
        // expectation line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ObjectBinaryToText(c.skin), c.expected);
    }
}

TEST(ObjectText, ValueNotations)
{
    // This is exactly one full line of text. The lambdas below capture it by reference, so it has
    // to stay alive until the loop has run them.
    const std::string s64(64, 's');
    struct Case { const char* name; std::function<void(Skin&)> value; std::string expected; };
    // The limit counts characters of the value, not of the notation: after 63 letters an
    // apostrophe is the 64th, though it is written #39, and the line ends there. Binary data
    // behaves differently at its limit, since a full 32 bytes already start a new line while 64
    // characters do not. Extended values get 18 decimals, so 6E-19 rounds up to the last place and
    // 1E-19 vanishes. Currency prints the stored integer, so 1.5 appears as 15000c.
    const Case cases[] = {
        {"int8 0x80", [](Skin& s) { s.int8(-128); }, "-128"},
        {"int64", [](Skin& s) { s.byte(vaInt64).le(std::int64_t{-5000000000}); }, "-5000000000"},
        {"empty string", [](Skin& s) { s.str(""); }, "''"},
        {"empty long string", [](Skin& s) { s.byte(vaLString).le(std::int32_t{0}); }, "''"},
        {"empty wide string", [](Skin& s) { s.wide(u""); }, "''"},
        {"empty UTF-8 string", [](Skin& s) { s.utf8(""); }, "''"},
        {"line break", [](Skin& s) { s.str("first\r\nsecond"); }, "'first'#13#10'second'"},
        {"64 characters stay on the line", [&](Skin& s) { s.str(s64); }, "'" + s64 + "'"},
        {"65 characters", [&](Skin& s) { s.str(s64 + "t"); }, "\r\n    '" + s64 + "' +\r\n    't'"},
        {"apostrophe at the 64th place ends the line", [&](Skin& s) { s.str(std::string(63, 's') + "'tt"); },
         "\r\n    '" + std::string(63, 's') + "'#39 +\r\n    'tt'"},
        {"code-page bytes as they stand", [](Skin& s) { s.str("caf\xE9"); }, "'caf\xE9'"},
        {"wide text escapes above 127", [](Skin& s) { s.wide(u"caf\u00E9"); }, "'caf'#233"},
        {"UTF-8 text escapes above 127", [](Skin& s) { s.utf8("caf\xC3\xA9"); }, "'caf'#233"},
        {"supplementary character as two escapes", [](Skin& s) { s.wide(u"\U0001F600"); }, "#55357#56832"},
        {"identifier outside ASCII", [](Skin& s) { s.ident("clRed"); }, "clRed"},
        {"bare tags", [](Skin& s) { s.byte(vaList).byte(vaFalse).byte(vaTrue).byte(vaNil).end(); },
         "(\r\n    False\r\n    True\r\n    nil)"},
        {"empty list", [](Skin& s) { s.byte(vaList).end(); }, "()"},
        {"empty set", [](Skin& s) { s.byte(vaSet).end(); }, "[]"},
        {"set name in the ANSI code page", [](Skin& s) { s.byte(vaSet).name("\xC3\xA9t\xC3\xA9").end(); }, "[\xE9t\xE9]"},
        {"empty collection", [](Skin& s) { s.byte(vaCollection).end(); }, "<>"},
        {"31 bytes stay on the line", [](Skin& s) { s.binary(bytesUpTo(31)); },
         "{000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E}"},
        {"32 bytes start a new line", [](Skin& s) { s.binary(bytesUpTo(32)); },
         "{\r\n    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F}"},
        {"empty binary", [](Skin& s) { s.binary(""); }, "{}"},
        {"extended zero", [](Skin& s) { s.extended(0.0L); }, "0.000000000000000000"},
        {"extended negative zero", [](Skin& s) { s.extended(-0.0L); }, "0.000000000000000000"},
        {"extended 1E-19", [](Skin& s) { s.extended(1e-19L); }, "0.000000000000000000"},
        {"extended 6E-19", [](Skin& s) { s.extended(6e-19L); }, "0.000000000000000001"},
        {"double one third", [](Skin& s) { s.byte(vaDouble).le(1.0 / 3); }, "0.333333333333333300"},
        {"extended 1E20", [](Skin& s) { s.extended(1e20L); }, "1E20"},
        {"single 0.1", [](Skin& s) { s.byte(vaSingle).le(0.1f); }, "0.100000001490116s"},
        {"single 3", [](Skin& s) { s.byte(vaSingle).le(3.0f); }, "3s"},
        {"single 0.00001", [](Skin& s) { s.byte(vaSingle).le(0.00001f); }, "9.99999974737875E-6s"},
        {"currency -1", [](Skin& s) { s.byte(vaCurrency).le(std::int64_t{-1}); }, "-1c"},
        {"currency 1.5 as stored", [](Skin& s) { s.byte(vaCurrency).le(std::int64_t{15000}); }, "15000c"},
        {"date", [](Skin& s) { s.byte(vaDate).le(37774.5); }, "37774.5d"},
        {"high-bit identifier by its seven bits", [](Skin& s) { s.byte(0x87).name("x"); }, "x"},
        {"high-bit list by its seven bits", [](Skin& s) { s.byte(0x81).int8(1).end(); }, "(\r\n    1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path has to be "P", because renderedValue strips a head with that name in it.
        EXPECT_EQ(renderedValue(Skin::oneProperty("P", c.value)), c.expected);
    }
}

// A negative count is an error for the string kinds but not for binary data, which then renders as
// empty.
TEST(ObjectText, NegativeBinaryCountRendersEmptyAndReadingGoesOn)
{
    Skin s;
    // Property B follows the count directly. Its correct rendering shows that the reader neither
    // moved back nor skipped anything because of the -5.
    s.object("TF", "F").name("A").byte(vaBinary).le(std::int32_t{-5}).name("B").int8(1).end().end();
    EXPECT_EQ(ObjectBinaryToText(s.bytes), "object F: TF\r\n  A = {}\r\n  B = 1\r\nend\r\n");
}

// A failed conversion must leave the caller's output as it was, even when the error comes after a
// valid header has been read.
TEST(ObjectText, FailuresWriteNothing)
{
    struct Case { const char* name; std::string skin; std::string message; };
    // An unknown tag is reported in decimal without its high bit, so E3 gives 99 just as 63 hex
    // does. The message names the object, or its class when it has no name. The high bit is
    // ignored for lists and identifiers, but an integer tagged 82 is refused.
    const Case cases[] = {
        {"empty input", "", "Stream read error"},
        {"three bytes", "TPF", "Stream read error"},
        {"wrong signature", "TPF1\x02TF\x00\x00\x00"s, "Invalid stream format"},
        {"cut short", Skin().object("TF", "F").name("P").bytes, "Stream read error"},
        {"unknown tag", Skin::oneProperty("Caption", [](Skin& s) { s.byte(99); }), "Error reading F.Caption: 99"},
        {"unknown tag with the high bit", Skin::oneProperty("Caption", [](Skin& s) { s.byte(0xE3); }),
         "Error reading F.Caption: 99"},
        {"ill-formed property name with an unknown tag", Skin::oneProperty("\xC3", [](Skin& s) { s.byte(99); }),
         "Error reading F.: 99"},
        {"unnamed object reports its class",
         Skin().object("TF", "").name("P").byte(22).end().end().bytes, "Error reading TF.P: 22"},
        {"high-bit integer tag", Skin::oneProperty("P", [](Skin& s) { s.byte(0x82).byte(1); }), "Invalid property value"},
        {"negative long string",
         Skin::oneProperty("P", [](Skin& s) { s.byte(vaLString).le(std::int32_t{-1}); }), "Range check error"},
        {"negative UTF-8 string",
         Skin::oneProperty("P", [](Skin& s) { s.byte(vaUTF8String).le(std::int32_t{-1}); }), "Range check error"},
        {"collection item without a list", Skin::oneProperty("P", [](Skin& s) { s.byte(vaCollection).str("x").end(); }),
         "Invalid property value"},
        {"length beyond the data",
         Skin::oneProperty("P", [](Skin& s) { s.byte(vaBinary).le(std::int32_t{0x7FFFFFFF}); }), "Stream read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A non-empty start value tells an untouched output apart from one that was cleared before
        // the failure.
        std::string output = "kept";
        try {
            ObjectBinaryToText(c.skin, output);
            // ADD_FAILURE records the problem and goes on, so the output check and the object
            // lines are still tried for this row.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(output, "kept");
        // The object lines read the same bytes, and fail alike.
        try {
            ObjectBinaryToObjectLines(c.skin);
            ADD_FAILURE() << "no error from the object lines";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

// The reduced rendering keeps the header and end lines, and a property only if its record may hold
// a j, a J or a raw NUL. The full rendering serves as the reference for what is kept.
TEST(ObjectText, ObjectLinesLeaveOutEveryPropertyRecordWithoutAJOrANul)
{
    struct Case { const char* name; std::function<void(Skin&)> value; bool kept; };
    // What counts is the text as rendered. A NUL in a string becomes #0 and does not keep the
    // record, but in an identifier it goes out as it is and does. The binary bytes "jjjj" turn
    // into hex digits and are dropped. One j anywhere inside a list, set or collection keeps the
    // whole property.
    const Case cases[] = {
        {"an integer", [](Skin& s) { s.int16(-300); }, false},
        {"a plain string", [](Skin& s) { s.str("plain: text"); }, false},
        {"a string mentioning object", [](Skin& s) { s.str("Object: Size"); }, true},
        {"a NUL in a string goes out as #0", [](Skin& s) { s.str("a\0b"s); }, false},
        {"a long string with a J on a later line", [](Skin& s) { s.str(std::string(100, 'x') + "J"); }, true},
        {"UTF-16 text with a j", [](Skin& s) { s.wide(u"\u044fj"); }, true},
        {"UTF-8 text beyond ASCII", [](Skin& s) { s.utf8("\xD0\xAF"); }, false},
        {"an identifier with a j", [](Skin& s) { s.ident("clMajenta"); }, true},
        {"an identifier holding a NUL", [](Skin& s) { s.ident("a\0b"s); }, true},
        {"a set member with a J", [](Skin& s) { s.byte(vaSet).name("akLeft").name("akJ").end(); }, true},
        {"a set without", [](Skin& s) { s.byte(vaSet).name("akLeft").end(); }, false},
        {"a list holding an identifier with a j",
         [](Skin& s) { s.byte(vaList).int8(1).ident("jump").end(); }, true},
        {"a collection item's property named with a j",
         [](Skin& s) { s.byte(vaCollection).byte(vaList).name("Major").int8(1).end().end(); }, true},
        {"a collection without", [](Skin& s) { s.byte(vaCollection).byte(vaList).name("Width").int8(1).end().end(); }, false},
        {"binary data", [](Skin& s) { s.binary("jjjj"); }, false},
        {"a float", [](Skin& s) { s.extended(1.5L); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string skin = Skin::oneProperty("P", c.value);
        // With a single property in the form, keeping it must give the full rendering, and
        // dropping it must leave just the two lines of the object.
        EXPECT_EQ(ObjectBinaryToObjectLines(skin), c.kept ? ObjectBinaryToText(skin) : "object F: TF\r\nend\r\n");
    }
    // A j or a NUL at any place of an identifier or a string, short or long.
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            SCOPED_TRACE(std::to_string(length) + " " + std::to_string(at));
            // The filler k is 6B and j is 6A, so they differ in the lowest bit alone and a search
            // that matches too loosely would show up here. Running through every length up to 20
            // and every position covers matches at the start, the middle and the very end.
            for (const char c : {'j', 'J', '\0'}) {
                std::string name(length, 'k');
                name[at] = c;
                const std::string identifier = Skin::oneProperty("P", [&](Skin& s) { s.ident(name); });
                EXPECT_EQ(ObjectBinaryToObjectLines(identifier), ObjectBinaryToText(identifier));
                const std::string string = Skin::oneProperty("P", [&](Skin& s) { s.str(name); });
                // The NUL is the one case where the two kinds differ: the string is dropped
                // because of its #0 notation, while the identifier above is kept.
                EXPECT_EQ(ObjectBinaryToObjectLines(string),
                          c == '\0' ? "object F: TF\r\nend\r\n" : ObjectBinaryToText(string));
            }
        }
        // The same lengths without the special character must be dropped, which shows that the
        // loop above does not pass merely because everything is kept.
        const std::string plain = Skin::oneProperty("P", [&](Skin& s) { s.ident(std::string(length, 'k')); });
        EXPECT_EQ(ObjectBinaryToObjectLines(plain), "object F: TF\r\nend\r\n");
    }
    // A property named with a j is kept whatever it holds; headers and ends always are.
    Skin s;
    // Left goes and ObjectMenuItem stays because of the j in its own name; its value Item1 has
    // none. The end here closes the properties of F, so the next records are its children.
    s.object("TF", "F").name("Left").int8(1).name("ObjectMenuItem").ident("Item1").end();
    s.object("TButton", "B").name("Caption").str("x").end().end();
    // Two of these ends belong to the TEdit and the third closes the child list of F.
    s.object("TEdit", "").end().end().end();
    EXPECT_EQ(ObjectBinaryToObjectLines(s.bytes),
              "object F: TF\r\n  ObjectMenuItem = Item1\r\n  object B: TButton\r\n  end\r\n  object TEdit\r\n  end\r\nend\r\n");
}

TEST(ObjectText, DeepNestingEndsInAnOrderlyFailure)
{
    // A million nested object records, closed properly, and the same cut short; a
    // million nested lists inside a property.
    std::string objects = "TPF0";
    // Each five-byte record is a class name, an empty object name and the end of an empty property
    // list. What follows is then in its child list, so every record sits one level deeper than the
    // one before.
    for (int i = 0; i < 1'000'000; ++i) objects += "\x02TX\x00\x00"s;
    // The copy is taken before the closing bytes are added. It must fail with the same message as
    // the closed form, so the depth limit has to strike on the way down, before the data runs out.
    const std::string cut = objects;
    objects += std::string(1'000'000, '\0');
    const std::string lists = Skin::oneProperty("P", [](Skin& s) {
        s.raw(std::string(1'000'000, '\x01')).raw(std::string(1'000'000, '\0'));
    });
    // Pointers spare copies of strings that are millions of bytes long.
    for (const std::string* skin : std::initializer_list<const std::string*>{&objects, &cut, &lists}) {
        try {
            ObjectBinaryToText(*skin);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            EXPECT_STREQ(e.what(), "Invalid stream format");
        }
    }
}

// Real skins against renderings checked by hand, kept in tests/data/renderings. With
// TARNWICK_UPDATE_RENDERINGS set, the actual rendering is written beside each
// expected one (NAME.actual.txt) for review.
TEST(ObjectText, RealSkinsMatchTheirCheckedRenderings)
{
    const char* names[] = {"582a03b2842a", "76b4ed54be82", "8f2c964d8b75", "fa77c3de4f00", "11c9cf505f72",
                           "0373448aa6b6", "f45b739cfd20"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string actual = ObjectBinaryToText(testsupport::readFile(testsupport::skinsDir() / (std::string(name) + ".bin")));
        const auto expectedPath = testsupport::testDataDir() / "renderings" / (std::string(name) + ".txt");
        // The comparison below still runs in this mode, and the expected file is left alone.
        // Binary mode keeps the CR LF pairs of the rendering unchanged on platforms that translate
        // line ends.
        if (std::getenv("TARNWICK_UPDATE_RENDERINGS"))
            std::ofstream(testsupport::testDataDir() / "renderings" / (std::string(name) + ".actual.txt"), std::ios::binary) << actual;
        const std::string expected = testsupport::readFile(expectedPath);
        if (actual == expected) continue;
        // The files are long, so the failure reports the first differing byte and a short excerpt
        // rather than both texts.
        std::size_t at = 0;
        while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
        // On the first line there is no earlier newline to find, and the excerpt then starts at 0.
        const std::size_t lineStart = expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
        ADD_FAILURE() << "first difference at byte " << at << "\nexpected: " << expected.substr(lineStart, 120)
                      << "\nactual:   " << actual.substr(lineStart, 120);
    }
}

// This asks only that each skin converts without an exception and ends in a closing line; the
// exact text is checked for the few skins above.
TEST(ObjectText, EveryRealSkinConverts)
{
    int converted = 0;
    for (const auto& path : testsupport::realSkins()) {
        SCOPED_TRACE(path.filename().string());
        const std::string text = ObjectBinaryToText(testsupport::readFile(path));
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.substr(text.size() - 5), "end\r\n");
        ++converted;
    }
    // The fixed count keeps the test from passing when the skin directory is empty or incomplete.
    // It has to change together with the set of skins.
    EXPECT_EQ(converted, 399);
}
