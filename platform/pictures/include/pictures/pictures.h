#pragma once
// The graphics that skins carry as binary values, decoded into images: the Data of a
// picture (TPicture), of an icon (TIcon) and of a bitmap (TBitmap), and the Bitmap
// stream of an image list. Everything here runs without a display and never throws:
// bytes that cannot be decoded give an empty result.

#include <QImage>
#include <QSize>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

/// Widest and tallest image that is decoded, and most pixels of one image (of all
/// images of one list together); headers that ask for more are refused before anything
/// is allocated.
inline constexpr int MaxImageSide = 16384;
inline constexpr std::int64_t MaxImagePixels = std::int64_t{1} << 25;
/// Most decoded pixels that the pictures of one skin hold together (256 MB as ARGB32).
inline constexpr std::int64_t MaxSkinPixels = std::int64_t{1} << 26;
/// What each image of an image list counts against a budget at the least, however
/// small: an image costs more than its pixels.
inline constexpr std::int64_t MinListImagePixels = 256;

/// A budget of decoded pixels that several pictures share (those of one skin). A
/// picture decoded with it takes its pixels from it; one that would take more than is
/// left is not decoded, and says so (overBudget). What a picture took is given back
/// when it is let go.
class PixelBudget {
public:
    explicit PixelBudget(std::int64_t pixels = MaxSkinPixels) noexcept : m_left(pixels) {}
    std::int64_t left() const noexcept { return m_left; }
    void take(std::int64_t pixels) noexcept { m_left -= pixels; }
    void giveBack(std::int64_t pixels) noexcept { m_left += pixels; }

private:
    std::int64_t m_left;
};

/// What the bytes of a graphic turned out to be.
enum class Format {
    None,     ///< no graphic at all (empty data, a bitmap of length 0)
    Bitmap,   ///< a BMP file
    Icon,     ///< an ICO (or CUR) file
    Png,
    Jpeg,
    Gif,
    Metafile, ///< a metafile: recognised, not drawn
    Unknown,  ///< bytes nobody here can read
};

/// "none", "BMP", "ICO", "PNG", "JPEG", "GIF", "metafile", "unknown".
const char* formatName(Format format) noexcept;

/// One image of an icon.
struct IconImage {
    QImage image;     ///< ARGB32
    int bitCount = 0; ///< its colour depth (32 for a PNG image)
};

/// A decoded graphic. `image` is null when the bytes were no graphic, a metafile, or
/// damaged; `format` still tells what they claimed to be.
struct Picture {
    std::string className;        ///< the graphic class a picture's Data names (ANSI bytes); empty otherwise
    Format format = Format::None;
    bool overBudget = false;      ///< not decoded: it would take more pixels than the budget had left
    QImage image;                 ///< ARGB32; for an icon, its image for the standard size 32 by 32
    std::vector<IconImage> icons; ///< for an icon: each of its images, in file order
};

/// The Data of a picture: one length byte N, N bytes naming the graphic class, then that
/// class's own bytes. The class's bytes are recognised by their content, not by the
/// name: a BMP (behind the bitmap's 4-byte length), an ICO, PNG, JPEG or GIF, each
/// with or without a 4-byte length in front.
Picture decodePictureData(std::string_view bytes, PixelBudget* budget = nullptr);

/// True when the bytes start like a picture's Data: a length byte and that many
/// characters of a class name.
bool isPictureData(std::string_view bytes) noexcept;

/// The graphic classes whose Data a property holds without a class name.
enum class GraphicKind {
    Bitmap, ///< Bitmap.Data, Glyph.Data: a 4-byte little-endian length, then a BMP file
    Icon,   ///< Icon.Data: a whole ICO file
};

/// The Data of a bitmap or an icon. Bytes of another kind are recognised by their
/// content as decodeGraphic does.
Picture decodeGraphicData(GraphicKind kind, std::string_view bytes, PixelBudget* budget = nullptr);

/// Any graphic's bytes, recognised by their content (see decodePictureData).
Picture decodeGraphic(std::string_view bytes, PixelBudget* budget = nullptr);

/// The decoded pixels that a picture holds: those of its image, or of all its icon
/// images.
std::int64_t pixelsOf(const Picture& picture) noexcept;

/// A whole BMP file: bit depths 1, 2, 4, 8, 16, 24 and 32, RLE4 and RLE8, top-down and
/// bottom-up rows, the 12-byte core header and the 40- to 124-byte headers with their
/// colour masks. ARGB32; null when the file is damaged or too large.
QImage decodeBmp(std::string_view bytes);

/// Each image of a whole ICO (or CUR) file, in file order: PNG images and BMP images
/// with their AND masks. Damaged images are left out.
std::vector<IconImage> decodeIcon(std::string_view bytes);

/// The index of the icon image that best fits `wanted`: the exact size, else the
/// smallest larger one, else the largest; among equal sizes the deepest colour. An
/// invalid `wanted` asks for the largest. -1 for no images.
int chooseIconImage(const std::vector<IconImage>& icons, QSize wanted);

/// The image drawn as a transparent bitmap is: every pixel of the colour of its
/// bottom-left pixel left out. A null image stays null.
QImage withBottomLeftTransparent(const QImage& image);

/// What an image list's own properties say about its images.
struct ImageListOptions {
    QSize imageSize{16, 16};          ///< Width and Height, for streams that do not carry the size
    bool masked = true;               ///< Masked: False ignores the stream's mask
    std::optional<QRgb> background;   ///< BkColor: fills the masked-out pixels; none: the stream's own, if any
};

/// The images of an image list: one sheet with the images in a grid, each cut from it
/// when asked for.
struct ImageList {
    bool recognised = false;    ///< the bytes were an image-list stream (perhaps damaged)
    bool overBudget = false;    ///< not decoded: it would take more pixels than the budget had left
    QSize imageSize;            ///< the size of each image
    std::size_t count = 0;      ///< the number of images; 0 when damaged
    QImage sheet;               ///< ARGB32, the mask applied as alpha; the images left to right, top to bottom

    /// The image at `index` (below count); a new image each time.
    QImage image(std::size_t index) const;
    /// What the list counts against a budget: its images' pixels, each at least
    /// MinListImagePixels.
    std::int64_t pixels() const noexcept;
};

/// The Bitmap value of an image list: the system's stream (an "IL" header, the image
/// bitmap as a BMP file with the images in a grid, for a masked list the mask bitmap
/// after it), and the two older layouts that real skins hold ("IMGL" with its own header;
/// a 4-byte bitmap length and a 4-byte image count, with the image size from the
/// options). A count beyond the bitmap's grid, or a damaged bitmap, gives no images; a
/// damaged mask leaves the images opaque.
ImageList decodeImageList(std::string_view bytes, const ImageListOptions& options = {}, PixelBudget* budget = nullptr);

} // namespace pictures
