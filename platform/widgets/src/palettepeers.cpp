// The peers of the preview palette: Qt widgets for the standard controls that a skin
// names but the program does not carry, drawn as the platform draws them. Only lenient
// loading makes such controls.

#include "peers.h"

#include "widgets/convert.h"

#include "lenient/palette.h"
#include "lenient/palettekeys.h"
#include "pictures/pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <span>
#include <cmath>

namespace widgets {

using namespace platform;
using namespace lenient;
namespace pal = lenient::pal;

namespace {

// The colours of 3-D edges on the platform: the lit side, the shaded side and the dark
// shadow.
const QColor EdgeLight(255, 255, 255);
// On the top and left with the light colour opposite, this makes an edge look sunken; on the
// bottom and right, raised. The callers of `drawEdge` choose the look by the order of the two
// colours alone.
const QColor EdgeShadow(160, 160, 160);
// Used where an edge is two pixels deep, as the inner ring's top and left in sunken borders, and
// as the bottom and right of button faces and raised frames.
const QColor EdgeDark(105, 105, 105);

/// A frame one pixel wide: `topLeft` on the top and left edges, `bottomRight` on the
/// others.
void drawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // An empty `QRect` has its right edge left of its left edge, so without this test the lines
    // would be drawn backwards, outside the rectangle.
    if (r.width() <= 0 || r.height() <= 0) return;
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels take this colour. For a 10 by
    // 10 rectangle at (0, 0) those are (0, 9) and (9, 0).
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

/// Draws a bevel of the cut `cut` `width` pixels wide inside `r`; returns what is left
/// inside it.
QRect drawBevel(QPainter& painter, QRect r, TBevelCut cut, int width)
{
    if (cut == bvNone) return r;
    // A width of 0 or less still gives one ring, and the loop ends early once nothing is left to
    // draw in. A width of 2 turns 100 by 40 at (0, 0) into 96 by 36 at (2, 2).
    for (int i = 0; i < std::max(1, width) && r.width() > 0 && r.height() > 0; ++i) {
        if (cut == bvLowered) drawEdge(painter, r, EdgeShadow, EdgeLight);
        else if (cut == bvRaised) drawEdge(painter, r, EdgeLight, EdgeShadow);
        // Outside the two tests on purpose of the result: a cut that is neither lowered nor raised
        // nor `bvNone` draws nothing but still takes up its width.
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

// A null pointer gives an empty list, so callers can pass on the result of a failed cast, as
// `ListBoxPeer` does for controls that are no `TListBox`.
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
        // Steps over the mark and lets the next character through whatever it is, so "&Open" gives
        // "Open" and "A && B" gives "A & B". An ampersand at the very end marks nothing and is
        // kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

/// A colour that a colour box or colour list offers: its name as shown and its value.
struct ColorEntry {
    QString name;
    std::int32_t color;
    // Marks the one entry whose colour isn't fixed: `selectedEntry` never matches it by colour but
    // may write the selected colour into it.
    bool custom = false;
};

/// The colours that a colour box or list of the style `style` offers, in its order: the
/// default and none entries, the sixteen standard colours, the four extra ones, the
/// system colours.
std::vector<ColorEntry> colorEntries(std::uint32_t style)
{
    const bool pretty = style & bit(pal::cbPrettyNames);
    const auto named = [pretty](std::string_view name) {
        // With pretty names "clBtnFace" becomes "BtnFace"; a name without the "cl" prefix stays
        // whole in either case.
        return QString::fromLatin1(pretty && name.starts_with("cl") ? name.substr(2) : name);
    };
    std::vector<ColorEntry> entries;
    if (style & bit(pal::cbIncludeDefault)) entries.push_back({named("clDefault"), 0x20000000});
    if (style & bit(pal::cbIncludeNone)) entries.push_back({named("clNone"), clNone});
    // The black here is only a start value. `selectedEntry` replaces it when the selected colour
    // is in no other entry.
    if (style & bit(pal::cbCustomColor)) entries.push_back({QStringLiteral("Custom..."), clBlack, true});
    int index = 0;
    for (const TIdentMapEntry& c : ident::Colors) {
        // Standard and extended colours are told by their place in `ident::Colors`, the first 16
        // and the next 4, so the order of that table matters here. System colours are told by
        // their negative value instead.
        const bool standard = index < 16, extended = index >= 16 && index < 20, system = c.Value < 0;
        // Counted before the style is looked at, so that a colour left out still uses up its place
        // and the limits 16 and 20 stay right.
        ++index;
        // One test for the three groups, so a colour is added at most once. A colour from place 20
        // on whose value isn't negative belongs to no group and is offered by no style.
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
    // Remembered while the search goes on, because a fixed entry of the same colour wins even when
    // it comes after the custom one.
    int custom = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].custom) custom = static_cast<int>(i);
        else if (entries[i].color == selected) return static_cast<int>(i);
    }
    // Changes the caller's list, so the swatches have to be made after this call. With no custom
    // entry the result is still -1, which the callers pass to Qt as "nothing current".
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
    // With a one-pixel pen Qt draws the right and bottom lines one pixel beyond the rectangle's
    // size, so 15 by 11 is what puts the frame on the outermost pixels of the 16 by 12 square.
    painter.drawRect(square.rect().adjusted(0, 0, -1, -1));
    return QIcon(square);
}

/// The text alignment of a cell of a row (a status panel, a header section): centred
/// in height, placed across as `alignment` says.
int cellAlignment(TAlignment alignment)
{
    const Qt::Alignment across = alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    // An `int` because `QPainter::drawText` takes its flags as one.
    return static_cast<int>(Qt::AlignVCenter | across);
}

/// A glyph of a button: the first of its NumGlyphs images side by side, the colour of its
/// bottom-left pixel left out.
QPixmap glyphOf(const TBitmap* glyph, int numGlyphs, const TControl& control, PictureShare& share)
{
    // A missing or empty bitmap gives a null pixmap, which `applyGlyph` takes as "no icon".
    if (!glyph || glyph->Empty()) return {};
    const pictures::Picture decoded = pictures::decodeGraphicData(pictures::GraphicKind::Bitmap, glyph->data(), share.renew(control));
    // Comes before the null test, so a picture that gave no image is reported to `share` as well.
    share.took(pictures::pixelsOf(decoded));
    if (decoded.image.isNull()) return {};
    // Holds the divisor between 1 and 4, so a stored count of 0 can't divide by zero and a large
    // one can't cut the image into slivers.
    const int count = std::clamp(numGlyphs, 1, 4);
    // A 64 by 16 strip of 4 gives the leftmost 16 by 16. The width is kept at 1 or more for strips
    // narrower than their count.
    const QImage first = decoded.image.copy(0, 0, std::max(1, decoded.image.width() / count), decoded.image.height());
    return QPixmap::fromImage(pictures::withBottomLeftTransparent(first));
}

/// A widget that its peer paints.
class Painted : public Peered<QWidget> {
public:
    using Peered<QWidget>::Peered;
    // Set by the peer after the widget is made; until then the widget paints nothing of its own.
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Calling an empty `std::function` throws, so an event that comes before the peer has set
        // it has to end here.
        if (!paint) return;
        QPainter painter(this);
        paint(painter);
    }
};

/// A peer whose widget it paints itself.
class PaintedPeer : public ControlPeer {
public:
    // The widget is made in the call to the base constructor, which is why the casts below can
    // rely on its type without a check.
    PaintedPeer(TControl& control, QWidget* home) : ControlPeer(control, new Painted(home))
    {
        m_painted = static_cast<Painted*>(m_widget.data());
        m_painted->peer = this;
        // Goes through the virtual `paint`, so the derived class draws although it isn't yet built
        // when this is set. The function holds a bare `this` and may only run while the peer
        // lives.
        m_painted->paint = [this](QPainter& painter) { paint(painter); };
    }

protected:
    virtual void paint(QPainter& painter) = 0;
    // The caption isn't stored in the widget: the classes that show it read it from the control
    // when they paint, so asking for a repaint is enough.
    void applyText() override { m_painted->update(); }
    // Claims every key as handled. One that the base doesn't know is taken to touch the drawing,
    // and since `paint` reads its values afresh, derived classes need no code for single
    // properties.
    bool applyOwn(const TPropInfo& key) override
    {
        if (!ControlPeer::applyOwn(key)) m_painted->update();
        return true;
    }
    QRect rect() const { return m_painted->rect(); }
    // Comes from the widget's palette at the time of painting, so a changed palette shows at the
    // next paint.
    QColor text() const { return m_painted->palette().color(QPalette::WindowText); }

