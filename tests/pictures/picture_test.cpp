// Picture data under the class names real skins use, recognised by their bytes;
// icons and the choice of their images; damaged data.

#include "encode.h"

#include "pictures/pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace picturetest;
using pictures::Format;

const std::vector<QRgb> Quarters = {Red, Green, Blue, 0x80FFFFFF};

std::string tinyBmp()
{
    Dib d;
    d.pixels = std::string("\xFF\xFF\xFF\0\0\0\0\xFF\xFF\0\0\0" "\0\0\xFF\0\xFF\0\xFF\0\0\0\0\0", 24);
    return bmpFile(d);
}

// A GIF of two pixels, red and blue (Qt reads GIF files but does not write them):
// the screen, a two-colour table, one image, its LZW codes clear, 0, 1, end.
std::string tinyGif()
{
    return "GIF89a" + hex("0200 0100 80 00 00  FF0000 0000FF  2C 0000 0000 0200 0100 00  02 02 440A 00  3B");
}

// The start of a placeable metafile.
std::string metafileBytes() { return hex("D7CDC69A 0000 0000 0000 2003 2003 6009 00000000 0000") + std::string(40, '\0'); }

struct PictureCase {
    const char* className;
    std::string bytes;
    Format format;
    QSize size;                 ///< 0 x 0: no image
    std::vector<QRgb> expected; ///< empty: not compared pixel by pixel
};

TEST(PictureDataTest, RecognisesEachGraphicByItsBytesUnderAnyClassName)
{
    const QImage quarters = imageOf(2, 2, Quarters);
    const std::string png = saved(quarters, "png");
    const std::vector<PictureCase> cases = {
        {"TBitmap", withLength(tinyBmp()), Format::Bitmap, {3, 2}, {Red, Green, Blue, White, Black, Yellow}},
        {"TPngImage", png, Format::Png, {2, 2}, Quarters},
        {"TPNGObject", png, Format::Png, {2, 2}, Quarters},
        {"TdxPNGImage", withLength(png), Format::Png, {2, 2}, Quarters},
        {"TWICImage", png, Format::Png, {2, 2}, Quarters},
        {"TGIFImage", tinyGif(), Format::Gif, {2, 1}, {Red, Blue}},
        {"TGIFImage", withLength(tinyGif()), Format::Gif, {2, 1}, {Red, Blue}},
        {"TJPEGImage", withLength(saved(imageOf(8, 8, std::vector<QRgb>(64, Blue)), "jpeg")), Format::Jpeg, {8, 8}, {}},
        // A bitmap under a name that says something else: the bytes decide.
        {"TPngImage", withLength(tinyBmp()), Format::Bitmap, {3, 2}, {}},
        {"TIcon", icoFile({saved(quarters, "png")}), Format::Icon, {2, 2}, Quarters},
        {"TMetafile", withLength(metafileBytes()), Format::Metafile, {0, 0}, {}},
        {"TFancyGraphic", "no picture here", Format::Unknown, {0, 0}, {}},
        {"TBitmap", std::string(4, '\0'), Format::None, {0, 0}, {}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.className + std::string(" ") + pictures::formatName(c.format));
        const pictures::Picture picture = pictures::decodePictureData(pictureData(c.className, c.bytes));
        EXPECT_EQ(picture.className, c.className);
        EXPECT_EQ(picture.format, c.format);
        EXPECT_EQ(picture.image.size(), c.size);
        if (!c.size.isEmpty()) {
            EXPECT_EQ(picture.image.format(), QImage::Format_ARGB32);
        }
        if (!c.expected.empty()) {
            EXPECT_EQ(pixelsOf(picture.image), c.expected);
        }
    }
}

