// The widgets of the palette's containers.

#include "palettepeers.h"

#include <QRadioButton>
#include <QTabBar>

namespace widgets::palette {

using namespace platform;
using namespace lenient;

namespace {

// Draws a panel from the outside in: border, outer bevel, blank border, inner bevel, caption. Each
// step works on the rectangle the step before it left, so changing the order changes what lies
// inside what.
class PanelPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        QRect r = rect();
        // Each of the two rings is followed by a shrink of one pixel a side, so a bordered panel
        // 100 wide leaves 96 for the bevels.
        if (m_control.value(pal::BorderStyleNone) == bsSingle) {
            drawEdge(painter, r, EdgeShadow, EdgeLight);
            r.adjust(1, 1, -1, -1);
            drawEdge(painter, r, EdgeDark, QColor(227, 227, 227));
            r.adjust(1, 1, -1, -1);
        }
        const int width = m_control.value(pal::BevelWidth);
        r = drawBevel(painter, r, m_control.value(pal::BevelOuter), width);
        // The blank border separates the two bevels and counts on both sides: a width of 3 takes 6
        // off the width and 6 off the height.
        const int border = limitedSide(m_control.value(pal::BorderWidth));
        r.adjust(border, border, -border, -border);
        r = drawBevel(painter, r, m_control.value(pal::BevelInner), width);
        if (!m_control.value(pal::ShowCaption) || m_control.Caption().empty()) return;
        Qt::Alignment align = Qt::AlignVCenter;
        switch (m_control.value(props::Alignment)) {
        case taLeftJustify: align |= Qt::AlignLeft; break;
        case taRightJustify: align |= Qt::AlignRight; break;
        default: align |= Qt::AlignHCenter; break;
        }
        // Centred is the starting value, so its flag has to be cleared before top or bottom is
        // set; Qt expects one vertical flag at a time.
        if (m_control.value(pal::VerticalAlignment) == pal::taAlignTop) align = (align & ~Qt::AlignVCenter) | Qt::AlignTop;
        if (m_control.value(pal::VerticalAlignment) == pal::taAlignBottom) align = (align & ~Qt::AlignVCenter) | Qt::AlignBottom;
        painter.setPen(text());
        painter.drawText(r, static_cast<int>(align), withoutAccelerators(toQString(m_control.Caption())));
    }
};

/// A group box, and a radio group with a radio button for each of its items: as the
/// platform draws them, opaque, an etched frame through the middle of the caption's
/// line, the caption on the frame.
class GroupBoxPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const QColor background = m_painted->palette().color(QPalette::Window);
        painter.fillRect(rect(), background);
        const QFontMetrics metrics(m_painted->font());
        // The frame starts half a text line down, so the caption, drawn from y 0, straddles its
        // top edge. With a font 16 high and a box 100 high, top is 8 and the frame is 91 high.
        const int top = metrics.height() / 2;
        const QRect frame(0, top, rect().width() - 1, rect().height() - top - 1);
        // Two outlines of the same size, one pixel apart and with their colours swapped, make the
        // etched groove.
        drawEdge(painter, frame.adjusted(0, 0, -1, -1), EdgeShadow, EdgeLight);
        drawEdge(painter, frame.adjusted(1, 1, 0, 0), EdgeLight, EdgeShadow);
        const QString caption = withoutAccelerators(toQString(m_control.Caption()));
        if (caption.isEmpty()) return;
        // The label is cut so that 8 pixels stay free at either end: in a box 60 wide, a text of
        // 50 asks for 54 and gets 44.
        const QRect label(8, 0, std::min(metrics.horizontalAdvance(caption) + 4, std::max(0, rect().width() - 16)), metrics.height());
        // Filling the label wipes out the piece of frame behind the caption, so this has to come
        // after the frame and before the text.
        painter.fillRect(label, background);
        painter.setPen(text());
        painter.drawText(label, Qt::AlignCenter, caption);
    }
    void applyAllOwn() override { applyItems(); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (is(key, pal::Items, pal::ItemIndex, pal::Columns)) applyItems();
        else return PaintedPeer::applyOwn(key);
        return true;
    }
    void applyBounds() override
    {
        // The base goes first because applyItems() fits the buttons within the size the widget has
        // by then.
        PaintedPeer::applyBounds();
        applyItems();
    }
    void applyFont() override
    {
        // The rows are measured with the widget's font, so the buttons are laid out again once the
        // base has dealt with the font.
        PaintedPeer::applyFont();
        applyItems();
    }

