// The peers of the standard controls: buttons, edit boxes, labels, scroll bars, images,
// and a plain widget for any other control.

#include "peers.h"

#include "widgets/convert.h"
#include "widgets/widgets.h"

#include "lenient/palette.h"
#include "lenient/placeholder.h"
#include "platform/extctrls/extctrls.h"
#include "platform/forms/forms.h"
#include "platform/stdctrls/stdctrls.h"

#include "pictures/pictures.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace widgets {

using namespace platform;

namespace {

Qt::Alignment horizontal(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

Qt::Alignment vertical(TTextLayout layout)
{
    switch (layout) {
    case tlCenter: return Qt::AlignVCenter;
    case tlBottom: return Qt::AlignBottom;
    default: return Qt::AlignTop;
    }
}

// --- Button ---------------------------------------------------------------------------

/// A push button that, told to wrap, breaks its caption into lines at word boundaries
/// to fit its face; its accelerator marked as on any button.
class ButtonWidget : public Peered<QPushButton> {
public:
    using Peered<QPushButton>::Peered;
    bool wrap = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!wrap) {
            Peered<QPushButton>::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear(); // the face and the focus mark, then the caption in lines
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        style()->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }
};

class ButtonPeer : public ControlPeer {
public:
    ButtonPeer(TControl& control, ButtonWidget* button) : ControlPeer(control, button), m_button(button)
    {
        button->peer = this;
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, [this] { click(); });
    }

protected:
    void applyText() override { m_button->setText(toQString(m_control.Caption())); }
    bool clicksOnRelease() const override { return false; }
    /// A themed button draws its face and caption in the theme's colours: its font's
    /// colour does not change them.
    bool systemColours() const override { return true; }
    void applyAllOwn() override
    {
        applyOwn(props::Default);
        applyOwn(props::WordWrap);
    }
    bool applyOwn(const TPropInfo& key) override
    {
        if (is(key, props::Default)) {
            m_button->setDefault(m_control.value(props::Default));
        } else if (is(key, props::WordWrap)) {
            m_button->wrap = m_control.value(props::WordWrap);
            m_button->update();
        } else {
            return ControlPeer::applyOwn(key);
        }
        return true;
    }

private:
    ButtonWidget* m_button;
};

// --- Edit -----------------------------------------------------------------------------

class EditPeer : public ControlPeer {
public:
    EditPeer(TControl& control, Peered<QLineEdit>* edit) : ControlPeer(control, edit), m_edit(edit)
    {
        edit->peer = this;
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) { edited(text); });
    }

protected:
    void applyText() override
    {
        const QString text = withCase(toQString(m_control.value(props::Text)));
        if (m_edit->text() != text) m_edit->setText(text);
    }
    void applyColors(QPalette& palette, const QColor& background, const QColor& text) const override
    {
        if (background.isValid()) palette.setColor(QPalette::Base, background);
        setEnabledColor(palette, QPalette::Text, text);
    }
    void applyPalette(const QPalette& palette, const QColor&) override { setShownPalette(m_widget, palette); }
    void applyAllOwn() override
    {
        using namespace props;
        for (const TPropInfo* key : std::initializer_list<const TPropInfo*>{
                 &MaxLength, &PasswordChar, &ReadOnly, &Alignment, &NumbersOnly, &TextHint, &BorderStyle})
            applyOwn(*key);
    }
    bool applyOwn(const TPropInfo& key) override
    {
        using namespace props;
        if (is(key, MaxLength)) {
            const auto max = m_control.value(MaxLength);
            const int length = max > 0 ? static_cast<int>(max) : 32767;
            if (m_edit->maxLength() != length) m_edit->setMaxLength(length); // it goes over the text
        } else if (is(key, PasswordChar)) {
            const char16_t ch = m_control.value(PasswordChar);
            m_edit->setEchoMode(ch ? QLineEdit::Password : QLineEdit::Normal);
            m_edit->setStyleSheet(ch ? QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(int(ch))
                                     : QString());
        } else if (is(key, ReadOnly)) {
            m_edit->setReadOnly(m_control.value(ReadOnly));
        } else if (is(key, CharCase)) {
            applyText();
        } else if (is(key, Alignment)) {
            m_edit->setAlignment(horizontal(m_control.value(Alignment)) | Qt::AlignVCenter);
        } else if (is(key, NumbersOnly)) {
            static const QRegularExpression digits(QStringLiteral("[0-9]*"));
            m_edit->setValidator(m_control.value(NumbersOnly) ? new QRegularExpressionValidator(digits, m_edit)
                                                                   : nullptr);
        } else if (is(key, TextHint)) {
            m_edit->setPlaceholderText(toQString(m_control.value(TextHint)));
        } else if (is(key, BorderStyle)) {
            m_edit->setFrame(m_control.value(BorderStyle) != bsNone);
        } else {
            return ControlPeer::applyOwn(key);
        }
        return true;
    }