TEST(PictureDataTest, JpegKeepsItsColours)
{
    QImage orange(16, 16, QImage::Format_RGB32);
    orange.fill(qRgb(250, 128, 20));
    const QImage image = pictures::decodePictureData(pictureData("TJPEGImage", withLength(saved(orange, "jpeg")))).image;
    ASSERT_EQ(image.size(), QSize(16, 16));
    const QRgb centre = image.pixel(8, 8);
    EXPECT_NEAR(qRed(centre), 250, 6);
    EXPECT_NEAR(qGreen(centre), 128, 6);
    EXPECT_NEAR(qBlue(centre), 20, 6);
}

TEST(PictureDataTest, DamagedDataGivesAnEmptyPicture)
{
    std::string png = saved(imageOf(2, 2, Quarters), "png");
    const std::string cutPng = png.substr(0, png.size() / 2);
    png[20] ^= 0x55; // the width in the header chunk: its checksum fails
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no bytes", ""},
        {"a class name longer than the data", "\x20TBitmap"},
        {"a class name that is no identifier", pictureData("T Bitmap", withLength(tinyBmp()))},
        {"PNG cut in half", pictureData("TPngImage", cutPng)},
        {"PNG with a damaged header", pictureData("TPngImage", png)},
        {"JPEG that stops after its signature", pictureData("TJPEGImage", withLength(hex("FFD8FFE0 0010")))},
        {"GIF without its image", pictureData("TGIFImage", tinyGif().substr(0, 19))},
        {"bitmap of a length longer than the bytes", pictureData("TBitmap", hex("FFFFFF7F") + tinyBmp().substr(0, 30))},
        {"icon that counts 65535 images", pictureData("TIcon", hex("0000 0100 FFFF") + std::string(64, '\0'))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pictures::decodePictureData(bytes).image.isNull());
        EXPECT_TRUE(pictures::decodeGraphic(bytes).image.isNull());
    }
}

TEST(GraphicDataTest, BitmapAndIconDataWithoutAClassName)
{
    const pictures::Picture bitmap = pictures::decodeGraphicData(pictures::GraphicKind::Bitmap, withLength(tinyBmp()));
    EXPECT_EQ(bitmap.format, Format::Bitmap);
    EXPECT_EQ(pixelsOf(bitmap.image), (std::vector<QRgb>{Red, Green, Blue, White, Black, Yellow}));
    const pictures::Picture icon = pictures::decodeGraphicData(pictures::GraphicKind::Icon, icoFile({saved(imageOf(2, 2, Quarters), "png")}));
    EXPECT_EQ(icon.format, Format::Icon);
    EXPECT_EQ(pixelsOf(icon.image), Quarters);
    EXPECT_TRUE(pictures::decodeGraphicData(pictures::GraphicKind::Bitmap, std::string(4, '\0')).image.isNull());
}

TEST(GraphicDataTest, ABitmapOf65536BytesIsNoIcon)
{
    // Its length, 00 00 01 00, starts like an icon's header.
    Dib d;
    d.pixels = hex("FFFFFF 000000 00FFFF 000000 0000FF 00FF00 FF0000 000000");
    d.gap = 65536 - 54 - static_cast<std::uint32_t>(d.pixels.size());
    const std::string data = withLength(bmpFile(d));
    ASSERT_EQ(data.substr(0, 4), std::string("\0\0\1\0", 4));
    for (const pictures::Picture& picture : {pictures::decodeGraphic(data), pictures::decodeGraphicData(pictures::GraphicKind::Bitmap, data)}) {
        EXPECT_EQ(picture.format, Format::Bitmap);
        EXPECT_EQ(picture.image.size(), QSize(3, 2));
    }
}

// An icon's bitmap image: the header counts the colour rows and the mask rows.
std::string iconDib(int size, int bitCount, const std::string& colours, const std::string& andMask)
{
    Dib d;
    d.width = size;
    d.height = 2 * size;
    d.bitCount = bitCount;
    d.pixels = colours + andMask;
    return dibBytes(d);
}

