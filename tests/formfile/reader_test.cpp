// The reading operations, driven by hand-made bytes: what each accepts, what it
// returns, how much it consumes and how it fails.

#include "formfile/reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace formfile;

namespace {

using namespace std::string_literals;

std::string show(const std::u16string& text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c >= 32 && c < 127) out += static_cast<char>(c);
        else out += "\\u" + std::to_string(static_cast<int>(c));
    }
    return out;
}

// Every read is turned into a string, so one table can mix operations with different result types,
// and a result and an error message can share one field.
struct Case {
    const char* name;
    std::string bytes;
    std::function<std::string(TReader&)> read;
    std::string expected;      // the result, or the error message
    bool fails;
    std::size_t consumed;      // where the reader stands afterwards
};

void runCases(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own reader, so positions count from 0 and a failed row cannot disturb
        // the next.
        TReader reader(c.bytes);
        try {
            const std::string result = c.read(reader);
            // This line is reached only when the read did not throw, so a row that should fail is
            // reported here together with the value it returned.
            EXPECT_FALSE(c.fails) << "read " << result;
            EXPECT_EQ(result, c.expected);
        } catch (const Exception& e) {
            EXPECT_TRUE(c.fails) << "failed with " << e.what();
            EXPECT_EQ(e.message(), c.expected);
        }
        // The position is checked after success and failure alike. For a failed read, 0 means that
        // even the tag was not consumed, while a larger number means the offending value was
        // passed over.
        EXPECT_EQ(reader.Position(), c.consumed);
    }
}

// The stream's default of six significant digits applies, so 4294967296 appears as 4.29497e+09 in
// the tables.
std::string num(long double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

const auto readInteger = [](TReader& r) { return std::to_string(r.ReadInteger()); };
const auto readInt64 = [](TReader& r) { return std::to_string(r.ReadInt64()); };
const auto readFloat = [](TReader& r) { return num(r.ReadFloat().toLongDouble()); };
const auto readDouble = [](TReader& r) { return num(r.ReadDouble()); };
const auto readSingle = [](TReader& r) { return num(r.ReadSingle()); };
// Currency is compared as the stored integer, which is the amount times 10000.
const auto readCurrency = [](TReader& r) { return std::to_string(r.ReadCurrency()); };
const auto readDate = [](TReader& r) { return num(r.ReadDate()); };
const auto readString = [](TReader& r) { return show(r.ReadString()); };
// The single unit is wrapped in a string so that show can escape it like any other text.
const auto readChar = [](TReader& r) { return show(std::u16string(1, r.ReadChar())); };
const auto readIdent = [](TReader& r) { return r.ReadIdent(); };
const auto readBoolean = [](TReader& r) { return std::string(r.ReadBoolean() ? "true" : "false"); };
const auto readStr = [](TReader& r) { return r.ReadStr(); };
// Skipping returns nothing, so a fixed word stands for success and the consumed count carries the
// real check.
const auto skipValue = [](TReader& r) { r.SkipValue(); return std::string("skipped"); };

const std::string Invalid = "Invalid property value";
const std::string ShortRead = "Stream read error";
const std::string Range = "Range check error";

} // namespace

// A good signature takes exactly four bytes and leaves the next one, here 06, for the following
// read. Fewer than four bytes are a read error rather than a wrong format, and neither failure
// moves the reader. A resource header in front is not skipped.
TEST(Reader, Signature)
{
    const auto readSignature = [](TReader& r) { r.ReadSignature(); return std::string("ok"); };
    runCases({
        {"empty", "", readSignature, ShortRead, true, 0},
        {"one byte", "T", readSignature, ShortRead, true, 0},
        {"three bytes", "TPF", readSignature, ShortRead, true, 0},
        {"signature", "TPF0\x06", readSignature, "ok", false, 4},
        {"wrong", "TPF1", readSignature, "Invalid stream format", true, 0},
        {"resource header in front", "\xFF\x0A\x00" "TFORM1\x00\x30\x10\x05\x00\x00\x00TPF0"s, readSignature,
         "Invalid stream format", true, 0},
    });
}

