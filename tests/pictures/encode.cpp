/*
 * Builds bitmaps, icons, image lists and picture values as byte strings, and turns pixel lists
 * into images and back. Binary numbers go through put16 and put32, low byte first. One helper lays
 * out a bitmap's header, masks and colour table; dibBytes adds the pixels, and bmpFile also puts
 * the file header in front. Fields are written as given, without checking them against each other,
 * so a test can describe a damaged file.
 */
#include "encode.h"

#include <QBuffer>
#include <QByteArray>

#include <stdexcept>

namespace picturetest {

std::string hex(std::string_view pairs)
{
    std::string out;
    // The first digit of a pair waits here; -1 means none is waiting. A lone last digit adds no
    // byte, so digits must come in pairs.
    int high = -1;
    for (const char c : pairs) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c == ' ') continue;
        else throw std::invalid_argument("not a hex digit");
        if (high < 0) {
            high = digit;
        } else {
            out += static_cast<char>(high * 16 + digit);
            high = -1;
        }
    }
    return out;
}

void put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::string binary(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "{\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A plain char may be signed, and a byte such as FF would then give a negative index into
        // the digits.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out += digits[byte >> 4];
        out += digits[byte & 15];
        if (i % 32 == 31) out += '\n';
    }
    return out + "\n}";
}

std::string withLength(const std::string& bytes)
{
    std::string out;
    put32(out, static_cast<std::uint32_t>(bytes.size()));
    return out + bytes;
}

std::string pictureData(std::string_view className, const std::string& bytes)
{
    // The length is a single byte, so the name may have at most 255 characters; TBitmap is
    // preceded by 07.
    return static_cast<char>(className.size()) + std::string(className) + bytes;
}

namespace {

// The header, masks and colour table; the pixels follow after `gap` bytes.
std::string headerBytes(const Dib& dib)
{
    std::string out;
    const bool core = dib.headerSize == 12;
    put32(out, static_cast<std::uint32_t>(dib.headerSize));
    if (core) {
        put16(out, static_cast<std::uint32_t>(dib.width));
        put16(out, static_cast<std::uint32_t>(dib.height));
        put16(out, 1);
        put16(out, static_cast<std::uint32_t>(dib.bitCount));
    } else {
        const std::size_t full = dib.bitCount <= 8 ? std::size_t{1} << dib.bitCount : 0;
        // An explicit count wins, even a false one. Otherwise six colours at 4 bits, where 16 are
        // possible, write 6, while a full table, or a depth above 8 bits, writes 0.
        const std::uint32_t colours = dib.colourCount ? dib.colourCount
                                                      : (dib.palette.size() < full ? static_cast<std::uint32_t>(dib.palette.size()) : 0);
        put32(out, static_cast<std::uint32_t>(dib.width));
        put32(out, static_cast<std::uint32_t>(dib.height));
        put16(out, 1);
        put16(out, static_cast<std::uint32_t>(dib.bitCount));
        put32(out, dib.compression);
        put32(out, static_cast<std::uint32_t>(dib.pixels.size()));
        put32(out, 2835);
        put32(out, 2835);
        put32(out, colours);
        put32(out, 0);
        // Masks (and zeros for the rest) inside a larger header.
        for (std::size_t i = 0; out.size() < static_cast<std::size_t>(dib.headerSize); ++i)
            put32(out, i < dib.masks.size() && dib.headerSize > 40 ? dib.masks[i] : 0);
        // A 40-byte header has no room for masks, so they follow it and come before the colour
        // table.
        if (dib.headerSize == 40)
            for (const std::uint32_t mask : dib.masks) put32(out, mask);
    }
    std::vector<QRgb> palette = dib.palette;
    // A core header has no colour count, so a reader expects the full table: six colours at 4 bits
    // are filled up to 16 entries.
    if (core) palette.resize(std::size_t{1} << dib.bitCount, 0);
    for (const QRgb colour : palette) {
        // Stored blue first. The colour's alpha is not kept: the fourth byte, where there is one,
        // is 0.
        out += static_cast<char>(qBlue(colour));
        out += static_cast<char>(qGreen(colour));
        out += static_cast<char>(qRed(colour));
        if (!core) out += '\0';
    }
    return out;
}

} // namespace

