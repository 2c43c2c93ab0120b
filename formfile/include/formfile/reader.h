#pragma once
// TReader: the reading operations of a skin file, shared by the text renderer and the
// form reader. Each operation consumes exactly what it reads. Unless its contract says
// otherwise, a failing operation leaves the position where it was.

#include "formfile/bytecursor.h"
#include "formfile/extended.h"
#include "formfile/valuetype.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace formfile {

/// Nesting of object records, lists and collections that a reader follows before it
/// gives up with "Invalid stream format". Real skins stay below ten levels; the limit
/// keeps crafted files from overflowing the stack or the memory of the rendering.
inline constexpr int MaxNestingDepth = 256;

/// What ReadPrefix found in front of an object record.
struct Prefix {
    std::uint8_t flags = 0;     ///< the TFilerFlag bits (lower four bits of the prefix byte)
    std::int32_t childPos = 0;  ///< the child position, when flags has ffChildPos
    bool has(TFilerFlag flag) const noexcept { return (flags & flag) != 0; }
};

/// A value read by ReadVariant.
struct Variant {
    enum class Kind { Empty, Null, Int8, Int16, Int32, Int64, Double, Currency, Date, String, WideString, Boolean };
    Kind kind = Kind::Empty;
    std::int64_t integer = 0; ///< integers, the currency times 10000, a Boolean as 0 or 1
    double real = 0;          ///< Double and Date
    std::u16string text;      ///< String and WideString
};

/// Value tags 128 to 149 are never written. ReadIdent, SkipValue and ReadVariant (and
/// the text renderer) choose their case by the lower seven bits of such a tag, as the
/// platform's own reader did; every other operation compares the whole byte and
/// rejects them.
constexpr std::uint8_t sevenBitTag(std::uint8_t tag) noexcept { return tag & 0x7F; }

class TReader {
public:
    /// A reader over the whole stream, positioned at `position`.
    explicit TReader(std::string_view data, std::size_t position = 0) noexcept : m_in(data, position) {}

    std::size_t Position() const noexcept { return m_in.position(); }
    void SetPosition(std::size_t position) noexcept { m_in.setPosition(position); }
    std::size_t Remaining() const noexcept { return m_in.remaining(); }
    /// The whole stream the reader reads.
    std::string_view data() const noexcept { return m_in.data(); }

    /// Reads the four signature bytes; "Invalid stream format" when they are not "TPF0",
    /// "Stream read error" when fewer than four remain.
    void ReadSignature();
    /// Reads one value tag (any byte).
    TValueType ReadValue() { return static_cast<TValueType>(m_in.readByte()); }
    /// The next value tag, without moving.
    TValueType NextValue() const { return static_cast<TValueType>(m_in.peekByte()); }
    /// True when the next byte is the end marker 0; does not move.
    bool EndOfList() const { return m_in.peekByte() == 0; }
    /// Reads a tag equal to `expected`. Otherwise steps back before the tag, skips that
    /// whole value and throws "Invalid property value".
    void CheckValue(TValueType expected);
    void ReadListBegin() { CheckValue(vaList); }
    void ReadListEnd() { CheckValue(vaNull); }

    /// Reads a prefix byte (0xF0 and above) and the child position behind it, if any;
    /// consumes nothing when the next byte is below 0xF0.
    Prefix ReadPrefix();
    /// Reads a name string: UTF-8, the empty string when the bytes are ill-formed.
    std::string ReadStr();
    /// ReadStr without the copy: the name where it lies in the input, which outlives it.
    std::string_view readName();
    /// Reads a name string's bytes as they stand.
    std::string_view readNameBytes();

    /// vaInt8, vaInt16 or vaInt32, sign-extended; else "Invalid property value".
    std::int32_t ReadInteger();
    /// vaInt64 or what ReadInteger takes.
    std::int64_t ReadInt64();
    /// vaExtended, or what ReadDouble takes.
    Extended ReadFloat();
    /// vaDouble, or what ReadInt64 takes.
    double ReadDouble();
    /// vaSingle, or what ReadInt64 takes.
    float ReadSingle();
    /// vaCurrency as stored (the amount times 10000), or what ReadInt64 takes times
    /// 10000 ("Range check error" when that does not fit in 64 bits).
    std::int64_t ReadCurrency();
    /// vaDate, or what ReadInt64 takes.
    double ReadDate();

