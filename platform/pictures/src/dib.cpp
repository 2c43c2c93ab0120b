/*
 * Decodes device-independent bitmaps, as whole BMP files or from a bare header, into ARGB32
 * images. readDibHeader checks the header and reduces its variants to one description with masks,
 * palette and pixel position; readDibPixels then picks plain rows, run lengths or an embedded JPEG
 * or PNG by its compression. Damaged or oversized input gives an empty result, not an exception.
 * The size checks draw on an allowance kept per thread, which a caller sets before decoding
 * starts.
 */
#include "dib.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace pictures::detail {

namespace {

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Os2HeaderSize = 64;
// The largest header written: the fifth version, 124 bytes.
constexpr std::uint32_t MaxHeaderSize = 124;
constexpr std::size_t FileHeaderSize = 14;

bool supportedDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 2 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
           bitCount == 24 || bitCount == 32;
}

// One colour component under a mask, scaled to 0..255.
class Channel {
public:
    // The shift is the position of the mask's lowest set bit and the width its number of set bits:
    // 0x03E0 gives shift 5 and 5 bits. For an empty mask countr_zero would give 32, too large a
    // shift for a 32-bit value, hence the 0.
    explicit Channel(std::uint32_t mask)
        : m_mask(mask), m_shift(mask ? std::countr_zero(mask) : 0), m_bits(std::popcount(mask))
    {
    }
    bool present() const { return m_mask != 0; }
    int value(std::uint32_t pixel) const
    {
        if (m_mask == 0) return 0;
        const std::uint32_t v = (pixel & m_mask) >> m_shift;
        // Wide components keep their top 8 bits: of 10 bits, 1023 becomes 255.
        if (m_bits >= 8) return static_cast<int>((v >> (m_bits - 8)) & 0xFF);
        // Narrow components are stretched so that their largest value gives 255: of 5 bits, 31
        // becomes 255 and 16 becomes 131.
        return static_cast<int>(v * 255 / ((1u << m_bits) - 1));
    }

private:
    std::uint32_t m_mask;
    int m_shift;
    int m_bits;
};

class MaskedPixels {
public:
    explicit MaskedPixels(const std::array<std::uint32_t, 4>& masks)
        : m_red(masks[0]), m_green(masks[1]), m_blue(masks[2]), m_alpha(masks[3])
    {
    }
    QRgb operator()(std::uint32_t pixel) const
    {
        // Without an alpha mask the pixel is opaque. Channel::value would give 0 for the missing
        // mask, which is right for a colour but would make the whole image invisible here.
        const int alpha = m_alpha.present() ? m_alpha.value(pixel) : 255;
        return qRgba(m_red.value(pixel), m_green.value(pixel), m_blue.value(pixel), alpha);
    }

private:
    Channel m_red, m_green, m_blue, m_alpha;
};

// Holds only for images with 32 bits per pixel, whose scan lines are arrays of QRgb.
QRgb* row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

// Bytes of one uncompressed row, padded to four.
std::uint64_t rowBytes(const DibHeader& h)
{
    // Rounds the bits up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, so 3 units or 12
    // bytes. The 64-bit arithmetic keeps the product from overflowing.
    return (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.bitCount) + 31) / 32 * 4;
}

