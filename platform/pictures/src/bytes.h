#pragma once
// Little-endian reads at checked offsets: every read first asks `has`, so a header
// that claims more than the bytes present is refused before anything is read.

#include "pictures/pictures.h"

#include <algorithm>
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

/// What the decoding in progress on this thread may still make: the pixels left of its
/// budget, and whether an image was refused for want of them.
struct Allowance {
    std::int64_t pixels = MaxImagePixels;
    bool exceeded = false;
};
Allowance& allowance() noexcept;

/// The allowance of one decoding with a budget: at most one image's limit, and no more
/// than the budget has left; the previous one again at the end.
class AllowanceScope {
public:
    explicit AllowanceScope(const PixelBudget* budget) noexcept : m_saved(allowance())
    {
        allowance() = {budget ? std::min(MaxImagePixels, std::max<std::int64_t>(0, budget->left())) : MaxImagePixels, false};
    }
    ~AllowanceScope() { allowance() = m_saved; }
    AllowanceScope(const AllowanceScope&) = delete;
    AllowanceScope& operator=(const AllowanceScope&) = delete;
    bool exceeded() const noexcept { return allowance().exceeded; }

private:
    Allowance m_saved;
};

/// True when an image of this size may be decoded: within the limits of one image, and
/// of what the allowance has left (else it notes that the allowance was exceeded).
inline bool withinLimits(std::int64_t width, std::int64_t height, std::int64_t pixelsBefore = 0) noexcept
{
    if (width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide || width * height > MaxImagePixels)
        return false;
    if (pixelsBefore + width * height > allowance().pixels) {
        allowance().exceeded = true;
        return false;
    }
    return true;
}

} // namespace pictures::detail
