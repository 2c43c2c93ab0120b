/*
 * Builds one list per palette group, each a page of the tool box, and reports a clicked class
 * through onPicked. The lists select independently, so the panel itself keeps the pick to one list
 * at a time. The owner calls clearPick once the component is placed.
 */
#include "palettepanel.h"

#include "document.h"

#include <QListWidget>
#include <QPainter>
#include <QPixmap>

#include <map>

namespace designer {

namespace {

/// An icon of the class: the first letters of its name (without the T) on a tile of its
/// group's colour.
QIcon classIcon(const QString& className, const QColor& tile)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(tile);
    painter.setPen(tile.darker(150));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
    // Takes the first two capitals after the leading letter: TCheckBox gives "CB". TButton has
    // only one, so its first two letters, "Bu", are used.
    QString letters;
    for (const QChar c : className.mid(1))
        if (c.isUpper() && letters.size() < 2) letters += c;
    if (letters.size() < 2) letters = className.mid(1, 2);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

} // namespace

PalettePanel::PalettePanel(QWidget* parent) : QToolBox(parent)
{
    setObjectName("palette");
    static const QColor colours[] = {QColor(0x3C, 0x78, 0xB4), QColor(0x4C, 0x96, 0x4C), QColor(0xA0, 0x6E, 0x28),
                                     QColor(0x78, 0x50, 0xA0), QColor(0xB4, 0x46, 0x46), QColor(0x28, 0x8C, 0x8C),
                                     QColor(0x64, 0x64, 0x64)};
    std::map<std::string, QListWidget*> lists;
    for (const PaletteEntry& entry : designer::palette()) {
        // A reference into the map: a new group starts as null, and the list assigned below is
        // stored through it.
        QListWidget*& list = lists[entry.group];
        if (!list) {
            list = new QListWidget;
            list->setObjectName(QString("palette ") + entry.group);
            list->setIconSize(QSize(24, 24));
            m_lists.push_back(list);
            addItem(list, tr(entry.group));
            connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
                for (QListWidget* other : m_lists)
                    if (other != list) other->clearSelection();
                if (onPicked) onPicked(item->text().toStdString());
            });
        }
        // Uses the newest list's colour, so a group's entries must stand together in palette().
        // Seven colours repeat: the eighth group has index 7 and gets colour 0 again.
        const QColor tile = colours[(m_lists.size() - 1) % std::size(colours)];
        new QListWidgetItem(classIcon(entry.className, tile), entry.className, list);
    }
}

void PalettePanel::clearPick()
{
    for (QListWidget* list : m_lists) list->clearSelection();
}

} // namespace designer