// Values are stored low byte first and keep their sign when widened: 78 56 34 12 is 305419896, and
// a 32-bit FFFFFFFF read as int64 is -1.
TEST(Reader, Integers)
{
    // The tag decides, not the value, so ReadInteger refuses an int64 even when it holds 1. Some
    // literals are split, as in "\x01" "A", because A is a hex digit and would otherwise become
    // part of the escape.
    runCases({
        {"int8 FF is -1", "\x02\xFF", readInteger, "-1", false, 2},
        {"int8 80 is -128", "\x02\x80", readInteger, "-128", false, 2},
        {"int16 FF FF is -1", "\x03\xFF\xFF", readInteger, "-1", false, 3},
        {"int32", "\x04\x78\x56\x34\x12", readInteger, "305419896", false, 5},
        {"int64 refused", "\x13\x01\x00\x00\x00\x00\x00\x00\x00"s, readInteger, Invalid, true, 0},
        {"string refused", "\x06\x01" "A", readInteger, Invalid, true, 0},
        {"high-bit int8 refused", "\x82\x01", readInteger, Invalid, true, 0},
        {"int16 cut short", "\x03\x01", readInteger, ShortRead, true, 0},
        {"nothing left", "", readInteger, ShortRead, true, 0},
        {"int64 of int32 FFFFFFFF is -1", "\x04\xFF\xFF\xFF\xFF", readInt64, "-1", false, 5},
        {"int64", "\x13\x00\x00\x00\x00\x01\x00\x00\x00"s, readInt64, "4294967296", false, 9},
        {"int64 refuses extended", "\x05" + std::string(10, '\0'), readInt64, Invalid, true, 0},
    });
}

// The float reads accept few tags besides their own. ReadFloat also takes a double, but ReadDouble
// refuses an extended and ReadSingle refuses a double. Integers serve as a fallback for them, as
// they do for currency and dates.
TEST(Reader, FloatsAndTheirIntegerFallbacks)
{
    // These are the number 1.5 in three widths, low byte first: 3FF8000000000000 as a double,
    // 3FC00000 as a single, and 3FFF followed by C000000000000000 as an extended. It is exact in
    // all three, so no rounding blurs the comparison.
    const std::string double1_5 = "\x00\x00\x00\x00\x00\x00\xF8\x3F"s;
    const std::string single1_5 = "\x00\x00\xC0\x3F"s;
    const std::string extended1_5 = "\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"s;
    // An integer read as currency is multiplied by 10000, so 2 gives 20000. For 4000000000000000
    // hex the product does not fit into 64 bits, and the read fails with a range error and puts
    // the reader back.
    runCases({
        {"extended", "\x05" + extended1_5, readFloat, "1.5", false, 11},
        {"float from double", "\x15" + double1_5, readFloat, "1.5", false, 9},
        {"float from int8 3", "\x02\x03", readFloat, "3", false, 2},
        {"float refuses single", "\x0F" + single1_5, readFloat, Invalid, true, 0},
        {"float refuses currency", "\x10" + std::string(8, '\0'), readFloat, Invalid, true, 0},
        {"float refuses date", "\x11" + double1_5, readFloat, Invalid, true, 0},
        {"extended cut short", "\x05\x00\x00", readFloat, ShortRead, true, 0},
        {"double", "\x15" + double1_5, readDouble, "1.5", false, 9},
        {"double from int64", "\x13\x00\x00\x00\x00\x01\x00\x00\x00"s, readDouble, "4.29497e+09", false, 9},
        {"double refuses extended", "\x05" + extended1_5, readDouble, Invalid, true, 0},
        {"single", "\x0F" + single1_5, readSingle, "1.5", false, 5},
        {"single from int16", "\x03\x00\x01"s, readSingle, "256", false, 3},
        {"single refuses double", "\x15" + double1_5, readSingle, Invalid, true, 0},
        {"currency as stored", "\x10\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", readCurrency, "-1", false, 9},
        {"currency from int8 times 10000", "\x02\x02", readCurrency, "20000", false, 2},
        {"currency from int64 out of range", "\x13\x00\x00\x00\x00\x00\x00\x00\x40"s, readCurrency, Range, true, 0},
        {"date", "\x11" + double1_5, readDate, "1.5", false, 9},
        {"date from int8", "\x02\x07", readDate, "7", false, 2},
    });
}