    // The same widget as `m_widget`, under its real type.
    Painted* m_painted;
};

// --- Containers ------------------------------------------------------------------------

class PanelPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    // Works from the outside in, each step shrinking `r` for the next: border, outer bevel, border
    // width, inner bevel, caption. With no border, a bevel width of 1, a border width of 2 and
    // both bevels drawn, 100 by 40 becomes 98 by 38, then 94 by 34, then 92 by 32 at (4, 4).
    void paint(QPainter& painter) override
    {
        QRect r = rect();
        // The two rings of a sunken border take 2 pixels from each side before the bevels start.
        if (m_control.value(pal::BorderStyleNone) == bsSingle) {
            drawEdge(painter, r, EdgeShadow, EdgeLight);
            r.adjust(1, 1, -1, -1);
            drawEdge(painter, r, EdgeDark, QColor(227, 227, 227));
            r.adjust(1, 1, -1, -1);
        }
        const int width = m_control.value(pal::BevelWidth);
        r = drawBevel(painter, r, m_control.value(pal::BevelOuter), width);
        const int border = limitedSide(m_control.value(pal::BorderWidth));
        r.adjust(border, border, -border, -border);
        r = drawBevel(painter, r, m_control.value(pal::BevelInner), width);
        // Stays after the bevels, which are drawn whether or not there is a caption to show.
        if (!m_control.value(pal::ShowCaption) || m_control.Caption().empty()) return;
        Qt::Alignment align = Qt::AlignVCenter;
        switch (m_control.value(props::Alignment)) {
        case taLeftJustify: align |= Qt::AlignLeft; break;
        case taRightJustify: align |= Qt::AlignRight; break;
        default: align |= Qt::AlignHCenter; break;
        }
        // The vertical centring must be taken out before top or bottom goes in, since the flags
        // are bits and both would otherwise be set at once.
        if (m_control.value(pal::VerticalAlignment) == pal::taAlignTop) align = (align & ~Qt::AlignVCenter) | Qt::AlignTop;
        if (m_control.value(pal::VerticalAlignment) == pal::taAlignBottom) align = (align & ~Qt::AlignVCenter) | Qt::AlignBottom;
        painter.setPen(text());
        // Without the mnemonic flag Qt draws ampersands as they are, so the marks are removed
        // first.
        painter.drawText(r, static_cast<int>(align), withoutAccelerators(toQString(m_control.Caption())));
    }
};

/// A group box, and a radio group with a radio button for each of its items.
class GroupBoxPeer : public ControlPeer {
public:
    GroupBoxPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QGroupBox>(home))
    {
        auto* peered = static_cast<Peered<QGroupBox>*>(m_widget.data());
        peered->peer = this;
        m_box = peered;
    }

protected:
    void applyText() override { m_box->setTitle(withoutAccelerators(toQString(m_control.Caption()))); }
    // Builds the radio buttons; for a plain group box `applyItems` returns at once.
    void applyAllOwn() override { applyItems(); }
    bool applyOwn(const TPropInfo& key) override
    {
        // A change of any of the three rebuilds all buttons, as both the count and the places
        // depend on them.
        if (is(key, pal::Items, pal::ItemIndex, pal::Columns)) applyItems();
        else return ControlPeer::applyOwn(key);
        return true;
    }
    void applyBounds() override
    {
        ControlPeer::applyBounds();
        // The buttons' places are worked out from the box's size, so they are laid out anew after
        // the base has set it.
        applyItems();
    }

private:
    void applyItems()
    {
        auto* group = dynamicAs<TRadioGroup>(&m_control);
        if (!group) return;
        // The old buttons are deleted outright and the list emptied before any early return below,
        // so `m_buttons` holds no pointer to a deleted button.
        for (QRadioButton* b : m_buttons) delete b;
        m_buttons.clear();
        // No more buttons than a box of any size shows.
        const QStringList items = linesOf(group->Items()).mid(0, 256);
        // Also keeps `rows` from being 0, by which the heights below are divided.
        if (items.isEmpty()) return;
        // As the platform arranges them: columns of equal width from 8 pixels in to 2
        // short of the right edge; rows of equal height below the caption's line.
        const int columns = std::max(1, m_control.value(pal::Columns));
        // Rounded up: 5 items in 2 columns need (5 + 2 - 1) / 2 = 3 rows.
        const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
        const QRect box = limitedBounds(m_control);
        const int textHeight = QFontMetrics(m_box->font()).height();
        // The 10 is the 8 pixels on the left and the 2 on the right. A box 190 wide with 2 columns
        // gives columns of 90, at 8 and 98, ending at 188.
        const int width = std::max(1, (box.width() - 10) / columns);
        const int height = std::max(0, box.height() - textHeight - 5);
        const int rowHeight = std::max(1, height / rows);
        // Half of the pixels that don't divide evenly among the rows goes above the first one:
        // with 86 pixels for 3 rows the rows are 28 high and start 1 pixel lower.
        const int top = textHeight + 1 + (height % rows) / 2;
        for (int i = 0; i < items.size(); ++i) {
            auto* button = new QRadioButton(items[i], m_box);
            // Items run down a column before they go on to the next. With 3 rows, item 3 has
            // column 3 / 3 = 1 and row 3 % 3 = 0, so it heads the second column.
            button->setGeometry(sidesWithin(QRect(8 + (i / rows) * width, top + (i % rows) * rowHeight, width, rowHeight), m_box->size()));
            // An index of -1 matches no item and leaves all of them unchecked.
            button->setChecked(i == m_control.value(pal::ItemIndex));
            // The buttons only show the state; a click passes through to the box below and can't
            // change the choice.
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Qt doesn't show a child by itself when it is added to a parent that is already
            // visible, which is the case on each later rebuild.
            button->show();
            m_buttons.push_back(button);
        }
    }

    QGroupBox* m_box;
    std::vector<QRadioButton*> m_buttons;
};

/// A scroll box: a sunken frame around its controls when it has a border; its controls
/// lie inside the frame.
class ScrollBoxPeer : public ControlPeer {
public:
    ScrollBoxPeer(TControl& control, QWidget* home) : ControlPeer(control, new Painted(home))
    {
        auto* outer = static_cast<Painted*>(m_widget.data());
        outer->peer = this;
        // A widget of its own for the controls inside, so that they are clipped at the frame and
        // their coordinates start within it.
        m_inner = new QWidget(outer);
        outer->paint = [this](QPainter& painter) {
            // The border is looked up at each paint, so a changed style needs only a repaint here.
            if (border() == 0) return;
            drawEdge(painter, m_widget->rect(), EdgeShadow, EdgeLight);
            drawEdge(painter, m_widget->rect().adjusted(1, 1, -1, -1), EdgeDark, QColor(227, 227, 227));
        };
    }

    QWidget* clientWidget() const override { return m_inner; }
    // Worked out from the control's bounds, not from the inner widget, so it doesn't depend on
    // `applyBounds` having run.
    QSize clientSize() const override { return inner().size(); }

protected:
    void applyBounds() override
    {
        ControlPeer::applyBounds();
        // After the base call, because the limit is taken from the outer widget's new size.
        m_inner->setGeometry(sidesWithin(inner(), m_widget->size()));
    }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, props::BorderStyle)) return ControlPeer::applyOwn(key);
        // The border style moves the inner rectangle, not just the drawing, so the inner widget is
        // placed again before the repaint.
        applyBounds();
        m_widget->update();
        return true;
    }

private:
    int border() const { return m_control.value(props::BorderStyle) == bsSingle ? 2 : 0; }
    QRect inner() const
    {
        const QRect all = limitedBounds(m_control);
        const int b = border();
        // Takes the border off both sides: 100 by 60 with a border leaves 96 by 56 at (2, 2). A
        // control smaller than its border gives a size of 0, not a negative one.
        return QRect(b, b, std::max(0, all.width() - 2 * b), std::max(0, all.height() - 2 * b));
    }

    QWidget* m_inner;
};

/// A page control: its tabs, a raised frame, and the active page inside the frame.
class PageControlPeer : public ControlPeer {
public:
    PageControlPeer(TControl& control, QWidget* home) : ControlPeer(control, new Painted(home))
    {
        auto* outer = static_cast<Painted*>(m_widget.data());
        outer->peer = this;
        // `m_tabs` and `m_inner` are children of the painted widget, which draws only the frame
        // behind them.
        m_tabs = new QTabBar(outer);
        m_tabs->setDrawBase(false);
        m_tabs->setExpanding(false);
        m_inner = new QWidget(outer);
        outer->paint = [this](QPainter& painter) {
            // Starts 2 pixels above the lower edge of the tabs, so that tabs and frame join
            // without a gap. With tabs 24 high, a widget of 200 by 150 has its frame at (0, 22),
            // 200 by 128.
            const QRect frame(0, tabHeight() - 2, m_widget->width(), m_widget->height() - tabHeight() + 2);
            drawEdge(painter, frame, EdgeLight, EdgeDark);
            drawEdge(painter, frame.adjusted(1, 1, -1, -1), QColor(227, 227, 227), EdgeShadow);
        };
        // Listens to clicks and not to changes of the current tab, so that rebuilding the tabs in
        // `applyTabs` can't be mistaken for a choice by the user.
        QObject::connect(m_tabs, &QTabBar::tabBarClicked, m_tabs, [this](int index) {
            guarded([this, index] {
                auto& pages = static_cast<TPageControl&>(m_control);
                // Qt reports -1 for a click beside the tabs, hence the lower bound. The index
                // counts shown tabs, so the page is found through `m_shown`.
                if (index >= 0 && index < static_cast<int>(m_shown.size())) pages.SetActivePage(m_shown[static_cast<std::size_t>(index)]);
                // Reads the active page back from the control, so the bar shows what the control
                // holds after the call.
                applyTabs();
            });
        });
    }