class IconTest : public ::testing::Test {
protected:
    // 2 x 2, 24 bits: red, green over blue, white; the AND mask clears the red pixel.
    const std::string small = iconDib(2, 24, hex("FF0000 FFFFFF 0000  0000FF 00FF00 0000"), hex("00000000 80000000"));
    // 4 x 4, 32 bits, half-transparent red: its own alpha, so the full AND mask is ignored.
    const std::string alpha = iconDib(4, 32, [] {
        std::string pixels;
        for (int i = 0; i < 16; ++i) pixels += hex("0000FF80");
        return pixels;
    }(), hex("F0000000 F0000000 F0000000 F0000000"));
    // 4 x 4 in 16 colours, all index 1 (white); nothing masked.
    const std::string sixteen = [] {
        Dib d;
        d.width = 4;
        d.height = 8;
        d.bitCount = 4;
        d.palette.assign(16, Black);
        d.palette[1] = White;
        d.colourCount = 16;
        d.pixels = hex("11110000 11110000 11110000 11110000") + std::string(16, '\0');
        return dibBytes(d);
    }();
    const std::string large = saved(imageOf(8, 8, std::vector<QRgb>(64, Green)), "png");
};

TEST_F(IconTest, DecodesBitmapAndPngImagesWithTheirMasks)
{
    const std::vector<pictures::IconImage> icons = pictures::decodeIcon(icoFile({small, alpha, large, sixteen}));
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(pixelsOf(icons[0].image), (std::vector<QRgb>{Clear | 0xFF0000, Green, Blue, White}));
    EXPECT_EQ(icons[0].bitCount, 24);
    EXPECT_EQ(pixelsOf(icons[1].image), std::vector<QRgb>(16, 0x80FF0000));
    EXPECT_EQ(icons[2].image.size(), QSize(8, 8));
    EXPECT_EQ(icons[2].bitCount, 32);
    EXPECT_EQ(pixelsOf(icons[3].image), std::vector<QRgb>(16, White));
}

TEST_F(IconTest, ChoosesTheImageThatFitsBest)
{
    const std::vector<pictures::IconImage> icons = pictures::decodeIcon(icoFile({small, sixteen, large, alpha}));
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(pictures::chooseIconImage(icons, {2, 2}), 0);
    EXPECT_EQ(pictures::chooseIconImage(icons, {4, 4}), 3) << "same size: the deeper colour";
    EXPECT_EQ(pictures::chooseIconImage(icons, {3, 3}), 3) << "the smallest larger one";
    EXPECT_EQ(pictures::chooseIconImage(icons, {64, 64}), 2) << "none large enough: the largest";
    EXPECT_EQ(pictures::chooseIconImage(icons, QSize()), 2);
    EXPECT_EQ(pictures::chooseIconImage({}, {16, 16}), -1);
    // A picture shows the image for 32 x 32.
    EXPECT_EQ(pictures::decodeGraphicData(pictures::GraphicKind::Icon, icoFile({small, large})).image.size(), QSize(8, 8));
}

TEST_F(IconTest, DamagedImagesAreLeftOut)
{
    std::string file = icoFile({small, large});
    // The second entry's offset points past the end.
    file[6 + 16 + 15] = '\x7F';
    const std::vector<pictures::IconImage> icons = pictures::decodeIcon(file);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].image.size(), QSize(2, 2));
    EXPECT_TRUE(pictures::decodeIcon(file.substr(0, 20)).empty());
}

TEST(IconLimitTest, AllImagesTogetherKeepToThePixelLimit)
{
    // Forty entries point at one 1024 x 1024 image of two colours: 1M pixels each.
    constexpr int Side = 1024;
    constexpr int Entries = 40;
    Dib d;
    d.width = Side;
    d.height = 2 * Side;
    d.bitCount = 1;
    d.palette = {Black, White};
    d.pixels = std::string(2 * Side * Side / 8, '\0');
    std::string file;
    put16(file, 0);
    put16(file, 1);
    put16(file, Entries);
    const std::string image = dibBytes(d);
    for (int i = 0; i < Entries; ++i) {
        file += std::string(8, '\0');
        put32(file, static_cast<std::uint32_t>(image.size()));
        put32(file, 6 + 16 * Entries);
    }
    file += image;
    const std::vector<pictures::IconImage> icons = pictures::decodeIcon(file);
    EXPECT_EQ(static_cast<std::int64_t>(icons.size()), pictures::MaxImagePixels / (Side * Side));
}