private:
    QString withCase(const QString& text) const
    {
        switch (m_control.value(props::CharCase)) {
        case ecUpperCase: return text.toUpper();
        case ecLowerCase: return text.toLower();
        default: return text;
        }
    }
    void edited(const QString& text)
    {
        const QString cased = withCase(text);
        if (cased != text) {
            const int cursor = m_edit->cursorPosition();
            m_edit->setText(cased);
            m_edit->setCursorPosition(cursor);
        }
        m_control.setValue(props::Text, fromQString(cased));
    }

    Peered<QLineEdit>* m_edit;
};

// --- Label ----------------------------------------------------------------------------

/// A label that, showing accelerators, draws its caption with the marked letter
/// underlined and "&&" as "&", with a focus control or without; greyed by its own
/// Enabled only.
class LabelWidget : public Peered<QLabel> {
public:
    using Peered<QLabel>::Peered;
    bool accelerators = false;
    /// An opaque label fills its background, also where it has its parent's colour and
    /// Qt fills none: what lies below it (a bevel's line) does not show through its text.
    bool opaque = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (opaque && !autoFillBackground()) QPainter(this).fillRect(rect(), palette().color(backgroundRole()));
        // On a disabled parent the widget is disabled too, but the label is drawn as its
        // own Enabled says.
        const bool enabled = peer ? peer->showsEnabled() : isEnabled();
        if (!accelerators && enabled == isEnabled()) {
            Peered<QLabel>::paintEvent(event);
            return;
        }
        QPalette shown = palette(); // of the disabled group while the widget is disabled
        if (enabled != isEnabled()) shown.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
        QPainter painter(this);
        const int flags = int(alignment()) | (accelerators ? Qt::TextShowMnemonic : 0) | (wordWrap() ? Qt::TextWordWrap : 0);
        style()->drawItemText(&painter, contentsRect(), flags, shown, enabled, text(), foregroundRole());
    }
};

