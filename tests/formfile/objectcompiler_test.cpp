// The skin compiler: hand-written texts against the bytes the writer's rules give,
// the text people write, and wrong texts with their messages.

#include "formfile/objectcompiler.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using formfile::ECompileError;
using formfile::ObjectTextToBinary;

// Bytes from a readable description: hexadecimal pairs and 'quoted ASCII', with
// spaces between them ("06 03 'abc'").
std::string bytes(std::string_view description)
{
    // Quoted runs may hold spaces, which are copied, while spaces outside quotes only separate.
    // For example "06 03 'abc'" gives the five bytes 06 03 61 62 63.
    std::string out;
    // The loop header has no increment because the branches consume different lengths: one
    // character for a space, two for a hexadecimal pair, and a whole run with both quotes for
    // quoted text.
    for (std::size_t i = 0; i < description.size();) {
        const char c = description[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            // The search starts behind the opening quote, so it finds the closing one. There is no
            // escape for an apostrophe inside a run. Descriptions that need one leave the quotes
            // and write its code, as in "'it' 27 's'". Quotes therefore have to come in pairs.
            const std::size_t close = description.find('\'', i + 1);
            out += description.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            // Exactly two characters are taken, so a single-digit byte needs its leading zero: "2
            // " would not be read as intended. std::stoi needs a std::string, hence the copy of
            // the view, and it throws when the pair does not start with a number. The result is at
            // most 255 and is narrowed to one byte, so "FF" becomes the byte FF.
            out += static_cast<char>(std::stoi(std::string(description.substr(i, 2)), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// A root "object A: TA" with the one property P.
std::string textWithValue(std::string_view value) { return "object A: TA\n  P = " + std::string(value) + "\nend\n"; }
// Builds the skin that belongs to textWithValue, so a value case needs to state only the bytes of
// its value. Both helpers must keep the same class, object and property names, or the comparisons
// in the value test fail whatever the value is.
std::string skinWithValue(std::string_view valueBytes)
{
    // The class name stands before the object name, the reverse of their order in the text, and a
    // length byte precedes each name. Of the two closing zeros the first ends the properties and
    // the second ends the children, which this root does not have.
    return bytes("'TPF0' 02 'TA' 01 'A' 01 'P'") + std::string(valueBytes) + bytes("00 00");
}

// Hexadecimal pairs of bytes, for readable failure messages.
std::string hex(std::string_view data)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : data) {
        // The cast to unsigned char comes before the shift because plain char may be signed. The
        // byte E9 would then be negative and give a negative index. As unsigned it is 233, so the
        // shift gives 14 and the mask gives 9, printed as "E9 ".
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
        out += ' ';
    }
    return out;
}

// Serves three tests with two meanings of text and expected. The value test passes both through
// textWithValue and skinWithValue, while the record and encoding tests use them as they are, as a
// whole object and a whole skin.
struct ValueCase {
    const char* name;
    std::string text;
    std::string expected;
};

// A value is a kind byte followed by its data, with numbers stored lowest byte first. Integers
// take the narrowest of four widths: 127 fits kind 02, while 128 needs kind 03 and becomes 80 00.
// In the collection case, 0E opens the collection, 01 starts an item and 00 ends it. The index 3
// is written as the integer 02 03 before the 01 of its item, and a last 00 closes the collection.
TEST(ObjectCompilerTest, ValuesAreStoredByTheWriterRules)
{
    // These two lengths stand on either side of what a one-byte length can hold. 255 characters
    // still use kind 06 with the length FF. 256 characters switch to kind 0C, whose length has
    // four bytes: 00 01 00 00.
    const std::string a255(255, 'a');
    const std::string a256(256, 'a');
    // With U the UTF-8 size and L the number of 16-bit units, text beyond ASCII is stored as UTF-8
    // (14) only if U is less than 2L. 'a'#233 has U = 3 and 2L = 4, so it is UTF-8; #233 alone has
    // 2 and 2, so it keeps 16-bit units (12). A number with a fraction or exponent and no suffix
    // is an extended. The largest extended and the currency limits are rendered with so few digits
    // that the text lies just past the limit, yet it must compile to the limit itself, while
    // 1E4933 and 9.3E18c are errors.
    const ValueCase cases[] = {
        {"int8 zero", "0", bytes("02 00")},
        {"int8 upper", "127", bytes("02 7F")},
        {"int8 lower", "-128", bytes("02 80")},
        {"int16 above int8", "128", bytes("03 80 00")},
        {"int16 below int8", "-129", bytes("03 7F FF")},
        {"int16 upper", "32767", bytes("03 FF 7F")},
        {"int32 above int16", "32768", bytes("04 00 80 00 00")},
        {"int32 lower", "-2147483648", bytes("04 00 00 00 80")},
        {"int64 above int32", "2147483648", bytes("13 00 00 00 80 00 00 00 00")},
        {"int64 below int32", "-2147483649", bytes("13 FF FF FF 7F FF FF FF FF")},
        {"int64 lower", "-9223372036854775808", bytes("13 00 00 00 00 00 00 00 80")},
        {"plus sign", "+5", bytes("02 05")},
        {"ASCII text", "'abc'", bytes("06 03 'abc'")},
        {"ASCII text of 255 bytes", "'" + a255 + "'", bytes("06 FF") + a255},
        {"ASCII text of 256 bytes", "'" + a256 + "'", bytes("0C 00 01 00 00") + a256},
        {"empty text", "''", bytes("12 00 00 00 00")},
        {"controls and apostrophe", "'it''s'#13#10", bytes("06 06 'it' 27 's' 0D 0A")},
        {"one accented letter: U not shorter than 2L", "#233", bytes("12 01 00 00 00 E9 00")},
        {"mostly ASCII: U shorter than 2L", "'a'#233", bytes("14 03 00 00 00 'a' C3 A9")},
        {"CJK", "#20013", bytes("12 01 00 00 00 2D 4E")},
        {"surrogate pair alone", "#55357#56832", bytes("12 02 00 00 00 3D D8 00 DE")},
        {"surrogate pair after ASCII", "'a'#55357#56832", bytes("14 05 00 00 00 'a' F0 9F 98 80")},
        {"lone surrogate after ASCII becomes U+FFFD", "'aaaa'#55357", bytes("14 07 00 00 00 'aaaa' EF BF BD")},
        {"False", "False", bytes("08")},
        {"true in lower case", "true", bytes("09")},
        {"NULL", "NULL", bytes("00")},
        {"Nil", "Nil", bytes("0D")},
        {"identifier", "clBtnFace", bytes("07 09 'clBtnFace'")},
        {"component path", "Form2.Button1", bytes("07 0D 'Form2.Button1'")},
        {"extended", "1.5", bytes("05 00 00 00 00 00 00 00 C0 FF 3F")},
        {"extended zero", "0.000000000000000000", bytes("05 00 00 00 00 00 00 00 00 00 00")},
        {"extended nearest to 0.1", "0.100000000000000000", bytes("05 CD CC CC CC CC CC CC CC FB 3F")},
        {"extended with exponent", "-2.5E-3", bytes("05 0A D7 A3 70 3D 0A D7 A3 F6 BF")},
        {"largest extended as rendered", "1.189731495357232E4932", bytes("05 FF FF FF FF FF FF FF FF FE 7F")},
        {"single", "3s", bytes("0F 00 00 40 40")},
        {"single nearest to 0.1", "0.100000001490116s", bytes("0F CD CC CC 3D")},
        {"currency as stored", "15000c", bytes("10 98 3A 00 00 00 00 00 00")},
        {"currency minus one", "-1c", bytes("10 FF FF FF FF FF FF FF FF")},
        {"currency in exponent form", "1.5E4c", bytes("10 98 3A 00 00 00 00 00 00")},
        {"largest currency as rendered", "9.22337203685478E18c", bytes("10 FF FF FF FF FF FF FF 7F")},
        {"smallest currency as rendered", "-9.22337203685478E18c", bytes("10 00 00 00 00 00 00 00 80")},
        {"date", "2.5d", bytes("11 00 00 00 00 00 00 04 40")},
        // INF and NAN as the rendering writes them: infinities, and the quiet NaN with
        // only its quiet bit, in the format the suffix names; the sign from the minus.
        {"extended infinity", "INF", bytes("05 00 00 00 00 00 00 00 80 FF 7F")},
        {"extended negative infinity", "-INF", bytes("05 00 00 00 00 00 00 00 80 FF FF")},
        {"extended NaN", "NAN", bytes("05 00 00 00 00 00 00 00 C0 FF 7F")},
        {"extended negative NaN", "-NAN", bytes("05 00 00 00 00 00 00 00 C0 FF FF")},
        {"single infinity", "INFs", bytes("0F 00 00 80 7F")},
        {"single negative infinity", "-INFs", bytes("0F 00 00 80 FF")},
        {"single NaN", "NANs", bytes("0F 00 00 C0 7F")},
        {"single negative NaN", "-NANs", bytes("0F 00 00 C0 FF")},
        {"date infinity", "INFd", bytes("11 00 00 00 00 00 00 F0 7F")},
        {"date negative infinity", "-INFd", bytes("11 00 00 00 00 00 00 F0 FF")},
        {"date NaN", "NANd", bytes("11 00 00 00 00 00 00 F8 7F")},
        {"date negative NaN", "-NANd", bytes("11 00 00 00 00 00 00 F8 FF")},
        {"any letter case, plus sign", "+iNfS", bytes("0F 00 00 80 7F")},
        {"lower-case NaN date", "-nand", bytes("11 00 00 00 00 00 00 F8 FF")},
        {"special values in a list", "(-INF 1 NaNs -INFd)",
         bytes("01 05 00 00 00 00 00 00 00 80 FF FF 02 01 0F 00 00 C0 7F 11 00 00 00 00 00 00 F0 FF 00")},
        // No currency is infinite or NaN, and longer words are no floats.
        {"INF with the currency suffix is an identifier", "INFc", bytes("07 04 'INFc'")},
        {"longer word is an identifier", "Infinity", bytes("07 08 'Infinity'")},
        {"special words are set element names in a set", "[INF, nan]", bytes("0B 03 'INF' 03 'nan' 00")},
        {"empty set", "[]", bytes("0B 00")},
        {"set", "[fsBold, fsItalic]", bytes("0B 06 'fsBold' 08 'fsItalic' 00")},
        {"set name with the '?' the rendering writes for a character outside the code page", "[?x]",
         bytes("0B 02 '?x' 00")},
        {"empty list", "()", bytes("01 00")},
        {"nested list", "(1 'a' (2) [x])", bytes("01 02 01 06 01 'a' 01 02 02 00 0B 01 'x' 00 00")},
        // A 0 byte would end the list: there null is the identifier, as written.
        {"null in a list is an identifier", "(null NULL (Null))",
         bytes("01 07 04 'null' 07 04 'NULL' 01 07 04 'Null' 00 00")},
        {"empty collection", "<>", bytes("0E 00")},
        {"collection with and without index",
         "<\n item\n  A = 1\n end\n item [3]\n  B = <>\n end>",
         bytes("0E 01 01 'A' 02 01 00 02 03 01 01 'B' 0E 00 00 00")},
        {"empty binary", "{}", bytes("0A 00 00 00 00")},
        {"binary over lines", "{\n  0102ff\n  7F}", bytes("0A 04 00 00 00 01 02 FF 7F")},
    };
    for (const auto& c : cases) {
        // The trace adds the case name to failures reported inside this pass of the loop. Without
        // it they would all point to the same EXPECT line and not tell which row is wrong.
        SCOPED_TRACE(c.name);
        const std::string actual = ObjectTextToBinary(textWithValue(c.text));
        // Both sides are turned into hexadecimal pairs before the comparison, because skins
        // contain zero and control bytes that would be hard to read in a failure message.
        EXPECT_EQ(hex(actual), hex(skinWithValue(c.expected)));
    }
}

// Covers the frame around values: header, names, position, properties and children. Words are
// keywords only by their place, so "end = 1" is a property because an equals sign follows, and NAN
// may name an object. An object without a name still writes an empty one, which is why "object
// TTimer" ends in three zeros: name, properties, children.
TEST(ObjectCompilerTest, RecordsAndPrefixBytes)
{
    // The prefix byte is F0 plus flags: 1 for inherited, 2 for a child position, 4 for inline.
    // Inherited with a position gives F3, inline with one F6. The position follows as an ordinary
    // integer value, so 300 is 03 2C 01. A class name of 240 bytes has the length byte F0, which
    // would look like a prefix; a prefix without flags therefore goes before it. In the nested
    // case, three of the four zeros after 'TC' belong to TC itself and the fourth ends the
    // children of B.
    const ValueCase cases[] = {
        {"named root", "object Form1: TForm1\nend", bytes("'TPF0' 06 'TForm1' 05 'Form1' 00 00")},
        {"unnamed object", "object TTimer\nend", bytes("'TPF0' 06 'TTimer' 00 00 00")},
        {"inherited", "inherited F: TF\nend", bytes("'TPF0' F1 02 'TF' 01 'F' 00 00")},
        {"inline", "inline F: TF\nend", bytes("'TPF0' F4 02 'TF' 01 'F' 00 00")},
        {"child position", "object F: TF [2]\nend", bytes("'TPF0' F2 02 02 02 'TF' 01 'F' 00 00")},
        {"inherited with a 16-bit position", "inherited F: TF [300]\nend",
         bytes("'TPF0' F3 03 2C 01 02 'TF' 01 'F' 00 00")},
        {"negative position", "inline TF [-1]\nend", bytes("'TPF0' F6 02 FF 02 'TF' 00 00 00")},
        {"children after properties",
         "object F: TF\n  A = 1\n  object B: TB\n    object TC\n    end\n  end\n  object D: TD\n  end\nend",
         bytes("'TPF0' 02 'TF' 01 'F' 01 'A' 02 01 00"
               " 02 'TB' 01 'B' 00 02 'TC' 00 00 00 00"
               " 02 'TD' 01 'D' 00 00 00")},
        {"child without properties", "object F: TF\n  object TB\n  end\nend",
         bytes("'TPF0' 02 'TF' 01 'F' 00 02 'TB' 00 00 00 00")},
        {"properties called end and object", "object F: TF\n  end = 1\n  Object = end\nend",
         bytes("'TPF0' 02 'TF' 01 'F' 03 'end' 02 01 06 'Object' 07 03 'end' 00 00")},
        {"names spelled like special floats", "object NAN: INF\n  INFs = NAN\nend",
         bytes("'TPF0' 03 'INF' 03 'NAN' 04 'INFs' 05 00 00 00 00 00 00 00 C0 FF 7F 00 00")},
        {"class name of 240 bytes stands behind a prefix byte", "object " + std::string(240, 'T') + "\nend",
         bytes("'TPF0' F0 F0") + std::string(240, 'T') + bytes("00 00 00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(ObjectTextToBinary(c.text)), hex(c.expected));
    }
}

// Names and identifiers are UTF-8 when their own bytes are; quoted text and set
// names are UTF-8 when the whole text is, else Windows-1252; set names are in the
// code page when the text is the rendering of what that reading gives.
TEST(ObjectCompilerTest, EncodingsOfNamesAndText)
{
    // Some literals are split, as in "\x9F" "e", because a C++ hexadecimal escape takes in all the
    // hexadecimal digits that follow, and the letter e would become part of it. In the mixed case
    // the byte 80 is the euro sign U+20AC in Windows-1252; it needs three bytes in UTF-8 against
    // two as a 16-bit unit, so it is stored as AC 20. In the byte-order mark case the identifier's
    // lone C3 is not valid UTF-8, so it is read as Windows-1252 and comes out as C3 83.
    const ValueCase cases[] = {
        {"UTF-8 text throughout", "object B\xC3\xBC: TB\n  P = 'Gr\xC3\xBC\xC3\x9F" "e'\n  S = [\xC3\xA9]\nend",
         bytes("'TPF0' 02 'TB' 03 'B' C3 BC 01 'P' 14 07 00 00 00 'Gr' C3 BC C3 9F 'e'"
               " 01 'S' 0B 02 C3 A9 00 00 00")},
        {"Windows-1252 text throughout", "object B\xFC: TB\n  P = 'Gr\xFC\xDF" "e'\n  S = [\xE9]\nend",
         bytes("'TPF0' 02 'TB' 03 'B' C3 BC 01 'P' 14 07 00 00 00 'Gr' C3 BC C3 9F 'e'"
               " 01 'S' 0B 02 C3 A9 00 00 00")},
        // The raw byte 0x80 makes the whole text Windows-1252: the set name's bytes C3 A9
        // are then two characters, while the identifier's same bytes stay UTF-8.
        {"mixed: set names follow the text, identifiers themselves",
         "object A: TA\n  P = '\x80'\n  S = [\xC3\xA9]\n  I = \xC3\xA9\nend",
         bytes("'TPF0' 02 'TA' 01 'A' 01 'P' 12 01 00 00 00 AC 20 01 'S' 0B 04 C3 83 C2 A9 00"
               " 01 'I' 07 02 C3 A9 00 00")},
        // The rendering writes set names in the code page: here Ã© (C3 A9), bytes
        // that are well-formed UTF-8 too. The text is that name's rendering.
        {"a rendering's set name in the code page that reads as UTF-8 too",
         "object A: TA\r\n  S = [\xC3\xA9, b]\r\nend\r\n",
         bytes("'TPF0' 02 'TA' 01 'A' 01 'S' 0B 04 C3 83 C2 A9 01 'b' 00 00 00")},
        {"the same beside UTF-8 names behind the byte-order mark",
         "\xEF\xBB\xBFobject B\xC3\xBC" "2\r\n  S = [\xC3\x91\xC2\xA2, old]\r\n  I = \xC3\x83\r\nend\r\n",
         bytes("'TPF0' 04 'B' C3 BC '2' 00 01 'S' 0B 09 C3 83 E2 80 98 C3 82 C2 A2 03 'old' 00"
               " 01 'I' 07 02 C3 83 00 00")},
        // No rendering: LF line ends, or a UTF-8 name without the byte-order mark the
        // rendering would write. The set names are UTF-8, as typed.
        {"LF line ends: typed UTF-8 set name", "object A: TA\n  S = [\xC3\xA9, b]\nend\n",
         bytes("'TPF0' 02 'TA' 01 'A' 01 'S' 0B 02 C3 A9 01 'b' 00 00 00")},
        {"UTF-8 name without the mark: typed UTF-8 set name",
         "object B\xC3\xBC" "2\r\n  S = [\xC3\x91\xC2\xA2, old]\r\nend\r\n",
         bytes("'TPF0' 04 'B' C3 BC '2' 00 01 'S' 0B 04 C3 91 C2 A2 03 'old' 00 00 00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected names are UTF-8 whichever encoding the text had, so the first two rows, the
        // same object in two encodings, share the same expected bytes.
        EXPECT_EQ(hex(ObjectTextToBinary(c.text)), hex(c.expected));
    }
}

// Pairs two texts instead of a text and its bytes: written is the form under test, rendered the
// form it has to agree with.
struct EquivalentCase {
    const char* name;
    std::string written;
    std::string rendered;
};

TEST(ObjectCompilerTest, TextPeopleWriteCompilesLikeTheRendering)
{
    // The reference spelling has CR LF line ends, the apostrophe as the escape #39 outside the
    // quotes, and a line end after the last "end". The rows compared with it change such details
    // while the names and values stay the same.
    const std::string rendered = "object Form1: TForm1\r\n  Caption = 'it'#39's'\r\n  Visible = False\r\nend\r\n";
    const EquivalentCase cases[] = {
        {"LF line ends", "object Form1: TForm1\n  Caption = 'it'#39's'\n  Visible = False\nend\n", rendered},
        {"tabs, no final line end", "object Form1: TForm1\n\tCaption = 'it'#39's'\n\t\tVisible = False\nend",
         rendered},
        {"keywords and identifiers in other letter case",
         "OBJECT Form1: TForm1\n  Caption = 'it'#39's'\n  Visible = FALSE\nEnd\n", rendered},
        {"doubled apostrophe", "object Form1: TForm1\n  Caption = 'it''s'\n  Visible = False\nend\n", rendered},
        {"escapes for plain letters", "object Form1: TForm1\n  Caption = #105#116#39#115\n  Visible = False\nend",
         rendered},
        {"continuations", "object Form1: TForm1\n  Caption = 'i' +\n 't' + #39 +\r\n\t's'\n  Visible = False\nend",
         rendered},
        {"one line", "object Form1 : TForm1 Caption='it''s' Visible=False end", rendered},
        {"byte-order mark", "\xEF\xBB\xBFobject Form1: TForm1\n  Caption = 'it''s'\n  Visible = False\nend",
         rendered},
        {"exponent forms", textWithValue("1e3"), textWithValue("1000.000000000000000000")},
        {"signed exponent", textWithValue("+1.5E+2"), textWithValue("150.000000000000000000")},
        {"single with exponent", textWithValue("2.5e-1S"), textWithValue("0.25s")},
        {"non-ASCII typed in quotes", textWithValue("'\xC3\xA9t\xC3\xA9'"), textWithValue("#233't'#233")},
        {"collection item keyword case", textWithValue("<ITEM A = 1 END>"), textWithValue("<item\n A = 1\nend>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both texts go through the compiler, so this shows only that two spellings agree. The
        // bytes themselves are fixed by the value and record tests. The exponent rows also show
        // that 1e3 is an extended like 1000.000000000000000000 and not the integer 1000.
        EXPECT_EQ(hex(ObjectTextToBinary(c.written)), hex(ObjectTextToBinary(c.rendered)));
    }
}

// The text is a complete input, and the message is the complete wording with its position, so a
// change to either the wording or the column counting shows up here.
struct ErrorCase {
    const char* name;
    std::string text;
    const char* message;
};

TEST(ObjectCompilerTest, WrongTextsNameLineColumnAndWhatWasExpected)
{
    // One byte more than a name may have, since the length of a name is stored in a single byte.
    const std::string deepNames(256, 'n');
    const ErrorCase cases[] = {
        {"empty text", "", "line 1, column 1: expected \"object\", \"inherited\" or \"inline\""},
        {"no keyword", "form Form1: TForm1\nend", "line 1, column 1: expected \"object\", \"inherited\" or \"inline\""},
        {"missing equals sign", "object Form1: TForm1\r\n  Caption 'x'\r\nend",
         "line 2, column 11: expected \"=\" after a property name"},
        {"no class name", "object Form1: 5\nend", "line 1, column 15: expected a class name after \":\""},
        {"no names", "object = 1", "line 1, column 8: expected an object name or a class name"},
        {"child position not an integer", "object A: TA [1.5]\nend", "line 1, column 15: expected an integer child position"},
        {"child position beyond 32 bits", "object A: TA [2147483648]\nend",
         "line 1, column 15: expected a child position within the 32-bit range"},
        {"child position not closed", "object A: TA [2\nend", "line 2, column 1: expected \"]\" after the child position"},
        {"no end", "object A: TA\n  P = 1\n", "line 3, column 1: expected a property name, a child object or \"end\""},
        {"property after a child", "object A: TA\n  object TB\n  end\n  P = 1\nend",
         "line 4, column 3: expected a child object or \"end\""},
        {"text after the root", "object A: TA\nend\nend", "line 3, column 1: expected the end of the text after the root object"},
        {"no value", "object A: TA\n  P = @\nend", "line 2, column 7: expected a value"},
        {"unclosed quote", "object A: TA\n  P = 'abc\nend", "line 2, column 11: expected \"'\" before the end of the line"},
        {"escape without digits", "object A: TA\n  P = 'a'#x\nend",
         "line 2, column 10: expected a character code from 0 to 65535 after \"#\""},
        {"escape beyond 16 bits", "object A: TA\n  P = #65536\nend",
         "line 2, column 7: expected a character code from 0 to 65535 after \"#\""},
        {"nothing after plus", "object A: TA\n  P = 'a' +\nend", "line 3, column 1: expected a string after \"+\""},
        {"integer beyond 64 bits", textWithValue("9223372036854775808"),
         "line 2, column 7: expected an integer within the 64-bit range"},
        {"letters after a number", textWithValue("12px"), "line 2, column 7: expected a number"},
        {"fraction without digits", textWithValue("1.e5"), "line 2, column 7: expected a number"},
        {"extended out of range", textWithValue("1E4933"), "line 2, column 7: expected a number within the 80-bit range"},
        {"single out of range", textWithValue("1E39s"), "line 2, column 7: expected a number within the single-precision range"},
        {"date out of range", textWithValue("1E309d"), "line 2, column 7: expected a number within the double-precision range"},
        {"currency with a fraction", textWithValue("1.5c"), "line 2, column 7: expected a whole number before \"c\""},
        {"currency out of range", textWithValue("9.3E18c"), "line 2, column 7: expected a currency within the 64-bit range"},
        {"bad hexadecimal digit", textWithValue("{01 0G}"), "line 2, column 12: expected hexadecimal digits or \"}\""},
        {"odd hexadecimal digits", textWithValue("{012}"), "line 2, column 11: expected an even number of hexadecimal digits"},
        {"binary data not closed", "object A: TA\n  P = {01", "line 2, column 10: expected hexadecimal digits or \"}\""},
        {"set without comma", textWithValue("[a b]"), "line 2, column 10: expected \",\" or \"]\""},
        {"set with trailing comma", textWithValue("[a,]"), "line 2, column 10: expected a set element name"},
        {"set of numbers", textWithValue("[1]"), "line 2, column 8: expected a set element name or \"]\""},
        {"currency infinity", textWithValue("-INFc"), "line 2, column 7: expected a value"},
        {"sign before a word", textWithValue("-Infinity"), "line 2, column 7: expected a value"},
        {"sign before a special word in a name", "object A: -INF\nend", "line 1, column 11: expected a class name after \":\""},
        {"list not closed", "object A: TA\n  P = (1\n", "line 3, column 1: expected a value or \")\""},
        {"collection without items", textWithValue("<x>"), "line 2, column 8: expected \"item\" or \">\""},
        {"item index not an integer", textWithValue("<item [a] end>"), "line 2, column 14: expected an integer item index"},
        {"item without end", textWithValue("<item A = 1>"), "line 2, column 18: expected a property name or \"end\""},
        {"name of 256 bytes", "object A: TA\n  " + deepNames + " = 1\nend",
         "line 2, column 3: expected a name of at most 255 bytes"},
        {"columns count characters", "object \xC3\xA9\xC3\xA9: 5\nend", "line 1, column 12: expected a class name after \":\""},
        {"byte-order mark is no column", "\xEF\xBB\xBFobject A: 5\nend", "line 1, column 11: expected a class name after \":\""},
        {"tab is one column", "object A: TA\n\tP 1\nend", "line 2, column 4: expected \"=\" after a property name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const std::string result = ObjectTextToBinary(c.text);
            // Reached only when the wrong text compiles. The failure is recorded without leaving
            // the test, so the remaining rows still run, and the bytes show what the compiler made
            // of the text.
            ADD_FAILURE() << "compiled to " << hex(result);
        } catch (const ECompileError& e) {
            EXPECT_EQ(e.message(), c.message);
            // Compares the characters of the two C strings; EXPECT_EQ on two char pointers would
            // compare their addresses. An exception of another type is not caught here and ends
            // the test as a failure, with the later rows not run.
            EXPECT_STREQ(e.className(), "ECompileError");
        }
    }
}

// 256 levels of objects, lists and collections compile; one more does not.
TEST(ObjectCompilerTest, NestingIsLimited)
{
    // The object and the collection in its property count as two levels, and each opening
    // parenthesis adds one. The number of levels is therefore lists + 2.
    auto nested = [](int lists) {
        return "object A: TA\n  P = <item Q = " + std::string(lists, '(') + std::string(lists, ')') + " end>\nend";
    };
    // 254 lists make exactly 256 levels, the deepest nesting that is accepted. Together with the
    // 255 below, this pins the limit from both sides.
    EXPECT_NO_THROW(ObjectTextToBinary(nested(254)));
    try {
        ObjectTextToBinary(nested(255));
        ADD_FAILURE() << "257 levels compiled";
    } catch (const ECompileError& e) {
        // The error points at the parenthesis that goes one level too deep. "  P = <item Q = " has
        // 16 characters, so the first parenthesis is in column 17 and the 255th in column 17 + 254
        // = 271.
        EXPECT_EQ(e.message(), "line 2, column 271: expected at most 256 levels of nesting");
        // The position is also available as numbers, apart from the message, and has to agree with
        // the position in its wording.
        EXPECT_EQ(e.line(), 2u);
        EXPECT_EQ(e.column(), 271u);
    }
}

} // namespace