// Uncompressed rows; the caller has checked that they are all there.
void readRows(const DibHeader& h, const Bytes& bytes, std::uint64_t at, int rows, QImage& image, std::uint64_t& end)
{
    const std::uint64_t stride = rowBytes(h);
    const MaskedPixels masked(h.masks);
    const auto paletteSize = h.palette.size();
    // An index beyond a short palette gives black instead of reading past its end.
    const auto colour = [&](unsigned index) { return index < paletteSize ? h.palette[index] : qRgb(0, 0, 0); };
    for (int y = 0; y < rows; ++y) {
        const unsigned char* src = bytes.at(static_cast<std::size_t>(at + stride * static_cast<std::uint64_t>(y)));
        // Unless the header says top-down, the first stored row is the bottom one of the image.
        QRgb* dst = row(image, h.topDown ? y : rows - 1 - y);
        switch (h.bitCount) {
        case 1: case 2: case 4: {
            const int bits = h.bitCount;
            const unsigned valueMask = (1u << bits) - 1;
            for (int x = 0; x < h.width; ++x) {
                const int bit = x * bits;
                // The leftmost pixel sits in the highest bits of a byte. With 4 bits and x = 3,
                // bit is 12, so byte 1 is shifted by 8 - 4 - 4 = 0 and gives its low half.
                dst[x] = colour((src[bit / 8] >> (8 - bits - bit % 8)) & valueMask);
            }
            break;
        }
        case 8:
            for (int x = 0; x < h.width; ++x) dst[x] = colour(src[x]);
            break;
        case 16:
            for (int x = 0; x < h.width; ++x) dst[x] = masked(static_cast<std::uint32_t>(src[2 * x] | (src[2 * x + 1] << 8)));
            break;
        case 24:
            // The bytes are stored blue, green, red.
            for (int x = 0; x < h.width; ++x) dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        default: // 32
            for (int x = 0; x < h.width; ++x) {
                const unsigned char* p = src + 4 * x;
                dst[x] = masked(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
            }
        }
    }
    // Leaves `end` just behind the last row with its padding, where data that follows the pixels
    // begins.
    end = at + stride * static_cast<std::uint64_t>(rows);
}

// Run-length rows, bottom-up: a count byte and a colour byte (two 4-bit colours that
// alternate), or a 0 byte and an escape: 0 ends the line, 1 the bitmap, 2 moves right
// and up, 3 and more copy that many colours, padded to a 16-bit boundary. Pixels that
// no run reaches stay transparent. Data that stops without its end mark gives the
// rows read so far.
void readRunLengths(const DibHeader& h, const Bytes& bytes, std::uint64_t at, int rows, QImage& image, std::uint64_t& end)
{
    // The memory of a new QImage is uninitialised, so pixels that the runs skip would otherwise
    // show whatever was there.
    image.fill(Qt::transparent);
    const bool four = h.compression == BI_RLE4;
    const auto paletteSize = h.palette.size();
    int x = 0;
    int y = 0;
    // x stops at the width, so colours beyond the right edge are dropped instead of running on
    // into the next row.
    const auto put = [&](unsigned index) {
        if (x < h.width && y < rows) row(image, rows - 1 - y)[x] = index < paletteSize ? h.palette[index] : qRgb(0, 0, 0);
        if (x < h.width) ++x;
    };
    std::uint64_t pos = at;
    // Each pass consumes at least two bytes, so the loop ends even for data without an end mark.
    while (y < rows && bytes.has(pos, 2)) {
        const int count = bytes.u8(static_cast<std::size_t>(pos));
        const int value = bytes.u8(static_cast<std::size_t>(pos + 1));
        pos += 2;
        if (count > 0) {
            // For 4-bit data the high half comes first: count 5 with value 0x3A gives 3, 10, 3,
            // 10, 3.
            for (int i = 0; i < count && x < h.width; ++i) put(four ? (i % 2 == 0 ? value >> 4 : value & 15) : static_cast<unsigned>(value));
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (!bytes.has(pos, 2)) break;
            // A move to the right stops at the edge; a move past the last row ends the loop at its
            // next test.
            x = std::min(h.width, x + bytes.u8(static_cast<std::size_t>(pos)));
            y += bytes.u8(static_cast<std::size_t>(pos + 1));
            pos += 2;
        } else {
            // Two 4-bit colours share a byte: 5 colours take 3 bytes, and the padding below makes
            // them 4.
            const std::uint64_t length = four ? (static_cast<std::uint64_t>(value) + 1) / 2 : static_cast<std::uint64_t>(value);
            if (!bytes.has(pos, length)) break;
            for (int i = 0; i < value; ++i) {
                const int b = bytes.u8(static_cast<std::size_t>(pos) + static_cast<std::size_t>(four ? i / 2 : i));
                put(four ? (i % 2 == 0 ? static_cast<unsigned>(b >> 4) : static_cast<unsigned>(b & 15)) : static_cast<unsigned>(b));
            }
            pos += length + (length & 1);
        }
    }
    // The padding byte of a last run may be absent, which would put the position one past the
    // data.
    end = std::min<std::uint64_t>(pos, bytes.size());
}

} // namespace

