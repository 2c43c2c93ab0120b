// The pictures of a skin, taken by the library that the images command uses: an image
// list's background named by the platform's colour names.

#include "encode.h"
#include "skintext.h"

#include "skinimages/skinimages.h"

#include <gtest/gtest.h>

namespace {

using namespace picturetest;

std::string hexOf(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes) {
        static const char digits[] = "0123456789ABCDEF";
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

// The system's stream of one masked 2 x 2 red image, its top-left pixel masked out,
// without a background of its own.
std::string maskedRedList()
{
    Dib image;
    image.width = 2;
    image.pixels = hex("0000FF 0000FF 0000 0000FF 0000FF 0000");
    Dib mask;
    mask.width = 2;
    mask.bitCount = 1;
    mask.palette = {Black, White};
    mask.pixels = hex("00000000 80000000");
    std::string out = "IL";
    for (const std::uint32_t field : {0x0101u, 1u, 1u, 1u, 2u, 2u}) put16(out, field);
    put32(out, 0xFFFFFFFF);
    put16(out, 0x00FF);
    for (int i = 0; i < 4; ++i) put16(out, 0xFFFF);
    return out + bmpFile(image) + bmpFile(mask);
}

TEST(SkinImagesTest, AnImageListsBackgroundIsANumberOrAColourNameOfThePlatform)
{
    struct Case {
        const char* bkColor;
        QRgb topLeft;
    };
    const Case cases[] = {
        {"clFuchsia", 0xFFFF00FF},
        {"CLMONEYGREEN", 0xFFC0DCC0}, // letter case ignored; an extra colour of the table
        {"255", Red},                 // blue-green-red
        {"clBtnFace", 0x00FF0000},    // a system colour leaves the masked pixel clear
        {"clNone", 0x00FF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bkColor);
        const std::string skin = testsupport::skinFromText("object Form1: TForm1\n  object Images: TImageList\n    BkColor = " +
                                                           std::string(c.bkColor) + "\n    Height = 2\n    Width = 2\n    Bitmap = {" +
                                                           hexOf(maskedRedList()) + "}\n  end\nend\n");
        const skinimages::Extraction extraction = skinimages::extractImages(skin);
        ASSERT_EQ(extraction.images.size(), 1u);
        EXPECT_EQ(extraction.images[0].fileName, "Images.0.png");
        EXPECT_EQ(extraction.images[0].image.pixel(0, 0), c.topLeft);
        EXPECT_EQ(extraction.images[0].image.pixel(1, 1), Red);
        EXPECT_TRUE(extraction.notes.empty());
    }
}

} // namespace
