// Pictures on Qt widgets: an image's picture laid out as its properties say, the form's
// icon as the window's icon, menu items with the images of their image lists and their
// own bitmaps.

#include "widgettest.h"

#include "encode.h"

#include "platform/extctrls/extctrls.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"
#include "widgets/widgets.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

using namespace widgettest;
using namespace picturetest;
using namespace platform;


/// A picture's Data holding a whole image of the given format as its graphic class
/// writes it: a bitmap behind its length, a PNG file as it stands.
std::string pictureOf(const QImage& image, const char* format)
{
    const std::string file = saved(image.convertToFormat(QImage::Format_RGB32), format);
    return std::string(format) == "bmp" ? pictureData("TBitmap", withLength(file)) : pictureData("TPngImage", file);
}

/// An image whose left half is red and right half blue, its bottom row, when asked,
/// green.
QImage halves(int width, int height, bool greenBottom = false)
{
    std::vector<QRgb> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(greenBottom && y == height - 1 ? Green : x < width / 2 ? Red : Blue);
    return imageOf(width, height, pixels);
}

struct Sample {
    QPoint at; ///< inside the image control
    QRgb colour;
};

struct LayoutCase {
    const char* name;
    std::vector<const Key<bool>*> properties; ///< Boolean properties set to True
    std::string picture;
    std::vector<Sample> samples;
    QSize size{60, 40}; ///< the control's size afterwards
};

class Pictures : public WidgetTest {};

TEST_F(Pictures, AnImageLaysOutItsPictureAsItsPropertiesSay)
{
    const std::string small = pictureOf(halves(20, 10), "bmp");
    const std::string large = pictureOf(halves(120, 60), "bmp");
    const std::string keyedBitmap = pictureOf(halves(20, 10, true), "bmp");
    const std::string keyedPng = pictureOf(halves(20, 10, true), "png");
    const QRgb form = White;
    // The control is 60 x 40; samples keep clear of the edges that smoothing blurs.
    const LayoutCase cases[] = {
        {"at the top-left, as large as it is", {}, small, {{{5, 5}, Red}, {{15, 5}, Blue}, {{25, 5}, form}, {{5, 15}, form}}},
        {"larger: cut off", {}, large, {{{5, 35}, Red}, {{55, 35}, Red}}},
        {"stretched", {&props::image::Stretch}, small, {{{5, 35}, Red}, {{25, 20}, Red}, {{35, 20}, Blue}, {{55, 35}, Blue}}},
        {"proportional: shrunk to fit", {&props::image::Proportional}, large, {{{5, 5}, Red}, {{55, 25}, Blue}, {{55, 35}, form}}},
        {"proportional: a smaller one stays", {&props::image::Proportional}, small, {{{15, 5}, Blue}, {{25, 5}, form}}},
        {"stretched in proportion", {&props::image::Stretch, &props::image::Proportional}, small, {{{5, 25}, Red}, {{55, 25}, Blue}, {{55, 35}, form}}},
        {"centred", {&props::image::Center}, small, {{{15, 20}, form}, {{25, 20}, Red}, {{35, 20}, Blue}, {{45, 20}, form}, {{30, 12}, form}}},
        {"centred in proportion", {&props::image::Center, &props::image::Proportional}, large, {{{30, 2}, form}, {{5, 8}, Red}, {{55, 32}, Blue}, {{30, 37}, form}}},
        {"a bitmap, opaque", {}, keyedBitmap, {{{5, 9}, Green}, {{15, 9}, Green}, {{5, 5}, Red}}},
        {"a bitmap, transparent: without its bottom-left colour", {&props::image::Transparent}, keyedBitmap,
         {{{5, 9}, form}, {{15, 9}, form}, {{5, 5}, Red}, {{15, 5}, Blue}}},
        {"a PNG keeps its colours when transparent", {&props::image::Transparent}, keyedPng, {{{5, 9}, Green}, {{15, 9}, Green}}},
        {"sized to its picture", {&props::AutoSize}, small, {{{15, 5}, Blue}, {{25, 5}, form}}, {20, 10}},
    };
    for (const LayoutCase& c : cases) {
        // The properties as the skin gives them, then set on a shown image.
        for (const bool later : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (later ? ", set later" : ""));
            std::string properties;
            for (const Key<bool>* key : c.properties) properties += "    " + std::string(key->Name) + " = True\n";
            TForm* shown = loadShown(R"(object Form1: TForm
  ClientHeight = 60
  ClientWidth = 80
  Color = clWhite
  object Image1: TImage
    Left = 10
    Top = 10
    Width = 60
    Height = 40
    Picture.Data = )" + binary(c.picture) + "\n" + (later ? "" : properties) + "  end\nend\n");
            auto* image = dynamicAs<TImage>(shown->FindComponent(u"Image1"));
            ASSERT_NE(image, nullptr);
            if (later)
                for (const Key<bool>* key : c.properties) image->setValue(*key, true);
            EXPECT_EQ(QSize(image->Width(), image->Height()), c.size);
            EXPECT_EQ(widgets::widgetOf(*image)->size(), c.size);
            const QImage grab = widgets::grabForm(*shown);
            for (const Sample& s : c.samples)
                EXPECT_EQ(grab.pixel(QPoint(10, 10) + s.at), s.colour) << "at " << s.at.x() << "," << s.at.y();
            TComponent::Free(shown);
        }
    }
}

