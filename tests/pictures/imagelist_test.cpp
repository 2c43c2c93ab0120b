// Image-list streams: small ones written here in each layout, and the lists of real
// skins.

#include "encode.h"
#include "paths.h"

#include "pictures/pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace picturetest;

// Four 2 x 2 cells in one row: red, green, blue, white.
const std::string CellRow24 = hex("0000FF 0000FF 00FF00 00FF00 FF0000 FF0000 FFFFFF FFFFFF");

std::string bitmap24()
{
    Dib d;
    d.width = 8;
    d.pixels = CellRow24 + CellRow24;
    return bmpFile(d);
}

// The mask: only the top-left pixel of the first cell is background.
std::string maskBitmap()
{
    Dib d;
    d.width = 8;
    d.bitCount = 1;
    d.palette = {Black, White};
    d.pixels = hex("00000000 80000000");
    return bmpFile(d);
}

constexpr std::uint32_t NoColour = 0xFFFFFFFF;

std::string systemStream(std::uint16_t count, std::uint32_t background, const std::string& bitmap, const std::string& mask,
                         std::uint16_t version = 0x0101)
{
    std::string out = "IL";
    put16(out, version);
    put16(out, count);
    put16(out, 4);  // capacity
    put16(out, 4);  // growth
    put16(out, 2);  // width
    put16(out, 2);  // height
    put32(out, background);
    put16(out, mask.empty() ? 0x00FE : 0x00FF);
    for (int i = 0; i < 4; ++i) put16(out, 0xFFFF);
    return out + bitmap + mask;
}

const std::vector<QRgb> RedWithHole = {0x00FF0000, Red, Red, Red};

std::vector<QRgb> solid(QRgb colour, std::size_t count = 4) { return std::vector<QRgb>(count, colour); }

TEST(ImageListTest, CutsTheSystemStreamIntoMaskedImages)
{
    const pictures::ImageList list = pictures::decodeImageList(systemStream(3, NoColour, bitmap24(), maskBitmap()));
    EXPECT_TRUE(list.recognised);
    EXPECT_EQ(list.imageSize, QSize(2, 2));
    ASSERT_EQ(list.count, 3u);
    EXPECT_EQ(pixelsOf(list.image(0)), RedWithHole);
    EXPECT_EQ(pixelsOf(list.image(1)), solid(Green));
    EXPECT_EQ(pixelsOf(list.image(2)), solid(Blue));
}

TEST(ImageListTest, BackgroundAndMaskedSettings)
{
    // The stream's background (blue-green-red) fills the masked pixels; the list's
    // own BkColor wins over it; Masked False ignores the mask.
    const std::string stream = systemStream(3, 0x00FF8000, bitmap24(), maskBitmap());
    EXPECT_EQ(pictures::decodeImageList(stream).image(0).pixel(0, 0), 0xFF0080FFu);
    pictures::ImageListOptions options;
    options.background = Yellow;
    EXPECT_EQ(pictures::decodeImageList(stream, options).image(0).pixel(0, 0), Yellow);
    options.masked = false;
    EXPECT_EQ(pixelsOf(pictures::decodeImageList(stream, options).image(0)), solid(Red));
}

TEST(ImageListTest, ThirtyTwoBitImagesWithAlphaIgnoreTheMask)
{
    // The first cell carries alpha; the others' fourth bytes are 0.
    const std::string row = hex("0000FF80 0000FF80 00FF0000 00FF0000 FF000000 FF000000 FFFFFF00 FFFFFF00");
    Dib d;
    d.width = 8;
    d.bitCount = 32;
    d.pixels = row + row;
    const pictures::ImageList list = pictures::decodeImageList(systemStream(2, NoColour, bmpFile(d), maskBitmap()));
    ASSERT_EQ(list.count, 2u);
    EXPECT_EQ(pixelsOf(list.image(0)), solid(0x80FF0000));
    EXPECT_EQ(pixelsOf(list.image(1)), solid(Green));
}

TEST(ImageListTest, OlderLayouts)
{
    // The bitmap's length and the image count; the image size is the list's.
    std::string counted;
    put32(counted, static_cast<std::uint32_t>(bitmap24().size()));
    put32(counted, 2);
    counted += bitmap24() + maskBitmap();
    pictures::ImageListOptions options;
    options.imageSize = {2, 2};
    pictures::ImageList list = pictures::decodeImageList(counted, options);
    ASSERT_EQ(list.count, 2u);
    EXPECT_EQ(pixelsOf(list.image(0)), RedWithHole);
    options.imageSize = {4, 2};
    list = pictures::decodeImageList(counted, options);
    ASSERT_EQ(list.count, 2u);
    EXPECT_EQ(list.image(1).size(), QSize(4, 2));
    EXPECT_EQ(list.image(1).pixel(0, 0), Blue);

    // "IMGL", a version, a flag word, the image width, height and count.
    std::string own = "IMGL";
    put16(own, 1);
    put16(own, 1);
    put32(own, 2);
    put32(own, 2);
    put32(own, 4);
    list = pictures::decodeImageList(own + bitmap24() + maskBitmap());
    ASSERT_EQ(list.count, 4u);
    EXPECT_EQ(pixelsOf(list.image(0)), RedWithHole);
    EXPECT_EQ(pixelsOf(list.image(3)), solid(White));
}