private:
    // Throws away all buttons and makes them anew from the control, whichever property changed.
    // For a plain group box it does nothing, so the overrides can call it without asking which
    // kind they serve.
    void applyItems()
    {
        auto* group = dynamicAs<TRadioGroup>(&m_control);
        if (!group) return;
        // Deleting a button also takes it off its parent widget. The list is emptied before the
        // return for no items, so a group that loses its items loses its buttons and no dead
        // pointer stays behind.
        for (QRadioButton* b : m_buttons) delete b;
        m_buttons.clear();
        // No more buttons than a box of any size shows.
        const QStringList items = linesOf(group->Items()).mid(0, 256);
        if (items.isEmpty()) return;
        // As the platform arranges them: columns of equal width from 8 pixels in to 2
        // short of the right edge; rows of equal height below the caption's line.
        const int columns = std::max(1, m_control.value(pal::Columns));
        // Rounds up: 7 items in 3 columns need 3 rows. As there is at least one item here, rows is
        // at least 1 and the divisions by it below hold.
        const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
        const QRect box = toQRect(limitedBounds(m_control));
        const int textHeight = QFontMetrics(m_painted->font()).height();
        const int width = std::max(1, (box.width() - 10) / columns);
        const int height = std::max(0, box.height() - textHeight - 5);
        const int rowHeight = std::max(1, height / rows);
        // Pixels that don't divide evenly are split above and below the rows. A box 122 high with
        // text 16 high leaves 101 for 3 rows: 33 each, 2 over, so the first row starts at 17 + 1 =
        // 18.
        const int top = textHeight + 1 + (height % rows) / 2;
        for (int i = 0; i < items.size(); ++i) {
            auto* button = new QRadioButton(items[i], m_painted);
            // Items run down a column before the next one starts. With 3 rows, item 4 lands in
            // column 1, row 1; in a box 200 wide with 3 columns that is x 8 + 63.
            button->setGeometry(sidesWithin(QRect(8 + (i / rows) * width, top + (i % rows) * rowHeight, width, rowHeight), m_painted->size()));
            // An ItemIndex that matches no item, such as -1, leaves every button unchecked.
            button->setChecked(i == m_control.value(pal::ItemIndex));
            // The mouse goes to the box beneath, so a click can't check a button behind the
            // control's back.
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
            // A child made after its parent is already visible stays hidden until it is shown
            // explicitly.
            button->show();
            m_buttons.push_back(button);
        }
    }

    // The buttons are children of m_painted; the list is kept so that applyItems() can find and
    // replace them.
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
        // Two nested widgets: the outer one paints the frame, this one holds the controls, so
        // their coordinates start inside the frame.
        m_inner = new QWidget(outer);
        outer->paint = [this](QPainter& painter) {
            if (border() == 0) return;
            drawEdge(painter, m_widget->rect(), EdgeShadow, EdgeLight);
            drawEdge(painter, m_widget->rect().adjusted(1, 1, -1, -1), EdgeDark, QColor(227, 227, 227));
        };
    }

    QWidget* clientWidget() const override { return m_inner; }
    // Worked out from the control's bounds and not from m_inner, so it doesn't depend on
    // applyBounds() having run.
    QSize clientSize() const override { return inner().size(); }

protected:
    void applyBounds() override
    {
        ControlPeer::applyBounds();
        m_inner->setGeometry(sidesWithin(inner(), m_widget->size()));
    }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, props::BorderStyle)) return ControlPeer::applyOwn(key);
        // The border changes the inner area as well as the picture, so the inner widget is placed
        // again before the repaint.
        applyBounds();
        m_widget->update();
        return true;
    }

