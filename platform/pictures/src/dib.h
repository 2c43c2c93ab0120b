#pragma once
// Device-independent bitmaps: the header, colour masks and colour table, and the
// pixels, as a BMP file, an icon image and an image-list bitmap hold them.

#include "bytes.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pictures::detail {

// The compression field of the header.
enum Compression : std::uint32_t {
    BI_RGB = 0,
    BI_RLE8 = 1,
    BI_RLE4 = 2,
    BI_BITFIELDS = 3,
    BI_JPEG = 4,
    BI_PNG = 5,
    BI_ALPHABITFIELDS = 6,
};

struct DibHeader {
    int width = 0;
    int height = 0;     ///< rows, always positive
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t imageSize = 0;
    std::array<std::uint32_t, 4> masks{}; ///< red, green, blue, alpha of 16- and 32-bit pixels
    std::vector<QRgb> palette;            ///< opaque colours of 1- to 8-bit pixels
    std::uint64_t packedPixelsAt = 0;     ///< where the pixels follow the colour table directly
};

/// The header (core, or 16 to 124 bytes) at `at`, its masks and colour table. Nothing
/// when the bytes are short, the values unsupported, or the size over the limits.
std::optional<DibHeader> readDibHeader(const Bytes& bytes, std::size_t at);

struct DibImage {
    QImage image;          ///< ARGB32; null when the pixels were damaged
    bool alphaBits = false; ///< the pixels carry an alpha channel (it may still be all 0)
    std::uint64_t end = 0;  ///< the offset after the pixels that were read
};

/// The pixels at `pixelsAt`: `rows` rows of the header's width (an icon image holds its
/// mask below them). Alpha stays as the pixels carry it.
DibImage readDibPixels(const DibHeader& header, const Bytes& bytes, std::uint64_t pixelsAt, int rows);

/// The BMP file at `at`: the 14-byte file header, then a bitmap. The pixels lie where
/// the file header says, or right after the colour table when that offset is impossible.
/// Alpha stays as the pixels carry it. A mask reads its 1-bit pixels by their bits, not
/// through its colour table: set bits come out white.
enum class BmpRole { Colours, Mask };
DibImage readBmpFile(const Bytes& bytes, std::size_t at, BmpRole role = BmpRole::Colours);

/// True when some pixel of the area is not fully transparent.
bool anyAlpha(const QImage& image, const QRect& area);
/// Sets every pixel of the area fully opaque.
void makeOpaque(QImage& image, const QRect& area);

/// An image decoded by Qt's reader of that format ("png", "jpeg", "gif") as ARGB32;
/// null when damaged, over the limits, or of more than `maxPixels` pixels.
QImage readWithQt(std::string_view bytes, const char* format, std::int64_t maxPixels = MaxImagePixels);

} // namespace pictures::detail