// A plain string has a one-byte length, the other three kinds a 32-bit one. A negative length is a
// range error, a length past the end of the data a read error, and both leave the reader at the
// tag.
TEST(Reader, Strings)
{
    // The wide count is in units, so 7FFFFFFF units mean twice as many bytes, more than a signed
    // 32-bit number can hold; the row expects an orderly read error. Ill-formed UTF-8 yields an
    // empty string but is still consumed in full, all 7 bytes. A char must be a string of exactly
    // one unit.
    runCases({
        {"string", "\x06\x02Hi", readString, "Hi", false, 4},
        {"string in the ANSI code page", "\x06\x02\xE9\x80", readString, "\\u233\\u8364", false, 4},
        {"long string", "\x0C\x02\x00\x00\x00Hi"s, readString, "Hi", false, 7},
        {"wide string", "\x12\x02\x00\x00\x00H\x00\x16\x04"s, readString, "H\\u1046", false, 9},
        {"empty wide string", "\x12\x00\x00\x00\x00"s, readString, "", false, 5},
        {"UTF-8 string", "\x14\x02\x00\x00\x00\xC3\xA9"s, readString, "\\u233", false, 7},
        {"ill-formed UTF-8 string is empty", "\x14\x02\x00\x00\x00\xC3\x28"s, readString, "", false, 7},
        {"negative long string", "\x0C\xFF\xFF\xFF\xFF", readString, Range, true, 0},
        {"negative UTF-8 string", "\x14\xFF\xFF\xFF\xFF", readString, Range, true, 0},
        {"negative wide string", "\x12\xFF\xFF\xFF\xFF", readString, Range, true, 0},
        {"wide count beyond the data", "\x12\xFF\xFF\xFF\x7F\x41\x00"s, readString, ShortRead, true, 0},
        {"long length beyond the data", "\x0C\x00\x00\x00\x40\x41"s, readString, ShortRead, true, 0},
        {"identifier refused", "\x07\x01" "A", readString, Invalid, true, 0},
        {"char", "\x06\x01" "A", readChar, "A", false, 3},
        {"wide char", "\x12\x01\x00\x00\x00\x16\x04"s, readChar, "\\u1046", false, 7},
        {"char too long", "\x06\x02" "AB", readChar, Invalid, true, 0},
        {"empty char", "\x06\x00"s, readChar, Invalid, true, 0},
    });
}

// ReadIdent turns the bare tags into words, while ReadBoolean takes only the two boolean tags and
// refuses an identifier spelled True.
TEST(Reader, IdentifiersAndBooleans)
{
    // Bad bytes are treated in two ways: in an identifier each becomes U+FFFD, but a name read by
    // ReadStr turns out empty as a whole. ReadStr expects no tag, so the 07 before Button1 is its
    // length and not the identifier tag, which has the same value.
    runCases({
        {"identifier", "\x07\x05" "clRed", readIdent, "clRed", false, 7},
        {"False", "\x08", readIdent, "False", false, 1},
        {"True", "\x09", readIdent, "True", false, 1},
        {"nil", "\x0D", readIdent, "nil", false, 1},
        {"Null", "\x00"s, readIdent, "Null", false, 1},
        {"ill-formed bytes become U+FFFD", "\x07\x03" "a\xFF" "b", readIdent, "a\xEF\xBF\xBD" "b", false, 5},
        {"high-bit identifier taken by its seven bits", "\x87\x01" "x", readIdent, "x", false, 3},
        {"string refused", "\x06\x01" "x", readIdent, Invalid, true, 0},
        {"boolean false", "\x08", readBoolean, "false", false, 1},
        {"boolean true", "\x09", readBoolean, "true", false, 1},
        {"boolean refuses an identifier", "\x07\x04True", readBoolean, Invalid, true, 0},
        {"name", "\x07" "Button1", readStr, "Button1", false, 8},
        {"ill-formed name reads empty", "\x03" "a\xC3" "b", readStr, "", false, 4},
        {"name cut short", "\x05" "ab", readStr, ShortRead, true, 0},
    });
}

