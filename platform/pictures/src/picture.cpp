// The Data of pictures, bitmaps and icons. The graphic classes of add-on units write
// their own layouts (a PNG file as it stands, a JPEG or GIF file behind a 4-byte
// length), so the bytes are recognised by their signatures, not by the class name.

#include "dib.h"

namespace pictures {

namespace detail {
namespace {

constexpr std::size_t LengthSize = 4;
// The image that an icon shows at the system's standard icon size.
constexpr QSize StandardIconSize(32, 32);
// A class name is an identifier; one longer than this is no class name.
constexpr std::size_t MaxClassNameLength = 63;

bool isIdentifierChar(char c, bool first)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (!first && c >= '0' && c <= '9');
}

Format signatureOf(const Bytes& bytes)
{
    if (bytes.startsWith(0, "\x89PNG\r\n\x1A\n")) return Format::Png;
    if (bytes.startsWith(0, "\xFF\xD8\xFF")) return Format::Jpeg;
    if (bytes.startsWith(0, "GIF87a") || bytes.startsWith(0, "GIF89a")) return Format::Gif;
    if (bytes.startsWith(0, "BM")) return Format::Bitmap;
    // An icon's header, and room for the entries it counts.
    if (bytes.has(0, 6) && bytes.u16(0) == 0 && (bytes.u16(2) == 1 || bytes.u16(2) == 2) && bytes.u16(4) > 0 &&
        bytes.has(6, std::uint64_t{bytes.u16(4)} * 16))
        return Format::Icon;
    // Placeable and plain metafiles, and enhanced metafiles (" EMF" at 40).
    if (bytes.startsWith(0, "\xD7\xCD\xC6\x9A")) return Format::Metafile;
    if (bytes.has(0, 4) && (bytes.u16(0) == 1 || bytes.u16(0) == 2) && bytes.u16(2) == 9) return Format::Metafile;
    if (bytes.has(0, 4) && bytes.u32(0) == 1 && bytes.startsWith(40, " EMF")) return Format::Metafile;
    return Format::Unknown;
}

Picture decodeAs(Format format, std::string_view data)
{
    Picture picture;
    picture.format = format;
    switch (format) {
    case Format::Bitmap: {
        DibImage bitmap = readBmpFile(Bytes(data), 0);
        // 32-bit pixels whose fourth byte is 0 throughout are opaque.
        if (bitmap.alphaBits && !anyAlpha(bitmap.image, bitmap.image.rect())) makeOpaque(bitmap.image, bitmap.image.rect());
        picture.image = std::move(bitmap.image);
        break;
    }
    case Format::Icon: {
        picture.icons = decodeIcon(data);
        const int chosen = chooseIconImage(picture.icons, StandardIconSize);
        if (chosen >= 0) picture.image = picture.icons[static_cast<std::size_t>(chosen)].image;
        break;
    }
    case Format::Png: picture.image = readWithQt(data, "png"); break;
    case Format::Jpeg: picture.image = readWithQt(data, "jpeg"); break;
    case Format::Gif: picture.image = readWithQt(data, "gif"); break;
    case Format::None: case Format::Metafile: case Format::Unknown: break;
    }
    return picture;
}

// The graphic's bytes as they stand, or behind a 4-byte length. A length can look
// like a signature and the other way round: the reading that gives an image wins.
Picture sniff(std::string_view data)
{
    const Bytes bytes(data);
    if (bytes.size() == 0) return {};
    const Format raw = signatureOf(bytes);
    Picture asIs;
    if (raw != Format::Unknown) {
        asIs = decodeAs(raw, data);
        if (!asIs.image.isNull() || raw == Format::Metafile) return asIs;
    }
    if (bytes.has(0, LengthSize)) {
        const std::uint32_t length = bytes.u32(0);
        if (length == 0 && bytes.size() == LengthSize) return {}; // an empty bitmap
        const std::string_view inner = bytes.from(LengthSize, length);
        const Format format = signatureOf(Bytes(inner));
        if (format != Format::Unknown) {
            Picture behindLength = decodeAs(format, inner);
            if (!behindLength.image.isNull() || raw == Format::Unknown) return behindLength;
        }
    }
    return raw != Format::Unknown ? asIs : decodeAs(Format::Unknown, data);
}

/// Runs a decoding within what the budget has left, and takes what it made from it.
template <class Decode>
Picture guarded(PixelBudget* budget, Decode&& decode) noexcept
{
    const AllowanceScope scope(budget);
    Picture picture;
    try {
        picture = decode();
    } catch (...) {
        picture = {};
    }
    if (picture.image.isNull() && picture.icons.empty() && scope.exceeded()) picture.overBudget = true;
    if (budget) budget->take(pixelsOf(picture));
    return picture;
}

} // namespace
} // namespace detail

