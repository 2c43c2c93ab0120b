// tarnwick-tool export: a skin as a Qt Designer form (.ui). The skin is loaded and shown
// offscreen as screenshot shows it; each control is written as the standard Qt widget
// that shows it there, with the geometry that layout reports, the values that its live
// widget holds, and the names and classes of the skin's components. Pictures go beside
// the form as PNG files.

#include "commands.h"
#include "exportlayout.h"
#include "io.h"
#include "showing.h"
#include "skinform.h"

#include "formfile/reader.h"
#include "lenient/palette.h"
#include "lenient/palettekeys.h"
#include "lenient/placeholder.h"
#include "platform/extctrls/extctrls.h"
#include "platform/menus/menus.h"
#include "platform/stdctrls/stdctrls.h"
#include "skinimages/skinimages.h"
#include "widgets/convert.h"
#include "widgets/shown.h"
#include "widgets/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFrame>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamWriter>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace tool {

using namespace platform;
namespace pal = lenient::pal;

namespace {

using widgets::toQString;

// --- Event handlers, from the skin's records ---------------------------------------------

/// The event properties of one record, as "OnClick=Button1Click".
struct RecordHandlers {
    QString name;
    QStringList handlers;
};

/// Every record's event handlers, in the records' order. Event properties hold the
/// method's name as an identifier; loading ignores or refuses them, so they are read
/// from the records themselves.
class HandlerReader {
public:
    explicit HandlerReader(std::string_view skin) : m_reader(skin) {}

    std::vector<RecordHandlers> read()
    {
        m_reader.ReadSignature();
        readObject(0);
        return std::move(m_records);
    }

private:
    void readObject(int depth)
    {
        if (depth > formfile::MaxNestingDepth) formfile::throwInvalidStreamFormat();
        m_reader.ReadPrefix();
        m_reader.ReadStr();
        RecordHandlers record{QString::fromStdString(m_reader.ReadStr()), {}};
        while (!m_reader.EndOfList()) {
            const std::string property = m_reader.ReadStr();
            if (property.size() > 2 && property.starts_with("On") && m_reader.NextValue() == formfile::vaIdent)
                record.handlers << QString::fromStdString(property + "=" + m_reader.ReadIdent());
            else
                m_reader.SkipValue();
        }
        m_reader.ReadListEnd();
        m_records.push_back(std::move(record));
        while (!m_reader.EndOfList()) readObject(depth + 1);
        m_reader.ReadListEnd();
    }

    formfile::TReader m_reader;
    std::vector<RecordHandlers> m_records;
};

/// Hands each component the handlers of its record: records and components of one name
/// are matched in their order; a name that lenient loading made unique ("Edit1_1") finds
/// the records of the name it was made from.
class HandlerBook {
public:
    explicit HandlerBook(std::vector<RecordHandlers> records)
    {
        for (auto& r : records)
            if (!r.handlers.isEmpty()) m_byName[r.name].push_back(std::move(r.handlers));
    }

    QStringList take(const QString& name)
    {
        auto it = m_byName.find(name);
        if (it == m_byName.end()) {
            const qsizetype cut = name.lastIndexOf(u'_');
            if (cut > 0) it = m_byName.find(name.left(cut));
        }
        if (it == m_byName.end() || it->second.empty()) return {};
        QStringList handlers = std::move(it->second.front());
        it->second.erase(it->second.begin());
        return handlers;
    }

private:
    std::map<QString, std::vector<QStringList>> m_byName;
};

// --- Names -------------------------------------------------------------------------------

/// Object names that uic and C++ take: identifiers, each once. A component's name is
/// kept when it is one; other characters become '_', and a name met again gets _2, _3.
class NameBook {
public:
    NameBook()
    {
        for (const char* reserved : {"centralwidget", "menubar", "retranslateUi", "setupUi", "separator"})
            m_taken.insert(QString::fromLatin1(reserved));
    }

    QString unique(const QString& wanted, const QString& otherwise)
    {
        QString name;
        for (const QChar c : wanted.isEmpty() ? otherwise : wanted)
            name += c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_') ? c : QChar(u'_');
        if (name.isEmpty() || name[0].isDigit()) name.prepend(u'_');
        if (keywords().contains(name)) name += u'_';
        QString candidate = name;
        for (int n = 2; m_taken.contains(candidate); ++n) candidate = name + u'_' + QString::number(n);
        m_taken.insert(candidate);
        return candidate;
    }

private:
    static const std::set<QString>& keywords()
    {
        static const std::set<QString> words = [] {
            std::set<QString> w;
            for (const char* k : {"and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
                                  "continue", "default", "delete", "do", "double", "else", "enum", "explicit",
                                  "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline",
                                  "int", "long", "mutable", "namespace", "new", "not", "operator", "or", "private",
                                  "protected", "public", "register", "return", "short", "signed", "sizeof", "static",
                                  "struct", "switch", "template", "this", "throw", "true", "try", "typedef",
                                  "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while"})
                w.insert(QString::fromLatin1(k));
            return w;
        }();
        return words;
    }

    std::set<QString> m_taken;
};

// --- Values --------------------------------------------------------------------------------

/// Text that XML 1.0 can hold: control characters other than tab and line ends, lone
/// surrogates and the two non-characters at the end of a plane are left out.
QString xmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) continue;
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') continue;
        out += c;
    }
    return out;
}

/// The point size that a font of `pixels` pixels has on a screen of 96 dots an inch: a
/// form keeps whole points only.
int pointsOf(const QFont& font)
{
    if (font.pixelSize() > 0) return std::max(1, static_cast<int>(std::lround(font.pixelSize() * 0.75)));
    return std::max(1, static_cast<int>(std::lround(font.pointSizeF())));
}

/// The font as the form holds it: the family that shows it (the face that was matched,
/// not the one asked for), whole points and the style.
QFont formFont(const QFont& shown)
{
    QFont font;
    font.setFamily(QFontInfo(shown).family());
    font.setPointSize(pointsOf(shown));
    font.setBold(shown.bold());
    font.setItalic(shown.italic());
    font.setUnderline(shown.underline());
    font.setStrikeOut(shown.strikeOut());
    return font;
}

bool sameFont(const QFont& a, const QFont& b)
{
    return a.family() == b.family() && a.pointSize() == b.pointSize() && a.bold() == b.bold() &&
           a.italic() == b.italic() && a.underline() == b.underline() && a.strikeOut() == b.strikeOut();
}

constexpr QPalette::ColorRole PaletteRoles[] = {
    QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid,
    QPalette::Text, QPalette::BrightText, QPalette::ButtonText, QPalette::Base, QPalette::Window, QPalette::Shadow,
    QPalette::Highlight, QPalette::HighlightedText, QPalette::Link, QPalette::LinkVisited, QPalette::AlternateBase,
    QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::PlaceholderText,
};
constexpr QPalette::ColorGroup PaletteGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

bool samePalette(const QPalette& a, const QPalette& b)
{
    for (const auto group : PaletteGroups)
        for (const auto role : PaletteRoles)
            if (a.color(group, role) != b.color(group, role)) return false;
    return true;
}

