// Feeds arbitrary bytes to every picture decoder: as a picture's Data, as a bitmap's
// and an icon's Data, as an image list's Bitmap. None may throw, and what they give
// must keep within the size limits and to the image format they promise.

#include "pictures/pictures.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void checkImage(const QImage& image)
{
    if (image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32) __builtin_trap();
    if (image.width() > pictures::MaxImageSide || image.height() > pictures::MaxImageSide ||
        static_cast<std::int64_t>(image.width()) * image.height() > pictures::MaxImagePixels)
        __builtin_trap();
}

void checkPicture(const pictures::Picture& picture)
{
    checkImage(picture.image);
    for (const pictures::IconImage& icon : picture.icons) checkImage(icon.image);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's readers report damaged files on their own; the fuzzer has no use for it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkPicture(pictures::decodePictureData(bytes));
    checkPicture(pictures::decodeGraphicData(pictures::GraphicKind::Bitmap, bytes));
    checkPicture(pictures::decodeGraphicData(pictures::GraphicKind::Icon, bytes));
    const pictures::ImageList list = pictures::decodeImageList(bytes);
    checkImage(list.sheet);
    if (list.pixels() > pictures::MaxImagePixels) __builtin_trap();
    // The first and the last image: every one between is cut the same way.
    for (std::size_t i : {std::size_t{0}, list.count - 1}) {
        if (i >= list.count) continue;
        const QImage image = list.image(i);
        checkImage(image);
        if (image.size() != list.imageSize) __builtin_trap();
    }
    return 0;
}
