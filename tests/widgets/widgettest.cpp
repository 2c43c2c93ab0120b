/*
 * Lets a test operate modal windows from the same thread that is blocked in them: a repeating
 * timer, which also fires inside nested event loops, checks the condition of the driver's next
 * step and then schedules its action. Steps run strictly in order and have to be queued before the
 * call that opens the windows. The loaders instead write a skin to a temporary file, load it into
 * a form owned by the application and make its widgets, which the fixture destroys after the test.
 */
#include "widgettest.h"

#include "skintext.h"

#include "platform/forms/application.h"
#include "widgets/application.h"
#include "widgets/convert.h"
#include "widgets/widgets.h"
#include "lenient/policy.h"
#include "program/ombrelu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace widgettest {

using namespace platform;

namespace {

std::string writeSkinBytes(const std::string& skin)
{
    // Together with the process id this keeps names apart between calls and between test processes
    // running at once: the first two calls in process 70 give skin-70-0.bin and skin-70-1.bin.
    static std::atomic<int> count{0};
    const auto dir = std::filesystem::temp_directory_path() / "tarnwick-widget-tests";
    std::filesystem::create_directories(dir);
    const auto path = dir / ("skin-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".bin");
    std::ofstream(path, std::ios::binary) << skin;
    return path.string();
}

} // namespace

std::string writeSkin(std::string_view text) { return writeSkinBytes(testsupport::skinFromText(text)); }

QRect bounds(platform::TForm* form, const char16_t* name)
{
    const auto* c = platform::dynamicAs<platform::TControl>(form->FindComponent(name));
    if (!c) {
        // Reached both for an unknown name and for a component that is not a control. The failure
        // is non-fatal because ASSERT macros need a function returning void.
        ADD_FAILURE() << "no control " << platform::toUtf8(name);
        return {};
    }
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

QMessageBox* visibleMessageBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of 0.
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct Driver::Timer {
    QTimer timer;
};

Driver::Driver() : m_timer(new Timer)
{
    QObject::connect(&m_timer->timer, &QTimer::timeout, [this] { tick(); });
    m_timer->timer.start(10);
}

// The timer is also the context object of the scheduled actions, so deleting it cancels any still
// pending, which would otherwise use a dead driver.
Driver::~Driver() { delete m_timer; }

Driver& Driver::then(std::function<bool()> ready, std::function<void()> act)
{
    m_steps.push_back({std::move(ready), std::move(act)});
    return *this;
}

void Driver::tick()
{
    if (m_next >= m_steps.size() || !m_steps[m_next].ready()) return;
    // The step counts as taken before it acts, and acts outside this timer's handler: its
    // action may run a modal loop, inside which the next step is due (and Qt does not
    // fire a timer again while its handler runs).
    const std::size_t step = m_next++;
    // With step 0 taken, m_next is already 1, so a tick inside step 0's modal loop looks at step
    // 1. It also means finished() turns true before the last action has run.
    QTimer::singleShot(0, &m_timer->timer, [this, step] { m_steps[step].act(); });
}

Driver& Driver::answerBox()
{
    return then([] { return visibleMessageBox() != nullptr; },
                [this] {
                    QMessageBox* box = visibleMessageBox();
                    // Copied before the click below, which closes the box.
                    Box seen{box->windowTitle(), box->text(), box->icon(), {}, box->isModal()};
                    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
                    m_boxes.push_back(seen);
                    box->buttons().constFirst()->click();
                });
}

Driver& Driver::answerFileDialog(const QString& path)
{
    const auto dialog = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
        return static_cast<QFileDialog*>(nullptr);
    };
    return then([dialog] { return dialog() != nullptr; },
                [this, dialog, path] {
                    QFileDialog* d = dialog();
                    dialogTitle = d->windowTitle();
                    dialogFilter = d->nameFilters().join(u';');
                    // This is the object name of the line edit in Qt's own file dialog; a native
                    // dialog has no such child.
                    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(name, nullptr);
                    dialogNameBox = name->text();
                    if (path.isEmpty()) return d->reject();
                    // Typed into the name box, as a person does.
                    name->setText(path);
                    // The accept slot is protected in QFileDialog, so it is called by name through
                    // the meta-object.
                    QMetaObject::invokeMethod(d, "accept");
                });
}

namespace {
QWidget* mainWindow()
{
    TCustomForm* form = Application()->MainForm();
    QWidget* window = form ? widgets::widgetOf(*form) : nullptr;
    return window && window->isVisible() ? window : nullptr;
}
} // namespace

Driver& Driver::click(const QString& name)
{
    // An open modal box would keep the click from the form, so the step waits until it is gone.
    return then([] { return mainWindow() != nullptr && !visibleMessageBox(); },
                [name] {
                    auto* control = dynamicAs<TControl>(Application()->MainForm()->FindComponent(widgets::fromQString(name)));
                    ASSERT_NE(control, nullptr);
                    // If the click opens a modal box, this call returns only after a later step
                    // has closed it.
                    QTest::mouseClick(widgets::widgetOf(*control), Qt::LeftButton);
                });
}

Driver& Driver::closeMainForm()
{
    return then([] { return mainWindow() != nullptr && !visibleMessageBox(); }, [] { mainWindow()->close(); });
}

TForm* loadShown(std::string_view text, bool lenient) { return loadShownSkin(testsupport::skinFromText(text), lenient); }

TForm* loadShownSkin(const std::string& skin, bool lenient)
{
    const std::string path = writeSkinBytes(skin);
    auto* form = Application()->CreateForm<TForm>();
    if (lenient) OmbrelU::LoadComponentFromBinFile(form, fromUtf8(path), lenient::LenientPolicy([](const std::string&) {}));
    else OmbrelU::LoadComponentFromBinFile(form, fromUtf8(path));
    widgets::realizeForm(*form);
    QCoreApplication::processEvents();
    return form;
}

void WidgetTest::TearDown()
{
    // Runs after a failed ASSERT too, so the next test starts without leftover components.
    widgets::destroyApplicationComponents(*Application());
    QCoreApplication::processEvents();
}

} // namespace widgettest