class LabelPeer : public ControlPeer {
public:
    LabelPeer(TControl& control, LabelWidget* label) : ControlPeer(control, label), m_label(label)
    {
        label->peer = this;
        label->setTextFormat(Qt::PlainText);
    }

protected:
    void applyText() override
    {
        QString caption = toQString(m_control.Caption());
        // A field's label shows its name until it has the field's text.
        if (caption.isEmpty() && dynamicAs<lenient::TDBText>(&m_control)) caption = toQString(m_control.Name());
        TControl* buddy = m_control.value(props::FocusControl);
        QWidget* buddyWidget = buddy ? widgetOf(*buddy) : nullptr;
        const bool marks = m_control.value(props::ShowAccelChar);
        // With a focus control the marked key moves the focus to it.
        m_label->setBuddy(marks ? buddyWidget : nullptr);
        m_label->accelerators = marks;
        m_label->setText(caption);
        m_shown = marks ? stripAccelerators(caption) : caption;
        autoSize();
    }
    void applyFont() override
    {
        ControlPeer::applyFont();
        autoSize();
    }
    QColor shownBackground() const override
    {
        return m_control.value(props::Transparent) ? QColor() : ControlPeer::shownBackground();
    }
    void applyAllOwn() override
    {
        applyOwn(props::Alignment);
        applyOwn(props::WordWrap);
        m_label->opaque = !m_control.value(props::Transparent);
    }
    bool applyOwn(const TPropInfo& key) override
    {
        using namespace props;
        if (is(key, Alignment, Layout)) {
            m_label->setAlignment(horizontal(m_control.value(Alignment)) | vertical(m_control.value(Layout)));
        } else if (is(key, WordWrap)) {
            m_label->setWordWrap(m_control.value(WordWrap));
            autoSize();
        } else if (is(key, Transparent)) {
            m_label->opaque = !m_control.value(Transparent);
            applyPaletteTree();
        } else if (is(key, AutoSize)) {
            autoSize();
        } else if (is(key, FocusControl, ShowAccelChar)) {
            applyText();
        } else {
            return ControlPeer::applyOwn(key);
        }
        return true;
    }

private:
    /// A label that sizes itself takes the size of its text: one line per line of the
    /// caption, or, wrapping, the height of the text at its width.
    void autoSize()
    {
        if (!m_control.AutoSize() || m_control.Align() != alNone || !m_widget) return;
        const bool wrap = m_control.value(props::WordWrap);
        const QSize size = textSize(wrap, m_control.Width());
        std::int64_t left = m_control.Left();
        // A right-justified label keeps its right edge.
        if (m_control.value(props::Alignment) == taRightJustify) left += std::int64_t{m_control.Width()} - size.width();
        m_control.SetBounds(static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX)), m_control.Top(),
                            size.width(), size.height());
    }

    /// The size of the label's text in its font: one line per line of the text, as wide
    /// as the widest; or, wrapping, `width` and the height of the text at that width. The
    /// last size is kept: a label is sized for each of its values as it is made, mostly
    /// for the same text.
    QSize textSize(bool wrap, int width)
    {
        const QFont font = m_label->font();
        const QString& text = m_shown;
        if (m_measured && m_measuredWrap == wrap && (!wrap || m_measuredWidth == width) && m_measuredText == text
            && m_measuredFont == font)
            return m_measuredSize;
        const QFontMetrics metrics(font);
        int height = 0;
        if (wrap) {
            height = metrics.boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, text).height();
        } else {
            // The widest line; a line ends at CR LF, CR or LF.
            width = 0;
            int lines = 1;
            qsizetype start = 0;
            for (qsizetype i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
                width = std::max(width, metrics.horizontalAdvance(text.mid(start, i - start)));
                if (i == text.size()) break;
                if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
                ++lines;
                start = i + 1;
            }
            height = metrics.height() * lines;
        }
        m_measured = true;
        m_measuredWrap = wrap;
        m_measuredWidth = width;
        m_measuredText = text;
        m_measuredFont = font;
        m_measuredSize = QSize(width, std::max(height, metrics.height()));
        return m_measuredSize;
    }

    LabelWidget* m_label;
    QString m_shown; ///< the caption as it shows, without accelerator marks
    bool m_measured = false;
    bool m_measuredWrap = false;
    int m_measuredWidth = 0;
    QString m_measuredText;
    QFont m_measuredFont;
    QSize m_measuredSize;
};

// --- Scroll bar -----------------------------------------------------------------------

class ScrollBarPeer : public ControlPeer {
public:
    ScrollBarPeer(TControl& control, Peered<QScrollBar>* bar) : ControlPeer(control, bar), m_bar(bar)
    {
        bar->peer = this;
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int value) {
            if (value != m_control.value(props::Position)) m_control.setValue(props::Position, value);
        });
    }

protected:
    void applyAllOwn() override { applyOwn(props::Kind); }
    bool clicksOnRelease() const override { return false; }
    bool systemColours() const override { return true; }
    bool applyOwn(const TPropInfo& key) override
    {
        using namespace props;
        if (!is(key, Kind, Min, Max, Position, SmallChange, LargeChange, PageSize)) return ControlPeer::applyOwn(key);
        applyRange();
        return true;
    }

private:
    void applyRange()
    {
        using namespace props;
        m_bar->setOrientation(m_control.value(Kind) == sbVertical ? Qt::Vertical : Qt::Horizontal);
        // With a page size the position goes no further than the last full page.
        const int page = m_control.value(PageSize);
        const int min = m_control.value(Min);
        const int max = m_control.value(Max);
        m_bar->setRange(min, page > 0 ? static_cast<int>(std::max<std::int64_t>(min, std::int64_t{max} - page + 1)) : max);
        m_bar->setSingleStep(m_control.value(SmallChange));
        m_bar->setPageStep(page > 0 ? page : m_control.value(LargeChange));
        m_bar->setValue(m_control.value(Position));
    }

    Peered<QScrollBar>* m_bar;
};

// --- Image ----------------------------------------------------------------------------

