// Image-list streams. Each holds one bitmap with the images in a grid, left to right
// and top to bottom, and for a masked list a 1-bit mask bitmap of the same grid after
// it (set bits are background). The system's stream starts with a 28-byte "IL" header:
// version, image count, capacity, growth, image width and height, background colour,
// flags (bit 0: masked; the colour depth above it), four overlay indexes. Older files
// hold "IMGL" with a 20-byte header of their own, or only the bitmap's length and the
// image count, the image size being the list's Width and Height.

#include "dib.h"

namespace pictures {

namespace detail {
namespace {

constexpr std::size_t SystemHeaderSize = 28;
constexpr std::size_t OwnHeaderSize = 20;
constexpr std::size_t CountedHeaderSize = 8;
constexpr std::uint16_t SystemVersion = 0x0101;
constexpr std::uint16_t AlphaVersion = 0x0600;
constexpr std::uint16_t MaskFlag = 0x0001;
// Colour values that mean no background.
constexpr std::uint32_t NoColour = 0xFFFFFFFF;
constexpr std::uint32_t DefaultColour = 0xFF000000;

struct Stream {
    QSize imageSize;
    std::uint64_t count = 0;
    DibImage bitmap;
    DibImage mask;
    std::optional<QRgb> background;
};

// The mask bitmap at `at`, if one is there.
DibImage maskAt(const Bytes& bytes, std::uint64_t at)
{
    if (at >= bytes.size() || !bytes.startsWith(static_cast<std::size_t>(at), "BM")) return {};
    return readBmpFile(bytes, static_cast<std::size_t>(at), BmpRole::Mask);
}

std::optional<Stream> readStream(const Bytes& bytes, const ImageListOptions& options)
{
    Stream s;
    if (bytes.startsWith(0, "IL") && bytes.has(0, SystemHeaderSize)) {
        const std::uint16_t version = bytes.u16(2);
        if (version != SystemVersion && version != AlphaVersion) return s;
        s.count = bytes.u16(4);
        s.imageSize = QSize(bytes.u16(10), bytes.u16(12));
        const std::uint32_t colour = bytes.u32(14);
        if (colour != NoColour && colour != DefaultColour) s.background = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        s.bitmap = readBmpFile(bytes, SystemHeaderSize);
        if (bytes.u16(18) & MaskFlag) s.mask = maskAt(bytes, s.bitmap.end);
        return s;
    }
    if (bytes.startsWith(0, "IMGL") && bytes.has(0, OwnHeaderSize)) {
        const std::uint32_t width = bytes.u32(8);
        const std::uint32_t height = bytes.u32(12);
        if (!withinLimits(width, height)) return s;
        s.imageSize = QSize(static_cast<int>(width), static_cast<int>(height));
        s.count = bytes.u32(16);
        s.bitmap = readBmpFile(bytes, OwnHeaderSize);
        s.mask = maskAt(bytes, s.bitmap.end);
        return s;
    }
    if (bytes.startsWith(CountedHeaderSize, "BM")) {
        s.imageSize = options.imageSize;
        s.count = bytes.u32(4);
        s.bitmap = readBmpFile(bytes, CountedHeaderSize);
        // The mask follows the length the stream gives, or else the pixels read.
        const std::uint64_t stated = CountedHeaderSize + static_cast<std::uint64_t>(bytes.u32(0));
        s.mask = maskAt(bytes, bytes.startsWith(static_cast<std::size_t>(std::min<std::uint64_t>(stated, bytes.size())), "BM") ? stated : s.bitmap.end);
        return s;
    }
    return std::nullopt;
}

// The mask's set bits come out white: the background.
bool background(QRgb maskPixel) { return (maskPixel & 0x00FFFFFF) != 0; }

// The mask applied to one image of the sheet, in place.
void finishImage(QImage& sheet, const Stream& s, const QRect& area, bool useMask, std::optional<QRgb> fill)
{
    // 32-bit images with alpha of their own ignore the mask.
    if (s.bitmap.alphaBits && anyAlpha(sheet, area)) return;
    makeOpaque(sheet, area);
    if (!useMask) return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* mask = reinterpret_cast<const QRgb*>(s.mask.image.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!background(mask[x])) continue;
            line[x] = fill ? (*fill | 0xFF000000u) : qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 0);
        }
    }
}

QRect cellRect(std::size_t index, int columns, QSize cell)
{
    const auto perRow = static_cast<std::size_t>(columns);
    return QRect(static_cast<int>(index % perRow) * cell.width(), static_cast<int>(index / perRow) * cell.height(),
                 cell.width(), cell.height());
}

} // namespace
} // namespace detail

QImage ImageList::image(std::size_t index) const
{
    if (index >= count || imageSize.width() <= 0) return {};
    return sheet.copy(detail::cellRect(index, sheet.width() / imageSize.width(), imageSize));
}

std::int64_t ImageList::pixels() const noexcept
{
    const std::int64_t each = static_cast<std::int64_t>(imageSize.width()) * imageSize.height();
    return static_cast<std::int64_t>(count) * std::max(each, MinListImagePixels);
}

ImageList decodeImageList(std::string_view data, const ImageListOptions& options, PixelBudget* budget)
{
    ImageList list;
    const detail::AllowanceScope scope(budget);
    try {
        const detail::Bytes bytes(data);
        std::optional<detail::Stream> stream = detail::readStream(bytes, options);
        if (!stream) return list;
        list.recognised = true;
        list.overBudget = scope.exceeded();
        QImage& bitmap = stream->bitmap.image;
        const QSize cell = stream->imageSize;
        if (bitmap.isNull() || cell.width() <= 0 || cell.height() <= 0) return list;
        const int columns = bitmap.width() / cell.width();
        const std::uint64_t cells = static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(bitmap.height() / cell.height());
        // A list that claims more images than its bitmap holds is damaged.
        if (stream->count > cells) return list;
        ImageList made;
        made.imageSize = cell;
        made.count = static_cast<std::size_t>(stream->count);
        if (made.pixels() > detail::allowance().pixels) {
            list.overBudget = true;
            return list;
        }
        const bool useMask = options.masked && stream->mask.image.size() == bitmap.size();
        const std::optional<QRgb> fill = options.background ? options.background : stream->background;
        for (std::size_t i = 0; i < made.count; ++i) detail::finishImage(bitmap, *stream, detail::cellRect(i, columns, cell), useMask, fill);
        made.sheet = std::move(bitmap);
        made.recognised = true;
        list = std::move(made);
    } catch (...) {
        list.count = 0;
        list.sheet = {};
    }
    if (budget) budget->take(list.pixels());
    return list;
}

} // namespace pictures