    QWidget* clientWidget() const override { return m_inner; }
    QSize clientSize() const override { return inner().size(); }

protected:
    void applyAllOwn() override { applyTabs(); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (is(key, pal::ActivePage)) applyTabs();
        else return ControlPeer::applyOwn(key);
        return true;
    }
    void applyBounds() override
    {
        ControlPeer::applyBounds();
        // The base sets the outer widget first, whose size limits the inner one and gives the tab
        // bar its width.
        m_inner->setGeometry(sidesWithin(inner(), m_widget->size()));
        m_tabs->setGeometry(2, 0, std::max(0, m_widget->width() - 4), tabHeight());
    }
    // Goes the same way as a change of the active page: the bar is filled again from the pages and
    // their captions.
    void applyText() override { applyTabs(); }

private:
    // Asked of the tab bar each time, as it depends on the font and the tabs; frame, inner
    // rectangle and bar all use it and so agree.
    int tabHeight() const { return m_tabs->sizeHint().height(); }
    QRect inner() const
    {
        const QRect all = limitedBounds(m_control);
        // Lies 4 pixels inside the frame on each side. For 200 by 150 with tabs 24 high that is
        // 192 by 120 at (4, 26), ending 4 pixels above the bottom.
        return QRect(4, tabHeight() + 2, std::max(0, all.width() - 8), std::max(0, all.height() - tabHeight() - 6));
    }
    void applyTabs()
    {
        auto& control = static_cast<TPageControl&>(m_control);
        // Lasts to the end of the method, so the bar sends no signals while its tabs are removed,
        // added and made current.
        const QSignalBlocker block(m_tabs);
        while (m_tabs->count() > 0) m_tabs->removeTab(0);
        // Emptied together with the tabs: the two must keep the same length and order, as the
        // click handler uses a tab's index in this list.
        m_shown.clear();
        for (TTabSheet* page : control.Pages()) {
            // A hidden page gets neither a tab nor a place in `m_shown`. With the second of three
            // pages hidden, tab 1 stands for the third page.
            if (!page->value(pal::TabVisible)) continue;
            m_tabs->addTab(withoutAccelerators(toQString(page->Caption())));
            // The tab just added is the last, so its index is the count less one. If the active
            // page is hidden this isn't reached, and Qt keeps the first tab it was given as the
            // current one.
            if (page == control.ActivePage()) m_tabs->setCurrentIndex(m_tabs->count() - 1);
            m_shown.push_back(page);
        }
        // The bar's height may have changed with its tabs, and the inner widget's place follows
        // from it.
        applyBounds();
    }

    QTabBar* m_tabs;
    QWidget* m_inner;
    // The pages that have a tab, in the order of the tabs.
    std::vector<TTabSheet*> m_shown;
};

/// A tab control: its tabs over a raised frame; its controls lie on it.
class TabControlPeer : public PaintedPeer {
public:
    TabControlPeer(TControl& control, QWidget* home) : PaintedPeer(control, home)
    {
        m_tabs = new QTabBar(m_painted);
        m_tabs->setDrawBase(false);
        // The tabs only show the control's state; clicks on them go to the painted widget.
        m_tabs->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void applyAllOwn() override
    {
        while (m_tabs->count() > 0) m_tabs->removeTab(0);
        // Read from the control anew after the old tabs are gone, so a second call doesn't add
        // them twice.
        for (const QString& tab : linesOf(static_cast<TTabControl&>(m_control).Tabs())) m_tabs->addTab(tab);
        // An index of -1 selects the first tab.
        m_tabs->setCurrentIndex(std::max(0, m_control.value(pal::TabIndex)));
        m_tabs->setGeometry(2, 0, std::max(0, m_widget->width() - 4), m_tabs->sizeHint().height());
    }
    void paint(QPainter& painter) override
    {
        // The frame reaches 2 pixels up under the tabs; without tabs it fills the widget from the
        // top.
        const int top = m_tabs->count() > 0 ? m_tabs->sizeHint().height() - 2 : 0;
        const QRect frame(0, top, rect().width(), rect().height() - top);
        drawEdge(painter, frame, EdgeLight, EdgeDark);
        drawEdge(painter, frame.adjusted(1, 1, -1, -1), QColor(227, 227, 227), EdgeShadow);
    }

private:
    QTabBar* m_tabs;
};

// --- Buttons ---------------------------------------------------------------------------

/// A push button with a glyph, and a speed button or tool button drawn flat.
template <class W>
class GlyphButtonPeer : public ControlPeer {
public:
    // The key is kept by reference and compared by address in `applyGlyph`, so the caller has to
    // pass the key object itself, one that outlives the peer, and not a copy.
    GlyphButtonPeer(TControl& control, QWidget* home, const TPropInfo& glyphKey) : ControlPeer(control, new Peered<W>(home)), m_glyphKey(glyphKey)
    {
        auto* peered = static_cast<Peered<W>*>(m_widget.data());
        peered->peer = this;
        m_button = peered;
        // Push buttons take the focus by click and tab key, tool buttons never do.
        m_button->setFocusPolicy(std::is_same_v<W, QToolButton> ? Qt::NoFocus : Qt::StrongFocus);
        // `if constexpr` is needed because `QPushButton` has no such method and the template is
        // built for both.
        if constexpr (std::is_same_v<W, QToolButton>) m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }

protected:
    void applyText() override { m_button->setText(toQString(m_control.Caption())); }
    void applyAllOwn() override { applyGlyph(); }
    bool applyOwn(const TPropInfo& key) override
    {
        // The keys that bear on the icon or on the pressed and flat state share one path, which
        // sets them all again.
        if (is(key, m_glyphKey, pal::NumGlyphs, pal::Down, pal::Flat, props::ImageIndex)) applyGlyph();
        else return ControlPeer::applyOwn(key);
        return true;
    }

private:
    void applyGlyph()
    {
        QPixmap pixmap;
        // Passing `ImageIndex` as the glyph key says that the class has no glyph property; the row
        // is looked up only for the others, and the picture then comes from the image list below.
        const PropValue held = &m_glyphKey != &props::ImageIndex ? m_control.GetPropValue(m_control.ClassType().rowOf(m_glyphKey)) : PropValue();
        if (const auto* glyph = std::get_if<TObject*>(&held))
            pixmap = glyphOf(dynamicAs<TBitmap>(*glyph), m_control.value(pal::NumGlyphs), m_control, m_share);
        // A tool button's picture lies in the image list of its parent, the bar. Without parent,
        // list or image, `pixmap` stays as it was.
        if (const auto* tool = dynamicAs<TToolButton>(&m_control); tool && tool->Parent()) {
            if (auto* list = tool->Parent()->value(props::Images))
                if (const QImage image = imageListImage(*list, tool->value(props::ImageIndex)); !image.isNull())
                    pixmap = QPixmap::fromImage(image);
        }
        // Set even when `pixmap` is null, which takes away an icon from an earlier call.
        m_button->setIcon(QIcon(pixmap));
        // Qt shrinks an icon to the button's icon size, so the size follows the pixmap to show it
        // pixel for pixel.
        if (!pixmap.isNull()) m_button->setIconSize(pixmap.size());
        if constexpr (std::is_same_v<W, QToolButton>) {
            m_button->setAutoRaise(m_control.value(pal::Flat) || dynamicAs<TToolButton>(&m_control));
            // Must come before `setChecked`, which Qt ignores on a button that can't be checked.
            m_button->setCheckable(true);
            m_button->setChecked(m_control.value(pal::Down));
            // Picture alone or text alone. A tool button goes this way even with a caption, so its
            // text shows only when it has no picture; a speed button with a caption isn't touched
            // here.
            if (m_control.Caption().empty() || dynamicAs<TToolButton>(&m_control))
                m_button->setToolButtonStyle(pixmap.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        }
    }

    const TPropInfo& m_glyphKey;
    W* m_button;
    // Handed to `glyphOf` at each decoding of this button's glyph, so it has to live as long as
    // the peer.
    PictureShare m_share;
};

// Serves check boxes and radio buttons. The two differ only in `applyOwn`, where `if constexpr`
// keeps the calls for three states away from `QRadioButton`, which lacks them.
template <class W>
class CheckPeer : public ControlPeer {
public:
    CheckPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<W>(home))
    {
        auto* peered = static_cast<Peered<W>*>(m_widget.data());
        peered->peer = this;
        m_box = peered;
    }

protected:
    void applyText() override { m_box->setText(toQString(m_control.Caption())); }
    // Any of the keys that `applyOwn` knows would do, since each of them sets the state and the
    // side of the text together.
    void applyAllOwn() override { applyOwn(pal::Checked); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, pal::Checked, pal::State, pal::AlignmentRight)) return ControlPeer::applyOwn(key);
        if constexpr (std::is_same_v<W, QCheckBox>) {
            const bool grayed = m_control.ClassType().findRow(pal::State) && m_control.value(pal::State) == pal::cbGrayed;
            // Allowed only while the control is greyed, as Qt would otherwise step through the
            // partial state on clicks.
            m_box->setTristate(grayed);
            // Greyed goes before checked: the other two properties are only asked when it is
            // false, and either of them is enough to set the mark.
            m_box->setCheckState(grayed ? Qt::PartiallyChecked : m_control.value(pal::Checked) || m_control.value(pal::State) == pal::cbChecked ? Qt::Checked : Qt::Unchecked);
        } else {
            m_box->setChecked(m_control.value(pal::Checked));
        }
        // Text on the left of the box.
        m_box->setLayoutDirection(m_control.value(pal::AlignmentRight) == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
        return true;
    }

private:
    W* m_box;
};