/// Where a picture of `picture` pixels goes in a control of `area` pixels: stretched to
/// fill it; proportional, shrunk to fit when it is larger (grown to fit too when it
/// stretches) with its sides in proportion; centred or at the top-left corner.
QRect pictureRect(QSize picture, QSize area, bool stretch, bool proportional, bool center)
{
    QSize size = picture;
    if (proportional) {
        if (stretch || picture.width() > area.width() || picture.height() > area.height())
            size = picture.scaled(area, Qt::KeepAspectRatio);
    } else if (stretch) {
        size = area;
    }
    const QPoint at = center ? QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2) : QPoint();
    return QRect(at, size);
}

class ImageWidget : public Peered<QWidget> {
public:
    using Peered<QWidget>::Peered;
    pictures::Picture picture; ///< as decoded, transparency applied
    bool stretch = false, center = false, proportional = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.image.isNull()) return;
        const QRect target = pictureRect(picture.image.size(), size(), stretch, proportional, center);
        // An icon draws the image of its own that suits the size it is drawn at.
        const QImage* image = &picture.image;
        if (const int chosen = pictures::chooseIconImage(picture.icons, target.size()); chosen >= 0)
            image = &picture.icons[static_cast<std::size_t>(chosen)].image;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, *image);
    }
};

class ImagePeer : public ControlPeer {
public:
    ImagePeer(TControl& control, ImageWidget* widget) : ControlPeer(control, widget), m_image(widget)
    {
        widget->peer = this;
    }

protected:
    void applyAllOwn() override { applyOwn(props::image::Picture); }
    bool applyOwn(const TPropInfo& key) override
    {
        using namespace props::image;
        auto& image = static_cast<TImage&>(m_control);
        if (is(key, Picture)) {
            m_decoded = {};
            m_decoded = pictures::decodeGraphic(image.Picture()->graphicData(), m_share.renew(m_control));
            m_share.took(pictures::pixelsOf(m_decoded));
            applyTransparent();
            autoSize();
        } else if (is(key, Transparent)) {
            applyTransparent();
        } else if (is(key, props::AutoSize)) {
            autoSize();
        } else if (!is(key, Stretch, Center, Proportional)) {
            return ControlPeer::applyOwn(key);
        }
        m_image->stretch = image.Stretch();
        m_image->center = image.Center();
        m_image->proportional = image.Proportional();
        m_image->update();
        return true;
    }

private:
    /// A transparent bitmap leaves out the colour of its bottom-left pixel; other graphics
    /// carry their own transparency.
    void applyTransparent()
    {
        m_image->picture = m_decoded;
        if (m_decoded.format == pictures::Format::Bitmap && static_cast<TImage&>(m_control).Transparent())
            m_image->picture.image = pictures::withBottomLeftTransparent(m_decoded.image);
    }

    /// An image that sizes itself takes its picture's size, but for the sides that its
    /// alignment sets: aligned left or right it takes the width, to the top or bottom
    /// the height. An empty picture leaves it as it is.
    void autoSize()
    {
        const QSize size = m_decoded.image.size();
        if (!m_control.AutoSize() || size.isEmpty()) return;
        const TAlign align = m_control.Align();
        const bool width = align == alNone || align == alLeft || align == alRight;
        const bool height = align == alNone || align == alTop || align == alBottom;
        m_control.SetBounds(m_control.Left(), m_control.Top(), width ? size.width() : m_control.Width(),
                            height ? size.height() : m_control.Height());
    }

    ImageWidget* m_image;
    pictures::Picture m_decoded;
    PictureShare m_share;
};

} // namespace