// The header's first field, its own size, decides which layout is read. Offsets in the result
// count from the start of `bytes`, not from `at`.
std::optional<DibHeader> readDibHeader(const Bytes& bytes, std::size_t at)
{
    if (!bytes.has(at, 4)) return std::nullopt;
    const std::uint32_t size = bytes.u32(at);
    DibHeader h;
    std::int64_t height = 0;
    std::uint32_t colourCount = 0;
    std::uint64_t entrySize = 4;
    std::uint64_t masksAfterHeader = 0;
    // This header has 16-bit sides without a sign, so its rows are bottom-up, and its colour table
    // has 3 bytes per entry instead of 4.
    if (size == CoreHeaderSize) {
        if (!bytes.has(at, size)) return std::nullopt;
        h.width = bytes.u16(at + 4);
        height = bytes.u16(at + 6);
        h.bitCount = bytes.u16(at + 10);
        entrySize = 3;
    } else if (size >= 16 && size <= MaxHeaderSize) {
        if (!bytes.has(at, size)) return std::nullopt;
        // Shorter headers leave the later fields 0.
        const auto field = [&](std::uint32_t offset) { return offset + 4 <= size ? bytes.u32(at + offset) : 0u; };
        // These three fields end at byte 16, the smallest size let in above, so they need no check
        // of their own.
        h.width = bytes.i32(at + 4);
        height = bytes.i32(at + 8);
        h.bitCount = bytes.u16(at + 14);
        h.compression = field(16);
        h.imageSize = field(20);
        colourCount = field(32);
        if (size == Os2HeaderSize && h.compression != BI_RGB && h.compression != BI_RLE8 && h.compression != BI_RLE4)
            return std::nullopt; // the 64-byte header's own compressions
        if (h.compression == BI_BITFIELDS || h.compression == BI_ALPHABITFIELDS) {
            // Headers from 52 bytes on hold the masks themselves; at exactly 52 the alpha mask
            // reads as 0, meaning none. A 40-byte header has three or four masks behind it, which
            // push the colour table back by 12 or 16 bytes.
            if (size >= 52 && size != Os2HeaderSize) {
                h.masks = {field(40), field(44), field(48), field(52)};
            } else if (size == InfoHeaderSize) {
                masksAfterHeader = h.compression == BI_ALPHABITFIELDS ? 16 : 12;
                if (!bytes.has(at + size, masksAfterHeader)) return std::nullopt;
                h.masks = {bytes.u32(at + size), bytes.u32(at + size + 4), bytes.u32(at + size + 8),
                           masksAfterHeader == 16 ? bytes.u32(at + size + 12) : 0u};
            } else {
                return std::nullopt;
            }
        }
    } else {
        return std::nullopt;
    }
    // The height is held in 64 bits, so that negating the lowest 32-bit value cannot overflow.
    if (height < 0) {
        h.topDown = true;
        height = -height;
    }
    // The sides are checked before the height is narrowed to int and before an image is made. A
    // refusal for want of allowance is also noted there, which lets the caller tell it from
    // damage.
    if (!withinLimits(h.width, height) || !supportedDepth(h.bitCount)) return std::nullopt;
    h.height = static_cast<int>(height);
    switch (h.compression) {
    case BI_RGB:
        // Without masks of its own, a 16-bit pixel has 5 bits per colour and its top bit unused.
        if (h.bitCount == 16) h.masks = {0x7C00, 0x03E0, 0x001F, 0};
        if (h.bitCount == 32) h.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        break;
    case BI_RLE8:
    case BI_RLE4:
        // Run lengths come with one fixed depth each and in bottom-up order, which readRunLengths
        // relies on.
        if (h.bitCount != (h.compression == BI_RLE8 ? 8 : 4) || h.topDown) return std::nullopt;
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        if (h.bitCount != 16 && h.bitCount != 32) return std::nullopt;
        break;
    case BI_JPEG:
    case BI_PNG:
        break;
    default:
        return std::nullopt;
    }
    // A depth of 4 has 16 colours, one of 8 has 256; above 8 bits pixels hold colours directly and
    // no palette is kept.
    const std::uint32_t fullTable = h.bitCount <= 8 ? 1u << h.bitCount : 0u;
    if (colourCount == 0) colourCount = fullTable;
    const std::uint64_t tableAt = at + size + masksAfterHeader;
    // A colour table larger than the bytes is damage; beyond the depth's own colours
    // (or for 16- to 32-bit pixels) it is skipped.
    if (!bytes.has(tableAt, colourCount * entrySize)) return std::nullopt;
    // A 4-bit image that claims 20 colours keeps 16, yet packedPixelsAt below counts all 20
    // entries, 80 bytes of 4 each, because the pixels follow the whole table.
    const std::uint32_t used = std::min(colourCount, fullTable);
    h.palette.reserve(used);
    for (std::uint32_t i = 0; i < used; ++i) {
        const auto entry = static_cast<std::size_t>(tableAt + i * entrySize);
        h.palette.push_back(qRgb(bytes.u8(entry + 2), bytes.u8(entry + 1), bytes.u8(entry)));
    }
    h.packedPixelsAt = tableAt + colourCount * entrySize;
    return h;
}