TEST(Reader, SetsAgainstTheirMemberNames)
{
    // A member's place in this list is its bit: fsBold is bit 0 and fsStrikeOut bit 3, so the two
    // together give 1 + 8 = 9.
    const std::string_view members[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    const auto readSet = [&](TReader& r) { return std::to_string(r.ReadSet(members)); };
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) many.push_back("m" + std::to_string(i));
    // The views point into the strings of many, so they are made only after that vector is
    // complete. Growing it later could leave them dangling.
    const std::vector<std::string_view> manyViews(many.begin(), many.end());
    const auto readLargeSet = [&](TReader& r) { return std::to_string(r.ReadSet(manyViews)); };
    // After an unknown member the rest of the set is read up to its end marker before the error is
    // raised: 1 + 4 + 7 + 1 = 13 bytes, with the 02 behind it untouched. The result has 32 bits,
    // so m33 is dropped without an error and only m1 remains as 2.
    runCases({
        {"two members", "\x0B\x06" "fsBold\x0B" "fsStrikeOut\x00"s, readSet, "9", false, 21},
        {"case ignored", "\x0B\x08" "FSITALIC\x00"s, readSet, "2", false, 11},
        {"empty set", "\x0B\x00"s, readSet, "0", false, 2},
        {"unknown member skips to the end", "\x0B\x03" "fsX\x06" "fsBold\x00" "\x02"s, readSet, Invalid, true, 13},
        {"wrong tag", "\x02\x00"s, readSet, Invalid, true, 2},
        {"ordinals above 31 are dropped", "\x0B\x03m33\x02m1\x00"s, readLargeSet, "2", false, 9},
    });
}

// When the tag is the expected one, only that byte is consumed. Otherwise the whole value is
// skipped first, nested parts included, so a caller that catches the error stands at the start of
// the next value.
TEST(Reader, CheckValueSkipsTheWrongValueBeforeFailing)
{
    // In the last row the list takes 7 bytes with its own end marker, and the trailing 09 stays
    // unread.
    runCases({
        {"expected list", "\x01\x02", [](TReader& r) { r.ReadListBegin(); return std::string("ok"); }, "ok", false, 1},
        {"end marker", "\x00"s, [](TReader& r) { r.ReadListEnd(); return std::string("ok"); }, "ok", false, 1},
        {"string instead of end marker", "\x06\x03" "abc\x00"s,
         [](TReader& r) { r.ReadListEnd(); return std::string("ok"); }, Invalid, true, 5},
        {"list instead of end marker", "\x01\x02\x05\x06\x01" "a\x00\x09"s,
         [](TReader& r) { r.ReadListEnd(); return std::string("ok"); }, Invalid, true, 7},
    });
}

// A prefix is optional. The byte 06 has no F in its high half, so it is taken as the length of a
// class name and left in place, with both results 0.
TEST(Reader, Prefix)
{
    const auto readPrefix = [](TReader& r) {
        const Prefix p = r.ReadPrefix();
        return std::to_string(p.flags) + "/" + std::to_string(p.childPos);
    };
    // The child position is a tagged integer, so F2 02 05 takes three bytes. If another kind of
    // value stands there, the read fails and the prefix byte is given back as well.
    runCases({
        {"no prefix", "\x06TLabel", readPrefix, "0/0", false, 0},
        {"inherited", "\xF1\x06", readPrefix, "1/0", false, 1},
        {"child position", "\xF2\x02\x05", readPrefix, "2/5", false, 3},
        {"negative child position", "\xF2\x02\xFF", readPrefix, "2/-1", false, 3},
        {"bit 3 carried along", "\xF8", readPrefix, "8/0", false, 1},
        {"child position not an integer", "\xF2\x06\x01" "a", readPrefix, Invalid, true, 0},
        {"end of data", "", readPrefix, ShortRead, true, 0},
    });
}