// A bitmap of one image's whole limit of pixels in a few dozen bytes.
std::string largeRunLengthBitmap() { return emptyRunLengthBmp(8192, 4096); }

TEST(PixelBudgetTest, PicturesOfOneSkinShareTheBudget)
{
    const std::string data = pictureData("TBitmap", withLength(largeRunLengthBitmap()));
    pictures::PixelBudget budget;
    ASSERT_EQ(budget.left(), pictures::MaxSkinPixels);
    const pictures::Picture first = pictures::decodePictureData(data, &budget);
    EXPECT_EQ(first.image.size(), QSize(8192, 4096));
    EXPECT_EQ(pictures::decodePictureData(data, &budget).image.size(), QSize(8192, 4096));
    EXPECT_EQ(budget.left(), 0);
    // The third is over the budget: not decoded, and it says why.
    const pictures::Picture third = pictures::decodePictureData(data, &budget);
    EXPECT_TRUE(third.image.isNull());
    EXPECT_TRUE(third.overBudget);
    EXPECT_EQ(third.format, Format::Bitmap);
    // A small one still fits nowhere; given back, the pixels serve again.
    EXPECT_TRUE(pictures::decodeGraphic(tinyBmp(), &budget).overBudget);
    budget.giveBack(pictures::pixelsOf(first));
    EXPECT_FALSE(pictures::decodeGraphic(tinyBmp(), &budget).image.isNull());
    // Without a budget only the limit of one image holds; damage is no want of budget.
    EXPECT_FALSE(pictures::decodePictureData(data).image.isNull());
    EXPECT_FALSE(pictures::decodePictureData(data.substr(0, 30), &budget).overBudget);
}

TEST(PixelBudgetTest, ImageListsCountEachImageAtLeastItsOverhead)
{
    // 1 x 1 cells over the large bitmap: as many images as it has pixels would each
    // cost far more than their pixel; the list is over the budget of one picture.
    const auto ownLayout = [](std::uint32_t side, std::uint32_t count) {
        std::string stream = "IMGL";
        put16(stream, 1);
        put16(stream, 1);
        put32(stream, side);
        put32(stream, side);
        put32(stream, count);
        return stream + largeRunLengthBitmap();
    };
    pictures::PixelBudget budget;
    const pictures::ImageList ones = pictures::decodeImageList(ownLayout(1, 8192u * 4096u), {}, &budget);
    EXPECT_TRUE(ones.recognised);
    EXPECT_TRUE(ones.overBudget);
    EXPECT_EQ(ones.count, 0u);
    EXPECT_EQ(budget.left(), pictures::MaxSkinPixels);
    // A few of them are cheap, and cut from one sheet.
    const pictures::ImageList few = pictures::decodeImageList(ownLayout(1, 1000), {}, &budget);
    ASSERT_EQ(few.count, 1000u);
    EXPECT_EQ(few.image(999).size(), QSize(1, 1));
    EXPECT_EQ(few.image(999).pixel(0, 0), Black); // the runs ended before it
    EXPECT_TRUE(few.image(1000).isNull());
    EXPECT_EQ(budget.left(), pictures::MaxSkinPixels - 1000 * pictures::MinListImagePixels);
    // More images than the bitmap holds: damaged, not over the budget.
    const pictures::ImageList beyond = pictures::decodeImageList(ownLayout(1, 8192u * 4096u + 1), {}, &budget);
    EXPECT_EQ(beyond.count, 0u);
    EXPECT_FALSE(beyond.overBudget);
}

} // namespace