/// Whether a label shows its caption's marked letters underlined although Qt would not:
/// it marks them (ShowAccelChar) but has no control to move the focus to.
bool marksKeys(const TControl& c, const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label && !label->buddy() && c.ClassType().findRow(props::ShowAccelChar) && c.value(props::ShowAccelChar) &&
           label->text().contains(u'&');
}

/// A caption with marked letters as rich text: each letter after a single '&' underlined,
/// "&&" one '&', the rest as it stands.
QString markedCaption(const QString& caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        bool underline = false;
        if (caption[i] == u'&') {
            if (++i >= caption.size()) break;
            underline = caption[i] != u'&';
        }
        const QString shown = caption[i] == u'\n' ? QStringLiteral("<br>") : QString(caption[i]).toHtmlEscaped();
        html += underline ? QStringLiteral("<u>") + shown + QStringLiteral("</u>") : shown;
    }
    return html;
}

/// The Qt class that shows a widget: the nearest class of Qt's own.
QString qtClassOf(const QWidget& widget)
{
    for (const QMetaObject* meta = widget.metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name.startsWith(u'Q')) return name;
    }
    return QStringLiteral("QWidget");
}

/// A widget of the class with Qt's defaults, to tell which values a shown one changed.
std::unique_ptr<QWidget> defaultWidget(const QString& cls)
{
    static const std::map<QString, std::function<QWidget*()>> makers = {
        {"QPushButton", [] { return new QPushButton; }},   {"QToolButton", [] { return new QToolButton; }},
        {"QLabel", [] { return new QLabel; }},             {"QLineEdit", [] { return new QLineEdit; }},
        {"QPlainTextEdit", [] { return new QPlainTextEdit; }}, {"QCheckBox", [] { return new QCheckBox; }},
        {"QRadioButton", [] { return new QRadioButton; }}, {"QComboBox", [] { return new QComboBox; }},
        {"QListWidget", [] { return new QListWidget; }},   {"QTreeWidget", [] { return new QTreeWidget; }},
        {"QSpinBox", [] { return new QSpinBox; }},         {"QSlider", [] { return new QSlider; }},
        {"QScrollBar", [] { return new QScrollBar; }},     {"QProgressBar", [] { return new QProgressBar; }},
        {"QGroupBox", [] { return new QGroupBox; }},       {"QDateTimeEdit", [] { return new QDateTimeEdit; }},
    };
    const auto it = makers.find(cls);
    return std::unique_ptr<QWidget>(it == makers.end() ? nullptr : it->second());
}

/// The values of each Qt class that a form carries when the shown widget's differ from
/// Qt's defaults, in the order that setting them needs (a range before its value).
const std::map<QString, std::vector<const char*>>& carriedProperties()
{
    static const std::map<QString, std::vector<const char*>> properties = {
        {"QPushButton", {"text", "iconSize", "default", "flat"}},
        {"QToolButton", {"text", "iconSize", "toolButtonStyle", "autoRaise", "checkable", "checked"}},
        {"QLabel", {"text", "textFormat", "alignment", "wordWrap", "scaledContents"}},
        {"QLineEdit", {"text", "placeholderText", "echoMode", "maxLength", "readOnly", "alignment"}},
        {"QPlainTextEdit",
         {"plainText", "placeholderText", "readOnly", "lineWrapMode", "horizontalScrollBarPolicy",
          "verticalScrollBarPolicy"}},
        {"QCheckBox", {"text", "layoutDirection", "tristate", "checked"}},
        {"QRadioButton", {"text", "layoutDirection", "checked"}},
        {"QComboBox", {"editable", "currentIndex"}},
        {"QListWidget", {"currentRow"}},
        {"QTreeWidget", {"rootIsDecorated"}},
        {"QSpinBox", {"minimum", "maximum", "value"}},
        {"QSlider", {"orientation", "tickPosition", "minimum", "maximum", "value"}},
        {"QScrollBar", {"orientation", "minimum", "maximum", "singleStep", "pageStep", "value"}},
        {"QProgressBar", {"orientation", "textVisible", "minimum", "maximum", "value"}},
        {"QGroupBox", {"title"}},
        {"QDateTimeEdit", {"displayFormat", "calendarPopup", "dateTime"}},
    };
    return properties;
}

/// The form's pictures: file names beside the form and the images to write.
struct Pictures {
    QString base; ///< the form file's name without ".ui", which each picture's begins with
    std::vector<std::pair<QString, QImage>> files;

    QString add(const QString& what, const QImage& image)
    {
        const QString name = base + u'.' + what + QStringLiteral(".png");
        files.emplace_back(name, image);
        return name;
    }
};

// --- The form -------------------------------------------------------------------------------

class UiWriter {
public:
    UiWriter(TForm& form, QXmlStreamWriter& xml, HandlerBook& handlers, Pictures& pictures,
             std::map<QString, QImage> skinPictures)
        : m_form(form), m_xml(xml), m_handlers(handlers), m_pictures(pictures), m_skinPictures(std::move(skinPictures))
    {
    }

