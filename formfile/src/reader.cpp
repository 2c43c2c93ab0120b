/*
 * Decodes the binary form stream one item at a time, with m_in standing at the next unread byte. A
 * value starts with a tag byte that says how the bytes after it are laid out. The typed reads peek
 * at the tag and refuse one that does not fit before they consume it, while the payload readers
 * expect the tag to be gone already. Several of those work on a copy of the cursor and store it
 * back only when all their bytes were there, so a throw leaves m_in where it stood. Names and
 * 8-bit payloads come back as views into the input, which must outlive them.
 */
#include "formfile/reader.h"

#include "formfile/textcodec.h"

#include <algorithm>
#include <cstring>

namespace formfile {

void throwStreamReadError() { throw EReadError(std::string(msg::StreamReadError)); }
void throwInvalidPropertyValue() { throw EReadError(std::string(msg::InvalidPropertyValue)); }
void throwInvalidStreamFormat() { throw EReadError(std::string(msg::InvalidStreamFormat)); }
// Raised for a negative string length or character count and for a currency amount past 64 bits,
// so its type tells a bad number from a malformed stream.
void throwRangeCheckError() { throw ERangeError(std::string(msg::RangeCheckError)); }

namespace {

// vaInt64 is left out because ReadInteger returns 32 bits; ReadInt64 admits it by a test of its
// own.
bool isIntegerTag(std::uint8_t tag) noexcept { return tag == vaInt8 || tag == vaInt16 || tag == vaInt32; }

} // namespace

void TReader::ReadSignature()
{
    ByteCursor c = m_in;
    const std::string_view bytes = c.readBytes(FilerSignature.size());
    if (std::memcmp(bytes.data(), FilerSignature.data(), FilerSignature.size()) != 0) throwInvalidStreamFormat();
    m_in = c;
}

// Consumes the tag if it is the expected one. On a mismatch the cursor goes back to the tag and
// the whole value is skipped before the throw, so a caller that catches the error goes on at the
// next item, not inside this one.
void TReader::CheckValue(TValueType expected)
{
    const std::size_t start = m_in.position();
    if (m_in.readByte() == expected) return;
    m_in.setPosition(start);
    SkipValue();
    throwInvalidPropertyValue();
}

Prefix TReader::ReadPrefix()
{
    Prefix prefix;
    // A record without flags has no prefix byte: the byte seen here is then the length of the
    // class name and must stay unread for the name that follows.
    if (m_in.peekByte() < PrefixMarker) return prefix;
    return atomically([&] {
        prefix.flags = m_in.readByte() & 0x0F;
        // The child position is a tagged integer of its own, so it takes two, three or five bytes
        // depending on its width.
        if (prefix.has(ffChildPos)) prefix.childPos = ReadInteger();
        return prefix;
    });
}

// A length byte comes first, so a name has at most 255 bytes; a length of zero gives the empty
// name, which also ends a set.
std::string_view TReader::readNameBytes()
{
    ByteCursor c = m_in;
    const std::size_t length = c.readByte();
    const std::string_view bytes = c.readBytes(length);
    m_in = c;
    return bytes;
}

std::string_view TReader::readName()
{
    const std::string_view bytes = readNameBytes();
    // Names are strict UTF-8: an ill-formed name reads as the empty name.
    return isWellFormedUtf8(bytes) ? bytes : std::string_view();
}

std::string TReader::ReadStr() { return std::string(readName()); }

// Expects the tag to be consumed already. Each width is read as signed and then widened, so a
// vaInt8 payload of FF gives -1, not 255.
std::int64_t TReader::readIntegerPayload(std::uint8_t tag)
{
    switch (tag) {
    case vaInt8: return m_in.readLittleEndian<std::int8_t>();
    case vaInt16: return m_in.readLittleEndian<std::int16_t>();
    case vaInt32: return m_in.readLittleEndian<std::int32_t>();
    case vaInt64: return m_in.readLittleEndian<std::int64_t>();
    default: throwInvalidPropertyValue();
    }
}

std::int32_t TReader::ReadInteger()
{
    const std::uint8_t tag = m_in.peekByte();
    if (!isIntegerTag(tag)) throwInvalidPropertyValue();
    return atomically([&] {
        m_in.readByte();
        // The cast loses nothing, since the tag test has let through payloads of 32 bits at most.
        return static_cast<std::int32_t>(readIntegerPayload(tag));
    });
}

std::int64_t TReader::ReadInt64()
{
    const std::uint8_t tag = m_in.peekByte();
    if (!isIntegerTag(tag) && tag != vaInt64) throwInvalidPropertyValue();
    return atomically([&] {
        m_in.readByte();
        return readIntegerPayload(tag);
    });
}

Extended TReader::readExtendedPayload()
{
    Extended value;
    const std::string_view bytes = m_in.readBytes(value.bytes.size());
    std::memcpy(value.bytes.data(), bytes.data(), value.bytes.size());
    return value;
}

Extended TReader::ReadFloat()
{
    // Other tags fall through ReadDouble to ReadInt64, so a stored integer 5 reads as 5.0, while
    // vaSingle fits neither and is refused.
    if (m_in.peekByte() != vaExtended) return Extended::fromDouble(ReadDouble());
    return atomically([&] {
        m_in.readByte();
        return readExtendedPayload();
    });
}

template <class T>
T TReader::readFixedOrInteger(TValueType tag)
{
    // An integer may stand in for a value of type T, and ReadInt64 refuses the remaining tags. The
    // conversion can round: 16777217 read as a float becomes 16777216.
    if (m_in.peekByte() != tag) return static_cast<T>(ReadInt64());
    return atomically([&] {
        m_in.readByte();
        return m_in.readLittleEndian<T>();
    });
}

double TReader::ReadDouble() { return readFixedOrInteger<double>(vaDouble); }

float TReader::ReadSingle() { return readFixedOrInteger<float>(vaSingle); }

std::int64_t TReader::ReadCurrency()
{
    // Amounts are counted in ten-thousandths, so a plain integer 3 must become 30000. Integers
    // beyond roughly 922 trillion in either direction overflow when scaled and are refused.
    if (m_in.peekByte() != vaCurrency) {
        return atomically([&] {
            std::int64_t amount;
            if (__builtin_mul_overflow(ReadInt64(), std::int64_t{10000}, &amount)) throwRangeCheckError();
            return amount;
        });
    }
    // The tag is known to be vaCurrency here, so the helper's integer path, which would not scale,
    // is never taken.
    return readFixedOrInteger<std::int64_t>(vaCurrency);
}

double TReader::ReadDate() { return readFixedOrInteger<double>(vaDate); }

std::string_view TReader::readAnsiPayload(bool longLength)
{
    ByteCursor c = m_in;
    std::size_t length;
    if (longLength) {
        const auto n = c.readLittleEndian<std::int32_t>();
        // Must come before the cast, which would turn a negative length into a huge unsigned one.
        if (n < 0) throwRangeCheckError();
        length = static_cast<std::size_t>(n);
    } else {
        length = c.readByte();
    }
    const std::string_view bytes = c.readBytes(length);
    m_in = c;
    return bytes;
}

std::u16string TReader::readWidePayload()
{
    ByteCursor c = m_in;
    // Counts UTF-16 units, not bytes: a count of 3 is followed by six bytes of text.
    const auto count = c.readLittleEndian<std::int32_t>();
    if (count < 0) throwRangeCheckError();
    // The count is checked against the data before anything of its size is allocated.
    const std::string_view bytes = c.readBytes(2 * static_cast<std::size_t>(count));
    std::u16string text(static_cast<std::size_t>(count), u'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    m_in = c;
    return text;
}

std::u16string TReader::readUtf8Payload()
{
    // The cursor is past the payload before decoding starts, so ill-formed text costs the string
    // but not the place in the stream.
    const std::string_view bytes = readAnsiPayload(true);
    // vaUTF8String is strict: ill-formed UTF-8 gives the empty string.
    auto text = decodeUtf8Strict(bytes);
    return text ? std::move(*text) : std::u16string();
}

std::string_view TReader::readBinaryPayload()
{
    ByteCursor c = m_in;
    const auto count = c.readLittleEndian<std::int32_t>();
    // A negative count is taken as an empty block, where the string payloads throw; only the four
    // count bytes are consumed then.
    const std::string_view bytes = count > 0 ? c.readBytes(static_cast<std::size_t>(count)) : std::string_view();
    m_in = c;
    return bytes;
}

std::u16string TReader::readStringPayload(std::uint8_t tag)
{
    switch (tag) {
    case vaString: return decodeAnsi(readAnsiPayload(false));
    case vaLString: return decodeAnsi(readAnsiPayload(true));
    case vaWString: return readWidePayload();
    case vaUTF8String: return readUtf8Payload();
    default: throwInvalidPropertyValue();
    }
}

std::u16string TReader::ReadString()
{
    const std::uint8_t tag = m_in.peekByte();
    if (tag != vaString && tag != vaLString && tag != vaWString && tag != vaUTF8String) throwInvalidPropertyValue();
    return atomically([&] {
        m_in.readByte();
        return readStringPayload(tag);
    });
}

char16_t TReader::ReadChar()
{
    // The length is known only after the whole string is read, so the check shares one step with
    // the read. It counts UTF-16 units: a character that needs a surrogate pair is refused too.
    return atomically([&] {
        const std::u16string text = ReadString();
        // The writer always stores one character; an empty value is refused like a long one.
        if (text.size() != 1) throwInvalidPropertyValue();
        return text[0];
    });
}

// The bare tags' words are well-formed and come through the repair as they are.
std::string TReader::ReadIdent() { return repairUtf8(readIdentBytes()); }

std::string_view TReader::readIdentBytes()
{
    switch (sevenBitTag(m_in.peekByte())) {
    case vaIdent:
        return atomically([&] {
            m_in.readByte();
            return readNameBytes();
        });
    // These four tags carry no payload, so the tag is the whole value and the view returned points
    // at a literal, not into the stream.
    case vaFalse: m_in.readByte(); return "False";
    case vaTrue: m_in.readByte(); return "True";
    case vaNil: m_in.readByte(); return "nil";
    case vaNull: m_in.readByte(); return "Null";
    default: throwInvalidPropertyValue();
    }
}

bool TReader::ReadBoolean()
{
    const std::uint8_t tag = m_in.peekByte();
    if (tag != vaFalse && tag != vaTrue) throwInvalidPropertyValue();
    m_in.readByte();
    return tag == vaTrue;
}

std::uint32_t TReader::ReadSet(std::span<const std::string_view> memberNames)
{
    // Bit n stands for memberNames[n]: a set naming the first and third members gives 1 + 4 = 5. A
    // name stored twice sets the same bit again.
    std::uint32_t members = 0;
    bool valid = m_in.readByte() == vaSet;
    while (valid) {
        const std::string_view name = readName();
        if (name.empty()) return members;
        const auto found = std::find_if(memberNames.begin(), memberNames.end(),
                                        [&](std::string_view member) { return equalsIgnoringAsciiCase(member, name); });
        if (found == memberNames.end()) {
            // The names left are read before the error goes out, so the cursor then stands after
            // the set.
            valid = false;
            break;
        }
        const auto ordinal = static_cast<std::size_t>(found - memberNames.begin());
        // A set holds at most 32 members; higher ordinals are dropped.
        if (ordinal < 32) members |= std::uint32_t{1} << ordinal;
    }
    skipSetNames();
    throwInvalidPropertyValue();
}

// Set names end at the first name that reads empty, as the renderer and the form
// reader see them: an ill-formed name ends the set too.
void TReader::skipSetNames()
{
    while (!ReadStr().empty()) {
    }
}

// An integer before the item's list is its index. Without one *index keeps its old value, so
// callers must go by the result; index may be null.
bool TReader::readCollectionItemStart(std::int32_t* index)
{
    bool hasIndex = false;
    if (isIntegerTag(m_in.peekByte())) {
        const std::int32_t value = ReadInteger();
        if (index) *index = value;
        hasIndex = true;
    }
    ReadListBegin();
    return hasIndex;
}

void TReader::SkipValue() { skipValueAt(0); }

// Moves m_in as it goes, so a throw from inside leaves the cursor partway through the value.
void TReader::skipValueAt(int depth)
{
    // Nested values recurse, so without this limit a stream of opening list tags could exhaust the
    // stack.
    if (depth >= MaxNestingDepth) throwInvalidStreamFormat();
    const std::uint8_t tag = m_in.readByte();
    switch (sevenBitTag(tag)) {
    case vaNull: case vaFalse: case vaTrue: case vaNil: return;
    case vaList:
        while (!EndOfList()) skipValueAt(depth + 1);
        // The loop only looks at the end marker; this consumes it.
        m_in.readByte();
        return;
    case vaInt8: m_in.readBytes(1); return;
    case vaInt16: m_in.readBytes(2); return;
    case vaInt32: case vaSingle: m_in.readBytes(4); return;
    case vaExtended: m_in.readBytes(10); return;
    case vaInt64: case vaCurrency: case vaDate: case vaDouble: m_in.readBytes(8); return;
    // Both are stored like a name, a length byte and then the bytes, and skipping needs no UTF-8
    // check.
    case vaString: case vaIdent: readNameBytes(); return;
    case vaLString: case vaUTF8String: readAnsiPayload(true); return;
    case vaWString: readWidePayload(); return;
    case vaBinary: readBinaryPayload(); return;
    case vaSet: skipSetNames(); return;
    case vaCollection:
        while (!EndOfList()) {
            if (isIntegerTag(m_in.peekByte())) skipValueAt(depth + 1);
            // Checked here rather than with CheckValue, whose own skipping would
            // start over at depth 0.
            if (m_in.readByte() != vaList) throwInvalidPropertyValue();
            // An item's list holds pairs of an untagged name and a tagged value.
            while (!EndOfList()) {
                readNameBytes();
                skipValueAt(depth + 1);
            }
            m_in.readByte();
        }
        m_in.readByte();
        return;
    default:
        // A byte that is no tag is taken alone.
        return;
    }
}

Variant TReader::ReadVariant()
{
    Variant v;
    // Reduced to seven bits first, so some bytes that the typed reads refuse, because they compare
    // the whole tag, are accepted here.
    const std::uint8_t tag = sevenBitTag(m_in.peekByte());
    using K = Variant::Kind;
    switch (tag) {
    case vaNil: m_in.readByte(); v.kind = K::Empty; return v;
    case vaNull: m_in.readByte(); v.kind = K::Null; return v;
    case vaFalse: case vaTrue:
        m_in.readByte();
        v.kind = K::Boolean;
        v.integer = tag == vaTrue;
        return v;
    case vaInt8: case vaInt16: case vaInt32: case vaInt64: {
        v.integer = atomically([&] {
            m_in.readByte();
            return readIntegerPayload(tag);
        });
        // The value is widened to 64 bits, but the kind remembers the width it was stored in.
        v.kind = tag == vaInt8 ? K::Int8 : tag == vaInt16 ? K::Int16 : tag == vaInt32 ? K::Int32 : K::Int64;
        return v;
    }
    default: break;
    }
    atomically([&] {
        m_in.readByte();
        switch (tag) {
        // Rounded to double, so digits that only the extended format can hold are lost.
        case vaExtended: v.kind = K::Double; v.real = static_cast<double>(readExtendedPayload().toLongDouble()); break;
        case vaDouble: v.kind = K::Double; v.real = m_in.readLittleEndian<double>(); break;
        case vaSingle: v.kind = K::Double; v.real = m_in.readLittleEndian<float>(); break;
        // Kept in ten-thousandths, the same scale that ReadCurrency returns.
        case vaCurrency: v.kind = K::Currency; v.integer = m_in.readLittleEndian<std::int64_t>(); break;
        case vaDate: v.kind = K::Date; v.real = m_in.readLittleEndian<double>(); break;
        case vaString: case vaLString: v.kind = K::String; v.text = readStringPayload(tag); break;
        case vaWString: case vaUTF8String: v.kind = K::WideString; v.text = readStringPayload(tag); break;
        case vaBinary:
            // A custom variant: its type is named inside the block. This build registers
            // no custom variant types, so every such value is refused once it is read.
            readBinaryPayload();
            throwStreamReadError();
        default:
            // Lists, sets, identifiers and collections have no variant form and end here along
            // with unknown tags.
            throwStreamReadError();
        }
    });
    return v;
}

} // namespace formfile
