// The widgets of the palette's lists and grids.

#include "palettepeers.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QListWidget>
#include <QTreeWidget>

#include <limits>

namespace widgets::palette {

using namespace platform;
using namespace lenient;

namespace {

// Shows a list box in a QListWidget, in one of three ways by the control's class: colours with
// swatches, lines with check boxes, or plain lines. A change to any of its own properties rebuilds
// the whole list.
class ListBoxPeer : public ControlPeer {
public:
    ListBoxPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QListWidget>(home))
    {
        auto* peered = static_cast<Peered<QListWidget>*>(m_widget.data());
        peered->peer = this;
        m_list = peered;
    }

protected:
    // ListItems stands for all properties of the list, as applyOwn() does the same work for each.
    void applyAllOwn() override { applyOwn(pal::ListItems); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, pal::ListItems, pal::ItemIndex, pal::Selected, pal::ColorBoxStyle)) return ControlPeer::applyOwn(key);
        // The items are added anew below, so without this they would pile up with every change.
        m_list->clear();
        if (dynamicAs<TColorListBox>(&m_control)) {
            auto entries = colorEntries(m_control.value(pal::ColorBoxStyle));
            // Looked up before the loop, so the rows are made from the entries as this call leaves
            // them.
            const int current = selectedEntry(entries, m_control.value(pal::Selected));
            // An item made with the list as its parent adds itself and belongs to the list, so no
            // pointer is kept.
            for (const ColorEntry& entry : entries) new QListWidgetItem(swatch(toQColor(entry.color, m_list->palette())), entry.name, m_list);
            m_list->setCurrentRow(current);
            return true;
        }
        const bool checks = dynamicAs<TCheckListBox>(&m_control) != nullptr;
        const auto* list = dynamicAs<TListBox>(&m_control);
        for (const QString& line : linesOf(list ? list->Items() : nullptr)) {
            auto* item = new QListWidgetItem(line, m_list);
            // An item shows a check box only once it has a check state, so setting it to unchecked
            // is what makes the box appear.
            if (checks) item->setCheckState(Qt::Unchecked);
        }
        // The row can be selected only after the items exist. An ItemIndex of -1 leaves no current
        // row.
        if (list) m_list->setCurrentRow(m_control.value(pal::ItemIndex));
        return true;
    }

private:
    QListWidget* m_list;
};

/// A grid drawn as the platform draws an empty one: fixed cells raised in their colour,
/// the others white, lines between them, a sunken border.
class GridPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    // First gathers column widths, row heights and titles from whichever grid class the control
    // has, then draws both kinds with one loop. A control of neither class gets its border and no
    // cells.
    void paint(QPainter& painter) override
    {
        QRect r = rect();
        if (m_control.value(props::BorderStyle) == bsSingle) {
            drawEdge(painter, r, EdgeShadow, EdgeLight);
            drawEdge(painter, r.adjusted(1, 1, -1, -1), EdgeDark, QColor(227, 227, 227));
            r.adjust(2, 2, -2, -2);
        }
        // Cells are drawn at their full size even where they pass the edge; the clip keeps them
        // off the border.
        painter.setClipRect(r);
        // System colours as the system has them: the widget's palette holds the grid's own.
        const QColor fixed = toQColor(m_control.value(pal::FixedColor), QApplication::palette());
        std::vector<int> widths, heights;
        std::vector<QString> titles;
        int fixedCols = 0, fixedRows = 0;
        bool lines = true;
        if (const auto* grid = dynamicAs<TDrawGrid>(&m_control)) {
            // The limit of 1000 bounds the work for any stored count, and a negative count becomes
            // 0.
            const int cols = std::clamp(grid->value(pal::ColCount), 0, 1000), rows = std::clamp(grid->value(pal::RowCount), 0, 1000);
            // Columns past the end of the stored widths get the default: with 3 widths and 5
            // columns, columns 3 and 4 use it. Rows work the same way.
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
            // The indicator column gets an empty title so that titles and widths keep the same
            // index; without it every title would move one column to the left.
            if (options & bit(pal::dgIndicator)) widths.push_back(11), titles.emplace_back(), fixedCols = 1;
            for (int c = 0; c < db->Columns()->Count(); ++c) {
                const auto* column = static_cast<const TColumn*>(db->Columns()->Items(c));
                // A hidden column adds neither a width nor a title, so the two lists stay in step.
                if (!column->value(props::Visible)) continue;
                widths.push_back(limitedSide(column->value(pal::Width)));
                QString title = toQString(column->Title()->value(props::Caption));
                // A column without a caption shows the name of its field.
                titles.push_back(title.isEmpty() ? toQString(column->value(pal::FieldName)) : title);
            }
            // The title row is the only row this kind of grid gets, 20 high for a font of 16.
            // Without dgTitles there are no heights, so no cells are drawn at all.
            if (options & bit(pal::dgTitles)) heights.push_back(QFontMetrics(m_painted->font()).height() + 4), fixedRows = 1;
        }
        // An invalid colour stands for a grid without lines and is tested as such in the loop.
        const QColor line = lines ? QColor(160, 160, 160) : QColor();
        int y = r.top();
        // Both loops stop at the first cell that starts beyond the visible area, so a large grid
        // costs only what is seen of it.
        for (std::size_t row = 0; row < heights.size() && y <= r.bottom(); ++row) {
            int x = r.left();
            for (std::size_t c = 0; c < widths.size() && x <= r.right(); ++c) {
                const QRect cell(x, y, widths[c], heights[row]);
                const bool isFixed = static_cast<int>(row) < fixedRows || static_cast<int>(c) < fixedCols;
                if (isFixed) {
                    painter.fillRect(cell, fixed);
                    drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeLight, EdgeShadow);
                    painter.setPen(EdgeDark);
                    painter.drawLine(cell.topRight(), cell.bottomRight());
                    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                    // Only the top row carries titles. A TDrawGrid fills none, so the check on the
                    // size keeps its fixed cells blank.
                    if (row == 0 && c < titles.size() && !titles[c].isEmpty()) {
                        painter.setPen(text());
                        painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, titles[c]);
                    }
                } else if (line.isValid()) {
                    painter.setPen(line);
                    painter.drawLine(cell.topRight(), cell.bottomRight());
                    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                }
                // Steps one pixel more than the cell, the same as extent() counts; the two have to
                // agree for the scroll bars to appear at the right size.
                x += widths[c] + 1;
            }
            y += heights[row] + 1;
        }
        // Only a TDrawGrid has its bars read from the property; the other grid may show both.
        const auto bars = dynamicAs<TDrawGrid>(&m_control) ? m_control.value(pal::GridScrollBars) : pal::ssBoth;
        drawScrollBars(painter, r, extent(widths), extent(heights), bars == pal::ssHorizontal || bars == pal::ssBoth,
                       bars == pal::ssVertical || bars == pal::ssBoth);
    }