private:
    // The 2 matches the two one-pixel rings painted in the constructor; change them together.
    int border() const { return m_control.value(props::BorderStyle) == bsSingle ? 2 : 0; }
    QRect inner() const
    {
        const QRect all = toQRect(limitedBounds(m_control));
        const int b = border();
        // With a border, a box of 100 by 50 gives 96 by 46 at (2, 2). A box smaller than its
        // border gives 0, not a negative size.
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
        m_tabs = new QTabBar(outer);
        m_tabs->setDrawBase(false);
        m_tabs->setExpanding(false);
        m_inner = new QWidget(outer);
        outer->paint = [this](QPainter& painter) {
            // The frame begins 2 pixels above the lower end of the tabs, so they meet it. With
            // tabs 24 high and a widget 200 high it starts at 22 and is 178 high, ending at the
            // widget's bottom.
            const QRect frame(0, tabHeight() - 2, m_widget->width(), m_widget->height() - tabHeight() + 2);
            drawEdge(painter, frame, EdgeLight, EdgeDark);
            drawEdge(painter, frame.adjusted(1, 1, -1, -1), QColor(227, 227, 227), EdgeShadow);
        };
        QObject::connect(m_tabs, &QTabBar::tabBarClicked, m_tabs, [this](int index) {
            guarded([this, index] {
                auto& pages = static_cast<TPageControl&>(m_control);
                // The clicked index counts tabs, not pages, so it is looked up in m_shown. Qt
                // reports -1 for a click beside the tabs, hence the lower bound.
                if (index >= 0 && index < static_cast<int>(m_shown.size())) pages.SetActivePage(m_shown[static_cast<std::size_t>(index)]);
                // Sets the tab bar from the control again, whether or not the page changed.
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
        m_inner->setGeometry(sidesWithin(inner(), m_widget->size()));
        m_tabs->setGeometry(2, 0, std::max(0, m_widget->width() - 4), tabHeight());
    }
    void applyText() override { applyTabs(); }

private:
    int tabHeight() const { return m_tabs->sizeHint().height(); }
    QRect inner() const
    {
        const QRect all = toQRect(limitedBounds(m_control));
        // Leaves 4 pixels at the sides and bottom: a control of 200 by 150 with tabs 24 high gives
        // 192 by 120 at (4, 26).
        return QRect(4, tabHeight() + 2, std::max(0, all.width() - 8), std::max(0, all.height() - tabHeight() - 6));
    }
    void applyTabs()
    {
        auto& control = static_cast<TPageControl&>(m_control);
        // Removing and adding tabs changes the bar's current index; blocking keeps the signals for
        // that from going out during the rebuild.
        const QSignalBlocker block(m_tabs);
        while (m_tabs->count() > 0) m_tabs->removeTab(0);
        m_shown.clear();
        for (TTabSheet* page : control.Pages()) {
            if (!page->value(pal::TabVisible)) continue;
            m_tabs->addTab(withoutAccelerators(toQString(page->Caption())));
            // When the active page has no visible tab this never matches, and the bar stays on the
            // first tab, which Qt selects by itself.
            if (page == control.ActivePage()) m_tabs->setCurrentIndex(m_tabs->count() - 1);
            m_shown.push_back(page);
        }
        // The tabs' height follows from their contents and decides where the inner widget lies, so
        // the layout comes last.
        applyBounds();
    }

    QTabBar* m_tabs;
    QWidget* m_inner;
    // The page behind each tab, by tab index. With pages A, B and C and B hidden it holds A and C,
    // so tab 1 is C. Refilled together with the tabs.
    std::vector<TTabSheet*> m_shown;
};

/// A tab control: its tabs over a raised frame; its controls lie on it.
class TabControlPeer : public PaintedPeer {
public:
    TabControlPeer(TControl& control, QWidget* home) : PaintedPeer(control, home)
    {
        m_tabs = new QTabBar(m_painted);
        m_tabs->setDrawBase(false);
        // Each tab as wide as its text, as the platform's are.
        m_tabs->setExpanding(false);
        // A click passes through to the control, so the bar doesn't switch tabs on its own.
        m_tabs->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void applyAllOwn() override
    {
        while (m_tabs->count() > 0) m_tabs->removeTab(0);
        for (const QString& tab : linesOf(static_cast<TTabControl&>(m_control).Tabs())) m_tabs->addTab(tab);
        // A TabIndex of -1 is shown as the first tab.
        m_tabs->setCurrentIndex(std::max(0, m_control.value(pal::TabIndex)));
        // Placed after the tabs are added, because the height comes from the bar's size hint.
        m_tabs->setGeometry(2, 0, std::max(0, m_widget->width() - 4), m_tabs->sizeHint().height());
    }
    void paint(QPainter& painter) override
    {
        // Without tabs the frame takes the whole widget; with tabs it reaches 2 pixels up under
        // them.
        const int top = m_tabs->count() > 0 ? m_tabs->sizeHint().height() - 2 : 0;
        const QRect frame(0, top, rect().width(), rect().height() - top);
        drawEdge(painter, frame, EdgeLight, EdgeDark);
        drawEdge(painter, frame.adjusted(1, 1, -1, -1), QColor(227, 227, 227), EdgeShadow);
    }

private:
    QTabBar* m_tabs;
};

} // namespace

// The classes above are local to this file, so other code gets them through these functions, as
// plain ControlPeers.
std::unique_ptr<ControlPeer> panelPeer(TControl& control, QWidget* home) { return std::make_unique<PanelPeer>(control, home); }
std::unique_ptr<ControlPeer> groupBoxPeer(TControl& control, QWidget* home) { return std::make_unique<GroupBoxPeer>(control, home); }
std::unique_ptr<ControlPeer> scrollBoxPeer(TControl& control, QWidget* home) { return std::make_unique<ScrollBoxPeer>(control, home); }
// The control has to be a TPageControl: the peer casts it without a check. The same holds for
// TTabControl in the function below.
std::unique_ptr<ControlPeer> pageControlPeer(TControl& control, QWidget* home) { return std::make_unique<PageControlPeer>(control, home); }
std::unique_ptr<ControlPeer> tabControlPeer(TControl& control, QWidget* home) { return std::make_unique<TabControlPeer>(control, home); }

} // namespace widgets::palette
