#pragma once
// Little-endian reads at checked offsets: every read first asks `has`, so a header
// that claims more than the bytes present is refused before anything is read.

#include "pictures/pictures.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pictures::detail {

class Bytes {
public:
    explicit Bytes(std::string_view data) noexcept : m_data(data) {}

    std::size_t size() const noexcept { return m_data.size(); }
    /// True when `count` bytes are present from `offset` on.
    bool has(std::uint64_t offset, std::uint64_t count) const noexcept
    {
        return offset <= m_data.size() && count <= m_data.size() - offset;
    }
    // The reads below need has(offset, width) to be true.
    std::uint8_t u8(std::size_t offset) const noexcept { return static_cast<std::uint8_t>(m_data[offset]); }
    std::uint16_t u16(std::size_t offset) const noexcept
    {
        return static_cast<std::uint16_t>(u8(offset) | (u8(offset + 1) << 8));
    }
    std::uint32_t u32(std::size_t offset) const noexcept
    {
        return static_cast<std::uint32_t>(u16(offset)) | (static_cast<std::uint32_t>(u16(offset + 2)) << 16);
    }
    std::int32_t i32(std::size_t offset) const noexcept { return static_cast<std::int32_t>(u32(offset)); }
    /// The bytes from `offset` on, at most `count` of them.
    std::string_view from(std::size_t offset, std::size_t count = std::string_view::npos) const noexcept
    {
        return offset >= m_data.size() ? std::string_view() : m_data.substr(offset, count);
    }
    bool startsWith(std::size_t offset, std::string_view magic) const noexcept
    {
        return has(offset, magic.size()) && m_data.substr(offset, magic.size()) == magic;
    }
    const unsigned char* at(std::size_t offset) const noexcept
    {
        return reinterpret_cast<const unsigned char*>(m_data.data()) + offset;
    }
    std::string_view view() const noexcept { return m_data; }

private:
    std::string_view m_data;
};

/// True when an image of this size may be decoded.
constexpr bool withinLimits(std::int64_t width, std::int64_t height) noexcept
{
    return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide &&
           width * height <= MaxImagePixels;
}

} // namespace pictures::detail