private:
    /// The length of cells side by side, a line between each two.
    static int extent(const std::vector<int>& sizes)
    {
        // Added up in 64 bits and cut to the largest int, so many wide columns can't wrap round to
        // a small or negative length. Two columns of 64 give 130.
        std::int64_t all = 0;
        for (const int size : sizes) all += size + 1;
        return static_cast<int>(std::min<std::int64_t>(all, std::numeric_limits<int>::max()));
    }
    /// A scroll bar along each side where the cells go past the grid, at its start.
    void drawScrollBars(QPainter& painter, const QRect& r, int width, int height, bool horizontal, bool vertical)
    {
        const int thickness = m_painted->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_painted);
        // First each direction alone, without regard to the other bar.
        bool across = horizontal && width > r.width(), down = vertical && height > r.height();
        // A bar takes room from the other direction and may make a second one necessary. In an
        // area of 200 by 100 with bars 17 thick, cells of 190 by 150 need a vertical bar; that
        // leaves 183 across, so a horizontal one follows.
        across = across || (horizontal && down && width > r.width() - thickness);
        down = down || (vertical && across && height > r.height() - thickness);
        // Draws a bar through the widget's style without making a scroll bar widget, so it is a
        // picture that takes no input.
        const auto bar = [&](Qt::Orientation orientation, const QRect& place, int length, int shown) {
            QStyleOptionSlider option;
            option.initFrom(m_painted);
            // Set after initFrom(), which fills in the rectangle of the whole widget.
            option.rect = place;
            option.orientation = orientation;
            // Styles read the direction from this state flag as well as from the orientation, and
            // initFrom() doesn't set it.
            if (orientation == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
            option.minimum = 0;
            // The range is what doesn't fit: cells of 190 with 183 shown give a maximum of 7 and a
            // page of 183, from which the style works out the size of the slider.
            option.maximum = std::max(0, length - shown);
            option.pageStep = std::max(1, shown);
            option.singleStep = 1;
            option.sliderPosition = option.sliderValue = 0;
            m_painted->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, m_painted);
        };
        // Each bar is shortened by the other one's thickness, so they don't overlap in the corner.
        const int innerWidth = r.width() - (down ? thickness : 0), innerHeight = r.height() - (across ? thickness : 0);
        // bottom() is the last row inside the rectangle, hence the + 1: with bottom 99 and a
        // thickness of 17 the bar covers rows 83 to 99.
        if (across) bar(Qt::Horizontal, QRect(r.left(), r.bottom() - thickness + 1, innerWidth, thickness), width, innerWidth);
        if (down) bar(Qt::Vertical, QRect(r.right() - thickness + 1, r.top(), thickness, innerHeight), height, innerHeight);
        // The corner belongs to neither bar and would otherwise show the cells behind it.
        if (across && down)
            painter.fillRect(QRect(r.right() - thickness + 1, r.bottom() - thickness + 1, thickness, thickness),
                             m_painted->palette().color(QPalette::Window));
    }
};

