// ui_load: loads Qt Designer forms with QUiLoader, shows each offscreen and prints what it
// shows, a JSON object a line: for each FORM.ui first
//   {"form": FILE, "class", "clientWidth", "clientHeight", "focus", "title", "icon"}
// (the client area: the central widget of a main window, else the window; the focus as
// the form's dynamic property tarnwickFocus names it), then for each named widget and
// each action
//   {"name", "class", "x", "y", "width", "height", "visible", "enabled", "text", "shortcut",
//    "checked", "checkState", "icon", "pixmap", and each dynamic property "tarnwick..."}
// with the place relative to the client area. With -o DIR a picture of each window goes to
// DIR/NAME.png. With --client WxH each window is resized first so that its client area
// has that size, as a person resizing it would. Each page of a tab widget is shown once
// first, as choosing its tab shows it (a hidden tab widget is shown for as long): a tab
// widget places a page only when it shows. The tests of `tarnwick-tool export` read these
// lines.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QTabWidget>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

QString textOf(const QObject& object)
{
    for (const char* name : {"text", "title", "plainText", "currentText", "windowTitle"}) {
        const QVariant value = object.property(name);
        if (value.isValid() && value.canConvert<QString>()) return value.toString();
    }
    return {};
}

void print(const QJsonObject& object)
{
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
}

QJsonObject describe(const QObject& object)
{
    QJsonObject o{{"name", object.objectName()}, {"class", QString::fromLatin1(object.metaObject()->className())},
                  {"text", textOf(object)}};
    // The form's own dynamic properties: tarnwickClass, tarnwickHandlers, tarnwickMenu, ...
    for (const QByteArray& name : object.dynamicPropertyNames()) {
        if (!name.startsWith("tarnwick")) continue;
        const QVariant value = object.property(name.constData());
        if (value.typeId() == QMetaType::QStringList) o.insert(QString::fromLatin1(name), QJsonArray::fromStringList(value.toStringList()));
        else o.insert(QString::fromLatin1(name), value.toString());
    }
    return o;
}

/// Shows each page of the tab widget once, and of those inside it, as a person choosing
/// each tab would: a tab widget lays out its pages only when they show. The page shown
/// at first is shown again.
void showEachPage(QTabWidget& tabs)
{
    const int current = tabs.currentIndex();
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        QApplication::processEvents();
        for (QTabWidget* inner : tabs.widget(i)->findChildren<QTabWidget*>())
            if (inner->parentWidget() && inner->parentWidget()->isVisible()) showEachPage(*inner);
    }
    tabs.setCurrentIndex(current);
    QApplication::processEvents();
}

bool loadOne(QUiLoader& loader, const QString& path, const QString& pictures, QSize resized)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    loader.setWorkingDirectory(QFileInfo(path).absoluteDir());
    QWidget* window = loader.load(&file);
    if (!window) {
        std::fprintf(stderr, "ui_load: %s: %s\n", qPrintable(path), qPrintable(loader.errorString()));
        return false;
    }
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    QApplication::processEvents();
    // A tab widget that is hidden, or inside a hidden widget, is shown for as long.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        std::vector<QWidget*> hidden;
        for (QWidget* w = tabs; w && w != window; w = w->parentWidget())
            if (w->isHidden()) hidden.push_back(w);
        for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) (*it)->show();
        showEachPage(*tabs);
        for (QWidget* w : hidden) w->hide();
    }
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* client = main && main->centralWidget() ? main->centralWidget() : window;
    if (resized.isValid()) {
        window->resize(window->size() + resized - client->size());
        QApplication::processEvents();
    }
    print({{"form", path}, {"class", QString::fromLatin1(window->metaObject()->className())},
           {"clientWidth", client->width()}, {"clientHeight", client->height()},
           {"focus", window->property("tarnwickFocus").toString()}, {"title", window->windowTitle()},
           {"icon", !window->windowIcon().isNull()}});
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        QJsonObject o = describe(*w);
        // Menus are windows of their own, with no place in this one.
        const QPoint at = w->window() == window ? w->mapTo(window, QPoint()) - client->mapTo(window, QPoint()) : QPoint();
        o.insert("x", at.x());
        o.insert("y", at.y());
        o.insert("width", w->width());
        o.insert("height", w->height());
        o.insert("visible", w->isVisibleTo(window));
        o.insert("enabled", w->isEnabled());
        const QVariant icon = w->property("icon");
        o.insert("icon", icon.isValid() && !icon.value<QIcon>().isNull());
        if (const QVariant checked = w->property("checked"); checked.isValid()) o.insert("checked", checked.toBool());
        if (const auto* box = qobject_cast<QCheckBox*>(w)) o.insert("checkState", box->checkState());
        const QVariant pixmap = w->property("pixmap");
        if (pixmap.isValid()) o.insert("pixmap", !pixmap.value<QPixmap>().isNull());
        print(o);
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->objectName().isEmpty()) continue;
        QJsonObject o = describe(*a);
        o.insert("shortcut", a->shortcut().toString(QKeySequence::PortableText));
        o.insert("checked", a->isChecked());
        o.insert("enabled", a->isEnabled());
        print(o);
    }
    if (!pictures.isEmpty()) window->grab().save(QDir(pictures).filePath(QFileInfo(path).completeBaseName() + ".png"));
    delete window;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList files = QApplication::arguments().mid(1);
    QString pictures;
    if (const qsizetype o = files.indexOf(QStringLiteral("-o")); o >= 0 && o + 1 < files.size()) {
        pictures = files[o + 1];
        files.remove(o, 2);
    }
    QSize resized;
    if (const qsizetype o = files.indexOf(QStringLiteral("--client")); o >= 0 && o + 1 < files.size()) {
        const QStringList sides = files[o + 1].split(u'x');
        if (sides.size() == 2) resized = QSize(sides[0].toInt(), sides[1].toInt());
        files.remove(o, 2);
    }
    QUiLoader loader;
    bool ok = true;
    for (const QString& path : files) ok = loadOne(loader, path, pictures, resized) && ok;
    return ok ? 0 : 1;
}
