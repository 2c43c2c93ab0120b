// tarnwick-tool images, run as a separate process.

#include "encode.h"
#include "paths.h"
#include "skintext.h"
#include "toolrun.h"

#include <gtest/gtest.h>

namespace {

using namespace picturetest;
using ImagesCommandTest = testsupport::ToolRunTest;

std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte such as 0xD7 would be negative and index
        // before the table. As unsigned it gives 13 and 7, so "D7".
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

std::string glyph(QRgb colour)
{
    return withLength(bmpFile([&] {
        Dib d;
        d.width = 1;
        d.height = 1;
        // One 24-bit pixel is stored blue, green, red, and a bitmap row must fill a multiple of
        // four bytes, hence the closing zero. Red becomes 00 00 FF 00.
        d.pixels = std::string{static_cast<char>(qBlue(colour)), static_cast<char>(qGreen(colour)), static_cast<char>(qRed(colour)), '\0'};
        return d;
    }()));
}

// The bitmap's length and the image count, then a 4 x 2 bitmap: two 2 x 2 images.
std::string countedList()
{
    Dib d;
    d.width = 4;
    // Both rows read red, red, green, green, so the left 2 x 2 cell is all red and the right one
    // all green, whichever row is stored first. Four pixels of three bytes make 12, so the rows
    // need no padding.
    d.pixels = hex("0000FF 0000FF 00FF00 00FF00") + hex("0000FF 0000FF 00FF00 00FF00");
    const std::string bitmap = bmpFile(d);
    std::string out;
    put32(out, static_cast<std::uint32_t>(bitmap.size()));
    put32(out, 2);
    return out + bitmap;
}

// A skin the program would refuse (a class it does not carry, an event), with a
// picture in each place the command looks, a metafile and bytes that are no picture.
std::string skinText()
{
    // The order of the objects here is the order of the lines the tests expect in the listing.
    // Each picture has its own colour or size, so that one written under another's name shows up.
    // The glyph inside the collection item checks that the item's index becomes part of the name.
    return "object Form1: TForm1\n"
           "  Icon.Data = {" + hexOf(icoFile({saved(imageOf(3, 3, std::vector<QRgb>(9, Blue)), "png")})) + "}\n"
           "  object Fancy1: TFancyButton\n"
           "    OnClick = Fancy1Click\n"
           "    Glyph.Data = {" + hexOf(glyph(Red)) + "}\n"
           "    Buttons = <\n"
           "      item\n"
           "        Glyph.Data = {" + hexOf(glyph(Green)) + "}\n"
           "      end>\n"
           "  end\n"
           "  object Image1: TImage\n"
           "    Picture.Data = {" + hexOf(pictureData("TMetafile", withLength(hex("D7CDC69A") + std::string(40, '\0')))) + "}\n"
           "  end\n"
           "  object Query1: TQuery\n"
           "    Params.Data = {0100000002000000}\n"
           "  end\n"
           "  object ImageList1: TImageList\n"
           "    Height = 2\n"
           "    Width = 2\n"
           "    Bitmap = {" + hexOf(countedList()) + "}\n"
           "  end\n"
           "end\n";
}

TEST_F(ImagesCommandTest, WritesEachPictureNamedAfterComponentAndProperty)
{
    write(file("form.bin"), testsupport::skinFromText(skinText()));
    // The shell sends standard output to list.txt, which keeps the list of written files apart
    // from the notes on standard error.
    ASSERT_EQ(run("images " + quoted("form.bin") + " -o " + quoted("out") + " >" + quoted("list.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("list.txt")),
              "Form1.Icon.png\nFancy1.Glyph.png\nFancy1.Buttons.0.Glyph.png\nImageList1.0.png\nImageList1.1.png\n");
    // A picture that can't be written gets a note but leaves the exit code at 0. The bytes of
    // Query1.Params.Data appear in neither output: data that is not recognised as a picture is
    // passed over silently.
    EXPECT_EQ(standardError(), "tarnwick-tool images: Image1.Picture: TMetafile (metafile) not written: metafiles are not drawn\n");
    const std::vector<std::pair<const char*, std::vector<QRgb>>> written = {
        {"out/Form1.Icon.png", std::vector<QRgb>(9, Blue)},
        {"out/Fancy1.Glyph.png", {Red}},
        {"out/Fancy1.Buttons.0.Glyph.png", {Green}},
        {"out/ImageList1.0.png", std::vector<QRgb>(4, Red)},
        {"out/ImageList1.1.png", std::vector<QRgb>(4, Green)},
    };
    for (const auto& [name, pixels] : written) {
        SCOPED_TRACE(name);
        // Naming the format makes Qt read the file as PNG, so the check covers the content and not
        // just the file name.
        EXPECT_EQ(pixelsOf(QImage(QString::fromStdString(file(name).string()), "PNG")), pixels);
    }
}

TEST_F(ImagesCommandTest, RealSkinImageList)
{
    const std::string skin = (testsupport::skinsDir() / "0af43b229f2e.bin").string();
    ASSERT_EQ(run("images '" + skin + "' -o " + quoted("out") + " >" + quoted("list.txt")), 0);
    std::string expected;
    // Seven names, numbered 0 to 6; the size check below opens the last of them.
    for (int i = 0; i < 7; ++i) expected += "ImageList1." + std::to_string(i) + ".png\n";
    EXPECT_EQ(testsupport::readFile(file("list.txt")), expected);
    EXPECT_EQ(QImage(QString::fromStdString(file("out/ImageList1.6.png").string())).size(), QSize(16, 16));
}

TEST_F(ImagesCommandTest, ErrorsExitWithOneAndWriteNothing)
{
    // This is the text form of a skin, not the binary form that skinFromText makes, so reading
    // fails at once.
    write(file("bad.bin"), "object Form1: TForm1\r\nend\r\n");
    EXPECT_EQ(run("images " + quoted("bad.bin") + " -o " + quoted("out") + " >" + quoted("list.txt")), 1);
    EXPECT_EQ(standardError(), "Invalid stream format\n");
    EXPECT_EQ(testsupport::readFile(file("list.txt")), "");
    // The input is read before the folder is created, so a skin that can't be read leaves no empty
    // folder behind.
    EXPECT_FALSE(std::filesystem::exists(file("out")));
    EXPECT_EQ(run("images " + quoted("missing.bin") + " -o " + quoted("out")), 1);
    EXPECT_EQ(standardError(), "Cannot open file \"" + file("missing.bin").string() + "\". No such file or directory\n");
    // A file stands where the folder should be.
    write(file("form.bin"), testsupport::skinFromText(skinText()));
    // The skin just written is valid, so the run gets past reading and fails only at the folder.
    write(file("taken"), "");
    EXPECT_EQ(run("images " + quoted("form.bin") + " -o " + quoted("taken") + " >" + quoted("list.txt")), 1);
    // Finding the text at position 0 makes this a prefix test. The reason that follows comes from
    // the system and is left open.
    EXPECT_EQ(standardError().rfind("Cannot create folder \"" + file("taken").string() + "\". ", 0), 0u) << standardError();
    // A command line without its folder or its skin gives 2, apart from the 1 of a run that fails.
    EXPECT_EQ(run("images " + quoted("form.bin")), 2);
    EXPECT_EQ(run("images -o " + quoted("out")), 2);
}

TEST_F(ImagesCommandTest, ListsBeyondTheirBitmapOrTheBudgetAreNotWrittenAndSayWhy)
{
    // A run-length bitmap of 1024 x 1024 pixels in a few bytes, cut into 1 x 1 images:
    // a million images, each counting as 256 pixels, are beyond the budget of one picture.
    const auto counted = [](const std::string& bitmap, std::uint32_t count) {
        std::string out;
        put32(out, static_cast<std::uint32_t>(bitmap.size()));
        put32(out, count);
        return out + bitmap;
    };
    // Claims1 reuses the 4 x 2 bitmap without the eight bytes of length and count that countedList
    // puts first, and counts three images of 2 x 2 where only two fit. The two lists fail for
    // different reasons, and each must be told its own: Cells1 comes to 1048576 x 256 = 268435456
    // pixels, while Claims1 is tiny but contradicts itself.
    write(file("form.bin"), testsupport::skinFromText(
                                "object Form1: TForm1\n"
                                "  object Cells1: TImageList\n    Height = 1\n    Width = 1\n"
                                "    Bitmap = {" + hexOf(counted(emptyRunLengthBmp(1024, 1024), 1024 * 1024)) + "}\n  end\n"
                                "  object Claims1: TImageList\n    Height = 2\n    Width = 2\n"
                                "    Bitmap = {" + hexOf(counted(countedList().substr(8), 3)) + "}\n  end\n"
                                "end\n"));
    // Image lists that are refused do not fail the run either: the exit code stays 0 and the
    // listing is empty.
    ASSERT_EQ(run("images " + quoted("form.bin") + " -o " + quoted("out") + " >" + quoted("list.txt")), 0);
    EXPECT_EQ(testsupport::readFile(file("list.txt")), "");
    // The limit for one picture equals 8192 x 4096 pixels, and the one for the whole skin is twice
    // that.
    EXPECT_EQ(standardError(),
              "tarnwick-tool images: Cells1.Bitmap: image list not written: over the budget of decoded pixels "
              "(33554432 for one picture, 67108864 for all of a skin's)\n"
              "tarnwick-tool images: Claims1.Bitmap: image list not written: damaged\n");
}

} // namespace
