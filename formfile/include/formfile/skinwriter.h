#pragma once
// The output side of the skin compiler: appends signature, name strings, value tags
// and payloads to a byte buffer, choosing tags as the platform's writer does.

#include "formfile/extended.h"
#include "formfile/valuetype.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace formfile::compiler {

class SkinWriter {
public:
    /// Starts an empty buffer with room for about `expectedSize` bytes.
    explicit SkinWriter(std::size_t expectedSize);

    /// The four bytes "TPF0".
    void writeSignature();
    void writeByte(std::uint8_t byte) { m_out += static_cast<char>(byte); }
    void writeTag(TValueType tag) { writeByte(tag); }
    /// The 0 byte that ends every list.
    void writeEndMarker() { writeByte(0); }
    /// A name string: one length byte, then the UTF-8 bytes (at most 255; callers check).
    void writeName(std::string_view utf8);

    /// An integer in the smallest of vaInt8, vaInt16 and vaInt32; vaInt64 only
    /// outside the 32-bit range.
    void writeInteger(std::int64_t value);
    /// A text by the writer's rule on its UTF-8 form U and UTF-16 length L:
    /// vaUTF8String when U is shorter than 2L and has a byte from 0x80, otherwise
    /// (U shorter than 2L) vaLString beyond 255 bytes, else vaString; vaWString for
    /// the rest, the empty text included.
    void writeText(std::u16string_view text);
    /// A text in single bytes (ASCII, or bytes of the ANSI code page as older writers
    /// stored texts): vaString, vaLString beyond 255 bytes, vaWString when empty.
    void writeAnsiText(std::string_view bytes);
    /// vaIdent with its name string.
    void writeIdent(std::string_view utf8);
    void writeExtended(const Extended& value);
    void writeSingle(float value);
    /// vaCurrency: the stored integer (the amount times 10000).
    void writeCurrency(std::int64_t stored);
    void writeDate(double value);
    /// vaBinary: a signed 32-bit count, then the bytes.
    void writeBinary(std::string_view bytes);

    /// The bytes written so far; the writer is empty afterwards.
    std::string take() { return std::move(m_out); }

private:
    template <class T>
    void writeLittleEndian(T value);
    void writeCount(std::size_t count);
    void writeWideText(std::u16string_view text);

    std::string m_out;
    std::string m_utf8; ///< the UTF-8 form of the text being written
};

} // namespace formfile::compiler
