#pragma once
// A cursor over immutable bytes. Every read checks the bounds first and either
// completes or throws "Stream read error" without moving the cursor.

#include "formfile/exception.h"
#include "formfile/messages.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace formfile {

[[noreturn]] void throwStreamReadError();

class ByteCursor {
public:
    ByteCursor() = default;
    explicit ByteCursor(std::string_view data, std::size_t position = 0) noexcept
        : m_data(data), m_pos(position <= data.size() ? position : data.size()) {}

    std::size_t position() const noexcept { return m_pos; }
    std::size_t remaining() const noexcept { return m_data.size() - m_pos; }
    std::string_view data() const noexcept { return m_data; }
    void setPosition(std::size_t position) noexcept { m_pos = position <= m_data.size() ? position : m_data.size(); }

    /// Reads n bytes; throws "Stream read error" when fewer remain.
    std::string_view readBytes(std::size_t n)
    {
        if (n > remaining()) throwStreamReadError();
        const std::string_view out = m_data.substr(m_pos, n);
        m_pos += n;
        return out;
    }

    /// Reads one byte.
    std::uint8_t readByte()
    {
        if (m_pos >= m_data.size()) throwStreamReadError();
        return static_cast<std::uint8_t>(m_data[m_pos++]);
    }

    /// The next byte without moving; throws "Stream read error" at the end.
    std::uint8_t peekByte() const
    {
        if (m_pos >= m_data.size()) throwStreamReadError();
        return static_cast<std::uint8_t>(m_data[m_pos]);
    }

    /// Reads a little-endian integer or IEEE float of the given type.
    template <class T>
    T readLittleEndian()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::string_view bytes = readBytes(sizeof(T));
        // The host is little-endian, as the file is.
        static_assert(std::endian::native == std::endian::little);
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

private:
    std::string_view m_data;
    std::size_t m_pos = 0;
};

} // namespace formfile
