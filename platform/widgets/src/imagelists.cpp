// Image lists on Qt: the images of a list, decoded once from its Bitmap as its Width,
// Height, Masked and BkColor say, and again after any of its values changed.

#include "peers.h"

#include "widgets/convert.h"

#include "platform/imglist/imglist.h"

#include "pictures/pictures.h"

#include <QApplication>

#include <unordered_map>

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

    /// The image at `index`, cut from the list's sheet once.
    QImage image(int index)
    {
        const pictures::ImageList& list = decoded();
        if (index < 0 || static_cast<std::size_t>(index) >= list.count) return {};
        auto [at, made] = m_cut.try_emplace(index);
        if (made) at->second = list.image(static_cast<std::size_t>(index));
        return at->second;
    }

    void propertyChanged(const TPropInfo&) override
    {
        m_decoded = false;
        m_decodedList = {};
        m_cut.clear();
        imageListChanged(m_list);
    }

private:
    const pictures::ImageList& decoded()
    {
        if (!m_decoded) {
            pictures::ImageListOptions options;
            options.imageSize = QSize(m_list.Width(), m_list.Height());
            options.masked = m_list.value(props::imagelist::Masked);
            const QColor background = toQColor(m_list.value(props::imagelist::BkColor), QApplication::palette());
            if (background.isValid()) options.background = background.rgb();
            m_decodedList = {};
            m_decodedList = pictures::decodeImageList(m_list.bitmapData(), options, m_share.renew(m_list));
            m_share.took(m_decodedList.pixels());
            m_decoded = true;
        }
        return m_decodedList;
    }

    TCustomImageList& m_list;
    bool m_decoded = false;
    pictures::ImageList m_decodedList;
    // The images shown, each cut once; a list shows few of its images at a time.
    std::unordered_map<int, QImage> m_cut;
    PictureShare m_share;
};

} // namespace

QImage imageListImage(TCustomImageList& list, int index)
{
    return ImageListPeer::of(list).image(index);
}

} // namespace widgets
