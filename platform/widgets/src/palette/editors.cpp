// The widgets of the palette's editors.

#include "palettepeers.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace widgets::palette {

using namespace platform;
using namespace lenient;

namespace {

// Shows a combo box, a colour box or another control of that look in a QComboBox. Any change to
// its items, index, style or text refills the box from the control, so no part of it is updated on
// its own.
class ComboBoxPeer : public ControlPeer {
public:
    ComboBoxPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QComboBox>(home))
    {
        // The cast holds because the initializer above has just made this very type; m_box is the
        // same widget as m_widget, kept under its own type.
        auto* peered = static_cast<Peered<QComboBox>*>(m_widget.data());
        peered->peer = this;
        m_box = peered;
    }

protected:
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
        if (dynamicAs<TColorBox>(&m_control)) return applyColorItems();
        const auto* combo = dynamicAs<TComboBox>(&m_control);
        // A control that isn't a TComboBox gets an empty list here, but still its style, index and
        // text if it has them.
        QStringList items = combo ? linesOf(combo->Items()) : QStringList();
        // Not every control served here has these properties, so each is looked up in the class
        // before it is read. Without a ComboStyle the box is a plain drop-down list.
        const auto style = m_control.ClassType().findRow(pal::ComboStyle) ? m_control.value(pal::ComboStyle) : pal::csDropDownList;
        const bool editable = style == pal::csDropDown || style == pal::csSimple;
        m_box->clear();
        m_box->setEditable(editable);
        m_box->addItems(items);
        const int index = m_control.ClassType().findRow(pal::ItemIndex) ? m_control.value(pal::ItemIndex) : -1;
        // An index past the end becomes -1, which shows no item: 5 with 3 items selects nothing.
        m_box->setCurrentIndex(index < items.size() ? index : -1);
        // Comes last, because selecting an item writes that item's text into the edit field. The
        // field exists only in an editable box.
        if (editable && m_control.ClassType().findRow(props::Text)) m_box->setEditText(toQString(m_control.value(props::Text)));
    }
    /// A colour box: its colours, the Selected one shown.
    void applyColorItems()
    {
        m_box->clear();
        m_box->setEditable(false);
        auto entries = colorEntries(m_control.value(pal::ColorBoxStyle));
        // Looked up before the box is filled, so the items are made from the list as this call
        // leaves it.
        const int current = selectedEntry(entries, m_control.value(pal::Selected));
        for (const ColorEntry& entry : entries) m_box->addItem(swatch(toQColor(entry.color, m_box->palette())), entry.name);
        m_box->setCurrentIndex(current);
    }

    QComboBox* m_box;
};

// Shows a memo in a QPlainTextEdit. A change of border is applied alone; a change of any other
// memo property applies text, scroll bars, wrapping and border together.
class MemoPeer : public ControlPeer {
public:
    MemoPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QPlainTextEdit>(home))
    {
        auto* peered = static_cast<Peered<QPlainTextEdit>*>(m_widget.data());
        peered->peer = this;
        m_memo = peered;
    }

protected:
    // Lines stands for the whole group here: applyOwn() sets every memo property for it.
    void applyAllOwn() override { applyOwn(pal::Lines); }
    /// The memo's colour fills the area of its text.
    void applyColors(QPalette& palette, const QColor& background, const QColor& text) const override
    {
        ControlPeer::applyColors(palette, background, text);
        // A text edit paints its area with the Base role, so the control's colour goes there too.
        // An invalid colour leaves that role as the base class left it.
        if (background.isValid()) palette.setColor(QPalette::Base, background);
    }
    bool applyOwn(const TPropInfo& key) override
    {
        // Handled apart from the rest, so a new border doesn't set the text again, which would
        // reset the cursor and the undo history.
        if (is(key, props::BorderStyle)) {
            m_memo->setFrameShape(m_control.value(props::BorderStyle) == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
            return true;
        }
        if (!is(key, pal::Lines, pal::ScrollBars, pal::WordWrapTrue, props::ReadOnly)) return ControlPeer::applyOwn(key);
        // Calls itself for the border, which ends in the branch above; this way applyAllOwn()
        // covers the border too.
        applyOwn(props::BorderStyle);
        m_memo->setPlainText(linesOf(static_cast<TMemo&>(m_control).Lines()).join(u'\n'));
        const auto bars = m_control.value(pal::ScrollBars);
        // A bar is either always there or never, whatever the length of the text, as the property
        // says and not as Qt would decide.
        m_memo->setHorizontalScrollBarPolicy(bars == pal::ssHorizontal || bars == pal::ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_memo->setVerticalScrollBarPolicy(bars == pal::ssVertical || bars == pal::ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A horizontal bar rules out wrapping: with WordWrap on, ssVertical still wraps at the
        // widget's width, but ssBoth doesn't.
        m_memo->setLineWrapMode(m_control.value(pal::WordWrapTrue) && bars != pal::ssHorizontal && bars != pal::ssBoth
                                    ? QPlainTextEdit::WidgetWidth
                                    : QPlainTextEdit::NoWrap);
        m_memo->setReadOnly(m_control.value(props::ReadOnly));
        return true;
    }

private:
    QPlainTextEdit* m_memo;
};

// Shows a number field in a QSpinBox. Value and bounds are applied together, since the bounds
// decide which values the box accepts.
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
        // Only two zeros lift the limits; 0 and 10 is a real range. Bounds in the wrong order are
        // swapped, so 10 and 5 give 5 to 10, where Qt would allow the minimum alone.
        if (min == 0 && max == 0) m_spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        else m_spin->setRange(std::min(min, max), std::max(min, max));
        // Set after the range, because the box forces a value into the range it has at that
        // moment: 50 in a range of 1 to 10 shows 10.
        m_spin->setValue(m_control.value(pal::Value));
        return true;
    }

private:
    QSpinBox* m_spin;
};

