// ICO and CUR files: a 6-byte header, a 16-byte entry per image, then the images,
// each a PNG file or a bitmap of twice the image's height (the colours, then the
// 1-bit AND mask, whose set bits are transparent).

#include "dib.h"

#include <tuple>

namespace pictures {

namespace detail {
namespace {

constexpr std::size_t IconHeaderSize = 6;
constexpr std::size_t IconEntrySize = 16;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

// The AND mask below the colours: set bits clear the pixel's alpha.
void applyAndMask(QImage& image, const Bytes& bytes, std::uint64_t at, bool topDown)
{
    const int width = image.width();
    const int rows = image.height();
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    if (!bytes.has(at, stride * static_cast<std::uint64_t>(rows))) return; // no mask: opaque
    for (int y = 0; y < rows; ++y) {
        const unsigned char* src = bytes.at(static_cast<std::size_t>(at + stride * static_cast<std::uint64_t>(y)));
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(topDown ? y : rows - 1 - y));
        for (int x = 0; x < width; ++x)
            if ((src[x / 8] >> (7 - x % 8)) & 1) dst[x] = qRgba(qRed(dst[x]), qGreen(dst[x]), qBlue(dst[x]), 0);
    }
}

// One image, if it has no more than `maxPixels` pixels.
std::optional<IconImage> readIconImage(std::string_view data, std::int64_t maxPixels)
{
    if (data.substr(0, PngSignature.size()) == PngSignature) {
        QImage image = readWithQt(data, "png", maxPixels);
        if (image.isNull()) return std::nullopt;
        return IconImage{std::move(image), 32};
    }
    const Bytes bytes(data);
    std::optional<DibHeader> header = readDibHeader(bytes, 0);
    if (!header || header->compression != BI_RGB) return std::nullopt;
    // The header's height counts the mask's rows too.
    const int rows = header->height / 2;
    if (static_cast<std::int64_t>(header->width) * rows > maxPixels) {
        if (maxPixels >= allowance().pixels) allowance().exceeded = true;
        return std::nullopt;
    }
    DibImage colours = readDibPixels(*header, bytes, header->packedPixelsAt, rows);
    if (colours.image.isNull()) return std::nullopt;
    const QRect all = colours.image.rect();
    if (colours.alphaBits && anyAlpha(colours.image, all)) return IconImage{std::move(colours.image), header->bitCount};
    makeOpaque(colours.image, all);
    applyAndMask(colours.image, bytes, colours.end, header->topDown);
    return IconImage{std::move(colours.image), header->bitCount};
}

} // namespace
} // namespace detail

std::vector<IconImage> decodeIcon(std::string_view data)
{
    std::vector<IconImage> icons;
    try {
        const detail::Bytes bytes(data);
        if (!bytes.has(0, detail::IconHeaderSize) || bytes.u16(0) != 0) return icons;
        const int type = bytes.u16(2);
        const std::size_t count = bytes.u16(4);
        if ((type != 1 && type != 2) || !bytes.has(detail::IconHeaderSize, count * detail::IconEntrySize)) return icons;
        // All images together keep to the pixel limit of one: many entries may point
        // at the same few bytes.
        // And no more than the decoding's allowance has left.
        std::int64_t budget = std::min(MaxImagePixels, detail::allowance().pixels);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = detail::IconHeaderSize + i * detail::IconEntrySize;
            const std::uint32_t length = bytes.u32(entry + 8);
            const std::uint32_t offset = bytes.u32(entry + 12);
            if (!bytes.has(offset, 1)) continue;
            if (auto icon = detail::readIconImage(bytes.from(offset, length), budget)) {
                budget -= static_cast<std::int64_t>(icon->image.width()) * icon->image.height();
                icons.push_back(std::move(*icon));
            }
        }
    } catch (...) {
        icons.clear();
    }
    return icons;
}

int chooseIconImage(const std::vector<IconImage>& icons, QSize wanted)
{
    // Ranks an image: fits exactly, then larger (smaller ones first), then smaller
    // (larger ones first); deeper colour breaks ties.
    const auto rank = [&](const IconImage& icon) {
        const QSize size = icon.image.size();
        const std::int64_t area = static_cast<std::int64_t>(size.width()) * size.height();
        if (!wanted.isValid()) return std::make_tuple(0, -area, -icon.bitCount);
        if (size == wanted) return std::make_tuple(0, std::int64_t{0}, -icon.bitCount);
        if (size.width() >= wanted.width() && size.height() >= wanted.height()) return std::make_tuple(1, area, -icon.bitCount);
        return std::make_tuple(2, -area, -icon.bitCount);
    };
    int best = -1;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (best < 0 || rank(icons[i]) < rank(icons[static_cast<std::size_t>(best)])) best = static_cast<int>(i);
    return best;
}

} // namespace pictures