// The number of rows is given apart from the header's height, so a caller may ask for fewer than
// the header claims. An embedded JPEG or PNG ignores it and brings its own size.
DibImage readDibPixels(const DibHeader& header, const Bytes& bytes, std::uint64_t pixelsAt, int rows)
{
    DibImage result;
    if (header.compression == BI_JPEG || header.compression == BI_PNG) {
        if (!bytes.has(pixelsAt, 1)) return result;
        const std::uint64_t available = bytes.size() - pixelsAt;
        // A stored size of 0 means that the length is unknown, so everything up to the end is
        // offered; a size larger than the data is cut to it.
        const std::uint64_t length = header.imageSize ? std::min<std::uint64_t>(header.imageSize, available) : available;
        result.image = readWithQt(bytes.from(static_cast<std::size_t>(pixelsAt), static_cast<std::size_t>(length)),
                                  header.compression == BI_JPEG ? "jpeg" : "png");
        result.end = pixelsAt + length;
        return result;
    }
    const bool runLengths = header.compression == BI_RLE8 || header.compression == BI_RLE4;
    // Uncompressed pixels must all be there before the image is made.
    if (rows <= 0 || (!runLengths && !bytes.has(pixelsAt, rowBytes(header) * static_cast<std::uint64_t>(rows)))) return result;
    QImage image(header.width, rows, QImage::Format_ARGB32);
    if (image.isNull()) return result;
    if (runLengths) readRunLengths(header, bytes, pixelsAt, rows, image, result.end);
    else readRows(header, bytes, pixelsAt, rows, image, result.end);
    // Tells that the format has an alpha mask, not that a pixel uses it; anyAlpha answers that for
    // an area.
    result.alphaBits = header.bitCount >= 16 && header.masks[3] != 0;
    result.image = std::move(image);
    return result;
}

DibImage readBmpFile(const Bytes& bytes, std::size_t at, BmpRole role)
{
    if (!bytes.startsWith(at, "BM") || !bytes.has(at, FileHeaderSize)) return {};
    std::optional<DibHeader> header = readDibHeader(bytes, at + FileHeaderSize);
    if (!header) return {};
    // In a mask the bits matter, not the colours that the file gives them, so bit 0 always becomes
    // black and bit 1 white.
    if (role == BmpRole::Mask && header->bitCount == 1) header->palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // Writers that leave the offset 0 or point it into the header mean "right after
    // the colour table".
    std::uint64_t pixelsAt = at + static_cast<std::uint64_t>(bytes.u32(at + 10));
    // With a 40-byte header and no colour table at the start of the data, an offset of 0 becomes
    // 14 + 40 = 54. An offset at or beyond the end of the data falls back the same way.
    if (pixelsAt < header->packedPixelsAt || pixelsAt >= bytes.size()) pixelsAt = header->packedPixelsAt;
    return readDibPixels(*header, bytes, pixelsAt, header->height);
}

// QRect's bottom and right are the last row and column inside it, hence the <= in both loops. The
// area must lie within an ARGB32 image; an empty one gives false.
bool anyAlpha(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(line[x]) != 0) return true;
    }
    return false;
}

void makeOpaque(QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = row(image, y);
        // Sets the alpha byte alone; the colours stay as they are.
        for (int x = area.left(); x <= area.right(); ++x) line[x] |= 0xFF000000u;
    }
}

Allowance& allowance() noexcept
{
    // One per thread, so decodings that run at the same time do not use up or flag each other's
    // allowance.
    thread_local Allowance current;
    return current;
}

QImage readWithQt(std::string_view bytes, const char* format, std::int64_t maxPixels)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    // The array refers to the caller's bytes without copying them, which holds because the reading
    // ends before this function returns.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, format);
    // Orientation marks in the file are ignored, so the image keeps its stored width and height.
    reader.setAutoTransform(false);
    // Asks for the size before decoding, so that an oversized image is refused without its pixels
    // being allocated. A file whose size cannot be told this way is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || !withinLimits(size.width(), size.height())) return {};
    if (static_cast<std::int64_t>(size.width()) * size.height() > maxPixels) {
        // Refused for want of what the decoding's allowance had left.
        if (maxPixels >= allowance().pixels) allowance().exceeded = true;
        return {};
    }
    QImage image;
    // The decoded image is measured again, as its size need not match the one announced.
    if (!reader.read(&image) || !withinLimits(image.width(), image.height())) return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace pictures::detail
