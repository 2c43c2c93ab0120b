// BMP files of every depth, header and compression, written byte by byte, and damaged
// ones.

#include "encode.h"

#include "pictures/pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace picturetest;

// Most cases draw one 3 x 2 pattern: red, green, blue over white, black, yellow.
const std::vector<QRgb> Pattern = {Red, Green, Blue, White, Black, Yellow};
// Used as a colour table, in the same order as Pattern: index 0 is red, 5 is yellow. The stored
// indexes 03 04 05 are therefore Pattern's lower row and 00 01 02 its upper one.
const std::vector<QRgb> SixColours = {Red, Green, Blue, White, Black, Yellow};

struct BmpCase {
    const char* name;
    Dib dib;
    std::vector<QRgb> expected; ///< rows from the top
};

// Keeps the defaults of Dib for the rest: 3 x 2, a 40-byte header, no compression. The pixels must
// already hold their row padding, as nothing adds it later.
Dib dib(int bitCount, std::string pixels, std::vector<QRgb> palette = {})
{
    Dib d;
    d.bitCount = bitCount;
    d.pixels = std::move(pixels);
    d.palette = std::move(palette);
    return d;
}

// Takes the bitmap by value, so the caller's own stays as it was and one good bitmap can serve
// many damaged variants within an initialiser list.
template <class Change>
Dib with(Dib d, Change change)
{
    change(d);
    return d;
}

// At 1 bit, 40 starts with the bits 010 and is the lower row: black, white, black. A0 starts with
// 101 and is the upper one. In the RLE4 case the run 03 34 gives the indexes 3, 4, 3, so the lower
// row ends in white, not yellow.
std::vector<BmpCase> bmpCases()
{
    return {
        // Rows are stored bottom-up, each padded to four bytes.
        {"1 bit", dib(1, hex("40000000 A0000000"), {Black, White}), {White, Black, White, Black, White, Black}},
        {"4 bits, 6 colours", dib(4, hex("34500000 01200000"), SixColours), Pattern},
        {"8 bits", dib(8, hex("03040500 00010200"), SixColours), Pattern},
        {"16 bits, 5-5-5", dib(16, hex("FF7F0000E07F0000 007CE0031F000000")), Pattern},
        {"16 bits, 5-6-5 bit fields", with(dib(16, hex("FFFF0000E0FF0000 00F8E0071F000000")), [](Dib& d) {
             d.compression = 3;
             // Red, green, blue, written after the 40-byte header. The stored bytes 00 F8 are the
             // word F800, which has all the red bits and no others.
             d.masks = {0xF800, 0x07E0, 0x001F};
         }), Pattern},
        {"16 bits, bit fields without a red mask", with(dib(16, hex("FFFF0000E0FF0000 00F8E0071F000000")), [](Dib& d) {
             d.compression = 3;
             // A colour without a mask reads as 0: white FFFF turns cyan, yellow FFE0 turns green
             // and red F800 turns black.
             d.masks = {0, 0x07E0, 0x001F};
         }), {Black, Green, Blue, 0xFF00FFFF, Black, Green}},
        {"16 bits, 4-4-4-4 with alpha in a 56-byte header", with(dib(16, hex("FFFF00F0F0FF0000 00FFF0F00FF00000")), [](Dib& d) {
             d.headerSize = 56;
             d.compression = 3;
             // The fourth mask is alpha. The word FF00 has alpha 15 and red 15, and both must be
             // scaled to 255 to match Pattern.
             d.masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
         }), Pattern},
        {"24 bits", dib(24, hex("FFFFFF 000000 00FFFF 000000 0000FF 00FF00 FF0000 000000")), Pattern},
        {"24 bits, top-down", with(dib(24, hex("0000FF 00FF00 FF0000 000000 FFFFFF 000000 00FFFF 000000")), [](Dib& d) { d.height = -2; }), Pattern},
        {"32 bits, fourth bytes all 0: opaque", dib(32, hex("FFFFFF00 00000000 00FFFF00 0000FF00 00FF0000 FF000000")), Pattern},
        {"32 bits with alpha", dib(32, hex("FFFFFFFF 000000FF 00FFFF80 0000FFFF 00FF00FF FF000000")),
         {Red, Green, 0x000000FF, White, Black, 0x80FFFF00}},
        {"32 bits, bit fields in a 124-byte header", with(dib(32, hex("FFFFFFFF FF000000 FFFFFF00 FFFF0000 FF00FF00 FF0000FF")), [](Dib& d) {
             d.headerSize = 124;
             d.compression = 3;
             // These masks put a pixel's bytes in the order alpha, red, green, blue, so FF FF 00
             // 00 is opaque red.
             d.masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};
         }), Pattern},
        {"core header with colour triples", with(dib(4, hex("34500000 01200000"), SixColours), [](Dib& d) { d.headerSize = 12; }), Pattern},
        {"pixels where the file header's offset points", with(dib(8, hex("03040500 00010200"), SixColours), [](Dib& d) { d.gap = 6; }), Pattern},
        // RLE8: a run of one colour, a move one to the right (that pixel stays clear),
        // a run, the end of the line; then three colours copied as they stand.
        {"RLE8 with a move", with(dib(8, hex("0103 00020100 0105 0000 0003 000102 00 0001"), SixColours), [](Dib& d) { d.compression = 1; }),
         {Red, Green, Blue, White, Clear, Yellow}},
        {"RLE8 that stops after the first row", with(dib(8, hex("0103 0104 0105 0000"), SixColours), [](Dib& d) { d.compression = 1; }),
         {Clear, Clear, Clear, White, Black, Yellow}},
        // RLE4: a run alternates its two colours; three colours copied, then the end.
        {"RLE4", with(dib(4, hex("0334 0000 0003 0120 0001"), SixColours), [](Dib& d) { d.compression = 2; }),
         {Red, Green, Blue, White, Black, White}},
    };
}