/// A list view in the report style: its column headers; a tree view: an empty tree (no
/// real skin stores nodes that could be shown).
class ViewPeer : public ControlPeer {
public:
    ViewPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QTreeWidget>(home))
    {
        auto* tree = static_cast<Peered<QTreeWidget>*>(m_widget.data());
        tree->peer = this;
        const auto* view = dynamicAs<TListView>(&control);
        // Any control that isn't a TListView leaves view null and so never counts as a report.
        // Past the return below, view can therefore be used without a check.
        const bool report = view && view->value(pal::ShowColumnHeaders);
        tree->setHeaderHidden(!report);
        // Only a tree has the space for branches in front of its top level; in a list the rows
        // start at the edge.
        tree->setRootIsDecorated(!view);
        if (!report) return;
        QStringList titles;
        for (int i = 0; i < view->Columns()->Count(); ++i) titles << toQString(view->Columns()->Items(i)->value(props::Caption));
        // The tree keeps at least one column even if the list view defines none.
        tree->setColumnCount(std::max<int>(1, static_cast<int>(titles.size())));
        tree->setHeaderLabels(titles);
        // Otherwise the last column would grow to fill the view and ignore the width set for it
        // below.
        tree->header()->setStretchLastSection(false);
        for (const auto& item : view->Items()) {
            QStringList texts;
            for (const String& t : item) texts << toQString(t);
            // The tree takes the item in and owns it, as it is made with the tree as its parent.
            new QTreeWidgetItem(tree, texts);
        }
        // A width below 0 asks for the widest of the header and the texts.
        for (int i = 0; i < view->Columns()->Count(); ++i) {
            const int width = view->Columns()->Items(i)->value(pal::Width);
            // Measures the header and the rows, so the widths can be set only after both are in
            // place.
            if (width < 0) tree->resizeColumnToContents(i);
            else tree->setColumnWidth(i, limitedSide(width));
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
        // Only the icon style uses Qt's icon mode; small icons and lists both use list mode and
        // differ in their flow.
        list->setViewMode(style == pal::vsIcon ? QListView::IconMode : QListView::ListMode);
        // Items run down and then into the next column for a list, and across and then into the
        // next row for the others. Flow, wrapping and resizing are set explicitly because the view
        // mode brings its own defaults for them.
        list->setFlow(style == pal::vsList ? QListView::TopToBottom : QListView::LeftToRight);
        list->setWrapping(true);
        list->setResizeMode(QListView::Adjust);
        // Only the first text of an item is shown here, so each item needs at least one. The
        // control has to be a TListView, as the cast isn't checked.
        for (const auto& item : static_cast<TListView&>(control).Items()) list->addItem(toQString(item.front()));
    }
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
        // Runs one round more than there are sections, for the rest of the width. With sections of
        // 100 and 120 in a header 300 wide, the last round draws 80 pixels from x 220. If the
        // sections fill the width, x is past the right edge and that round is skipped.
        for (int i = 0; i <= count && x <= rect().right(); ++i) {
            // What the sections leave is an empty section.
            const auto* section = i < count ? header.Sections()->Items(i) : nullptr;
            const int width = section ? limitedSide(section->value(pal::Width)) : rect().width() - x;
            const QRect cell(x, 0, width, rect().height());
            // A flat header has only a line at the right of each section; otherwise each is raised
            // by two rings, one inside the other.
            if (flat) {
                painter.setPen(EdgeShadow);
                painter.drawLine(cell.topRight(), cell.bottomRight());
            } else {
                drawEdge(painter, cell.adjusted(0, 0, -1, -1), EdgeLight, EdgeDark);
                drawEdge(painter, cell.adjusted(1, 1, -2, -2), QColor(227, 227, 227), EdgeShadow);
            }
            if (section) {
                painter.setPen(text());
                // The text keeps 4 pixels from either side, so it doesn't touch the edges drawn
                // above, and follows its own section's alignment.
                painter.drawText(cell.adjusted(4, 0, -4, 0), cellAlignment(section->value(props::Alignment)), toQString(section->value(pal::SectionText)));
            }
            x += width;
        }
    }
};

} // namespace

std::unique_ptr<ControlPeer> listBoxPeer(TControl& control, QWidget* home) { return std::make_unique<ListBoxPeer>(control, home); }
std::unique_ptr<ControlPeer> gridPeer(TControl& control, QWidget* home) { return std::make_unique<GridPeer>(control, home); }
// Serves tree views and report lists alike; the peer tells them apart by the control's class.
std::unique_ptr<ControlPeer> treeViewPeer(TControl& control, QWidget* home) { return std::make_unique<ViewPeer>(control, home); }
std::unique_ptr<ControlPeer> iconViewPeer(TControl& control, QWidget* home) { return std::make_unique<IconViewPeer>(control, home); }
// The control has to be a THeaderControl, which the peer takes for granted when it paints.
std::unique_ptr<ControlPeer> headerPeer(TControl& control, QWidget* home) { return std::make_unique<HeaderPeer>(control, home); }

} // namespace widgets::palette