// Shows a date or a time in a QDateTimeEdit. Kind and date are read once, when the peer is made.
class DateTimePickerPeer : public ControlPeer {
public:
    DateTimePickerPeer(TControl& control, QWidget* home) : ControlPeer(control, new Peered<QDateTimeEdit>(home))
    {
        auto* edit = static_cast<Peered<QDateTimeEdit>*>(m_widget.data());
        edit->peer = this;
        edit->setCalendarPopup(true);
        // The kind changes only what is displayed; the edit holds date and time in either case.
        edit->setDisplayFormat(control.value(pal::DateTimeKind) == pal::dtkTime ? QStringLiteral("HH:mm:ss") : QStringLiteral("dd.MM.yyyy"));
        // Days since the last day of 1899, the time of day as the fraction.
        const double days = static_cast<double>(control.value(pal::Date).toLongDouble());
        // Checked before the rounding, which has no defined result for NaN or infinity. Such
        // values, and days 3 million or more from day 0, leave the edit at its own default.
        if (std::isfinite(days) && std::abs(days) < 3e6) {
            // Rounded to whole seconds, so a fraction that isn't exact doesn't fall a second
            // short. Day 0 is 30 December 1899: 1.25 gives 108000 seconds, which is 31 December,
            // 06:00.
            const auto seconds = static_cast<qint64>(std::llround(days * 86400.0));
            edit->setDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(seconds));
        }
    }
};

// Paints two raised buttons, one above the other, each with an arrow in the text colour.
class UpDownPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        const QRect r = rect();
        // The lower half takes the odd pixel: a height of 21 gives 10 and 11, with no gap between.
        const QRect up(r.x(), r.y(), r.width(), r.height() / 2), down(r.x(), r.y() + r.height() / 2, r.width(), r.height() - r.height() / 2);
        for (const QRect& half : {up, down}) {
            painter.fillRect(half, m_painted->palette().color(QPalette::Button));
            drawEdge(painter, half.adjusted(0, 0, -1, -1), EdgeLight, EdgeDark);
        }
        // Without a pen the arrows are filled shapes with no outline that would make them larger.
        painter.setPen(Qt::NoPen);
        painter.setBrush(text());
        const auto arrow = [&painter](const QRect& half, bool pointsUp) {
            const QPoint c = half.center();
            // Half the arrow's width, a quarter of the shorter side but at least 2, so it stays
            // visible on tiny buttons. A half of 16 by 12 gives 3: the tip 1 above the centre, the
            // base 1 below it and 6 across.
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

// Paints a label with an optional one-pixel border, its text wrapped and starting at the top.
class StaticTextPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        QRect r = rect();
        const auto border = m_control.value(pal::StaticBorderStyle);
        // The comma keeps the shrink in the same branch as its edge; any other border style leaves
        // the text the full rectangle.
        if (border == pal::sbsSunken) drawEdge(painter, r, EdgeShadow, EdgeLight), r.adjust(1, 1, -1, -1);
        else if (border == pal::sbsSingle) drawEdge(painter, r, EdgeDark, EdgeDark), r.adjust(1, 1, -1, -1);
        painter.setPen(text());
        Qt::Alignment align = Qt::AlignTop;
        // Left alignment sets no flag, as Qt aligns left when no horizontal flag is given.
        if (m_control.value(props::Alignment) == taCenter) align |= Qt::AlignHCenter;
        else if (m_control.value(props::Alignment) == taRightJustify) align |= Qt::AlignRight;
        painter.drawText(r, static_cast<int>(align | Qt::TextWordWrap), withoutAccelerators(toQString(m_control.Caption())));
    }
};

} // namespace

std::unique_ptr<ControlPeer> comboBoxPeer(TControl& control, QWidget* home) { return std::make_unique<ComboBoxPeer>(control, home); }
// The control has to be a TMemo, since the peer casts it without a check when it reads the lines.
std::unique_ptr<ControlPeer> memoPeer(TControl& control, QWidget* home) { return std::make_unique<MemoPeer>(control, home); }
std::unique_ptr<ControlPeer> spinEditPeer(TControl& control, QWidget* home) { return std::make_unique<SpinEditPeer>(control, home); }
std::unique_ptr<ControlPeer> dateTimePickerPeer(TControl& control, QWidget* home) { return std::make_unique<DateTimePickerPeer>(control, home); }
std::unique_ptr<ControlPeer> upDownPeer(TControl& control, QWidget* home) { return std::make_unique<UpDownPeer>(control, home); }
std::unique_ptr<ControlPeer> staticTextPeer(TControl& control, QWidget* home) { return std::make_unique<StaticTextPeer>(control, home); }

} // namespace widgets::palette