// --- Editors and lists -------------------------------------------------------------------

class ComboBoxPeer : public ControlPeer {
public:
    ComboBoxPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QComboBox>(home))
    {
        auto* peered = static_cast<Peered<QComboBox>*>(m_widget.data());
        peered->peer = this;
        m_box = peered;
    }

protected:
    // Items, index, style and text depend on one another, so the three entry points all refill the
    // box in one go.
    void applyAllOwn() override { applyItems(); }
    void applyText() override { applyItems(); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (is(key, pal::ComboItems, pal::ItemIndex, pal::ComboStyle, props::Text, pal::Selected, pal::ColorBoxStyle)) applyItems();
        else return ControlPeer::applyOwn(key);
        return true;
    }
private:
    void applyItems()
    {
        // A colour box has no string list: its items come from its style and its own method fills
        // them in.
        if (dynamicAs<TColorBox>(&m_control)) return applyColorItems();
        const auto* combo = dynamicAs<TComboBox>(&m_control);
        // Only a `TComboBox` brings items. The other classes that get this peer show an empty box.
        QStringList items = combo ? linesOf(combo->Items()) : QStringList();
        // Not each class served here has these properties, so `findRow` is asked before a value is
        // read. Without a style the box counts as a plain drop-down list, which can't be edited.
        const auto style = m_control.ClassType().findRow(pal::ComboStyle) ? m_control.value(pal::ComboStyle) : pal::csDropDownList;
        const bool editable = style == pal::csDropDown || style == pal::csSimple;
        m_box->clear();
        m_box->setEditable(editable);
        m_box->addItems(items);
        const int index = m_control.ClassType().findRow(pal::ItemIndex) ? m_control.value(pal::ItemIndex) : -1;
        // Qt makes the first item current when an empty box is filled, so "none" must be set
        // explicitly. An index past the end, such as 5 with 3 items, becomes -1 too.
        m_box->setCurrentIndex(index < items.size() ? index : -1);
        // Comes last, because making an item current puts that item's text into the edit field and
        // would overwrite this one.
        if (editable && m_control.ClassType().findRow(props::Text)) m_box->setEditText(toQString(m_control.value(props::Text)));
    }
    /// A colour box: its colours, the Selected one shown.
    void applyColorItems()
    {
        m_box->clear();
        m_box->setEditable(false);
        auto entries = colorEntries(m_control.value(pal::ColorBoxStyle));
        // Has to run before the items are added: it may write the selected colour into the custom
        // entry, whose swatch is then made from it.
        const int current = selectedEntry(entries, m_control.value(pal::Selected));
        for (const ColorEntry& entry : entries) m_box->addItem(swatch(toQColor(entry.color, m_box->palette())), entry.name);
        m_box->setCurrentIndex(current);
    }

    QComboBox* m_box;
};

// Shows plain lists, check lists and colour lists. A change of a known key clears the list and
// fills it again, so rows, marks and current row always come from the same reading of the control.
class ListBoxPeer : public ControlPeer {
public:
    ListBoxPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QListWidget>(home))
    {
        auto* peered = static_cast<Peered<QListWidget>*>(m_widget.data());
        peered->peer = this;
        m_list = peered;
    }

protected:
    void applyAllOwn() override { applyOwn(pal::ListItems); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, pal::ListItems, pal::ItemIndex, pal::Selected, pal::ColorBoxStyle)) return ControlPeer::applyOwn(key);
        m_list->clear();
        if (dynamicAs<TColorListBox>(&m_control)) {
            auto entries = colorEntries(m_control.value(pal::ColorBoxStyle));
            const int current = selectedEntry(entries, m_control.value(pal::Selected));
            // An item made with the list as its parent adds itself to the end of it and is owned
            // by it, so no pointer is kept.
            for (const ColorEntry& entry : entries) new QListWidgetItem(swatch(toQColor(entry.color, m_list->palette())), entry.name, m_list);
            // A selected colour that isn't offered, in a list without a custom entry, gives -1 and
            // leaves no row current.
            m_list->setCurrentRow(current);
            return true;
        }
        const bool checks = dynamicAs<TCheckListBox>(&m_control) != nullptr;
        const auto* list = dynamicAs<TListBox>(&m_control);
        // Directory and file lists are no `TListBox`; for them the null gives no lines and the
        // list stays empty.
        for (const QString& line : linesOf(list ? list->Items() : nullptr)) {
            auto* item = new QListWidgetItem(line, m_list);
            // In Qt an item shows a check box only once a check state has been set, so setting
            // "unchecked" is what makes the box appear.
            if (checks) item->setCheckState(Qt::Unchecked);
        }
        // Set after the items, since a row that doesn't exist yet can't become current.
        if (list) m_list->setCurrentRow(m_control.value(pal::ItemIndex));
        return true;
    }

private:
    QListWidget* m_list;
};

// Shows the lines of a `TMemo`. The cast in `applyOwn` isn't checked, so `makePalettePeer` must
// give this peer to no other class.
class MemoPeer : public ControlPeer {
public:
    MemoPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QPlainTextEdit>(home))
    {
        auto* peered = static_cast<Peered<QPlainTextEdit>*>(m_widget.data());
        peered->peer = this;
        m_memo = peered;
    }

protected:
    void applyAllOwn() override { applyOwn(pal::Lines); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, pal::Lines, pal::ScrollBars, pal::WordWrapTrue, props::ReadOnly)) return ControlPeer::applyOwn(key);
        // Qt takes the text as one string, with a line feed between lines and none after the last.
        m_memo->setPlainText(linesOf(static_cast<TMemo&>(m_control).Lines()).join(u'\n'));
        const auto bars = m_control.value(pal::ScrollBars);
        // Always on or always off, never as needed: the bars follow the property and not the
        // length of the text.
        m_memo->setHorizontalScrollBarPolicy(bars == pal::ssHorizontal || bars == pal::ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_memo->setVerticalScrollBarPolicy(bars == pal::ssVertical || bars == pal::ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Wrapping and a horizontal bar exclude each other, and the bar wins. With word wrap on, a
        // vertical bar alone still wraps, while both bars give unwrapped lines.
        m_memo->setLineWrapMode(m_control.value(pal::WordWrapTrue) && bars != pal::ssHorizontal && bars != pal::ssBoth
                                    ? QPlainTextEdit::WidgetWidth
                                    : QPlainTextEdit::NoWrap);
        m_memo->setReadOnly(m_control.value(props::ReadOnly));
        return true;
    }

private:
    QPlainTextEdit* m_memo;
};

// Keeps range and value of the spin box together: a change of one bound can change which value may
// be shown, so the three are set again as a group.
class SpinEditPeer : public ControlPeer {
public:
    SpinEditPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QSpinBox>(home))
    {
        auto* peered = static_cast<Peered<QSpinBox>*>(m_widget.data());
        peered->peer = this;
        m_spin = peered;
    }