TEST(BmpTest, DecodesEveryDepthHeaderAndCompression)
{
    for (const BmpCase& c : bmpCases()) {
        SCOPED_TRACE(c.name);
        const QImage image = pictures::decodeBmp(bmpFile(c.dib));
        ASSERT_EQ(image.size(), QSize(3, 2));
        // Asked of the image itself, because pixelsOf converts to this format and would hide
        // another one.
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(pixelsOf(image), c.expected);
    }
}

TEST(BmpTest, DamagedOrOversizedFilesGiveNoImage)
{
    const Dib good = dib(24, hex("FFFFFF 000000 00FFFF 000000 0000FF 00FF00 FF0000 000000"));
    std::string cut = bmpFile(good);
    cut.resize(cut.size() - 5);
    std::string bigHeader = bmpFile(good);
    // Byte 14 is the low byte of the header's size field, right after the file header. The field
    // now reads 200 instead of 40.
    bigHeader[14] = static_cast<char>(200);
    // Headers that ask for huge images, in files of a few bytes.
    const auto huge = [](int width, int height) {
        // With no palette or pixels the file is 54 bytes, whatever size it claims. As ARGB32,
        // 16384 x 16384 pixels would take 1 GiB. The lowest 32-bit height has no positive
        // counterpart in an int.
        Dib d;
        d.width = width;
        d.height = height;
        return bmpFile(d);
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"nothing", ""},
        {"only the signature", "BM"},
        {"pixels cut short", cut},
        {"header of 200 bytes", bigHeader},
        {"width 0", bmpFile(with(good, [](Dib& d) { d.width = 0; }))},
        {"3 bits a pixel", bmpFile(with(good, [](Dib& d) { d.bitCount = 3; }))},
        {"bit fields on 24 bits", bmpFile(with(good, [](Dib& d) { d.compression = 3; d.masks = {0xFF, 0xFF00, 0xFF0000}; }))},
        {"RLE8 stored top-down", bmpFile(with(dib(8, hex("0103 0000 0001"), SixColours), [](Dib& d) { d.compression = 1; d.height = -2; }))},
        {"colour table larger than the file", bmpFile(with(dib(8, hex("03040500 00010200"), SixColours), [](Dib& d) { d.colourCount = 0x7FFFFFFF; }))},
        {"unknown compression", bmpFile(with(good, [](Dib& d) { d.compression = 9; }))},
        {"16384 x 16384 pixels", huge(16384, 16384)},
        {"wider than 16384", huge(16385, 1)},
        {"height of the lowest 32-bit number", huge(1, INT32_MIN)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pictures::decodeBmp(bytes).isNull());
        // The same bytes wrapped as a picture's Data. The length is taken from the damaged bytes,
        // so it is right and the damage lies in the bitmap alone.
        EXPECT_TRUE(pictures::decodePictureData(pictureData("TBitmap", withLength(bytes))).image.isNull());
    }
}

} // namespace