// Most rows end in an extra 09 that does not belong to the value. A skip that goes one byte too
// far or stops too early shows up in the position.
TEST(Reader, SkipValueConsumesExactlyOneValue)
{
    // Two wide units are four bytes, which makes 1 + 4 + 4 = 9. An ill-formed set name reads as
    // empty and so looks like the end marker, which stops the skip after 3 bytes. In the list cut
    // short, the parts already skipped are not undone and the reader stays at 3.
    runCases({
        {"null", "\x00\x09"s, skipValue, "skipped", false, 1},
        {"int8", "\x02\x01\x09", skipValue, "skipped", false, 2},
        {"int16", "\x03\x01\x01\x09", skipValue, "skipped", false, 3},
        {"int32", "\x04\x01\x01\x01\x01\x09", skipValue, "skipped", false, 5},
        {"extended", "\x05" + std::string(10, '\1') + "\x09", skipValue, "skipped", false, 11},
        {"single", "\x0F\x01\x01\x01\x01\x09", skipValue, "skipped", false, 5},
        {"int64", "\x13" + std::string(8, '\1') + "\x09", skipValue, "skipped", false, 9},
        {"currency", "\x10" + std::string(8, '\1') + "\x09", skipValue, "skipped", false, 9},
        {"date", "\x11" + std::string(8, '\1') + "\x09", skipValue, "skipped", false, 9},
        {"double", "\x15" + std::string(8, '\1') + "\x09", skipValue, "skipped", false, 9},
        {"string", "\x06\x02" "ab\x09", skipValue, "skipped", false, 4},
        {"identifier", "\x07\x02" "ab\x09", skipValue, "skipped", false, 4},
        {"long string", "\x0C\x02\x00\x00\x00" "ab\x09"s, skipValue, "skipped", false, 7},
        {"UTF-8 string", "\x14\x02\x00\x00\x00" "ab\x09"s, skipValue, "skipped", false, 7},
        {"wide string counts units", "\x12\x02\x00\x00\x00" "abcd\x09"s, skipValue, "skipped", false, 9},
        {"binary", "\x0A\x02\x00\x00\x00" "ab\x09"s, skipValue, "skipped", false, 7},
        {"set", "\x0B\x01" "a\x02" "bc\x00\x09"s, skipValue, "skipped", false, 7},
        {"ill-formed set name ends the set", "\x0B\x01\xFF\x01" "a\x00"s, skipValue, "skipped", false, 3},
        {"nested list", "\x01\x02\x01\x01\x06\x01x\x00\x00\x09"s, skipValue, "skipped", false, 9},
        {"collection with an index", "\x0E\x02\x03\x01\x01P\x02\x05\x00\x00\x09"s, skipValue, "skipped", false, 10},
        {"bare tags", "\x0D\x09"s, skipValue, "skipped", false, 1},
        {"list cut short", "\x01\x02\x01"s, skipValue, ShortRead, true, 3},
    });
}

TEST(Reader, DeepNestingEndsInAnOrderlyFailure)
{
    // A million nested lists, closed properly: refused long before the stack runs out.
    const std::string deep = std::string(1'000'000, '\x01') + std::string(1'000'000, '\x00');
    TReader reader(deep);
    try {
        reader.SkipValue();
        // FAIL leaves the test at once, so the check at the limit below runs only if the deep
        // nesting was refused.
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Invalid stream format");
    }
    // Nesting just inside the limit is followed.
    const std::string fine = std::string(MaxNestingDepth, '\x01') + std::string(MaxNestingDepth, '\x00');
    // This depth is exactly MaxNestingDepth, the deepest nesting that still has to work; together
    // with the case above it guards against a limit that is set too low or missing.
    TReader ok(fine);
    ok.SkipValue();
    EXPECT_EQ(ok.Position(), fine.size());
}