protected:
    void applyAllOwn() override { applyOwn(pal::Value); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, pal::Value, pal::MinValue, pal::MaxValue)) return ControlPeer::applyOwn(key);
        // Both bounds 0: no bounds.
        const int min = m_control.value(pal::MinValue), max = m_control.value(pal::MaxValue);
        if (min == 0 && max == 0) m_spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        else m_spin->setRange(std::min(min, max), std::max(min, max));
        // Follows the range because Qt forces a value into the current one. Set first on a new
        // box, whose range is 0 to 99, a value of 150 would become 99 and stay so.
        m_spin->setValue(m_control.value(pal::Value));
        return true;
    }

private:
    QSpinBox* m_spin;
};

// Reads the control once, while it is built. It has no `applyOwn` of its own, so later changes go
// to the base class.
class DateTimePickerPeer : public ControlPeer {
public:
    DateTimePickerPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QDateTimeEdit>(home))
    {
        auto* edit = static_cast<Peered<QDateTimeEdit>*>(m_widget.data());
        edit->peer = this;
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(control.value(pal::DateTimeKind) == pal::dtkTime ? QStringLiteral("HH:mm:ss") : QStringLiteral("dd.MM.yyyy"));
        // Days since the last day of 1899, the time of day as the fraction.
        const double days = static_cast<double>(control.value(pal::Date).toLongDouble());
        // Not-a-number, infinity and dates millions of days away are passed over, and the editor
        // keeps its default date. The limit also keeps the product below well within 64 bits.
        if (std::isfinite(days) && std::abs(days) < 3e6) {
            // Rounded to the nearest second, as a time kept as a binary fraction may lie just
            // short of the whole second and would lose one if cut off.
            const auto seconds = static_cast<qint64>(std::llround(days * 86400.0));
            // Day 0 is midnight of 30 December 1899. A value of 2.25 gives 172800 + 21600 = 194400
            // seconds, two days and six hours later.
            edit->setDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(seconds));
        }
    }
};

// The bar shows no percentage; its range, value and direction are copied from the control in
// `applyAllOwn`.
class ProgressBarPeer : public ControlPeer {
public:
    ProgressBarPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QProgressBar>(home))
    {
        auto* peered = static_cast<Peered<QProgressBar>*>(m_widget.data());
        peered->peer = this;
        m_bar = peered;
        m_bar->setTextVisible(false);
    }

protected:
    void applyAllOwn() override
    {
        // Before the value, as `QProgressBar` ignores a value outside its range: 500 set while the
        // range is still 0 to 100 would be lost.
        m_bar->setRange(m_control.value(pal::Min), m_control.value(pal::Max));
        m_bar->setValue(m_control.value(pal::Position));
        m_bar->setOrientation(m_control.value(pal::Orientation) == pal::pbVertical ? Qt::Vertical : Qt::Horizontal);
    }

private:
    QProgressBar* m_bar;
};

/// A track bar and an up-down control: a slider, or two arrow buttons.
class TrackBarPeer : public ControlPeer {
public:
    TrackBarPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QSlider>(home))
    {
        auto* slider = static_cast<Peered<QSlider>*>(m_widget.data());
        slider->peer = this;
        // Set for both directions, because a `QSlider` made without one is vertical.
        slider->setOrientation(control.value(pal::TrackOrientation) == pal::trVertical ? Qt::Vertical : Qt::Horizontal);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setValue(control.value(pal::Position));
    }
};

// Draws two raised buttons one above the other, with an arrow in each; the arrows are scaled to
// the buttons and use the text colour.
class UpDownPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const QRect r = rect();
        // The lower half gets the odd pixel: a height of 21 is split into 10 and 11, with no gap
        // between them.
        const QRect up(r.x(), r.y(), r.width(), r.height() / 2), down(r.x(), r.y() + r.height() / 2, r.width(), r.height() - r.height() / 2);
        for (const QRect& half : {up, down}) {
            painter.fillRect(half, m_painted->palette().color(QPalette::Button));
            drawEdge(painter, half.adjusted(0, 0, -1, -1), EdgeLight, EdgeDark);
        }
        // After the edges, since `drawEdge` leaves its own pen behind and the arrows are to be
        // filled without an outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(text());
        const auto arrow = [&painter](const QRect& half, bool pointsUp) {
            const QPoint c = half.center();
            // A quarter of the button's shorter side, but at least 2 so that an arrow remains on
            // tiny buttons. For a half of 20 by 16 it is 4: the tip lies 2 pixels from the centre,
            // and the base is 8 wide.
            const int s = std::max(2, std::min(half.width(), half.height()) / 4);
            const QPoint tip = pointsUp ? QPoint(c.x(), c.y() - s / 2) : QPoint(c.x(), c.y() + s / 2);
            const int base = pointsUp ? c.y() + s / 2 : c.y() - s / 2;
            const QPoint points[] = {tip, QPoint(c.x() - s, base), QPoint(c.x() + s, base)};
            painter.drawPolygon(points, 3);
        };
        arrow(up, true);
        arrow(down, false);
    }
};

// Draws a label with an optional one-pixel border; the text starts inside the border and is
// wrapped at the width that is left.
class StaticTextPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        QRect r = rect();
        const auto border = m_control.value(pal::StaticBorderStyle);
        // The rectangle shrinks only when a border is drawn, so borderless text begins at the very
        // edge.
        if (border == pal::sbsSunken) drawEdge(painter, r, EdgeShadow, EdgeLight), r.adjust(1, 1, -1, -1);
        else if (border == pal::sbsSingle) drawEdge(painter, r, EdgeDark, EdgeDark), r.adjust(1, 1, -1, -1);
        painter.setPen(text());
        // No horizontal flag means left in Qt, so left alignment needs no branch of its own.
        Qt::Alignment align = Qt::AlignTop;
        if (m_control.value(props::Alignment) == taCenter) align |= Qt::AlignHCenter;
        else if (m_control.value(props::Alignment) == taRightJustify) align |= Qt::AlignRight;
        // Without the wrap flag a long caption would run on in one line and be cut at the edge.
        painter.drawText(r, static_cast<int>(align | Qt::TextWordWrap), withoutAccelerators(toQString(m_control.Caption())));
    }
};

// --- Grids and views ---------------------------------------------------------------------

/// A grid drawn as the platform draws an empty one: fixed cells raised in their colour,
/// the others white, lines between them, a sunken border.
class GridPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    // Works in two steps: the columns, rows, titles and fixed counts are first collected from
    // either kind of grid, then one loop draws the cells from them. A new kind of grid only has to
    // fill in the same variables.
    void paint(QPainter& painter) override
    {
        QRect r = rect();
        if (m_control.value(props::BorderStyle) == bsSingle) {
            drawEdge(painter, r, EdgeShadow, EdgeLight);
            drawEdge(painter, r.adjusted(1, 1, -1, -1), EdgeDark, QColor(227, 227, 227));
            r.adjust(2, 2, -2, -2);
        }
        // Cells may reach past the right and bottom; the clip keeps them from painting over the
        // border.
        painter.setClipRect(r);
        // System colours as the system has them: the widget's palette holds the grid's own.
        const QColor fixed = toQColor(m_control.value(pal::FixedColor), QApplication::palette());
        std::vector<int> widths, heights;
        std::vector<QString> titles;
        int fixedCols = 0, fixedRows = 0;
        bool lines = true;
        if (const auto* grid = dynamicAs<TDrawGrid>(&m_control)) {
            // Bounds the two lists that are built below, whatever counts are stored; a negative
            // count gives no cells.
            const int cols = std::clamp(grid->value(pal::ColCount), 0, 1000), rows = std::clamp(grid->value(pal::RowCount), 0, 1000);
            for (int c = 0; c < cols; ++c)
                widths.push_back(limitedSide(c < static_cast<int>(grid->ColWidths().size()) ? grid->ColWidths()[static_cast<std::size_t>(c)]
                                                                                           : grid->value(pal::DefaultColWidth)));
            for (int row = 0; row < rows; ++row)
                heights.push_back(limitedSide(row < static_cast<int>(grid->RowHeights().size())
                                                  ? grid->RowHeights()[static_cast<std::size_t>(row)]
                                                  : grid->value(pal::DefaultRowHeight)));
            fixedCols = grid->value(pal::FixedCols);
            fixedRows = grid->value(pal::FixedRows);
            lines = (grid->value(pal::GridOptions) & bit(pal::goVertLine)) != 0;
        } else if (const auto* db = dynamicAs<TDBGrid>(&m_control)) {
            const auto options = db->value(pal::DBGridOptions);
            // The indicator column gets an empty title as well, so that `titles` and `widths` keep
            // the same index for a column.
            if (options & bit(pal::dgIndicator)) widths.push_back(11), titles.emplace_back(), fixedCols = 1;
            for (int c = 0; c < db->Columns()->Count(); ++c) {
                const auto* column = static_cast<const TColumn*>(db->Columns()->Items(c));
                // Left out before either list grows, which keeps the two in step.
                if (!column->value(props::Visible)) continue;
                widths.push_back(limitedSide(column->value(pal::Width)));
                QString title = toQString(column->Title()->value(props::Caption));
                // A column without a title of its own is headed by its field's name.
                titles.push_back(title.isEmpty() ? toQString(column->value(pal::FieldName)) : title);
            }
            // The title line is the only row a data grid gets here. Without it `heights` is empty
            // and no cell is drawn.
            if (options & bit(pal::dgTitles)) heights.push_back(QFontMetrics(m_painted->font()).height() + 4), fixedRows = 1;
        }
        // An invalid colour stands for "no lines" and is tested as such in the loop.
        const QColor line = lines ? QColor(160, 160, 160) : QColor();
        int y = r.top();
        // Stops at the first row below the visible part, as the inner loop does at the right edge,
        // so a grid of 1000 by 1000 costs no more than the cells that can be seen.
        for (std::size_t row = 0; row < heights.size() && y <= r.bottom(); ++row) {
            int x = r.left();
            for (std::size_t c = 0; c < widths.size() && x <= r.right(); ++c) {
                const QRect cell(x, y, widths[c], heights[row]);
                // A cell is fixed if either its row or its column is, so the corner where both
                // meet is too.
                const bool isFixed = static_cast<int>(row) < fixedRows || static_cast<int>(c) < fixedCols;
                if (isFixed) {
                    painter.fillRect(cell, fixed);
                    // One pixel short on the right and bottom, to leave the last column and row of
                    // pixels for the dark lines that follow.
                    drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeLight, EdgeShadow);
                    painter.setPen(EdgeDark);
                    painter.drawLine(cell.topRight(), cell.bottomRight());
                    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                    // Only the first row carries titles. A draw grid fills none in, so the size
                    // test ends it there.
                    if (row == 0 && c < titles.size() && !titles[c].isEmpty()) {
                        painter.setPen(text());
                        painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, titles[c]);
                    }
                } else if (line.isValid()) {
                    painter.setPen(line);
                    painter.drawLine(cell.topRight(), cell.bottomRight());
                    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                }
                // The extra pixel separates the cells: with widths of 64 and a left edge at 2, the
                // first two begin at 2 and 67.
                x += widths[c] + 1;
            }
            y += heights[row] + 1;
        }
    }
};