TEST(ImageListTest, DamagedStreams)
{
    const std::string stream = systemStream(3, NoColour, bitmap24(), maskBitmap());
    // A count beyond the cells the bitmap holds is damage.
    const pictures::ImageList claimsMore = pictures::decodeImageList(systemStream(5, NoColour, bitmap24(), maskBitmap()));
    EXPECT_TRUE(claimsMore.recognised);
    EXPECT_EQ(claimsMore.count, 0u);
    EXPECT_TRUE(claimsMore.sheet.isNull());
    EXPECT_EQ(pictures::decodeImageList(systemStream(4, NoColour, bitmap24(), maskBitmap())).count, 4u);
    // A cut mask leaves the images opaque.
    const pictures::ImageList noMask = pictures::decodeImageList(stream.substr(0, stream.size() - 3));
    ASSERT_EQ(noMask.count, 3u);
    EXPECT_EQ(pixelsOf(noMask.image(0)), solid(Red));
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"bitmap cut short", stream.substr(0, 28 + 40)},
        {"unknown version", systemStream(3, NoColour, bitmap24(), maskBitmap(), 0x0202)},
        {"image size 0", [&] {
             std::string zero = stream;
             zero[10] = zero[11] = '\0';
             return zero;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const pictures::ImageList list = pictures::decodeImageList(bytes);
        EXPECT_TRUE(list.recognised);
        EXPECT_EQ(list.count, 0u);
    }
    EXPECT_FALSE(pictures::decodeImageList("").recognised);
    EXPECT_FALSE(pictures::decodeImageList(withLength(bitmap24())).recognised) << "a bitmap's Data is no list";
}

// The value of the nth property named exactly "Bitmap" that holds binary data: its
// name, the binary tag, a 4-byte length, the bytes.
std::string bitmapValue(const std::string& skinName, int nth)
{
    const std::string skin = testsupport::readFile(testsupport::skinsDir() / (skinName + ".bin"));
    const std::string marker = "\x06" "Bitmap\x0A";
    std::size_t at = 0;
    for (int i = 0; i <= nth; ++i) {
        at = skin.find(marker, i == 0 ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(skin[at + marker.size() + i])); };
    const std::uint32_t length = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    return skin.substr(at + marker.size() + 4, length);
}

struct RealList {
    const char* skin;
    int nth;
    QSize listSize; ///< the list's Width and Height
    std::size_t count;
    QSize imageSize;
};

TEST(ImageListTest, RealSkins)
{
    const std::vector<RealList> lists = {
        {"290d7d3a2b41", 0, {16, 16}, 119, {16, 16}}, // 16 bits, masked
        {"dc23145789cc", 2, {32, 32}, 27, {32, 32}},  // 32 bits
        {"8a052f13efa7", 2, {24, 24}, 6, {24, 24}},
        {"aaf8405f4de2", 1, {15, 15}, 4, {15, 15}},   // 24 bits, 15 x 15 in a 60-pixel row
        {"0af43b229f2e", 0, {16, 16}, 7, {16, 16}},   // "IMGL", three to a row
        {"c9fada0bd484", 0, {18, 18}, 8, {18, 18}},   // length and count
    };
    for (const RealList& real : lists) {
        SCOPED_TRACE(real.skin);
        const std::string bytes = bitmapValue(real.skin, real.nth);
        ASSERT_FALSE(bytes.empty());
        pictures::ImageListOptions options;
        options.imageSize = real.listSize;
        const pictures::ImageList list = pictures::decodeImageList(bytes, options);
        EXPECT_EQ(list.count, real.count);
        EXPECT_EQ(list.imageSize, real.imageSize);
        for (std::size_t i = 0; i < list.count; ++i) EXPECT_EQ(list.image(i).size(), real.imageSize);
    }
}

TEST(ImageListTest, RealMaskedListHasTransparentCorners)
{
    const std::string bytes = bitmapValue("290d7d3a2b41", 0);
    const pictures::ImageList masked = pictures::decodeImageList(bytes);
    ASSERT_EQ(masked.count, 119u);
    // Its first picture stands on a clear background and covers the middle.
    EXPECT_EQ(qAlpha(masked.image(0).pixel(15, 0)), 0);
    EXPECT_EQ(qAlpha(masked.image(0).pixel(8, 8)), 255);
    pictures::ImageListOptions unmasked;
    unmasked.masked = false;
    const pictures::ImageList list = pictures::decodeImageList(bytes, unmasked);
    for (std::size_t i = 0; i < list.count; ++i)
        for (const QRgb pixel : pixelsOf(list.image(i))) ASSERT_EQ(qAlpha(pixel), 255);
}

} // namespace
