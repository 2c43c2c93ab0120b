#include "formfile/skinwriter.h"

#include "formfile/textcodec.h"

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

namespace formfile::compiler {

namespace {

template <class T>
bool fits(std::int64_t value) noexcept
{
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

} // namespace

SkinWriter::SkinWriter(std::size_t expectedSize) { m_out.reserve(expectedSize); }

template <class T>
void SkinWriter::writeLittleEndian(T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // The host is little-endian, as the file is.
    static_assert(std::endian::native == std::endian::little);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    m_out.append(bytes, sizeof(T));
}

void SkinWriter::writeCount(std::size_t count) { writeLittleEndian(static_cast<std::int32_t>(count)); }

void SkinWriter::writeSignature() { m_out.append(FilerSignature.begin(), FilerSignature.end()); }

void SkinWriter::writeName(std::string_view utf8)
{
    writeByte(static_cast<std::uint8_t>(utf8.size()));
    m_out += utf8;
}

void SkinWriter::writeInteger(std::int64_t value)
{
    if (fits<std::int8_t>(value)) {
        writeTag(vaInt8);
        writeLittleEndian(static_cast<std::int8_t>(value));
    } else if (fits<std::int16_t>(value)) {
        writeTag(vaInt16);
        writeLittleEndian(static_cast<std::int16_t>(value));
    } else if (fits<std::int32_t>(value)) {
        writeTag(vaInt32);
        writeLittleEndian(static_cast<std::int32_t>(value));
    } else {
        writeTag(vaInt64);
        writeLittleEndian(value);
    }
}

void SkinWriter::writeText(std::u16string_view text)
{
    m_utf8.clear();
    appendUtf8(m_utf8, text);
    if (isAscii(m_utf8)) {
        writeAnsiText(m_utf8);
    } else if (m_utf8.size() < 2 * text.size()) {
        writeTag(vaUTF8String);
        writeCount(m_utf8.size());
        m_out += m_utf8;
    } else {
        writeWideText(text);
    }
}

// ASCII has one byte per UTF-16 code unit, so U is shorter than 2L unless the text is empty.
void SkinWriter::writeAnsiText(std::string_view bytes)
{
    if (bytes.empty()) {
        writeWideText(u"");
    } else if (bytes.size() > 255) {
        writeTag(vaLString);
        writeCount(bytes.size());
        m_out += bytes;
    } else {
        writeTag(vaString);
        writeName(bytes);
    }
}

void SkinWriter::writeWideText(std::u16string_view text)
{
    writeTag(vaWString);
    writeCount(text.size());
    for (const char16_t unit : text) writeLittleEndian(static_cast<std::uint16_t>(unit));
}

void SkinWriter::writeIdent(std::string_view utf8)
{
    writeTag(vaIdent);
    writeName(utf8);
}

void SkinWriter::writeExtended(const Extended& value)
{
    writeTag(vaExtended);
    m_out.append(value.bytes.begin(), value.bytes.end());
}

void SkinWriter::writeSingle(float value)
{
    writeTag(vaSingle);
    writeLittleEndian(value);
}

void SkinWriter::writeCurrency(std::int64_t stored)
{
    writeTag(vaCurrency);
    writeLittleEndian(stored);
}

void SkinWriter::writeDate(double value)
{
    writeTag(vaDate);
    writeLittleEndian(value);
}

void SkinWriter::writeBinary(std::string_view bytes)
{
    writeTag(vaBinary);
    writeCount(bytes.size());
    m_out += bytes;
}

} // namespace formfile::compiler