/// A status bar: its panels sunken side by side, or its simple text; a size grip.
class StatusBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const auto& bar = static_cast<TStatusBar&>(m_control);
        // The top 2 pixels stay free, which sets the panels off from what lies above the bar.
        const QRect r = rect().adjusted(0, 2, 0, 0);
        painter.setPen(text());
        if (bar.value(pal::SimplePanel)) {
            painter.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, toQString(bar.value(pal::SimpleText)));
        } else {
            int x = 0;
            const int count = bar.Panels()->Count();
            // Panels that would begin beyond the right edge are not drawn.
            for (int i = 0; i < count && x <= r.right(); ++i) {
                const auto* panel = bar.Panels()->Items(i);
                // The last panel takes what is left.
                const int width = i + 1 == count ? std::max(0, r.width() - x) : limitedSide(panel->value(pal::PanelWidth));
                // Two pixels narrower than the panel's share, which leaves a gap before the next
                // one, as `x` moves on by the full width.
                const QRect cell(x, r.top(), width - 2, r.height());
                if (panel->value(pal::PanelBevel) == pal::pbLowered) drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeShadow, EdgeLight);
                else if (panel->value(pal::PanelBevel) == pal::pbRaised) drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeLight, EdgeShadow);
                // Set again for each panel, because `drawEdge` has left an edge colour in the
                // painter.
                painter.setPen(text());
                painter.drawText(cell.adjusted(3, 0, -3, 0), cellAlignment(panel->value(props::Alignment)), toQString(panel->value(pal::PanelText)));
                x += width;
            }
        }
        // Drawn last, so the grip lies over the last panel, which reaches to the same corner.
        if (bar.value(pal::SizeGrip)) {
            for (int i = 0; i < 3; ++i) {
                // Three diagonals, 4, 8 and 12 pixels from the corner. Each is a light line with a
                // shaded one a pixel nearer the corner, which makes it look raised.
                const int d = 4 + 4 * i;
                painter.setPen(EdgeLight);
                painter.drawLine(r.right() - d, r.bottom(), r.right(), r.bottom() - d);
                painter.setPen(EdgeShadow);
                painter.drawLine(r.right() - d + 1, r.bottom(), r.right(), r.bottom() - d + 1);
            }
        }
    }
};

/// A list view in the report style: its column headers; a tree view: an empty tree (no
/// real skin stores nodes that could be shown).
class ViewPeer : public ControlPeer {
public:
    // Fills the tree once, while it is built; the class has no `applyOwn`, so later changes go to
    // the base.
    ViewPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QTreeWidget>(home))
    {
        auto* tree = static_cast<Peered<QTreeWidget>*>(m_widget.data());
        tree->peer = this;
        const auto* view = dynamicAs<TListView>(&control);
        // A null `view` means a tree view, and this also guards the reads of `view` further down,
        // which come after the return for trees.
        const bool report = view && view->value(pal::ShowColumnHeaders);
        tree->setHeaderHidden(!report);
        // A list's rows have no children, so the space for expanders is dropped.
        tree->setRootIsDecorated(!view);
        if (!report) return;
        QStringList titles;
        for (int i = 0; i < view->Columns()->Count(); ++i) titles << toQString(view->Columns()->Items(i)->value(props::Caption));
        // At least one column, also for a list that has none defined.
        tree->setColumnCount(std::max<int>(1, static_cast<int>(titles.size())));
        tree->setHeaderLabels(titles);
        for (int i = 0; i < view->Columns()->Count(); ++i) tree->setColumnWidth(i, limitedSide(view->Columns()->Items(i)->value(pal::Width)));
        // Qt widens the last column of a tree to fill the view by default, which would override
        // the width just set.
        tree->header()->setStretchLastSection(false);
        for (const auto& item : view->Items()) {
            QStringList texts;
            for (const String& t : item) texts << toQString(t);
            // Adds itself to the tree, which owns it. The texts fill the columns from the left in
            // their order.
            new QTreeWidgetItem(tree, texts);
        }
    }
};

/// A list view in the icon, small icon or list style: its items laid out as that style
/// lays them, large icons in a grid, small ones in rows, a list in columns.
class IconViewPeer : public ControlPeer {
public:
    IconViewPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QListWidget>(home))
    {
        auto* list = static_cast<Peered<QListWidget>*>(m_widget.data());
        list->peer = this;
        const auto style = control.value(pal::ViewStyle);
        // Only the large icon style uses Qt's icon mode; small icons and lists differ from each
        // other by the flow alone.
        list->setViewMode(style == pal::vsIcon ? QListView::IconMode : QListView::ListMode);
        list->setFlow(style == pal::vsList ? QListView::TopToBottom : QListView::LeftToRight);
        // Needed as Qt's list mode by itself runs in a single column without wrapping.
        list->setWrapping(true);
        // Lays the items out again when the widget is resized; its final size isn't set yet in
        // this constructor.
        list->setResizeMode(QListView::Adjust);
        // Shows an item's first text only and needs each item to have at least one.
        for (const auto& item : static_cast<TListView&>(control).Items()) list->addItem(toQString(item.front()));
    }
};

// --- Tool bars and navigators --------------------------------------------------------------

class ToolBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        // The edge on the top, as a tool bar at the top of a window shows it.
        if (m_control.value(pal::EdgeBorders) & bit(pal::ebTop)) {
            painter.setPen(EdgeShadow);
            painter.drawLine(0, 0, rect().right(), 0);
            painter.setPen(EdgeLight);
            painter.drawLine(0, 1, rect().right(), 1);
        }
    }
};