TEST_F(Pictures, AnAlignedImageSizedToItsPictureKeepsTheSidesItsAlignmentSets)
{
    const std::string picture = binary(pictureOf(halves(20, 10), "bmp"));
    std::string text = "object Form1: TForm\n  ClientHeight = 60\n  ClientWidth = 80\n";
    for (const char* align : {"alTop", "alLeft", "alClient"})
        text += std::string("  object ") + (align + 2) + "1: TImage\n    Align = " + align +
                "\n    AutoSize = True\n    Picture.Data = " + picture + "\n  end\n";
    TForm* form = loadShown(text + "end\n");
    EXPECT_EQ(bounds(form, u"Top1"), QRect(0, 0, 80, 10));
    EXPECT_EQ(bounds(form, u"Left1"), QRect(0, 10, 20, 50));
    EXPECT_EQ(bounds(form, u"Client1"), QRect(20, 10, 60, 50));
}

TEST_F(Pictures, AnIconDrawsItsImageForTheSizeItIsDrawnAt)
{
    const std::string icon = icoFile({saved(imageOf(16, 16, std::vector<QRgb>(256, Red)), "png"),
                                      saved(imageOf(32, 32, std::vector<QRgb>(1024, Blue)), "png")});
    TForm* form = loadShown(R"(object Form1: TForm
  ClientHeight = 60
  ClientWidth = 80
  object Small1: TImage
    Width = 16
    Height = 16
    Stretch = True
    Picture.Data = )" + binary(pictureData("TIcon", icon)) + R"(
  end
  object Standard1: TImage
    Left = 40
    Width = 40
    Height = 40
    Picture.Data = )" + binary(pictureData("TIcon", icon)) + R"(
  end
end
)");
    const QImage grab = widgets::grabForm(*form);
    EXPECT_EQ(grab.pixel(8, 8), Red);
    EXPECT_EQ(grab.pixel(40 + 30, 30), Blue) << "unstretched: the image of the standard size";
}

/// The colour of an icon's top-left pixel at the given size.
QRgb iconColour(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage().pixel(0, 0); }

TEST_F(Pictures, TheFormsIconIsTheWindowsIconAndWithoutOneTheApplications)
{
    // Two sizes; of the larger one the image with the deeper colour shows.
    Dib deep24;
    deep24.width = 4;
    deep24.height = 8; // the colour rows and the mask rows
    deep24.pixels = std::string(4 * 12, '\0') + std::string(4 * 4, '\0'); // black, nothing masked
    const std::string icon = icoFile({saved(imageOf(2, 2, std::vector<QRgb>(4, Red)), "png"), dibBytes(deep24),
                                      saved(imageOf(4, 4, std::vector<QRgb>(16, Blue)), "png")});
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(imageOf(4, 4, std::vector<QRgb>(16, Green)))));

    TForm* form = loadShown("object Form1: TForm\n  Icon.Data = " + binary(icon) + "\nend\n");
    QWidget* window = widgets::widgetOf(*form);
    const QIcon shown = window->windowIcon();
    EXPECT_EQ(shown.availableSizes(), (QList<QSize>{{2, 2}, {4, 4}}));
    EXPECT_EQ(iconColour(shown, 2), Red);
    EXPECT_EQ(iconColour(shown, 4), Blue);

    form->Icon()->setData({});
    EXPECT_EQ(iconColour(window->windowIcon(), 4), Green);
    form->Icon()->setData(icon);
    EXPECT_EQ(iconColour(window->windowIcon(), 4), Blue);

    TForm* plain = loadShown("object Form2: TForm\nend\n");
    EXPECT_EQ(iconColour(widgets::widgetOf(*plain)->windowIcon(), 4), Green);
    QApplication::setWindowIcon(before);
}