const char* formatName(Format format) noexcept
{
    switch (format) {
    case Format::None: return "none";
    case Format::Bitmap: return "BMP";
    case Format::Icon: return "ICO";
    case Format::Png: return "PNG";
    case Format::Jpeg: return "JPEG";
    case Format::Gif: return "GIF";
    case Format::Metafile: return "metafile";
    case Format::Unknown: break;
    }
    return "unknown";
}

bool isPictureData(std::string_view bytes) noexcept
{
    if (bytes.empty()) return false;
    const std::size_t length = static_cast<unsigned char>(bytes[0]);
    if (length == 0 || length > detail::MaxClassNameLength || bytes.size() < 1 + length) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (!detail::isIdentifierChar(bytes[1 + i], i == 0)) return false;
    return true;
}

Picture decodePictureData(std::string_view bytes, PixelBudget* budget)
{
    return detail::guarded(budget, [&] {
        if (!isPictureData(bytes)) return Picture{};
        const std::size_t length = static_cast<unsigned char>(bytes[0]);
        Picture picture = detail::sniff(bytes.substr(1 + length));
        picture.className = std::string(bytes.substr(1, length));
        if (picture.format == Format::Unknown && picture.className == "TMetafile") picture.format = Format::Metafile;
        return picture;
    });
}

Picture decodeGraphicData(GraphicKind kind, std::string_view bytes, PixelBudget* budget)
{
    return detail::guarded(budget, [&] {
        const detail::Bytes data(bytes);
        // The kind's own layout first: an icon as it stands, a bitmap behind its length.
        if (kind == GraphicKind::Icon && detail::signatureOf(data) == Format::Icon) return detail::decodeAs(Format::Icon, bytes);
        if (kind == GraphicKind::Bitmap && data.has(0, detail::LengthSize)) {
            const std::string_view inner = data.from(detail::LengthSize, data.u32(0));
            if (detail::signatureOf(detail::Bytes(inner)) == Format::Bitmap) return detail::decodeAs(Format::Bitmap, inner);
        }
        return detail::sniff(bytes);
    });
}

Picture decodeGraphic(std::string_view bytes, PixelBudget* budget)
{
    return detail::guarded(budget, [&] { return detail::sniff(bytes); });
}

std::int64_t pixelsOf(const Picture& picture) noexcept
{
    const auto area = [](const QImage& image) { return static_cast<std::int64_t>(image.width()) * image.height(); };
    if (picture.icons.empty()) return area(picture.image);
    std::int64_t pixels = 0;
    for (const IconImage& icon : picture.icons) pixels += area(icon.image);
    return pixels;
}

QImage decodeBmp(std::string_view bytes)
{
    if (detail::signatureOf(detail::Bytes(bytes)) != Format::Bitmap) return {};
    return detail::guarded(nullptr, [&] { return detail::decodeAs(Format::Bitmap, bytes); }).image;
}

QImage withBottomLeftTransparent(const QImage& image)
{
    if (image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (row[x] == key) row[x] = 0;
    }
    return out;
}

} // namespace pictures
