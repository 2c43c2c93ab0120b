#pragma once
// Small graphics written byte by byte for the picture tests: bitmaps with any header,
// icons, image-list streams, and PNG/JPEG files made by Qt.

#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace picturetest {

// Opaque colours of the test patterns.
inline constexpr QRgb Red = 0xFFFF0000;
inline constexpr QRgb Green = 0xFF00FF00;
inline constexpr QRgb Blue = 0xFF0000FF;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Clear = 0x00000000;

/// Bytes from hexadecimal pairs; spaces between them are ignored.
std::string hex(std::string_view pairs);
void put16(std::string& out, std::uint32_t value);
void put32(std::string& out, std::uint32_t value);
/// A 4-byte little-endian length, then the bytes.
std::string withLength(const std::string& bytes);
/// Bytes as a binary value of the text notation: hexadecimal pairs in braces.
std::string binary(const std::string& bytes);
/// A picture's Data: the class name's length byte, the name, the bytes.
std::string pictureData(std::string_view className, const std::string& bytes);

/// A bitmap as its header fields say; pixels and masks are given as stored.
struct Dib {
    int headerSize = 40;    ///< 12 (core), 40, 56, 124
    int width = 3;
    int height = 2;         ///< negative: top-down
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::vector<QRgb> palette;        ///< written as 4-byte entries (3 in a core header, filled to the depth's count)
    std::uint32_t colourCount = 0;    ///< the colour-count field; 0: the palette's size when it is shorter than the depth's
    std::vector<std::uint32_t> masks; ///< after a 40-byte header, else inside the header
    std::string pixels;
    std::uint32_t gap = 0;            ///< bytes between the colour table and the pixels (a BMP file's offset skips them)
};
/// The header, masks, colour table and pixels, as an icon holds them.
std::string dibBytes(const Dib& dib);
/// A whole BMP file.
std::string bmpFile(const Dib& dib);

/// A BMP file of an 8-bit run-length bitmap whose runs end at once: any size in a few
/// dozen bytes, every pixel left black.
std::string emptyRunLengthBmp(int width, int height);

/// An ICO file of the given images (each a DIB with its AND mask, or a PNG file).
std::string icoFile(const std::vector<std::string>& images);

/// An image saved by Qt in that format ("png", "jpeg").
std::string saved(const QImage& image, const char* format);
/// An ARGB32 image of the given pixels, row by row from the top.
QImage imageOf(int width, int height, const std::vector<QRgb>& pixels);
/// The pixels of an image, row by row from the top (null image: none).
std::vector<QRgb> pixelsOf(const QImage& image);

/// An image list's Bitmap in the layout that gives the bitmap's length and the image
/// count: 4 x 4 images side by side, each of one colour, and a mask that leaves out
/// their top-left pixels.
std::string imageListBitmap(const std::vector<QRgb>& colours);

} // namespace picturetest