/// The colours of an action's icon at 4 x 4: its top-left and its centre pixel.
std::pair<QRgb, QRgb> iconCorners(const QAction* action)
{
    const QImage image = action->icon().pixmap(4, 4).toImage().convertToFormat(QImage::Format_ARGB32);
    return {image.pixel(0, 0), image.pixel(2, 2)};
}

TEST_F(Pictures, MenuItemsShowTheImagesOfTheirListsAndTheirOwnBitmaps)
{
    // The item's own bitmap, 2 x 2: red and green over green and blue; green is its
    // bottom-left colour and so transparent.
    Dib own;
    own.width = 2;
    own.pixels = hex("00FF00 FF0000 0000  0000FF 00FF00 0000");
    // The lists come after the menu: they go first when the form goes.
    TForm* form = loadShown(R"(object Form1: TForm
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    Images = Images1
    object File1: TMenuItem
      Caption = 'File'
      ImageIndex = 1
      object Open1: TMenuItem
        Caption = 'Open'
        ImageIndex = 0
      end
      object More1: TMenuItem
        Caption = 'More'
        SubMenuImages = Deeper1
        Bitmap.Data = )" + binary(withLength(bmpFile(own))) + R"(
        object Deep1: TMenuItem
          Caption = 'Deep'
          ImageIndex = 0
        end
      end
      object Beyond1: TMenuItem
        Caption = 'Beyond'
        ImageIndex = 2
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Images = Images1
    object Copy1: TMenuItem
      Caption = 'Copy'
      ImageIndex = 1
    end
  end
  object Images1: TImageList
    BkColor = clYellow
    Height = 4
    Width = 4
    Bitmap = )" + binary(imageListBitmap({Red, Blue})) + R"(
  end
  object Deeper1: TImageList
    Height = 4
    Width = 4
    Masked = False
    Bitmap = )" + binary(imageListBitmap({Green})) + R"(
  end
end
)");
    const QAction* bar = widgets::menuBarOf(*form)->actions().at(0);
    EXPECT_TRUE(bar->icon().isNull()) << "an icon would hide the caption on the bar";
    const QList<QAction*> file = bar->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    const QAction* open = file[0];
    EXPECT_EQ(iconCorners(open), std::make_pair(Yellow, Red)) << "BkColor fills the masked-out pixels";
    const QImage own2 = file[1]->icon().pixmap(2, 2).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(pixelsOf(own2), (std::vector<QRgb>{Red, Clear, Clear, Blue})) << "no image index: the item's own bitmap";
    ASSERT_NE(file[1]->menu(), nullptr);
    EXPECT_EQ(iconCorners(file[1]->menu()->actions().at(0)), std::make_pair(Green, Green))
        << "the list of SubMenuImages, not masked";
    EXPECT_TRUE(file[2]->icon().isNull()) << "an index the list has no image for";
    const QMenu* popup = widgets::menuOf(*dynamicAs<TPopupMenu>(form->FindComponent(u"PopupMenu1")));
    EXPECT_EQ(iconCorners(popup->actions().at(0)).second, Blue);

    // Later changes: the list's colour, the item's index, the menu's list.
    auto* images = dynamicAs<TImageList>(form->FindComponent(u"Images1"));
    images->setValue(props::imagelist::BkColor, 0x00FF00); // clLime
    EXPECT_EQ(iconCorners(open), std::make_pair(Green, Red));
    dynamicAs<TMenuItem>(form->FindComponent(u"Open1"))->setValue(props::menu::ImageIndex, 1);
    EXPECT_EQ(iconCorners(open).second, Blue);
    auto* menu = dynamicAs<TMainMenu>(form->FindComponent(u"MainMenu1"));
    menu->setValue(props::Images, nullptr);
    EXPECT_TRUE(open->icon().isNull());
    EXPECT_FALSE(file[1]->menu()->actions().at(0)->icon().isNull()) << "its own list stays";
    menu->setValue(props::Images, images);
    EXPECT_EQ(iconCorners(open).second, Blue);
}

} // namespace