std::string dibBytes(const Dib& dib) { return headerBytes(dib) + dib.pixels; }

std::string bmpFile(const Dib& dib)
{
    // The filler is not 0, so reading pixels too early shows: in an 8-bit bitmap AA is index 170,
    // far beyond a six-colour table.
    const std::string header = headerBytes(dib) + std::string(dib.gap, '\xAA');
    std::string out = "BM";
    put32(out, static_cast<std::uint32_t>(14 + header.size() + dib.pixels.size()));
    put32(out, 0);
    // Where the pixels start. Six colours and a gap of 6 give 14 + 40 + 24 + 6 = 84.
    put32(out, static_cast<std::uint32_t>(14 + header.size()));
    return out + header + dib.pixels;
}

std::string icoFile(const std::vector<std::string>& images)
{
    std::string out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(images.size()));
    // The first image follows the 6-byte header and all the 16-byte entries: at 38 for two images.
    // The images must be appended in the order of their entries for the offsets to hold.
    std::size_t offset = 6 + 16 * images.size();
    // The entry's own size fields are informative only: the image's header says.
    for (const std::string& image : images) {
        out += std::string(4, '\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<std::uint32_t>(image.size()));
        put32(out, static_cast<std::uint32_t>(offset));
        offset += image.size();
    }
    for (const std::string& image : images) out += image;
    return out;
}

std::string saved(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) throw std::runtime_error(std::string("Qt cannot write ") + format);
    return data.toStdString();
}

QImage imageOf(int width, int height, const std::vector<QRgb>& pixels)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Throws if there are fewer than width x height pixels; extra ones are ignored.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, pixels.at(static_cast<std::size_t>(y * width + x)));
    return image;
}

std::vector<QRgb> pixelsOf(const QImage& image)
{
    std::vector<QRgb> out;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) out.push_back(argb.pixel(x, y));
    return out;
}

std::string emptyRunLengthBmp(int width, int height)
{
    Dib d;
    d.width = width;
    d.height = height;
    d.bitCount = 8;
    d.compression = 1; // RLE8
    // Index 0 is red, so a decoder that filled the skipped pixels with index 0 would be noticed.
    d.palette = {Red};
    d.colourCount = 1;
    d.pixels = hex("0001"); // the end of the bitmap
    return bmpFile(d);
}

std::string imageListBitmap(const std::vector<QRgb>& colours)
{
    const int width = 4 * static_cast<int>(colours.size());
    std::vector<QRgb> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(colours[static_cast<std::size_t>(x / 4)]);
    const std::string bitmap = saved(imageOf(width, 4, pixels), "bmp");
    Dib mask;
    mask.width = width;
    mask.height = 4;
    mask.bitCount = 1;
    mask.palette = {Black, White};
    // Bottom-up rows of 4 bytes: the top row sets the first pixel of each image.
    std::string topRow(4, '\0');
    // Each image is 4 pixels wide, so two share a byte: image 0 sets 80 in byte 0, image 1 sets 08
    // there, image 2 sets 80 in byte 1. The row holds 32 pixels, so at most eight colours fit.
    for (std::size_t i = 0; i < colours.size(); ++i) topRow[i / 2] = static_cast<char>(topRow[i / 2] | (i % 2 ? 0x08 : 0x80));
    // The 12 zero bytes are the three lower rows, where no pixel is masked.
    mask.pixels = std::string(12, '\0') + topRow;
    std::string out;
    // The length covers the colour bitmap only; the mask's file starts where it ends.
    put32(out, static_cast<std::uint32_t>(bitmap.size()));
    put32(out, static_cast<std::uint32_t>(colours.size()));
    return out + bitmap + bmpFile(mask);
}

} // namespace picturetest