namespace {

std::unique_ptr<ControlPeer> formPeer(TControl& control, QWidget*) { return makeFormPeer(static_cast<TCustomForm&>(control)); }

std::unique_ptr<ControlPeer> placeholderPeer(TControl& control, QWidget* home)
{
    return makePlaceholderPeer(static_cast<lenient::TPlaceholder&>(control), home);
}

template <class Peer, class Widget>
std::unique_ptr<ControlPeer> peerWith(TControl& control, QWidget* home)
{
    return std::make_unique<Peer>(control, new Widget(home));
}

/// An empty widget, for a control of no class that shows anything of its own.
std::unique_ptr<ControlPeer> plainPeer(TControl& control, QWidget* home)
{
    auto* widget = new Peered<QWidget>(home);
    auto peer = std::make_unique<ControlPeer>(control, widget);
    widget->peer = peer.get();
    return peer;
}

/// The widgets of the carried classes; the palette's rows are beside them.
const PeerRow CarriedWidgets[] = {
    {&TCustomForm::classInfo, formPeer},
    {&TCustomButton::classInfo, peerWith<ButtonPeer, ButtonWidget>},
    {&TCustomEdit::classInfo, peerWith<EditPeer, Peered<QLineEdit>>},
    {&TCustomLabel::classInfo, peerWith<LabelPeer, LabelWidget>},
    {&TScrollBar::classInfo, peerWith<ScrollBarPeer, Peered<QScrollBar>>},
    {&TImage::classInfo, peerWith<ImagePeer, ImageWidget>},
    {&lenient::TPlaceholder::classInfo, placeholderPeer},
    {&TControl::classInfo, plainPeer},
};

/// The row of the control's nearest class that has one.
const PeerRow& rowOf(const TControl& control)
{
    for (const ClassInfo* cls = &control.ClassType(); cls; cls = cls->parent())
        for (std::span<const PeerRow> rows : {std::span<const PeerRow>(CarriedWidgets), palettePeerRows()})
            for (const PeerRow& row : rows)
                if (&row.cls() == cls) return row;
    return CarriedWidgets[std::size(CarriedWidgets) - 1]; // every control is a TControl
}

/// Gives the control its peer, which then takes the control's values.
ControlPeer* install(TControl& control, std::unique_ptr<ControlPeer> peer)
{
    ControlPeer* raw = peer.get();
    control.setPeer(std::move(peer));
    raw->attach();
    return raw;
}

} // namespace

/// A new peer of the control, its widget made inside `home` (a window when null): made
/// inside the parent's client widget at once, since moving a widget into a window later
/// walks the window's whole focus chain.
std::unique_ptr<ControlPeer> makePeer(TControl& control, QWidget* home)
{
    const PeerRow& row = rowOf(control);
    auto peer = row.make(control, home);
    peer->m_chooser = row.chooses;
    return peer;
}

void ControlPeer::remake()
{
    TControl& control = m_control;
    // The widgets of the controls inside go with this one's: their peers first, to be
    // made again inside the new widget.
    const std::function<void(TControl&)> dropInside = [&](TControl& c) {
        if (auto* win = dynamicAs<TWinControl>(&c))
            for (int i = 0; i < win->ControlCount(); ++i) {
                dropInside(*win->Controls(i));
                win->Controls(i)->setPeer(nullptr);
            }
    };
    dropInside(control);
    ControlPeer* parent = of(control.Parent());
    install(control, makePeer(control, parent ? parent->clientWidget() : nullptr)); // this peer goes here
    if (parent) parent->structureChanged(); // stacking and tab order
}

ControlPeer* realize(TControl& control)
{
    if (ControlPeer* peer = ControlPeer::of(&control)) return peer;
    const ControlPeer* parentPeer = ControlPeer::of(control.Parent());
    return install(control, makePeer(control, parentPeer ? parentPeer->clientWidget() : nullptr));
}

void realizeControls(TWinControl& parent)
{
    const ControlPeer* parentPeer = ControlPeer::of(&parent);
    if (!parentPeer) return;
    // The widgets are made bottom first, in the order in which they are stacked: the
    // controls drawn on their parent below the windowed ones, each kind in the controls'
    // order. Stacking them afterwards would move each past all of its siblings.
    const int count = parent.ControlCount();
    std::vector<std::unique_ptr<ControlPeer>> made(static_cast<std::size_t>(count));
    for (bool windowed : {false, true})
        for (int i = 0; i < count; ++i) {
            TControl& control = *parent.Controls(i);
            if (isWindowed(control) == windowed && !ControlPeer::of(&control))
                made[static_cast<std::size_t>(i)] = makePeer(control, parentPeer->clientWidget());
        }
    // The peers take their values in the controls' order, each finding the peers of the
    // controls before it only, as when they are made one by one.
    for (int i = 0; i < count && i < parent.ControlCount(); ++i)
        if (auto& peer = made[static_cast<std::size_t>(i)]; peer && !ControlPeer::of(parent.Controls(i)))
            install(*parent.Controls(i), std::move(peer));
}

QWidget* widgetOf(const TControl& control)
{
    const ControlPeer* peer = ControlPeer::of(&control);
    return peer ? peer->widget() : nullptr;
}

QString shownFontFamily(const TControl& control)
{
    if (const QWidget* widget = widgetOf(control)) return QFontInfo(widget->font()).family();
    return QFontInfo(toQFont(control.fontValues())).family();
}

} // namespace widgets
