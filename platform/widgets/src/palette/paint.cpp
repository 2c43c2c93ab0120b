// What the palette's widgets share: the platform's 3-D edges, the texts of string lists
// and captions, the colours that colour boxes offer.

#include "palettepeers.h"

#include <QPainter>

namespace widgets::palette {

using namespace platform;

/// A frame one pixel wide: `topLeft` on the top and left edges, `bottomRight` on the
/// others.
void drawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

/// Draws a bevel of the cut `cut` `width` pixels wide inside `r`; returns what is left
/// inside it.
QRect drawBevel(QPainter& painter, QRect r, TBevelCut cut, int width)
{
    if (cut == bvNone) return r;
    for (int i = 0; i < std::max(1, width) && r.width() > 0 && r.height() > 0; ++i) {
        if (cut == bvLowered) drawEdge(painter, r, EdgeShadow, EdgeLight);
        else if (cut == bvRaised) drawEdge(painter, r, EdgeLight, EdgeShadow);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

QStringList linesOf(const TStrings* strings)
{
    QStringList lines;
    if (strings)
        for (int i = 0; i < strings->Count(); ++i) lines << toQString(strings->Get(i));
    return lines;
}

/// The caption with its accelerator marks taken out ("&&" shows one ampersand).
QString withoutAccelerators(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}


/// The colours that a colour box or list of the style `style` offers, in its order: the
/// default and none entries, the sixteen standard colours, the four extra ones, the
/// system colours.
std::vector<ColorEntry> colorEntries(std::uint32_t style)
{
    const bool pretty = style & bit(pal::cbPrettyNames);
    const auto named = [pretty](std::string_view name) {
        return QString::fromLatin1(pretty && name.starts_with("cl") ? name.substr(2) : name);
    };
    std::vector<ColorEntry> entries;
    if (style & bit(pal::cbIncludeDefault)) entries.push_back({named("clDefault"), 0x20000000});
    if (style & bit(pal::cbIncludeNone)) entries.push_back({named("clNone"), clNone});
    if (style & bit(pal::cbCustomColor)) entries.push_back({QStringLiteral("Custom..."), clBlack, true});
    int index = 0;
    for (const TIdentMapEntry& c : ident::Colors) {
        const bool standard = index < 16, extended = index >= 16 && index < 20, system = c.Value < 0;
        ++index;
        if ((standard && (style & bit(pal::cbStandardColors))) || (extended && (style & bit(pal::cbExtendedColors))) ||
            (system && (style & bit(pal::cbSystemColors))))
            entries.push_back({named(c.Name), c.Value});
    }
    return entries;
}

/// The entry that shows `selected`: the one of its colour, or else the custom entry
/// (which then takes that colour); -1 when there is neither.
int selectedEntry(std::vector<ColorEntry>& entries, std::int32_t selected)
{
    int custom = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].custom) custom = static_cast<int>(i);
        else if (entries[i].color == selected) return static_cast<int>(i);
    }
    if (custom >= 0) entries[static_cast<std::size_t>(custom)].color = selected;
    return custom;
}

/// A small square of a colour, framed, for a colour item.
QIcon swatch(const QColor& color)
{
    QPixmap square(16, 12);
    square.fill(color);
    QPainter painter(&square);
    painter.setPen(Qt::black);
    painter.drawRect(square.rect().adjusted(0, 0, -1, -1));
    return QIcon(square);
}

/// The text alignment of a cell of a row (a status panel, a header section): centred
/// in height, placed across as `alignment` says.
int cellAlignment(TAlignment alignment)
{
    const Qt::Alignment across = alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    return static_cast<int>(Qt::AlignVCenter | across);
}

} // namespace widgets::palette
