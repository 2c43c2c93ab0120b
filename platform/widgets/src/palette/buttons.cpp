// The widgets of the palette's buttons.

#include "palettepeers.h"

#include "pictures/pictures.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace widgets::palette {

using namespace platform;
using namespace lenient;

namespace {

/// A glyph of a button: the first of its NumGlyphs images side by side, the colour of its
/// bottom-left pixel left out.
QPixmap glyphOf(const TBitmap* glyph, int numGlyphs, const TControl& control, PictureShare& share)
{
    // A null pixmap means "no glyph" to applyGlyph, which may then take the glyph of the button's
    // kind instead.
    if (!glyph || glyph->Empty()) return {};
    const pictures::Picture decoded = pictures::decodeGraphicData(pictures::GraphicKind::Bitmap, glyph->data(), share.renew(control));
    // Called before the test for a null image, so that `share` also hears of a decoding that gave
    // nothing. The share belongs to the peer and lasts from one decoding to the next.
    share.took(pictures::pixelsOf(decoded));
    if (decoded.image.isNull()) return {};
    // The lower limit also keeps the division below from dividing by zero when NumGlyphs is 0.
    const int count = std::clamp(numGlyphs, 1, 4);
    // A sheet of 64 x 16 with 4 glyphs gives the 16 x 16 part at the left. A sheet 3 pixels wide
    // would give 3 / 4 = 0, so the width is kept at 1 or more.
    const QImage first = decoded.image.copy(0, 0, std::max(1, decoded.image.width() / count), decoded.image.height());
    return QPixmap::fromImage(pictures::withBottomLeftTransparent(first));
}

/// The glyph of a button of a kind other than custom, as the platform's own: a green
/// tick for OK and Yes, a red cross for Cancel, a barred circle for No, a question mark
/// for Help, a door for Close, a stop sign for Abort, a turning arrow for Retry, a
/// passing arrow for Ignore, two ticks for All.
QPixmap kindGlyph(int kind)
{
    // Kinds past the last known one are treated like custom: no glyph, instead of an empty picture
    // that would take up room beside the caption.
    if (kind == pal::bkCustom || kind > pal::bkAll) return {};
    QPixmap glyph(18, 18);
    // A new QPixmap has undefined contents, so it must be cleared before anything is painted on
    // it.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green(0, 128, 0), red(192, 0, 0), blue(0, 0, 160), dark(64, 64, 64);
    // `dx` shifts the whole tick sideways. For bkAll the shifts -2 and 3 put the two ticks at x 0
    // to 13 and 5 to 18, overlapping but within the 18 pixels.
    const auto tick = [&painter, &green](int dx) {
        painter.setPen(QPen(green, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF points[] = {{2.0 + dx, 9.0}, {6.0 + dx, 14.0}, {15.0 + dx, 3.0}};
        painter.drawPolyline(points, 3);
    };
    switch (kind) {
    case pal::bkOK:
    case pal::bkYes: tick(0); break;
    case pal::bkAll: tick(-2), tick(3); break;
    case pal::bkCancel:
        painter.setPen(QPen(red, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4, 4), QPointF(14, 14));
        painter.drawLine(QPointF(14, 4), QPointF(4, 14));
        break;
    case pal::bkNo:
        painter.setPen(QPen(red, 2.5));
        painter.drawEllipse(QRectF(3, 3, 12, 12));
        painter.drawLine(QPointF(5, 13), QPointF(13, 5));
        break;
    // The braces give `font` a scope of its own; without them the later case labels would jump
    // past its initialisation, which C++ forbids.
    case pal::bkHelp: {
        QFont font;
        // A size in pixels, not points, keeps the mark within the 18 pixel glyph at every screen
        // resolution.
        font.setPixelSize(16);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(blue);
        painter.drawText(glyph.rect(), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case pal::bkClose:
        painter.setPen(QPen(dark, 1.5));
        painter.setBrush(QColor(0, 128, 128));
        painter.drawRect(QRectF(4.5, 1.5, 9, 15));
        painter.setBrush(Qt::yellow);
        painter.drawEllipse(QRectF(10, 8, 2.5, 2.5));
        break;
    case pal::bkAbort:
        // No pen, so the disc gets no outline; the white pen set after it is for the bar across.
        painter.setPen(Qt::NoPen);
        painter.setBrush(red);
        painter.drawEllipse(QRectF(2, 2, 14, 14));
        painter.setPen(QPen(Qt::white, 2.5));
        painter.drawLine(QPointF(5, 9), QPointF(13, 9));
        break;
    case pal::bkRetry:
        painter.setPen(QPen(green, 2.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. The
        // arc starts at the top, (9, 3), and runs over the left and the bottom to the right; the
        // two lines of the arrow head meet at that starting point.
        painter.drawArc(QRectF(3, 3, 12, 12), 90 * 16, 270 * 16);
        painter.drawLine(QPointF(9, 3), QPointF(12, 1));
        painter.drawLine(QPointF(9, 3), QPointF(12, 6));
        break;
    case pal::bkIgnore:
        painter.setPen(QPen(blue, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(2, 9), QPointF(15, 9));
        painter.drawLine(QPointF(15, 9), QPointF(10, 4));
        painter.drawLine(QPointF(15, 9), QPointF(10, 14));
        break;
    default: break;
    }
    return glyph;
}

/// A tool bar's separator, a gap, and its divider, an etched line down the middle.
class ToolSeparatorPeer : public PaintedPeer {
public:
    using PaintedPeer::PaintedPeer;

protected:
    void paint(QPainter& painter) override
    {
        // A plain separator paints nothing: it is there for the room it takes.
        if (m_control.value(pal::ToolButtonStyle) != pal::tbsDivider) return;
        // The two lines fill the middle pair of columns: at a width of 8 they are columns 3 and 4.
        const int x = rect().width() / 2 - 1;
        painter.setPen(EdgeShadow);
        painter.drawLine(x, 0, x, rect().bottom());
        painter.setPen(EdgeLight);
        painter.drawLine(x + 1, 0, x + 1, rect().bottom());
    }
};

/// A push button with a glyph, and a speed button or tool button drawn flat.
template <class W>
class GlyphButtonPeer : public ControlPeer {
public:
    GlyphButtonPeer(TControl& control, QWidget* home, const TPropInfo& glyphKey) : ControlPeer(control, new Peered<W>(home)), m_glyphKey(glyphKey)
    {
        auto* peered = static_cast<Peered<W>*>(m_widget.data());
        peered->peer = this;
        m_button = peered;
        // A tool button takes no focus, so a click on it leaves the focus in the control the user
        // was working in; a push button takes it by click and by Tab.
        m_button->setFocusPolicy(std::is_same_v<W, QToolButton> ? Qt::NoFocus : Qt::StrongFocus);
        // Qt's default shows the icon alone. This is only the starting style: applyGlyph sets
        // another for tool bar buttons and for buttons without a caption.
        if constexpr (std::is_same_v<W, QToolButton>) m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }

protected:
    void applyText() override { m_button->setText(showsCaption() ? toQString(m_control.Caption()) : QString()); }
    void applyAllOwn() override { applyGlyph(); }
    bool applyOwn(const TPropInfo& key) override
    {
        // Icon, flatness, pressed state and button style depend on one another, so a change of any
        // of these values sets them all anew.
        if (is(key, m_glyphKey, pal::NumGlyphs, pal::Down, pal::Flat, props::ImageIndex)) applyGlyph();
        else return ControlPeer::applyOwn(key);
        return true;
    }

private:
    /// A tool bar shows its buttons' captions, below their images, only when it says so;
    /// other buttons show theirs.
    bool showsCaption() const
    {
        // Speed buttons and push buttons end here. A tool button whose parent is not a tool bar
        // shows no caption, as there is no ShowCaptions to ask.
        if (!dynamicAs<TToolButton>(&m_control)) return true;
        const auto* bar = dynamicAs<TToolBar>(m_control.Parent());
        return bar && bar->value(pal::ShowCaptions);
    }
    void applyGlyph()
    {
        QPixmap pixmap;
        // The glyph's property differs by class, so it is read through the class's row for the
        // key. Tool buttons are built with ImageIndex as their key, which names no glyph, and skip
        // this step.
        const PropValue held = &m_glyphKey != &props::ImageIndex ? m_control.GetPropValue(m_control.ClassType().rowOf(m_glyphKey)) : PropValue();
        if (const auto* glyph = std::get_if<TObject*>(&held))
            pixmap = glyphOf(dynamicAs<TBitmap>(*glyph), m_control.value(pal::NumGlyphs), m_control, m_share);
        // The button's own glyph wins; the kind's picture only fills in when there is none.
        if (pixmap.isNull() && dynamicAs<TBitBtn>(&m_control)) pixmap = kindGlyph(m_control.value(pal::Kind));
        // The last word goes to the image list of the tool button's parent. An ImageIndex outside
        // the list, such as -1, gives a null image and leaves the pixmap as it was.
        if (const auto* tool = dynamicAs<TToolButton>(&m_control); tool && tool->Parent()) {
            if (auto* list = tool->Parent()->value(props::Images))
                if (const QImage image = imageListImage(*list, tool->value(props::ImageIndex)); !image.isNull())
                    pixmap = QPixmap::fromImage(image);
        }
        // Set even when the pixmap is null, since that is what removes an earlier icon. The size
        // follows the pixmap because Qt would shrink a larger one to its default icon size.
        m_button->setIcon(QIcon(pixmap));
        if (!pixmap.isNull()) m_button->setIconSize(pixmap.size());
        if constexpr (std::is_same_v<W, QToolButton>) {
            m_button->setAutoRaise(m_control.value(pal::Flat) || dynamicAs<TToolButton>(&m_control));
            // Must come before setChecked, which has no effect on a button that is not checkable.
            m_button->setCheckable(true);
            m_button->setChecked(m_control.value(pal::Down));
            if (dynamicAs<TToolButton>(&m_control)) {
                const bool captions = showsCaption();
                m_button->setToolButtonStyle(!captions          ? Qt::ToolButtonIconOnly
                                             : pixmap.isNull() ? Qt::ToolButtonTextOnly
                                                               : Qt::ToolButtonTextUnderIcon);
            } else if (m_control.Caption().empty()) {
                // Without a caption the icon stands alone and is not pushed aside by room kept for
                // text.
                m_button->setToolButtonStyle(pixmap.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
            }
        }
    }

    // Held by reference and compared by address with props::ImageIndex, so the constructor must be
    // given the property's key itself, not a copy, and the key must outlive the peer.
    const TPropInfo& m_glyphKey;
    W* m_button;
    PictureShare m_share;
};

// A check box or a radio button. The two share the caption, the mark and the side of the text;
// only a check box has a third, gray state.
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
    // One call is enough: applyOwn reads the mark, the state and the alignment together, whichever
    // of the three keys it is given.
    void applyAllOwn() override { applyOwn(pal::Checked); }
    bool applyOwn(const TPropInfo& key) override
    {
        if (!is(key, pal::Checked, pal::State, pal::AlignmentRight)) return ControlPeer::applyOwn(key);
        if constexpr (std::is_same_v<W, QCheckBox>) {
            const bool grayed = m_control.ClassType().findRow(pal::State) && m_control.value(pal::State) == pal::cbGrayed;
            // Three states are allowed only while the box is gray; otherwise the user's clicks
            // would pass through the gray state too.
            m_box->setTristate(grayed);
            // Gray comes before Checked. Failing that, the box is marked when either Checked or
            // State says so.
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

/// A row of buttons, one for each kind that the set of `visible` names, side by side: a
/// data navigator's and a media player's. A kind of `colored` shows its own colour.
class ButtonRowPeer : public PaintedPeer {
public:
    struct Kind {
        // Must end with a zero character, since fromUtf16 is given no length.
        const char16_t* symbol;
        // An invalid colour, as `{}` makes, stands for the control's text colour.
        QColor color;
    };
    // The table and the keys are not copied and must outlive the peer. `colored` may be null for a
    // control without coloured buttons.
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
        // Bit i of the set stands for entry i of the table, here and in `colored`.
        for (std::size_t i = 0; i < m_kinds.size(); ++i) count += (visible >> i) & 1;
        // An empty set ends here, before the division by `count`.
        if (count == 0) return;
        // With bits 0, 1 and 3 set in a row 240 wide, the width is 80 and those kinds stand at 0,
        // 80 and 160: a hidden kind leaves no gap. A remainder of the division stays free at the
        // right.
        const int width = rect().width() / count;
        int x = 0;
        for (std::size_t i = 0; i < m_kinds.size(); ++i) {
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
    std::span<const Kind> m_kinds;
    const Key<std::uint32_t>& m_visible;
    const Key<std::uint32_t>* m_colored;
};

// The order is fixed by the bits of VisibleButtons, 0 to 11: moving an entry would put its symbol
// on another button. No colours are given, as navigatorPeer passes no set of coloured kinds.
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

} // namespace

std::unique_ptr<ControlPeer> bitBtnPeer(TControl& control, QWidget* home) { return std::make_unique<GlyphButtonPeer<QPushButton>>(control, home, pal::BitBtnGlyph); }
std::unique_ptr<ControlPeer> speedButtonPeer(TControl& control, QWidget* home) { return std::make_unique<GlyphButtonPeer<QToolButton>>(control, home, pal::SpeedGlyph); }
std::unique_ptr<ControlPeer> toolButtonPeer(TControl& control, QWidget* home)
{
    // The style is read once, to choose the class of the peer; a separator or divider gets a
    // painted peer that has no button at all.
    const auto style = control.value(pal::ToolButtonStyle);
    if (style == pal::tbsSeparator || style == pal::tbsDivider) return std::make_unique<ToolSeparatorPeer>(control, home);
    return std::make_unique<GlyphButtonPeer<QToolButton>>(control, home, props::ImageIndex);
}
std::unique_ptr<ControlPeer> checkBoxPeer(TControl& control, QWidget* home) { return std::make_unique<CheckPeer<QCheckBox>>(control, home); }
std::unique_ptr<ControlPeer> radioButtonPeer(TControl& control, QWidget* home) { return std::make_unique<CheckPeer<QRadioButton>>(control, home); }
std::unique_ptr<ControlPeer> navigatorPeer(TControl& control, QWidget* home) { return std::make_unique<ButtonRowPeer>(control, home, std::span<const ButtonRowPeer::Kind>(NavigatorButtons), pal::VisibleButtons, nullptr); }
// Unlike the navigator, it passes a second set, which picks the buttons drawn in their own colour.
std::unique_ptr<ControlPeer> mediaPlayerPeer(TControl& control, QWidget* home) { return std::make_unique<ButtonRowPeer>(control, home, std::span<const ButtonRowPeer::Kind>(MediaButtons), pal::MPVisibleButtons, &pal::MPColoredButtons); }

} // namespace widgets::palette