// Only simple values can become a variant. Lists, sets, collections and identifiers are refused
// with the read error, not with the message for an invalid value, and the reader stays at the tag.
TEST(Reader, Variants)
{
    // All fields go into the result, so a row also shows that those its kind does not use are
    // still 0 or empty.
    const auto kindOf = [](TReader& r) {
        const Variant v = r.ReadVariant();
        return std::to_string(static_cast<int>(v.kind)) + ":" + std::to_string(v.integer) + ":" + num(v.real) +
               ":" + show(v.text);
    };
    using K = Variant::Kind;
    // The number is taken from the enumeration itself, so the rows stay right if its values are
    // ever reordered.
    const auto k = [](K kind) { return std::to_string(static_cast<int>(kind)); };
    // The stored tag and the resulting kind need not match: a single is widened to Double and a
    // UTF-8 string becomes WideString. Tag 0D gives Empty but 00 gives Null. Currency keeps its
    // scaled integer, 10 27 being 10000.
    runCases({
        {"nil is empty", "\x0D", kindOf, k(K::Empty) + ":0:0:", false, 1},
        {"null", "\x00"s, kindOf, k(K::Null) + ":0:0:", false, 1},
        {"int8", "\x02\xFE", kindOf, k(K::Int8) + ":-2:0:", false, 2},
        {"int16", "\x03\x00\x01"s, kindOf, k(K::Int16) + ":256:0:", false, 3},
        {"int64", "\x13\x00\x00\x00\x00\x01\x00\x00\x00"s, kindOf, k(K::Int64) + ":4294967296:0:", false, 9},
        {"single as double", "\x0F\x00\x00\xC0\x3F"s, kindOf, k(K::Double) + ":0:1.5:", false, 5},
        {"currency", "\x10\x10\x27\x00\x00\x00\x00\x00\x00"s, kindOf, k(K::Currency) + ":10000:0:", false, 9},
        {"string", "\x06\x01x", kindOf, k(K::String) + ":0:0:x", false, 3},
        {"UTF-8 string is wide", "\x14\x01\x00\x00\x00x"s, kindOf, k(K::WideString) + ":0:0:x", false, 6},
        {"true", "\x09", kindOf, k(K::Boolean) + ":1:0:", false, 1},
        {"list refused", "\x01\x00"s, kindOf, ShortRead, true, 0},
        {"identifier refused", "\x07\x01x", kindOf, ShortRead, true, 0},
        {"set refused", "\x0B\x00"s, kindOf, ShortRead, true, 0},
        {"collection refused", "\x0E\x00"s, kindOf, ShortRead, true, 0},
        {"custom variant of an unregistered type", "\x0A\x05\x00\x00\x00\x06\x01X\x00\x00"s, kindOf, ShortRead, true, 0},
    });
}

TEST(Reader, CollectionWalkDropsIndexesAndEmptiesOnlyForItems)
{
    // Two items, the second with index 3; each holds one property record.
    const std::string body = "\x01\x01P\x02\x05\x00" "\x02\x03\x01\x01P\x02\x06\x00" "\x00"s;
    // The bytes start behind the collection tag, since ReadCollection expects that tag to have
    // been read already.
    TReader reader(body);
    int cleared = 0;
    std::vector<int> values;
    // The first callback is for emptying the target and runs once per collection, not once per
    // item. The second is called for each item with the reader at its first property.
    reader.ReadCollection([&] { ++cleared; }, [&](TReader& r) {
        // The callback reads properties until the end of the item's list and makes no ReadListEnd
        // call itself, yet the next item is found and the walk ends at the last byte.
        while (!r.EndOfList()) {
            EXPECT_EQ(r.ReadStr(), "P");
            values.push_back(r.ReadInteger());
        }
    });
    EXPECT_EQ(cleared, 1);
    // The index 3 of the second item reaches neither callback, so the items are told apart by
    // their order alone.
    EXPECT_EQ(values, (std::vector<int>{5, 6}));
    EXPECT_EQ(reader.Position(), body.size());

    const std::string emptyBody = "\x00"s;
    TReader empty(emptyBody);
    empty.ReadCollection([&] { ++cleared; }, [](TReader&) {});
    // The count is still 1 from the first walk: a collection without items does not run the
    // clearing callback, so its target would keep what it held.
    EXPECT_EQ(cleared, 1);

    const std::string noList = "\x06\x01x\x00"s;
    TReader bad(noList);
    // An item has to open with a list tag, after an index if there is one. A string in its place
    // raises an error instead of being skipped.
    EXPECT_THROW(bad.ReadCollection([] {}, [](TReader&) {}), EReadError);
}