    void write()
    {
        const widgets::ShownForm shown = widgets::describeShownForm(m_form);
        collectBounds(shown);
        QWidget* window = widgets::widgetOf(m_form);
        QMenuBar* bar = widgets::menuBarOf(m_form);
        const bool mainWindow = bar && m_form.Menu() && m_form.Menu()->Items() && m_form.Menu()->Items()->Count() > 0;
        const QString formName = m_names.unique(toQString(m_form.Name()), QStringLiteral("Form"));
        m_xml.writeStartDocument();
        m_xml.writeStartElement("ui");
        m_xml.writeAttribute("version", "4.0");
        m_xml.writeTextElement("class", formName);
        m_xml.writeStartElement("widget");
        m_xml.writeAttribute("class", mainWindow ? "QMainWindow" : "QWidget");
        m_xml.writeAttribute("name", formName);

        const QSize client = shown.window.client;
        const int barHeight = mainWindow && bar->isVisible() ? bar->height() : 0;
        rectProperty("geometry", QRect(0, 0, client.width(), client.height() + barHeight));
        // The client area's look, which the controls take from the form.
        const QWidget* clientWidget = clientOf(window);
        const QFont font = formFont(clientWidget->font());
        fontProperty(font);
        paletteProperty(clientWidget->palette(), QApplication::palette());
        if (clientWidget->autoFillBackground()) boolProperty("autoFillBackground", true);
        stringProperty("windowTitle", window->windowTitle());
        if (!window->windowIcon().isNull()) {
            const QList<QSize> sizes = window->windowIcon().availableSizes();
            const QSize largest = sizes.isEmpty() ? QSize(32, 32) : sizes.last();
            iconProperty("windowIcon", m_pictures.add(formName + QStringLiteral(".Icon"), window->windowIcon().pixmap(largest).toImage()));
        }
        QStringList formHandlers = m_handlers.take(toQString(m_form.Name()));

        // Names first, so that a label can name its buddy before the buddy is written.
        nameControls(m_form);
        if (mainWindow) {
            m_xml.writeStartElement("widget");
            m_xml.writeAttribute("class", "QWidget");
            m_xml.writeAttribute("name", "centralwidget");
        }
        children(m_form, QRect(QPoint(), client), QMargins(), mainWindow ? QStringLiteral("centralwidget") : formName, font,
                 clientWidget);
        if (mainWindow) {
            m_xml.writeEndElement();
            menuBar(*bar, client.width(), barHeight, font, clientWidget->palette());
        }
        popupMenus();
        actions();

        // The handlers of components that show nothing (timers, datasets, popup menus).
        collectOtherHandlers(m_form, formHandlers);
        if (!formHandlers.isEmpty()) stringListProperty("tarnwickHandlers", formHandlers);
        popupMenuProperty(m_form);
        if (const QString focus = focusName(window); !focus.isEmpty()) {
            m_xml.writeStartElement("property");
            m_xml.writeAttribute("name", "tarnwickFocus");
            m_xml.writeAttribute("stdset", "0");
            m_xml.writeTextElement("cstring", focus);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement(); // widget

        tabStops(window);
        m_xml.writeEmptyElement("resources");
        m_xml.writeEmptyElement("connections");
        m_xml.writeEndElement(); // ui
        m_xml.writeEndDocument();
    }

private:
    // Where layout puts each control: relative to the client area.
    void collectBounds(const widgets::ShownForm& shown)
    {
        std::vector<const TControl*> order;
        const std::function<void(const TWinControl&)> walk = [&](const TWinControl& parent) {
            for (int i = 0; i < parent.ControlCount(); ++i) {
                const TControl* c = parent.Controls(i);
                order.push_back(c);
                if (const auto* win = dynamicAs<TWinControl>(c)) walk(*win);
            }
        };
        walk(m_form);
        // The menu items come first.
        const std::size_t first = shown.items.size() >= order.size() ? shown.items.size() - order.size() : 0;
        for (std::size_t i = 0; i < order.size() && first + i < shown.items.size(); ++i)
            m_bounds[order[i]] = shown.items[first + i].bounds;
    }

    QWidget* clientOf(QWidget* window) const
    {
        for (int i = 0; i < m_form.ControlCount(); ++i)
            if (QWidget* w = widgets::widgetOf(*m_form.Controls(i)); w && w->parentWidget()) return w->parentWidget();
        return window;
    }

    void nameControls(const TWinControl& parent)
    {
        for (int i = 0; i < parent.ControlCount(); ++i) {
            const TControl& c = *parent.Controls(i);
            const QString name = m_names.unique(toQString(c.Name()), toQString(c.ClassName()).mid(1));
            m_nameOf[&c] = name;
            if (QWidget* w = widgets::widgetOf(c)) m_widgetName[w] = name;
            if (const auto* win = dynamicAs<TWinControl>(&c)) nameControls(*win);
        }
    }

    /// The Qt class a control is written as.
    QString classOf(const TControl& c, const QWidget* widget) const
    {
        if (dynamicAs<lenient::TPlaceholder>(&c)) return QStringLiteral("QWidget");
        if (dynamicAs<lenient::TPageControl>(&c)) return QStringLiteral("QTabWidget");
        if (const auto* tabs = dynamicAs<lenient::TTabControl>(&c); tabs && tabs->Tabs()->Count() > 0)
            return QStringLiteral("QTabWidget");
        if (dynamicAs<lenient::TDrawGrid>(&c) || dynamicAs<lenient::TDBGrid>(&c)) return QStringLiteral("QTableWidget");
        if (dynamicAs<TImage>(&c)) return QStringLiteral("QLabel");
        if (dynamicAs<lenient::TSplitter>(&c)) return QStringLiteral("QSplitter");
        // The preview paints group boxes and radio groups itself, opaque and framed as the
        // platform frames them; in Qt they are group boxes.
        if (dynamicAs<lenient::TGroupBox>(&c) || dynamicAs<lenient::TRadioGroup>(&c)) return QStringLiteral("QGroupBox");
        const QString cls = widget ? qtClassOf(*widget) : QStringLiteral("QWidget");
        if (carriedProperties().count(cls)) return cls;
        // Panels, bevels, shapes, bars and the other controls that the preview draws itself.
        return QStringLiteral("QFrame");
    }

    /// A control and those inside it; `origin` is where its parent's widget lies in the
    /// client area as the form shows it when loaded, `parentFont` the font it hands on.
    /// `slot` is its place in its parent's boxes, if it has one.
    void control(const TControl& c, QPoint origin, const QFont& parentFont, const QWidget* parentWidget,
                 std::optional<BoxSlot> slot = std::nullopt)
    {
        QWidget* widget = widgets::widgetOf(c);
        const QString cls = classOf(c, widget);
        const QRect bounds = m_bounds.count(&c) ? m_bounds.at(&c) : QRect();
        m_xml.writeStartElement("widget");
        m_xml.writeAttribute("class", cls);
        m_xml.writeAttribute("name", m_nameOf.at(&c));
        rectProperty("geometry", bounds.translated(-origin));
        if (slot) boxSizing(*slot, bounds.size());
        const QFont font = widget ? formFont(widget->font()) : parentFont;
        look(c, widget, font, parentFont, parentWidget);
        ownValues(c, widget, cls);
        if (dynamicAs<lenient::TRadioGroup>(&c) && widget) radioItems(widget);
        if (cls == QStringLiteral("QTabWidget")) {
            tabWidget(c, widget, bounds.topLeft(), font);
        } else if (const auto* win = dynamicAs<TWinControl>(&c)) {
            if (const auto insets = contentsInsets(c, widget, cls, font, bounds.size()))
                children(*win, bounds, *insets, m_nameOf.at(&c), font, widget ? widget : parentWidget,
                         cls == QStringLiteral("QFrame"));
            else
                for (int i = 0; i < win->ControlCount(); ++i)
                    control(*win->Controls(i), bounds.topLeft(), font, widget ? widget : parentWidget);
        }
        m_xml.writeEndElement();
    }

    // --- Boxes ---------------------------------------------------------------------------

    /// The controls of a container that lies at `area` in the client area, its contents
    /// `insets` inside it (`frame`: the insets are a frame's, which its controls may
    /// cover): in boxes where they put each control where alignment does, else each at
    /// its place.
    void children(const TWinControl& win, const QRect& area, const QMargins& insets, const QString& name,
                  const QFont& font, const QWidget* widget, bool frame = false)
    {
        constexpr std::uint32_t leftTop = (1u << akLeft) | (1u << akTop);
        std::vector<const TControl*> controls;
        std::vector<BoxChild> kids;
        for (int i = 0; i < win.ControlCount(); ++i) {
            const TControl& c = *win.Controls(i);
            const QWidget* shown = widgets::widgetOf(c);
            const TSizeConstraints& limits = *c.Constraints();
            const bool constrained = limits.MinWidth() > 0 || limits.MinHeight() > 0 || limits.MaxWidth() > 0 || limits.MaxHeight() > 0;
            controls.push_back(&c);
            kids.push_back({c.Align(), c.Visible() && !(shown && shown->isHidden()),
                            c.AlignWithMargins() || constrained || (c.Align() == alNone && c.Anchors() != leftTop),
                            (m_bounds.count(&c) ? m_bounds.at(&c) : QRect()).translated(-area.topLeft())});
        }
        auto plan = planBoxes(kids, area.size(), insets);
        if (!plan && frame && !insets.isNull()) {
            // The preview draws a frame's controls over its bevel: where they cover all of
            // it, the boxes take the whole widget, and the frame is drawn just outside it.
            plan = planBoxes(kids, area.size(), QMargins());
            if (plan && plan->client && plan->margins.isNull())
                rectProperty("frameRect", QRect(QPoint(), area.size()).marginsAdded(insets));
            else
                plan.reset();
        }
        if (!plan) {
            for (const TControl* c : controls) control(*c, area.topLeft(), font, widget);
            return;
        }
        for (const std::size_t i : plan->apart) control(*controls[i], area.topLeft(), font, widget);

        // The boxes as the form lists them.
        struct Writer : BoxVisitor {
            UiWriter& w;
            const BoxPlan& plan;
            const std::vector<const TControl*>& controls;
            QPoint origin;
            const QFont& font;
            const QWidget* widget;
            const QString& name;
            int depth = 0;

            Writer(UiWriter& to, const BoxPlan& boxes, const std::vector<const TControl*>& held, QPoint at,
                   const QFont& shownFont, const QWidget* holder, const QString& stem)
                : w(to), plan(boxes), controls(held), origin(at), font(shownFont), widget(holder), name(stem)
            {
            }

            void beginBox(Qt::Orientation orientation, const QMargins& margins) override
            {
                if (depth++ > 0) w.m_xml.writeStartElement("item");
                w.m_xml.writeStartElement("layout");
                w.m_xml.writeAttribute("class", orientation == Qt::Vertical ? "QVBoxLayout" : "QHBoxLayout");
                w.m_xml.writeAttribute("name", w.m_names.unique(name + (depth == 1 ? "Boxes" : "Row"), {}));
                w.numberProperty("spacing", 0);
                w.numberProperty("leftMargin", margins.left());
                w.numberProperty("topMargin", margins.top());
                w.numberProperty("rightMargin", margins.right());
                w.numberProperty("bottomMargin", margins.bottom());
            }
            void endBox() override
            {
                w.m_xml.writeEndElement();
                if (--depth > 0) w.m_xml.writeEndElement();
            }
            void control(std::size_t index, BoxSlot slot) override
            {
                w.m_xml.writeStartElement("item");
                w.control(*controls[index], origin, font, widget, slot);
                w.m_xml.writeEndElement();
            }
            void centre() override
            {
                w.m_xml.writeStartElement("item");
                w.m_xml.writeStartElement("widget");
                w.m_xml.writeAttribute("class", "QWidget");
                w.m_xml.writeAttribute("name", w.m_names.unique(name + "Client", {}));
                w.rectProperty("geometry", plan.centre);
                w.boxSizing(BoxSlot::Client, plan.centre.size());
                for (const std::size_t i : plan.inner) w.control(*controls[i], origin + plan.centre.topLeft(), font, widget);
                w.m_xml.writeEndElement();
                w.m_xml.writeEndElement();
            }
            void spacer(Qt::Orientation orientation) override
            {
                w.m_xml.writeStartElement("item");
                w.m_xml.writeStartElement("spacer");
                w.m_xml.writeAttribute("name", w.m_names.unique(name + "Spacer", {}));
                w.enumProperty("orientation", orientation == Qt::Vertical ? "Qt::Vertical" : "Qt::Horizontal");
                w.enumProperty("sizeType", "QSizePolicy::Expanding");
                w.startProperty("sizeHint", true);
                w.m_xml.writeStartElement("size");
                w.m_xml.writeTextElement("width", "0");
                w.m_xml.writeTextElement("height", "0");
                w.m_xml.writeEndElement();
                w.m_xml.writeEndElement();
                w.m_xml.writeEndElement();
                w.m_xml.writeEndElement();
            }
        } writer(*this, *plan, controls, area.topLeft(), font, widget, name);
        visitBoxes(*plan, writer);
    }

    /// How a control in a box sizes: the side that alignment keeps fixed, the other taken
    /// from the box, and no room asked for its contents.
    void boxSizing(BoxSlot slot, QSize size)
    {
        const BoxSizing s = sizingOf(slot);
        const QMetaEnum policies = QMetaEnum::fromType<QSizePolicy::Policy>();
        startProperty("sizePolicy");
        m_xml.writeStartElement("sizepolicy");
        m_xml.writeAttribute("hsizetype", QString::fromLatin1(policies.valueToKey(s.horizontal)));
        m_xml.writeAttribute("vsizetype", QString::fromLatin1(policies.valueToKey(s.vertical)));
        m_xml.writeTextElement("horstretch", "0");
        m_xml.writeTextElement("verstretch", "0");
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        if (!s.fixedWidth && !s.fixedHeight) return;
        sizeProperty("minimumSize", QSize(s.fixedWidth ? size.width() : 0, s.fixedHeight ? size.height() : 0));
        sizeProperty("maximumSize", QSize(s.fixedWidth ? size.width() : QWIDGETSIZE_MAX, s.fixedHeight ? size.height() : QWIDGETSIZE_MAX));
    }

    /// How far inside a container's widget of that class its contents lie, where the
    /// class can hold boxes: the frame of a frame, the title and frame of a group box.
    std::optional<QMargins> contentsInsets(const TControl& c, const QWidget* widget, const QString& cls, const QFont& font,
                                           QSize size) const
    {
        if (cls == QStringLiteral("QWidget")) return QMargins();
        if (cls == QStringLiteral("QFrame")) {
            QFrame frame;
            const auto [shape, shadow] = frameLook(c);
            const QMetaEnum shapes = QMetaEnum::fromType<QFrame::Shape>(), shadows = QMetaEnum::fromType<QFrame::Shadow>();
            if (!shape.isEmpty()) {
                frame.setFrameShape(static_cast<QFrame::Shape>(shapes.keyToValue(shape.toLatin1().constData())));
                frame.setFrameShadow(static_cast<QFrame::Shadow>(shadows.keyToValue(shadow.toLatin1().constData())));
            }
            frame.resize(size);
            return frame.contentsMargins();
        }
        if (cls == QStringLiteral("QGroupBox")) {
            const auto* shown = qobject_cast<const QGroupBox*>(widget);
            QGroupBox box(shown ? shown->title() : toQString(c.Caption()));
            box.setFont(font);
            box.resize(size);
            box.ensurePolished();
            return box.contentsMargins();
        }
        return std::nullopt;
    }

    /// The radio buttons of a radio group's items, as its box shows them.
    void radioItems(QWidget* box)
    {
        int index = 0;
        // The buttons may lie on a painted surface inside the box: their places are the box's.
        for (const QRadioButton* button : box->findChildren<QRadioButton*>()) {
            m_xml.writeStartElement("widget");
            m_xml.writeAttribute("class", "QRadioButton");
            m_xml.writeAttribute("name", m_names.unique(m_widgetName.at(box) + QStringLiteral("Item") + QString::number(index++), {}));
            rectProperty("geometry", button->geometry().translated(button->parentWidget()->mapTo(box, QPoint())));
            stringProperty("text", button->text());
            if (button->isChecked()) boolProperty("checked", true);
            m_xml.writeEndElement();
        }
    }

    /// What every control carries: its state, tool tip, font, colours, class and handlers.
    void look(const TControl& c, const QWidget* widget, const QFont& font, const QFont& parentFont,
              const QWidget* parentWidget)
    {
        if (!c.Enabled()) boolProperty("enabled", false);
        // A tab widget shows and hides its pages itself.
        if (!isPage(c) && (!c.Visible() || (widget && widget->isHidden()))) boolProperty("visible", false);
        if (!widget) return;
        if (!widget->toolTip().isEmpty()) stringProperty("toolTip", widget->toolTip());
        if (!sameFont(font, parentFont)) fontProperty(font);
        if (parentWidget) paletteProperty(widget->palette(), parentWidget->palette());
        // A background of the parent's colour is left to the parent, which a tab widget's
        // page paints in its style's own.
        const QColor background = widget->palette().color(widget->backgroundRole());
        if (widget->autoFillBackground() &&
            (!parentWidget || background != parentWidget->palette().color(parentWidget->backgroundRole())))
            boolProperty("autoFillBackground", true);
    }

    static bool isPage(const TControl& c)
    {
        return c.Parent() && (dynamicAs<lenient::TPageControl>(c.Parent()) || dynamicAs<lenient::TTabControl>(c.Parent()));
    }

    void ownValues(const TControl& c, QWidget* widget, const QString& cls)
    {
        if (widget && carriedProperties().count(cls)) {
            auto& plain = m_defaults[cls];
            if (!plain) plain = defaultWidget(cls);
            const bool marked = cls == QStringLiteral("QLabel") && marksKeys(c, *widget);
            const bool grayed = qobject_cast<QCheckBox*>(widget) && static_cast<QCheckBox*>(widget)->checkState() == Qt::PartiallyChecked;
            for (const char* name : carriedProperties().at(cls)) {
                if (cls == QStringLiteral("QLabel") && dynamicAs<TImage>(&c)) break;
                const std::string_view key(name);
                if (marked && (key == "text" || key == "textFormat")) {
                    // Qt underlines a label's marked letter only for a buddy: the caption as
                    // rich text shows it underlined all the same.
                    if (key == "text") stringProperty("text", markedCaption(static_cast<QLabel*>(widget)->text()));
                    else enumProperty("textFormat", QStringLiteral("Qt::RichText"));
                    continue;
                }
                if (grayed && key == "checked") {
                    enumProperty("checkState", QStringLiteral("Qt::PartiallyChecked"));
                    continue;
                }
                if (key == "iconSize" && static_cast<QAbstractButton*>(widget)->icon().isNull()) continue;
                const QVariant value = widget->property(name);
                if (plain && value == plain->property(name)) continue;
                const QMetaObject* meta = widget->metaObject();
                valueProperty(name, value, meta->property(meta->indexOfProperty(name)));
            }
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy() && m_widgetName.count(label->buddy())) {
            m_xml.writeStartElement("property");
            m_xml.writeAttribute("name", "buddy");
            m_xml.writeTextElement("cstring", m_widgetName.at(label->buddy()));
            m_xml.writeEndElement();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull())
            iconProperty("icon", m_pictures.add(m_nameOf.at(&c) + QStringLiteral(".Glyph"),
                                                button->icon().pixmap(button->iconSize()).toImage()));
        if (const auto* image = dynamicAs<TImage>(&c)) imageValues(*image);
        if (cls == QStringLiteral("QFrame")) frameValues(c);
        if (cls == QStringLiteral("QSplitter"))
            enumProperty("orientation", c.Height() > c.Width() ? "Qt::Horizontal" : "Qt::Vertical");
        if (cls == QStringLiteral("QTableWidget")) tableValues(c);
        if (cls == QStringLiteral("QGroupBox") && !qobject_cast<QGroupBox*>(widget))
            if (const String caption = c.Caption(); !caption.empty()) stringProperty("title", toQString(caption));
        items(widget);
        if (const auto* placeholder = dynamicAs<lenient::TPlaceholder>(&c))
            stringProperty("tarnwickClass", toQString(placeholder->StandsFor()), true);
        else if (cls == QStringLiteral("QFrame") || cls == QStringLiteral("QTableWidget") || cls == QStringLiteral("QTabWidget") ||
                 cls == QStringLiteral("QSplitter"))
            stringProperty("tarnwickClass", toQString(c.ClassName()), true);
        if (const QStringList handlers = m_handlers.take(toQString(c.Name())); !handlers.isEmpty())
            stringListProperty("tarnwickHandlers", handlers);
        popupMenuProperty(c);
    }

    /// The popup menu that a control opens, by name, in `tarnwickPopupMenu`.
    void popupMenuProperty(const TControl& c)
    {
        if (!c.ClassType().findRow(props::PopupMenu)) return;
        if (const TPopupMenu* popup = c.value(props::PopupMenu))
            stringProperty("tarnwickPopupMenu", toQString(popup->Name()), true);
    }

    void imageValues(const TImage& image)
    {
        const auto it = m_skinPictures.find(toQString(image.Name()));
        if (it != m_skinPictures.end()) {
            m_xml.writeStartElement("property");
            m_xml.writeAttribute("name", "pixmap");
            m_xml.writeTextElement("pixmap", m_pictures.add(m_nameOf.at(&image) + QStringLiteral(".Picture"), it->second));
            m_xml.writeEndElement();
        }
        if (image.Stretch()) boolProperty("scaledContents", true);
        if (image.Center()) setProperty("alignment", "Qt::AlignCenter");
        else setProperty("alignment", "Qt::AlignLeft|Qt::AlignTop");
    }

    void frameValues(const TControl& c)
    {
        const auto [shape, shadow] = frameLook(c);
        if (shape.isEmpty()) return;
        enumProperty("frameShape", "QFrame::" + shape);
        enumProperty("frameShadow", "QFrame::" + shadow);
    }

    /// The frame of a panel, bevel or scroll box: raised or sunken as the preview draws
    /// it; its shape and shadow, none when it has none.
    static std::pair<QString, QString> frameLook(const TControl& c)
    {
        QString shape, shadow;
        if (dynamicAs<lenient::TPanel>(&c)) {
            const auto outer = c.value(pal::BevelOuter);
            if (outer != bvNone) shape = QStringLiteral("Panel"), shadow = outer == bvLowered ? "Sunken" : "Raised";
        } else if (dynamicAs<lenient::TBevel>(&c)) {
            const auto bevelShape = c.value(pal::BevelShape);
            shadow = c.value(pal::BevelStyle) == pal::bsLowered ? "Sunken" : "Raised";
            shape = bevelShape == pal::bsBox || bevelShape == pal::bsFrame ? "Box"
                    : bevelShape == pal::bsTopLine || bevelShape == pal::bsBottomLine ? "HLine"
                    : bevelShape == pal::bsLeftLine || bevelShape == pal::bsRightLine ? "VLine"
                                                                                       : "";
        } else if (dynamicAs<lenient::TScrollBox>(&c) && c.value(props::BorderStyle) == bsSingle) {
            shape = QStringLiteral("StyledPanel"), shadow = QStringLiteral("Sunken");
        }
        return {shape, shadow};
    }

    void tableValues(const TControl& c)
    {
        if (const auto* grid = dynamicAs<lenient::TDrawGrid>(&c)) {
            numberProperty("rowCount", std::max(0, grid->value(pal::RowCount)));
            numberProperty("columnCount", std::max(0, grid->value(pal::ColCount)));
            attribute("horizontalHeaderVisible", false);
            attribute("verticalHeaderVisible", false);
            return;
        }
        const auto* db = dynamicAs<lenient::TDBGrid>(&c);
        if (!db) return;
        attribute("verticalHeaderVisible", (db->value(pal::DBGridOptions) & bit(pal::dgIndicator)) != 0);
        attribute("horizontalHeaderVisible", (db->value(pal::DBGridOptions) & bit(pal::dgTitles)) != 0);
        for (int i = 0; i < db->Columns()->Count(); ++i) {
            const auto* column = static_cast<const lenient::TColumn*>(db->Columns()->Items(i));
            if (!column->value(props::Visible)) continue;
            QString title = toQString(column->Title()->value(props::Caption));
            if (title.isEmpty()) title = toQString(column->value(pal::FieldName));
            m_xml.writeStartElement("column");
            stringProperty("text", title);
            m_xml.writeEndElement();
        }
    }

    /// The items of a combo box, list or tree, as its widget holds them.
    void items(QWidget* widget)
    {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                m_xml.writeStartElement("item");
                stringProperty("text", combo->itemText(i));
                m_xml.writeEndElement();
            }
            // An edit text other than the item that the form's combo box shows once its items
            // are added (the current one, else the first): one that is none of the items, or
            // an item's that is not chosen.
            if (combo->isEditable() && combo->currentText() != combo->itemText(std::max(combo->currentIndex(), 0)))
                stringProperty("currentText", combo->currentText());
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem* item = list->item(i);
                m_xml.writeStartElement("item");
                stringProperty("text", item->text());
                if (item->data(Qt::CheckStateRole).isValid())
                    enumProperty("checkState", item->checkState() == Qt::Checked ? "Checked" : "Unchecked");
                m_xml.writeEndElement();
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            if (tree->header()->isHidden()) attribute("headerVisible", false);
            for (int c = 0; c < tree->columnCount(); ++c) {
                m_xml.writeStartElement("column");
                stringProperty("text", tree->headerItem()->text(c));
                m_xml.writeEndElement();
            }
            for (int i = 0; i < tree->topLevelItemCount(); ++i) treeItem(*tree->topLevelItem(i), tree->columnCount());
        }
    }

    void treeItem(const QTreeWidgetItem& item, int columns)
    {
        m_xml.writeStartElement("item");
        for (int c = 0; c < columns; ++c) stringProperty("text", item.text(c));
        for (int i = 0; i < item.childCount(); ++i) treeItem(*item.child(i), columns);
        m_xml.writeEndElement();
    }

    /// The pages of a page control (its tab sheets), or of a tab control (one for each
    /// tab, the controls on the current one). The pages lie where a tab widget of the
    /// same font, tabs and size puts them; the controls inside keep their place in the
    /// client area.
    void tabWidget(const TControl& c, QWidget* widget, QPoint at, const QFont& font)
    {
        struct Page {
            QString title;
            const TControl* sheet = nullptr;
        };
        std::vector<Page> pages;
        int current = 0;
        if (const auto* pageControl = dynamicAs<lenient::TPageControl>(&c)) {
            for (int i = 0; i < pageControl->ControlCount(); ++i) {
                const TControl* sheet = pageControl->Controls(i);
                if (sheet == pageControl->ActivePage()) current = static_cast<int>(pages.size());
                pages.push_back({toQString(sheet->Caption()), sheet});
            }
        } else if (const auto* tabs = dynamicAs<lenient::TTabControl>(&c)) {
            for (int i = 0; i < tabs->Tabs()->Count(); ++i) pages.push_back({toQString(tabs->Tabs()->Get(i)), nullptr});
            current = std::clamp(c.value(pal::TabIndex), 0, static_cast<int>(pages.size()) - 1);
        }
        const QSize size = m_bounds.count(&c) ? m_bounds.at(&c).size() : QSize();
        QStringList titles;
        for (const Page& p : pages) titles << p.title;
        const QPoint pageOrigin = at + pageOffset(font, titles, current, size);
        if (!pages.empty()) numberProperty("currentIndex", current);
        const auto* tabControl = dynamicAs<TWinControl>(&c);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const Page& page = pages[i];
            m_xml.writeStartElement("widget");
            m_xml.writeAttribute("class", "QWidget");
            m_xml.writeAttribute("name", page.sheet ? m_nameOf.at(page.sheet) : m_names.unique(m_nameOf.at(&c) + "Tab" + QString::number(i), {}));
            QWidget* sheetWidget = page.sheet ? widgets::widgetOf(*page.sheet) : widget;
            if (page.sheet) {
                look(*page.sheet, sheetWidget, sheetWidget ? formFont(sheetWidget->font()) : font, font, widget);
                if (const QStringList handlers = m_handlers.take(toQString(page.sheet->Name())); !handlers.isEmpty())
                    stringListProperty("tarnwickHandlers", handlers);
            }
            m_xml.writeStartElement("attribute");
            m_xml.writeAttribute("name", "title");
            m_xml.writeTextElement("string", xmlText(page.title));
            m_xml.writeEndElement();
            const TWinControl* holder = page.sheet ? dynamicAs<TWinControl>(page.sheet) : (static_cast<int>(i) == current ? tabControl : nullptr);
            const QFont pageFont = page.sheet && sheetWidget ? formFont(sheetWidget->font()) : font;
            for (int k = 0; holder && k < holder->ControlCount(); ++k)
                control(*holder->Controls(k), pageOrigin, pageFont, sheetWidget ? sheetWidget : widget);
            m_xml.writeEndElement();
        }
    }

    /// Where the current page of a tab widget with that font, tabs and size lies in it.
    static QPoint pageOffset(const QFont& font, const QStringList& titles, int current, QSize size)
    {
        if (titles.isEmpty()) return {};
        QTabWidget tabs;
        tabs.setAttribute(Qt::WA_DontShowOnScreen);
        tabs.setFont(font);
        for (const QString& title : titles) tabs.addTab(new QWidget, title);
        tabs.setCurrentIndex(current);
        tabs.resize(size);
        tabs.show();
        const QWidget* page = tabs.currentWidget();
        const QPoint offset = page ? page->mapTo(&tabs, QPoint()) : QPoint();
        tabs.hide();
        return offset;
    }

    // --- The menu bar ---------------------------------------------------------------------

    /// The menu bar, in its own font and colours: its height is the live bar's.
    void menuBar(const QMenuBar& bar, int width, int height, const QFont& windowFont, const QPalette& formPalette)
    {
        m_xml.writeStartElement("widget");
        m_xml.writeAttribute("class", "QMenuBar");
        m_xml.writeAttribute("name", "menubar");
        rectProperty("geometry", QRect(0, 0, width, height));
        // Its height held, as a font in whole points may be a pixel higher.
        sizeProperty("minimumSize", QSize(0, height));
        sizeProperty("maximumSize", QSize(QWIDGETSIZE_MAX, height));
        if (const QFont font = formFont(bar.font()); !sameFont(font, windowFont)) fontProperty(font);
        paletteProperty(bar.palette(), formPalette);
        QStringList added;
        for (TMenuItem* item : menuItems(*m_form.Menu()->Items())) added << menuEntry(*item);
        for (const QString& name : added) addAction(name);
        m_xml.writeEndElement();
    }

    static std::vector<TMenuItem*> menuItems(const TMenuItem& holder)
    {
        std::vector<TMenuItem*> items;
        for (int i = 0; i < holder.Count(); ++i) items.push_back(holder.Items(i));
        return items;
    }

    /// Writes a menu for an item that holds others, notes an action for the others;
    /// returns the name that adds it to its menu.
    QString menuEntry(TMenuItem& item)
    {
        QAction* action = widgets::actionOf(item);
        if (action && action->isSeparator()) {
            if (const QStringList handlers = m_handlers.take(toQString(item.Name())); !handlers.isEmpty())
                m_looseHandlers << handlers;
            return QStringLiteral("separator");
        }
        const QString name = m_names.unique(toQString(item.Name()), QStringLiteral("MenuItem"));
        if (item.Count() == 0) {
            m_actions.push_back({name, &item, {}, false});
            return name;
        }
        m_xml.writeStartElement("widget");
        m_xml.writeAttribute("class", "QMenu");
        m_xml.writeAttribute("name", name);
        stringProperty("title", action ? action->text() : toQString(item.Caption()));
        if (action && !action->isEnabled()) boolProperty("enabled", false);
        if (const QStringList handlers = m_handlers.take(toQString(item.Name())); !handlers.isEmpty())
            stringListProperty("tarnwickHandlers", handlers);
        QStringList added;
        for (TMenuItem* inner : menuItems(item)) added << menuEntry(*inner);
        for (const QString& entry : added) addAction(entry);
        m_xml.writeEndElement();
        return name;
    }

    void addAction(const QString& name)
    {
        m_xml.writeStartElement("addaction");
        m_xml.writeAttribute("name", name);
        m_xml.writeEndElement();
    }

    /// The items of the popup menus, which a form cannot hold as menus: each an action
    /// that names in `tarnwickMenu` the menu it is in (the popup menu, or the item that
    /// holds it), a separator one with `separator` set.
    void popupMenus()
    {
        const std::function<void(TMenuItem&, const QString&)> entries = [&](TMenuItem& holder, const QString& menu) {
            for (TMenuItem* item : menuItems(holder)) {
                const QAction* action = widgets::actionOf(*item);
                const bool separator = action ? action->isSeparator() : toQString(item->Caption()) == QStringLiteral("-");
                const QString name = m_names.unique(toQString(item->Name()), separator ? QStringLiteral("Separator") : QStringLiteral("MenuItem"));
                m_actions.push_back({name, item, menu, separator});
                entries(*item, name);
            }
        };
        for (int i = 0; i < m_form.ComponentCount(); ++i) {
            auto* popup = dynamicAs<TPopupMenu>(m_form.Components(i));
            if (!popup || !popup->Items()) continue;
            widgets::menuOf(*popup); // its actions
            entries(*popup->Items(), toQString(popup->Name()));
        }
    }

    void actions()
    {
        for (const auto& [name, item, menu, separator] : m_actions) {
            const QAction* action = widgets::actionOf(*item);
            m_xml.writeStartElement("action");
            m_xml.writeAttribute("name", name);
            if (!menu.isEmpty()) stringProperty("tarnwickMenu", menu, true);
            if (separator) boolProperty("separator", true);
            if (action && action->isCheckable()) boolProperty("checkable", true);
            if (action && action->isChecked()) boolProperty("checked", true);
            if (action && !action->isEnabled()) boolProperty("enabled", false);
            stringProperty("text", action ? action->text() : toQString(item->Caption()));
            if (action && !action->shortcut().isEmpty())
                stringProperty("shortcut", action->shortcut().toString(QKeySequence::PortableText));
            if (action && !action->isVisible()) boolProperty("visible", false);
            if (const QStringList handlers = m_handlers.take(toQString(item->Name())); !handlers.isEmpty())
                stringListProperty("tarnwickHandlers", handlers);
            m_xml.writeEndElement();
        }
    }

    void collectOtherHandlers(const TComponent& owner, QStringList& into)
    {
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            const TComponent* component = owner.Components(i);
            const QString name = toQString(component->Name());
            for (const QString& handler : m_handlers.take(name)) into << name + u'.' + handler;
        }
        into << m_looseHandlers;
    }

    // --- Focus -------------------------------------------------------------------------------

    /// The controls in the order the Tab key moves through them.
    void tabStops(QWidget* window)
    {
        QStringList order;
        std::set<QString> seen;
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            const auto it = m_widgetName.find(w);
            if (it == m_widgetName.end() || !(w->focusPolicy() & Qt::TabFocus) || !seen.insert(it->second).second) continue;
            order << it->second;
        }
        if (order.size() < 2) return;
        m_xml.writeStartElement("tabstops");
        for (const QString& name : order) m_xml.writeTextElement("tabstop", name);
        m_xml.writeEndElement();
    }

    /// The control that holds the keyboard focus when the window shows.
    QString focusName(QWidget* window) const
    {
        for (const QWidget* w = window->focusWidget(); w; w = w->parentWidget()) {
            const auto it = m_widgetName.find(w);
            if (it != m_widgetName.end()) return it->second;
        }
        return {};
    }

    // --- Properties --------------------------------------------------------------------------

    void startProperty(const char* name, bool dynamic = false)
    {
        m_xml.writeStartElement("property");
        m_xml.writeAttribute("name", name);
        if (dynamic) m_xml.writeAttribute("stdset", "0");
    }

    void rectProperty(const char* name, const QRect& r)
    {
        startProperty(name);
        m_xml.writeStartElement("rect");
        m_xml.writeTextElement("x", QString::number(r.x()));
        m_xml.writeTextElement("y", QString::number(r.y()));
        m_xml.writeTextElement("width", QString::number(r.width()));
        m_xml.writeTextElement("height", QString::number(r.height()));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void sizeProperty(const char* name, QSize size)
    {
        startProperty(name);
        m_xml.writeStartElement("size");
        m_xml.writeTextElement("width", QString::number(size.width()));
        m_xml.writeTextElement("height", QString::number(size.height()));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void boolProperty(const char* name, bool value)
    {
        startProperty(name);
        m_xml.writeTextElement("bool", value ? "true" : "false");
        m_xml.writeEndElement();
    }

    void numberProperty(const char* name, int value)
    {
        startProperty(name);
        m_xml.writeTextElement("number", QString::number(value));
        m_xml.writeEndElement();
    }

    void stringProperty(const char* name, const QString& value, bool dynamic = false)
    {
        startProperty(name, dynamic);
        m_xml.writeTextElement("string", xmlText(value));
        m_xml.writeEndElement();
    }

    void stringListProperty(const char* name, const QStringList& values)
    {
        startProperty(name, true);
        m_xml.writeStartElement("stringlist");
        for (const QString& v : values) m_xml.writeTextElement("string", xmlText(v));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void enumProperty(const char* name, const QString& value)
    {
        startProperty(name);
        m_xml.writeTextElement("enum", value);
        m_xml.writeEndElement();
    }

    void setProperty(const char* name, const QString& value)
    {
        startProperty(name);
        m_xml.writeTextElement("set", value);
        m_xml.writeEndElement();
    }

    void attribute(const char* name, bool value)
    {
        m_xml.writeStartElement("attribute");
        m_xml.writeAttribute("name", name);
        m_xml.writeTextElement("bool", value ? "true" : "false");
        m_xml.writeEndElement();
    }

    void iconProperty(const char* name, const QString& file)
    {
        startProperty(name);
        m_xml.writeStartElement("iconset");
        m_xml.writeTextElement("normaloff", file);
        m_xml.writeCharacters(file);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void fontProperty(const QFont& font)
    {
        startProperty("font");
        m_xml.writeStartElement("font");
        m_xml.writeTextElement("family", xmlText(font.family()));
        m_xml.writeTextElement("pointsize", QString::number(font.pointSize()));
        if (font.bold()) m_xml.writeTextElement("bold", "true");
        if (font.italic()) m_xml.writeTextElement("italic", "true");
        if (font.underline()) m_xml.writeTextElement("underline", "true");
        if (font.strikeOut()) m_xml.writeTextElement("strikeout", "true");
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    /// The colours of each group that differ from those the widget would take from its parent.
    void paletteProperty(const QPalette& palette, const QPalette& parent)
    {
        if (samePalette(palette, parent)) return;
        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        startProperty("palette");
        m_xml.writeStartElement("palette");
        for (const auto group : PaletteGroups) {
            m_xml.writeStartElement(group == QPalette::Active ? "active" : group == QPalette::Inactive ? "inactive" : "disabled");
            for (const auto role : PaletteRoles) {
                const QColor color = palette.color(group, role);
                if (color == parent.color(group, role)) continue;
                m_xml.writeStartElement("colorrole");
                m_xml.writeAttribute("role", QString::fromLatin1(roles.valueToKey(role)));
                m_xml.writeStartElement("brush");
                m_xml.writeAttribute("brushstyle", "SolidPattern");
                m_xml.writeStartElement("color");
                m_xml.writeAttribute("alpha", QString::number(color.alpha()));
                m_xml.writeTextElement("red", QString::number(color.red()));
                m_xml.writeTextElement("green", QString::number(color.green()));
                m_xml.writeTextElement("blue", QString::number(color.blue()));
                m_xml.writeEndElement();
                m_xml.writeEndElement();
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    /// A value read from a widget's property, written as its type is.
    void valueProperty(const char* name, const QVariant& value, const QMetaProperty& meta)
    {
        if (meta.isEnumType()) {
            const QMetaEnum e = meta.enumerator();
            const QString scope = QString::fromLatin1(e.scope()) + QStringLiteral("::");
            const int v = value.toInt();
            if (e.isFlag()) {
                QStringList keys;
                for (const QByteArray& key : e.valueToKeys(v).split('|')) {
                    // The usual names of the alignments that have two.
                    const QString plain = key == "AlignLeading" ? QStringLiteral("AlignLeft")
                                          : key == "AlignTrailing" ? QStringLiteral("AlignRight")
                                                                   : QString::fromLatin1(key);
                    keys << scope + plain;
                }
                setProperty(name, keys.join(u'|'));
            } else if (const char* key = e.valueToKey(v)) {
                enumProperty(name, scope + QString::fromLatin1(key));
            }
            return;
        }
        switch (value.typeId()) {
        case QMetaType::Bool: boolProperty(name, value.toBool()); break;
        case QMetaType::Int: numberProperty(name, value.toInt()); break;
        case QMetaType::QString: stringProperty(name, value.toString()); break;
        case QMetaType::QSize: sizeProperty(name, value.toSize()); break;
        case QMetaType::QDateTime: {
            const QDateTime t = value.toDateTime();
            startProperty(name);
            m_xml.writeStartElement("datetime");
            m_xml.writeTextElement("hour", QString::number(t.time().hour()));
            m_xml.writeTextElement("minute", QString::number(t.time().minute()));
            m_xml.writeTextElement("second", QString::number(t.time().second()));
            m_xml.writeTextElement("year", QString::number(t.date().year()));
            m_xml.writeTextElement("month", QString::number(t.date().month()));
            m_xml.writeTextElement("day", QString::number(t.date().day()));
            m_xml.writeEndElement();
            m_xml.writeEndElement();
            break;
        }
        default: break;
        }
    }

    TForm& m_form;
    QXmlStreamWriter& m_xml;
    HandlerBook& m_handlers;
    Pictures& m_pictures;
    std::map<QString, QImage> m_skinPictures;
    NameBook m_names;
    std::map<const TControl*, QRect> m_bounds;
    std::map<const TControl*, QString> m_nameOf;
    std::map<const QWidget*, QString> m_widgetName;
    std::map<QString, std::unique_ptr<QWidget>> m_defaults; ///< a widget of Qt's defaults for each class
    /// An action of a menu item: of the main menu's, or of a popup menu's, which names its menu.
    struct ActionEntry {
        QString name;
        TMenuItem* item;
        QString menu;
        bool separator;
    };
    std::vector<ActionEntry> m_actions;
    QStringList m_looseHandlers;
};

/// The handlers of the skin's records; none when its records do not read (a skin that
/// lenient loading shows all the same).
std::vector<RecordHandlers> handlersOf(std::string_view skin)
{
    try {
        return HandlerReader(skin).read();
    } catch (const formfile::Exception&) {
        return {};
    }
}

/// The pictures that images show, by component name, from the skin's records.
std::map<QString, QImage> imagePictures(std::string_view skin)
{
    std::map<QString, QImage> pictures;
    for (auto& image : skinimages::extractImages(skin).images) {
        const QString file = QString::fromStdString(image.fileName);
        if (file.endsWith(QStringLiteral(".Picture.png"))) pictures.emplace(file.chopped(12), std::move(image.image));
    }
    return pictures;
}

} // namespace

int runExport(const ParsedArgs& parsed)
{
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    const std::string output = parsed.value("-o");
    if (output.empty() || output == "-") throw UsageError{"expects -o FORM.ui"};
    applyCodePage("export", parsed);
    return withApplication("offscreen", [&] {
        TForm* form = loadShownSkin("export", parsed.positional[0], parsed.has("--lenient"));
        if (!form) return 1;
        if (!showable("export", widgets::realizeForm(*form)->size())) return 1;
        const std::string skin = readInput(parsed.positional[0]);
        HandlerBook handlers(handlersOf(skin));
        const QFileInfo target(QString::fromStdString(output));
        Pictures pictures{target.completeBaseName(), {}};
        QByteArray ui;
        QXmlStreamWriter xml(&ui);
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(1);
        widgets::whileShownOffscreen(*form, [&] {
            UiWriter(*form, xml, handlers, pictures, imagePictures(skin)).write();
        });
        const QDir dir = target.absoluteDir();
        for (const auto& [name, image] : pictures.files) {
            if (!image.save(dir.filePath(name), "PNG")) {
                std::cerr << "tarnwick-tool export: cannot write " << dir.filePath(name).toStdString() << "\n";
                return 1;
            }
        }
        writeOutput(output, std::string_view(ui.constData(), static_cast<std::size_t>(ui.size())));
        return 0;
    });
}

} // namespace tool