    /// vaString, vaLString, vaWString or vaUTF8String, decoded to UTF-16.
    std::u16string ReadString();
    std::u16string ReadWideString() { return ReadString(); }
    /// A string value of exactly one UTF-16 code unit; "Invalid property value" for a
    /// longer or an empty one.
    char16_t ReadChar();
    char16_t ReadWideChar() { return ReadChar(); }
    /// vaIdent (lenient UTF-8: each ill-formed sequence becomes U+FFFD), or the bare
    /// tags vaFalse, vaTrue, vaNil, vaNull as "False", "True", "nil", "Null".
    std::string ReadIdent();
    /// ReadIdent without the copy and the repair: an identifier's bytes as stored.
    std::string_view readIdentBytes();
    /// vaFalse or vaTrue.
    bool ReadBoolean();
    /// vaSet whose names are members of `memberNames` (compared ignoring ASCII case),
    /// as a bit mask of ordinals; members above 31 are dropped. On a wrong tag or an
    /// unknown name, skips the names up to the empty one, then "Invalid property value".
    std::uint32_t ReadSet(std::span<const std::string_view> memberNames);
    /// A variant value; "Stream read error" for tags that hold none.
    Variant ReadVariant();
    /// Skips one whole value of any tag.
    void SkipValue();

    /// Reads the body of a vaCollection value whose tag is already read. When at least
    /// one item follows, calls `onFirstItem()` once; for each item drops its index,
    /// reads its vaList tag, calls `readItem(*this)` to read its property records up to
    /// (not including) their end marker, then that end marker; finally the collection's
    /// end marker.
    template <class OnFirstItem, class ReadItem>
    void ReadCollection(OnFirstItem&& onFirstItem, ReadItem&& readItem)
    {
        if (!EndOfList()) onFirstItem();
        while (!EndOfList()) {
            readCollectionItemStart();
            readItem(*this);
            ReadListEnd();
        }
        ReadListEnd();
    }

    // Payload reads for a tag already read; they serve the renderer, which writes
    // string payloads as they stand.
    /// The bytes of a vaString (short) or vaLString (long) payload.
    std::string_view readAnsiPayload(bool longLength);
    /// The UTF-16 code units of a vaWString payload.
    std::u16string readWidePayload();
    /// The decoded text of a vaUTF8String payload (empty when ill-formed).
    std::u16string readUtf8Payload();
    /// The bytes of a vaBinary payload (its 32-bit count, then the bytes); a count of 0
    /// or less gives no bytes and reads nothing more.
    std::string_view readBinaryPayload();
    /// The raw 10 bytes of a vaExtended payload.
    Extended readExtendedPayload();

    /// Reads an item's optional index and its vaList tag; returns the index when the
    /// item has one of tag vaInt8, vaInt16 or vaInt32.
    bool readCollectionItemStart(std::int32_t* index = nullptr);

private:
    /// Runs a read; when it fails, the position goes back to where it was, so that a
    /// failed read moves nothing.
    template <class Read>
    auto atomically(Read read) -> decltype(read())
    {
        const ByteCursor saved = m_in;
        try {
            return read();
        } catch (...) {
            m_in = saved;
            throw;
        }
    }
    /// A fixed-size payload of type T behind `tag`; a value of any other tag is read as
    /// an integer and converted.
    template <class T>
    T readFixedOrInteger(TValueType tag);
    std::int64_t readIntegerPayload(std::uint8_t tag);
    std::u16string readStringPayload(std::uint8_t tag);
    void skipValueAt(int depth);
    void skipSetNames();

    ByteCursor m_in;
};

/// Throws "Invalid property value" (EReadError).
[[noreturn]] void throwInvalidPropertyValue();
/// Throws "Invalid stream format" (EReadError).
[[noreturn]] void throwInvalidStreamFormat();
/// Throws "Range check error" (ERangeError).
[[noreturn]] void throwRangeCheckError();

} // namespace formfile