/// A row of buttons, one for each kind that the set of `visible` names, side by side: a
/// data navigator's and a media player's. A kind of `colored` shows its own colour.
class ButtonRowPeer : public PaintedPeer {
public:
    // What one button shows. An invalid `color` means the text colour, even if the control asks
    // for a coloured button.
    struct Kind {
        const char16_t* symbol;
        QColor color;
    };
    ButtonRowPeer(TControl& control, QWidget* home, std::span<const Kind> kinds, const Key<std::uint32_t>& visible,
                  const Key<std::uint32_t>* colored)
        : PaintedPeer(control, home), m_kinds(kinds), m_visible(visible), m_colored(colored)
    {
    }

protected:
    void paint(QPainter& painter) override
    {
        const std::uint32_t visible = m_control.value(m_visible);
        const std::uint32_t colored = m_colored ? m_control.value(*m_colored) : 0;
        int count = 0;
        // Bit i of the set stands for `m_kinds[i]`, so the order of the tables is part of their
        // meaning, and they can't have more entries than the set has bits.
        for (std::size_t i = 0; i < m_kinds.size(); ++i) count += (visible >> i) & 1;
        // No button to draw, and no division by 0 in the next line.
        if (count == 0) return;
        // All buttons are equally wide and the remainder stays unpainted on the right: 9 buttons
        // in 100 pixels are 11 wide and leave 1.
        const int width = rect().width() / count;
        int x = 0;
        for (std::size_t i = 0; i < m_kinds.size(); ++i) {
            // A kind that is left out takes no room, as `x` moves on only past a drawn button.
            // With bits 0, 1 and 3 set, the fourth kind stands in the third place.
            if (!((visible >> i) & 1)) continue;
            const QRect button(x, 0, width, rect().height());
            painter.fillRect(button, m_painted->palette().color(QPalette::Button));
            drawEdge(painter, button.adjusted(0, 0, -1, -1), EdgeLight, EdgeDark);
            painter.setPen((colored >> i) & 1 && m_kinds[i].color.isValid() ? m_kinds[i].color : text());
            painter.drawText(button, Qt::AlignCenter, QString::fromUtf16(m_kinds[i].symbol));
            x += width;
        }
    }

private:
    // Refers to a table that the peer doesn't own and that must outlive it; the two key members
    // below are held in the same way.
    std::span<const Kind> m_kinds;
    const Key<std::uint32_t>& m_visible;
    const Key<std::uint32_t>* m_colored;
};

// The place in this table is the bit number in the control's set, so entries can't be sorted or
// removed freely. The empty colours are invalid ones and give the text colour.
const ButtonRowPeer::Kind NavigatorButtons[] = {
    {u"|\u25C0", {}}, {u"\u25C0", {}}, {u"\u25B6", {}}, {u"\u25B6|", {}}, {u"+", {}}, {u"\u2212", {}},
    {u"\u25B2", {}}, {u"\u2713", {}}, {u"\u2717", {}}, {u"\u21BB", {}}, {u"\u2191", {}}, {u"\u2193", {}},
};
// Play, pause, stop, next, previous, step, back, record, eject.
const ButtonRowPeer::Kind MediaButtons[] = {
    {u"\u25B6", QColor(0, 128, 0)},    {u"\u2016", QColor(160, 160, 0)}, {u"\u25A0", QColor(192, 0, 0)},
    {u"\u25B6\u25B6|", QColor(0, 0, 160)}, {u"|\u25C0\u25C0", QColor(0, 0, 160)}, {u"\u25B6|", QColor(0, 0, 160)},
    {u"|\u25C0", QColor(0, 0, 160)},   {u"\u25CF", QColor(192, 0, 0)},   {u"\u23CF", QColor(0, 0, 160)},
};

/// A header control: its sections side by side as buttons, each with its text.
class HeaderPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const auto& header = static_cast<THeaderControl&>(m_control);
        const bool flat = m_control.value(pal::HeaderStyle) == pal::hsFlat;
        int x = 0;
        const int count = header.Sections()->Count();
        // Runs one step past the last section to draw the rest of the bar, unless the sections
        // already reach the right edge.
        for (int i = 0; i <= count && x <= rect().right(); ++i) {
            // What the sections leave is an empty section.
            const auto* section = i < count ? header.Sections()->Items(i) : nullptr;
            // The loop's condition keeps `x` inside the widget, so the rest is at least 1 wide.
            // Sections of 80 and 50 in 200 pixels leave a cell of 70 at 130.
            const int width = section ? limitedSide(section->value(pal::Width)) : rect().width() - x;
            const QRect cell(x, 0, width, rect().height());
            if (flat) {
                painter.setPen(EdgeShadow);
                painter.drawLine(cell.topRight(), cell.bottomRight());
            } else {
                // Two rings, the outer one ending a pixel short of the cell and the inner one
                // lying directly inside it.
                drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeLight, EdgeDark);
                drawEdge(painter, cell.adjusted(1, 1, -2, -2), QColor(227, 227, 227), EdgeShadow);
            }
            if (section) {
                painter.setPen(text());
                painter.drawText(cell.adjusted(4, 0, -4, 0), cellAlignment(section->value(props::Alignment)), toQString(section->value(pal::SectionText)));
            }
            x += width;
        }
    }
};

/// A cool bar: its edges and, for each band, a gripper beside the band's control; the
/// controls keep their places.
class CoolBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const auto& bar = static_cast<TCoolBar&>(m_control);
        const std::uint32_t edges = m_control.value(pal::CoolEdgeBorders);
        const QRect r = rect();
        const auto line = [&painter](const QColor& color, QPoint a, QPoint b) {
            painter.setPen(color);
            painter.drawLine(a, b);
        };
        // On each side the shaded line comes first and the light one to the right of or below it,
        // so the four edges look like one groove lit from the top left. At the bottom and right
        // the light line is therefore the outermost.
        if (edges & bit(pal::ebTop)) line(EdgeShadow, r.topLeft(), r.topRight()), line(EdgeLight, r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
        if (edges & bit(pal::ebLeft)) line(EdgeShadow, r.topLeft(), r.bottomLeft()), line(EdgeLight, r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
        if (edges & bit(pal::ebBottom)) line(EdgeShadow, r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1)), line(EdgeLight, r.bottomLeft(), r.bottomRight());
        if (edges & bit(pal::ebRight)) line(EdgeShadow, r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0)), line(EdgeLight, r.topRight(), r.bottomRight());
        for (int i = 0; i < bar.Bands()->Count(); ++i) {
            const auto* band = bar.Bands()->Items(i);
            const TControl* held = band->value(pal::BandControl);
            // A band without a control has no place from which a gripper could be worked out, and
            // a hidden band shows none.
            if (!held || !band->value(props::Visible)) continue;
            // The gripper: two raised lines left of the control, its height.
            const int x = std::max(2, held->Left() - 9);
            // Bars 2 pixels wide and 3 apart: for a control at 20 they begin at 11 and 14. A
            // control less than 3 high gives a height of 0, which `drawEdge` ignores.
            for (int k = 0; k < 2; ++k)
                drawEdge(painter, QRect(x + 3 * k, held->Top() + 1, 2, std::max(0, held->Height() - 2)), EdgeLight, EdgeShadow);
            // The line that separates bands lies just below the control and runs across the whole
            // bar.
            if (m_control.value(pal::BandBorderStyle) == bsSingle)
                line(EdgeShadow, QPoint(0, held->Top() + held->Height() + 1), QPoint(r.right(), held->Top() + held->Height() + 1));
        }
    }
};

/// A control bar: its bevels, and a gripper left of each of its controls.
class ControlBarPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const int width = m_control.value(pal::BevelWidth);
        // The inner bevel is drawn in what the outer one leaves, so the two don't overlap.
        QRect r = drawBevel(painter, rect(), m_control.value(pal::BarBevelOuter), width);
        drawBevel(painter, r, m_control.value(pal::BarBevelInner), width);
        const auto* bar = dynamicAs<TWinControl>(&m_control);
        for (int i = 0; bar && i < bar->ControlCount(); ++i) {
            const TControl* c = bar->Controls(i);
            if (!c->value(props::Visible)) continue;
            // Surrounds the control by 2 pixels, with 9 more on the left for the gripper. A
            // control of 100 by 22 at (20, 5) gets a band of 113 by 26 at (9, 3).
            const QRect band(c->Left() - 11, c->Top() - 2, c->Width() + 13, c->Height() + 4);
            drawEdge(painter, band, EdgeLight, EdgeShadow);
            // For that band the gripper stands at (12, 6) and is 19 high, 3 pixels below the
            // band's top.
            drawEdge(painter, QRect(band.left() + 3, band.top() + 3, 2, std::max(0, band.height() - 7)), EdgeLight, EdgeShadow);
        }
    }
};

// --- Graphic controls -------------------------------------------------------------------------

class BevelPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const QRect r = rect();
        const bool lowered = m_control.value(pal::BevelStyle) == pal::bsLowered;
        // Light falls from the top left, so a lowered bevel begins with the shadow and a raised
        // one with the light; the shapes below only place the two colours.
        const QColor first = lowered ? EdgeShadow : EdgeLight, second = lowered ? EdgeLight : EdgeShadow;
        switch (m_control.value(pal::BevelShape)) {
        case pal::bsBox: drawEdge(painter, r.adjusted(0, 0, -1, -1), first, second); break;
        case pal::bsFrame:
            // The frames overlap shifted by one pixel. They are drawn in one colour each, and the
            // order matters: the second covers the first at their crossings.
            drawEdge(painter, r.adjusted(0, 0, -2, -2), first, first);
            drawEdge(painter, r.adjusted(1, 1, -1, -1), second, second);
            break;
        case pal::bsTopLine:
            painter.setPen(first), painter.drawLine(r.left(), 0, r.right(), 0);
            painter.setPen(second), painter.drawLine(r.left(), 1, r.right(), 1);
            break;
        case pal::bsBottomLine:
            // The pair takes the last two rows of pixels, as the top line takes the first two,
            // with `first` always above.
            painter.setPen(first), painter.drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
            painter.setPen(second), painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            break;
        case pal::bsLeftLine:
            painter.setPen(first), painter.drawLine(0, r.top(), 0, r.bottom());
            painter.setPen(second), painter.drawLine(1, r.top(), 1, r.bottom());
            break;
        case pal::bsRightLine:
            painter.setPen(first), painter.drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom());
            painter.setPen(second), painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
            break;
        default: break;
        }
    }
};

// Draws the outline with the control's pen and the inside with its brush. Both are read at each
// paint, and system colours among them are resolved by the widget's palette.
class ShapePeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const auto& shape = static_cast<TShape&>(m_control);
        const QPalette& colors = m_painted->palette();
        // A pen no wider than the shape.
        const int penWidth = std::clamp(shape.Pen()->value(props::pen::Width), 1, std::max(1, std::min(rect().width(), rect().height())));
        // A clear pen draws nothing, but its width still counts in the inset below, so the filled
        // shape keeps the size it has with a visible pen.
        painter.setPen(shape.Pen()->value(props::pen::Style) == psClear
                           ? QPen(Qt::NoPen)
                           : QPen(toQColor(shape.Pen()->value(props::pen::Color), colors), penWidth));
        painter.setBrush(shape.Brush()->value(props::brush::Style) == bsClear ? QBrush(Qt::NoBrush)
                                                                               : QBrush(toQColor(shape.Brush()->value(props::brush::Color), colors)));
        // Half the pen's width on each side keeps the whole stroke within the widget.
        QRectF r = QRectF(rect()).adjusted(penWidth / 2.0, penWidth / 2.0, -penWidth / 2.0, -penWidth / 2.0);
        const auto type = shape.value(pal::ShapeType);
        if (type == pal::stSquare || type == pal::stRoundSquare || type == pal::stCircle) {
            const double side = std::min(r.width(), r.height());
            // Centred in the free space: from 46 by 26 at (2, 2) a circle gets 26 by 26 at (12,
            // 2).
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        if (type == pal::stEllipse || type == pal::stCircle) painter.drawEllipse(r);
        else if (type == pal::stRoundRect || type == pal::stRoundSquare) {
            // A quarter of the shorter side, so the corners grow with the shape: 26 high gives a
            // radius of 6.5.
            const double radius = std::min(r.width(), r.height()) / 4;
            painter.drawRoundedRect(r, radius, radius);
        } else painter.drawRect(r);
    }
};

/// Paint boxes and splitters show what lies below them.
class EmptyPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    // The override has to exist because `paint` is pure virtual in the base.
    void paint(QPainter&) override {}
};

} // namespace

// Asks for one class after another and the first match decides, so a test for a narrower case must
// stand before the wider one. A null result tells the caller that no class matched.
std::unique_ptr<ControlPeer> makePalettePeer(TControl& control, QWidget* home)
{
    // The empty `type_identity` value only carries the peer's type into the lambda. Further
    // arguments are forwarded as references, so a key reaches the peer as the same object, which
    // `GlyphButtonPeer` needs for its comparison by address.
    const auto make = [&control, home]<class P, class... Args>(std::type_identity<P>, Args&&... args) {
        return std::unique_ptr<ControlPeer>(std::make_unique<P>(control, home, std::forward<Args>(args)...));
    };
    if (dynamicAs<TPanel>(&control)) return make(std::type_identity<PanelPeer>{});
    if (dynamicAs<TGroupBox>(&control) || dynamicAs<TRadioGroup>(&control)) return make(std::type_identity<GroupBoxPeer>{});
    if (dynamicAs<TScrollBox>(&control)) return make(std::type_identity<ScrollBoxPeer>{});
    if (dynamicAs<TPageControl>(&control)) return make(std::type_identity<PageControlPeer>{});
    if (dynamicAs<TTabControl>(&control)) return make(std::type_identity<TabControlPeer>{});
    if (dynamicAs<TBitBtn>(&control)) return make(std::type_identity<GlyphButtonPeer<QPushButton>>{}, pal::BitBtnGlyph);
    if (dynamicAs<TSpeedButton>(&control)) return make(std::type_identity<GlyphButtonPeer<QToolButton>>{}, pal::SpeedGlyph);
    // Gets `ImageIndex` in place of a glyph key, by which the peer knows to look in the parent's
    // image list.
    if (dynamicAs<TToolButton>(&control)) return make(std::type_identity<GlyphButtonPeer<QToolButton>>{}, props::ImageIndex);
    if (dynamicAs<TCheckBox>(&control)) return make(std::type_identity<CheckPeer<QCheckBox>>{});
    if (dynamicAs<TRadioButton>(&control)) return make(std::type_identity<CheckPeer<QRadioButton>>{});
    if (dynamicAs<TComboBox>(&control) || dynamicAs<TDBLookupComboBox>(&control) || dynamicAs<TDriveComboBox>(&control) ||
        dynamicAs<TFilterComboBox>(&control) || dynamicAs<TColorBox>(&control))
        return make(std::type_identity<ComboBoxPeer>{});
    if (dynamicAs<TListBox>(&control) || dynamicAs<TDirectoryListBox>(&control) || dynamicAs<TFileListBox>(&control) ||
        dynamicAs<TColorListBox>(&control))
        return make(std::type_identity<ListBoxPeer>{});
    if (dynamicAs<TMemo>(&control)) return make(std::type_identity<MemoPeer>{});
    if (dynamicAs<TSpinEdit>(&control)) return make(std::type_identity<SpinEditPeer>{});
    if (dynamicAs<TDateTimePicker>(&control)) return make(std::type_identity<DateTimePickerPeer>{});
    if (dynamicAs<TProgressBar>(&control)) return make(std::type_identity<ProgressBarPeer>{});
    if (dynamicAs<TTrackBar>(&control)) return make(std::type_identity<TrackBarPeer>{});
    if (dynamicAs<TUpDown>(&control)) return make(std::type_identity<UpDownPeer>{});
    if (dynamicAs<TStaticText>(&control)) return make(std::type_identity<StaticTextPeer>{});
    if (dynamicAs<TDrawGrid>(&control) || dynamicAs<TDBGrid>(&control)) return make(std::type_identity<GridPeer>{});
    if (dynamicAs<TStatusBar>(&control)) return make(std::type_identity<StatusBarPeer>{});
    // Must come before the next test, which takes the list views that are left, those in the
    // report style.
    if (dynamicAs<TListView>(&control) && control.value(pal::ViewStyle) != pal::vsReport) return make(std::type_identity<IconViewPeer>{});
    if (dynamicAs<TListView>(&control) || dynamicAs<TTreeView>(&control)) return make(std::type_identity<ViewPeer>{});
    if (dynamicAs<TToolBar>(&control)) return make(std::type_identity<ToolBarPeer>{});
    // The null stands for the set of coloured kinds, which a navigator lacks, so its symbols are
    // drawn in the text colour.
    if (dynamicAs<TDBNavigator>(&control))
        return make(std::type_identity<ButtonRowPeer>{}, std::span<const ButtonRowPeer::Kind>(NavigatorButtons), pal::VisibleButtons,
                    static_cast<const Key<std::uint32_t>*>(nullptr));
    if (dynamicAs<TMediaPlayer>(&control))
        return make(std::type_identity<ButtonRowPeer>{}, std::span<const ButtonRowPeer::Kind>(MediaButtons), pal::MPVisibleButtons,
                    &pal::MPColoredButtons);
    if (dynamicAs<THeaderControl>(&control)) return make(std::type_identity<HeaderPeer>{});
    if (dynamicAs<TCoolBar>(&control)) return make(std::type_identity<CoolBarPeer>{});
    if (dynamicAs<TControlBar>(&control)) return make(std::type_identity<ControlBarPeer>{});
    if (dynamicAs<TBevel>(&control)) return make(std::type_identity<BevelPeer>{});
    if (dynamicAs<TShape>(&control)) return make(std::type_identity<ShapePeer>{});
    if (dynamicAs<TPaintBox>(&control) || dynamicAs<TSplitter>(&control)) return make(std::type_identity<EmptyPeer>{});
    return nullptr; // pages, notebooks and the look-alikes of edits and labels: their bases' peers
}

} // namespace widgets
