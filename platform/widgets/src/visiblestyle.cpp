// The application's style: Qt's own, but an element larger than what the painter can show
// is painted only around what it can show. Qt's styles paint some elements (a button's
// face, a combo box, a spin box) into an image of the element's whole size before they
// copy it: for a control stored thousands of pixels a side, gigabytes and a minute for
// each frame, of which a window shows a few hundred pixels.

#include "peers.h"

#include <QPaintDevice>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>


namespace widgets {

namespace {

/// Elements of up to this many pixels are painted whole, as the style paints them.
constexpr std::int64_t WholeElementPixels = std::int64_t{1} << 22;
/// How far past what shows an element is still painted: the edges of the part painted
/// lie out of sight.
constexpr int UnseenMargin = 64;

/// The part of the widget inside all of its parents up to its window, in its own
/// coordinates: what a window can show of it.
QRect windowedPart(const QWidget& widget)
{
    QRect part = widget.rect();
    QPoint offset;
    for (const QWidget* w = &widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        part = part.translated(w->pos()) & w->parentWidget()->rect();
    }
    return part.translated(-offset);
}

/// What the painter can show, in its logical coordinates; null when that is not known.
QRect paintableArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device) return {};
    const QRect area = device->devType() == QInternal::Widget ? windowedPart(*static_cast<const QWidget*>(device))
                                                               : QRect(0, 0, device->width(), device->height());
    bool invertible = false;
    const QTransform toLogical = painter.worldTransform().inverted(&invertible);
    if (!invertible) return {};
    QRect logical = toLogical.mapRect(area);
    if (painter.hasClipping()) logical &= painter.clipBoundingRect().toAlignedRect();
    return logical;
}

/// Paints a copy of the option, of the first of these classes that it is (each cast checks
/// the option's type and version), with another rectangle; false when it is none of them.
template <class... Options, class Paint>
bool paintCopy(const QStyleOption& option, const QRect& rect, const Paint& paint)
{
    const auto paintAs = [&]<class O>(const O* original) {
        if (!original) return false;
        O copy(*original);
        copy.rect = rect;
        paint(&copy);
        return true;
    };
    return (paintAs(qstyleoption_cast<const Options*>(&option)) || ...);
}

template <class Paint>
bool paintCopyOf(const QStyleOption& option, const QRect& rect, const Paint& paint)
{
    if (option.type == QStyleOption::SO_Default) return paintCopy<QStyleOption>(option, rect, paint);
    return paintCopy<QStyleOptionButton, QStyleOptionFrame, QStyleOptionFocusRect, QStyleOptionTabWidgetFrame,
                     QStyleOptionTab, QStyleOptionTabBarBase, QStyleOptionProgressBar, QStyleOptionHeaderV2,
                     QStyleOptionHeader, QStyleOptionToolBox, QStyleOptionRubberBand, QStyleOptionDockWidget,
                     QStyleOptionViewItem, QStyleOptionToolBar, QStyleOptionMenuItem, QStyleOptionComboBox,
                     QStyleOptionSpinBox, QStyleOptionSlider, QStyleOptionToolButton, QStyleOptionGroupBox,
                     QStyleOptionSizeGrip, QStyleOptionTitleBar>(option, rect, paint);
}

/// The elements that hold the others (a button's face and caption) are painted as the
/// style paints them: their captions stay where they were designed. The panels and frames
/// that the style paints them with, and the complex controls, are cut.
class VisibleStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        paintWithin(option, painter, [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, painter, widget); });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        paintWithin(option, painter, [&](const QStyleOption* o) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), painter, widget);
        });
    }

private:
    /// Paints the element whole when it is small or wholly in sight; else with its
    /// rectangle cut to what the painter shows and a margin around, nothing when none of
    /// it shows. A copy of the option takes the cut rectangle, of the option's own class
    /// (the copy of a complex control's option is one); an option of a class not known
    /// here is painted whole.
    template <class Paint>
    static void paintWithin(const QStyleOption* option, QPainter* painter, const Paint& paint)
    {
        const QRect& whole = option ? option->rect : QRect();
        if (!painter || std::int64_t{whole.width()} * whole.height() <= WholeElementPixels) return paint(option);
        const QRect area = paintableArea(*painter);
        if (area.isNull()) return paint(option);
        const QRect cut = whole & area.adjusted(-UnseenMargin, -UnseenMargin, UnseenMargin, UnseenMargin);
        if (cut == whole) return paint(option);
        if (cut.isEmpty()) return;
        if (!paintCopyOf(*option, cut, paint)) paint(option);
    }
};

} // namespace

QStyle* makeVisibleStyle(const QStyle* base)
{
    // The style of the same name as the application's, made anew: the proxy owns it.
    return new VisibleStyle(base ? QStyleFactory::create(base->name()) : nullptr);
}

} // namespace widgets
