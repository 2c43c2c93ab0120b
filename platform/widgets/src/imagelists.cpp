// Image lists on Qt: the images of a list, decoded once from its Bitmap as its Width,
// Height, Masked and BkColor say, and again after any of its values changed.

#include "peers.h"

#include "widgets/convert.h"

#include "platform/imglist/imglist.h"

#include "pictures/pictures.h"

#include <QApplication>

namespace widgets {

using namespace platform;

namespace {

class ImageListPeer : public ComponentPeer {
public:
    explicit ImageListPeer(TCustomImageList& list) : m_list(list) {}

    static ImageListPeer& of(TCustomImageList& list)
    {
        if (!list.peer()) list.setPeer(std::make_unique<ImageListPeer>(list));
        return static_cast<ImageListPeer&>(*list.peer());
    }

    const std::vector<QImage>& images()
    {
        if (!m_decoded) {
            pictures::ImageListOptions options;
            options.imageSize = QSize(m_list.Width(), m_list.Height());
            options.masked = m_list.value(props::imagelist::Masked);
            const QColor background = toQColor(m_list.value(props::imagelist::BkColor), QApplication::palette());
            if (background.isValid()) options.background = background.rgb();
            m_images = pictures::decodeImageList(m_list.bitmapData(), options).images;
            m_decoded = true;
        }
        return m_images;
    }

    void propertyChanged(const TPropInfo&) override
    {
        m_decoded = false;
        m_images.clear();
        imageListChanged(m_list);
    }

private:
    TCustomImageList& m_list;
    bool m_decoded = false;
    std::vector<QImage> m_images;
};

} // namespace

QImage imageListImage(TCustomImageList& list, int index)
{
    const std::vector<QImage>& images = ImageListPeer::of(list).images();
    if (index < 0 || static_cast<std::size_t>(index) >= images.size()) return {};
    return images[static_cast<std::size_t>(index)];
}

} // namespace widgets
