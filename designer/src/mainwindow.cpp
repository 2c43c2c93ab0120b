/*
 * Owns one Document at a time and joins it to the canvas, object tree, inspector and check panel,
 * which hold plain pointers to it. Menu actions and panel callbacks call the document; its
 * onChanged and onSelectionChanged come back here and refresh the panels. A document is replaced
 * only through setDocument, which detaches the panels before the old one is destroyed. Steps that
 * would lose changes go through maybeSave first, except revert, which skips the question. Grid
 * settings and recent files live in QSettings and are read again when needed, so no second copy
 * has to be kept in step.
 */
#include "mainwindow.h"

#include "saving.h"

#include "platform/text/ustring.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QCloseEvent>
#include <QInputDialog>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace designer {

namespace {

constexpr int MaxRecent = 8;
const char* const RecentKey = "recentFiles";
const char* const GridSizeKey = "grid/size";
const char* const GridOnKey = "grid/on";

// A row of the help text. Nothing ties the table to the actions made in makeMenus, so a key
// changed there has to be changed here by hand.
struct Shortcut {
    const char* keys;
    const char* what;
};

/// Every shortcut, as the help lists them.
constexpr Shortcut Shortcuts[] = {
    {"Ctrl+N", "New: a blank form"},
    {"Ctrl+O", "Open a skin"},
    {"Ctrl+S", "Save"},
    {"Ctrl+Shift+S", "Save As"},
    {"Ctrl+W", "Close the skin"},
    {"Ctrl+Q", "Quit"},
    {"Ctrl+Z", "Undo"},
    {"Ctrl+Shift+Z, Ctrl+Y", "Redo"},
    {"Ctrl+A", "Select every control beside the selected one"},
    {"F2", "Rename the selected component"},
    {"Ctrl+Shift+R", "Reset the current property to its default"},
    {"Tab, Shift+Tab", "Select the next or previous component in creation order"},
    {"Escape", "Select the parent"},
    {"Delete", "Delete the selection"},
    {"Ctrl+Arrow", "Move the selection by one pixel"},
    {"Ctrl+Shift+Arrow", "Move the selection by one grid step"},
    {"Shift+Arrow", "Resize the selection by one pixel"},
    {"Shift+Click", "Add to or take from the selection"},
    {"Alt+Drag", "Move or resize without the grid"},
    {"Ctrl+Drag", "Select the controls inside a container with a band"},
    {"Ctrl+X", "Cut the selection to the clipboard as text"},
    {"Ctrl+C", "Copy the selection to the clipboard as text"},
    {"Ctrl+V", "Paste components from text on the clipboard"},
    {"Ctrl+Shift+F", "Bring the selection to the front"},
    {"Ctrl+Shift+B", "Send the selection to the back"},
    {"F9", "Run: show the skin as the program will"},
    {"F11", "To the inspector: type a property's name, Return edits its value"},
    {"Drag onto a container", "Move the selection into that container"},
    {"F1", "These shortcuts"},
};

} // namespace

// Puts a tab between keys and meaning and ends each row with a newline, so the first row comes out
// as "Ctrl+N", a tab, "New: a blank form". fromLatin1 limits the table's texts to Latin-1
// characters.
QString MainWindow::shortcutList()
{
    QString text;
    for (const Shortcut& s : Shortcuts) text += QString::fromLatin1(s.keys) + "\t" + QString::fromLatin1(s.what) + "\n";
    return text;
}

// The order matters: makeMenus uses m_checkDock and, through applyGrid, m_canvas, while
// setDocument uses the panels, the timer, the status label and the actions that makeMenus creates.
// The first document therefore comes last.
MainWindow::MainWindow()
{
    setObjectName("designer");
    m_canvas = new Canvas;
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_canvas);
    m_scroll->setWidgetResizable(true);
    setCentralWidget(m_scroll);

    m_tree = new ObjectTree;
    auto* treeDock = new QDockWidget(tr("Objects"), this);
    treeDock->setObjectName("objectsDock");
    treeDock->setWidget(m_tree);
    addDockWidget(Qt::LeftDockWidgetArea, treeDock);

    m_palette = new PalettePanel;
    auto* paletteDock = new QDockWidget(tr("Palette"), this);
    paletteDock->setObjectName("paletteDock");
    paletteDock->setWidget(m_palette);
    addDockWidget(Qt::LeftDockWidgetArea, paletteDock);
    // A pick arms the canvas and hands it the keyboard focus, so that the canvas's own keys work
    // at once. The message has no timeout and stays until onPlaced clears it or another message
    // takes its place.
    m_palette->onPicked = [this](const std::string& className) {
        m_canvas->setPlacing(className);
        statusBar()->showMessage(tr("Click on the form to place a %1").arg(QString::fromStdString(className)));
        m_canvas->setFocus(Qt::OtherFocusReason);
    };
    m_canvas->onPlaced = [this] {
        m_palette->clearPick();
        statusBar()->clearMessage();
    };

    m_inspector = new Inspector;
    auto* inspectorDock = new QDockWidget(tr("Inspector"), this);
    inspectorDock->setObjectName("inspectorDock");
    inspectorDock->setWidget(m_inspector);
    addDockWidget(Qt::RightDockWidgetArea, inspectorDock);

    m_check = new CheckPanel;
    auto* checkDock = new QDockWidget(tr("Check"), this);
    checkDock->setObjectName("checkDock");
    checkDock->setWidget(m_check);
    addDockWidget(Qt::BottomDockWidgetArea, checkDock);
    m_checkDock = checkDock;
    // Checking loads the whole skin twice: once the changes have settled.
    m_recheck = new QTimer(this);
    // Single shot, and started again by each change: start() on a running timer begins the 600 ms
    // anew. Changes at 0, 200 and 400 ms thus lead to one check at 1000 ms.
    m_recheck->setSingleShot(true);
    m_recheck->setInterval(600);
    // A hidden check panel is not worth two loads of the skin, so the timer then runs out without
    // effect.
    connect(m_recheck, &QTimer::timeout, this, [this] {
        if (m_checkDock->isVisible()) m_check->recheck();
    });

    m_status = new QLabel;
    // A widget added this way is covered while a temporary message shows and returns when that
    // message is cleared or times out.
    statusBar()->addWidget(m_status, 1);

    // The panels only report a refusal; the window shows it, so that they need no message boxes of
    // their own.
    m_tree->onRenameRefused = [this](const std::string& message) {
        showError(tr("Rename"), QString::fromStdString(message));
    };
    m_inspector->onValueRefused = [this](const std::string& message) {
        showError(tr("Property"), QString::fromStdString(message));
    };
    makeMenus();
    resize(1100, 760);
    resizeDocks({m_checkDock}, {110}, Qt::Vertical);
    setDocument(std::make_unique<Document>());
}

// This body runs before the members are destroyed, but the panels are child widgets that the base
// class deletes after them. Without the detaching they would outlive m_document while still
// pointing to it.
MainWindow::~MainWindow()
{
    // The panels let go of the components before the form goes.
    m_canvas->setDocument(nullptr);
    m_tree->setDocument(nullptr);
    m_inspector->setDocument(nullptr);
    m_check->setDocument(nullptr);
}

// The lambdas read m_document when an action is triggered, not when it is made, so the actions
// survive a change of document and may be created before the first one exists.
void MainWindow::makeMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, [this] { newForm(); });
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] { open(); });
    m_recent = file->addMenu(tr("Open &Recent"));
    m_save = file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { save(); });
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { saveAs(); });
    m_revert = file->addAction(tr("Re&vert"), this, [this] { revert(); });
    file->addAction(tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] {
        if (maybeSave()) setDocument(std::make_unique<Document>());
    });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    m_undo = edit->addAction(tr("&Undo"), QKeySequence::Undo, this, [this] { m_document->undo(); });
    m_redo = edit->addAction(tr("&Redo"), this, [this] { m_document->redo(); });
    // Redo has two key combinations, which addAction cannot take as a single sequence;
    // setShortcuts registers both.
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    edit->addAction(tr("Cu&t"), QKeySequence::Cut, this, [this] {
        // Deletes only after copy() has put text on the clipboard, so a cut with nothing to copy
        // removes nothing.
        if (copy()) m_document->deleteSelection();
    });
    edit->addAction(tr("&Copy"), QKeySequence::Copy, this, [this] { copy(); });
    edit->addAction(tr("&Paste"), QKeySequence::Paste, this, [this] { paste(); });
    // Delete and Escape belong to the canvas: in the tree and the inspector they edit.
    edit->addAction(tr("&Delete\tDel"), this, [this] { m_document->deleteSelection(); });
    edit->addAction(tr("Select &All"), QKeySequence::SelectAll, this, [this] { m_document->selectAll(); });
    // Text after the tab is only shown in the menu's shortcut column. It registers no key, which
    // leaves Escape to whichever widget has the focus.
    edit->addAction(tr("Select &Parent\tEsc"), this, [this] { m_document->selectHolder(); });
    edit->addAction(tr("Re&name"), QKeySequence(Qt::Key_F2), this, [this] { m_tree->renameCurrent(); });
    edit->addAction(tr("Reset &Property"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), this,
                    [this] { m_inspector->resetCurrent(); });
    edit->addSeparator();
    edit->addAction(tr("Bring to &Front"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this,
                    [this] { m_document->reorderSelection(true); });
    edit->addAction(tr("Send to &Back"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), this,
                    [this] { m_document->reorderSelection(false); });
    QMenu* align = edit->addMenu(tr("A&lign and Size"));
    const std::pair<const char*, Alignment> alignments[] = {
        {"&Lefts", Alignment::Lefts},     {"&Tops", Alignment::Tops},
        {"&Rights", Alignment::Rights},   {"&Bottoms", Alignment::Bottoms},
        {"Horizontal &Centres", Alignment::HorizontalCentres}, {"&Vertical Centres", Alignment::VerticalCentres},
        {"Same &Width", Alignment::SameWidth}, {"Same &Height", Alignment::SameHeight}};
    // The lambda takes its own copy of the alignment, because the table is local and gone by the
    // time the action is triggered.
    for (const auto& [text, how] : alignments) {
        // Sets the two size commands apart from the six alignments; this relies on SameWidth being
        // the first of them in the table.
        if (how == Alignment::SameWidth) align->addSeparator();
        align->addAction(tr(text), this, [this, how = how] { m_document->alignSelection(how); });
    }

    QMenu* view = menuBar()->addMenu(tr("&View"));
    // Hangs on the triggered signal, which a user's click sends but setChecked does not. applyGrid
    // can therefore set the check mark without coming back here.
    m_snap = view->addAction(tr("Snap to &Grid"), this, [this](bool on) {
        QSettings().setValue(GridOnKey, on);
        applyGrid();
    });
    m_snap->setCheckable(true);
    view->addAction(tr("Grid &Size..."), this, [this] {
        bool ok = false;
        // The numbers after the present value are the least size, the greatest and the step. The
        // limits 2 and 64 are repeated in applyGrid and must stay the same in both.
        const int size = QInputDialog::getInt(this, tr("Grid Size"), tr("Pixels between the grid's points:"),
                                              QSettings().value(GridSizeKey, DefaultGrid).toInt(), 2, 64, 1, &ok);
        if (!ok) return;
        QSettings().setValue(GridSizeKey, size);
        applyGrid();
    });

    view->addSeparator();
    view->addAction(tr("&Inspector"), QKeySequence(Qt::Key_F11), this, [this] { m_inspector->focusProperties(); });
    view->addAction(m_checkDock->toggleViewAction());
    view->addAction(tr("&Run"), QKeySequence(Qt::Key_F9), this, [this] { run(); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&Shortcuts"), QKeySequence(Qt::Key_F1), this, [this] {
        QMessageBox box(QMessageBox::NoIcon, tr("Shortcuts"), shortcutList(), QMessageBox::Ok, this);
        box.exec();
    });
    help->addAction(tr("&About"), this, [this] {
        QMessageBox::about(this, tr("About Tarnwick Designer"),
                           tr("Tarnwick Designer: opens a skin, shows it as the program does, and changes it."));
    });
    // Both need what was made above: fillRecent the m_recent menu, applyGrid the m_snap action.
    fillRecent();
    applyGrid();
}

// Derives the check mark and the canvas grid from the settings alone, so callers store a new value
// first and then call this.
void MainWindow::applyGrid()
{
    const QSettings settings;
    const bool on = settings.value(GridOnKey, true).toBool();
    m_snap->setChecked(on);
    // A grid of 1 stands for snapping switched off. The clamp covers stored values that did not
    // come from the dialog: 100 becomes 64, and text that is no number reads as 0 and becomes 2.
    m_canvas->setGrid(on ? std::clamp(settings.value(GridSizeKey, DefaultGrid).toInt(), 2, 64) : 1);
}

bool MainWindow::copy()
{
    // An empty text means nothing to copy; the clipboard then keeps what it had.
    const std::string text = m_document->selectionText();
    if (text.empty()) return false;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    return true;
}

// Blank clipboard text is ignored silently, while text that the document cannot read raises an
// exception, shown with its class name and message.
void MainWindow::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) return;
    try {
        m_document->paste(text.toStdString());
    } catch (const formfile::Exception& e) {
        showError(tr("Paste"), QString::fromStdString(std::string(e.className()) + ": " + e.message()));
    }
}

// Writes the document as it stands, unsaved changes included, to a temporary file and starts the
// program on that. The document's own file is not written.
void MainWindow::run()
{
    // Made on the first run and kept for the life of the window; QTemporaryDir removes the folder
    // with its files when it is destroyed.
    if (!m_runFolder) m_runFolder = std::make_unique<QTemporaryDir>();
    // A file of its own for each run: a program still showing an earlier one keeps it.
    const QString path = m_runFolder->filePath(QString("run%1.bin").arg(++m_runs));
    std::string error;
    try {
        // The folder is tested first, so replaceFile is not tried without one. In that case error
        // is still empty, and the message below falls back to the text about the folder.
        if (!m_runFolder->isValid() || !replaceFile(path.toStdString(), skinBytes(*m_document), error)) {
            showError(tr("Run"), error.empty() ? tr("No folder for the skin to run") : QString::fromStdString(error));
            return;
        }
    } catch (const formfile::Exception& e) {
        showError(tr("Run"), QString::fromStdString(std::string(e.className()) + ": " + e.message()));
        return;
    }
    // The program beside the designer, else the one on the path.
    QString program = QCoreApplication::applicationDirPath() + "/tarnwick";
    // findExecutable gives an empty string when it finds nothing, which the next test reports
    // together with a failed start.
    if (!QFileInfo(program).isExecutable()) program = QStandardPaths::findExecutable("tarnwick");
    // Started detached, so the program keeps running when the designer is closed.
    if (program.isEmpty() || !QProcess::startDetached(program, {path})) {
        showError(tr("Run"), tr("The program tarnwick could not be started."));
        return;
    }
    statusBar()->showMessage(tr("Running %1 in tarnwick").arg(path), 4000);
}

// Takes ownership of a document that must not be null, as it is used at once. Callers set
// m_liberties beforehand, because the status text is built from it here.
void MainWindow::setDocument(std::unique_ptr<Document> document)
{
    // The panels let go first: the assignment to m_document below destroys the old document, and
    // their pointers would dangle.
    m_canvas->setDocument(nullptr);
    m_tree->setDocument(nullptr);
    m_inspector->setDocument(nullptr);
    m_check->setDocument(nullptr);
    m_document = std::move(document);
    // The callbacks are set before the panels attach, so a change or selection made while they do
    // so is already followed.
    m_document->onChanged = [this] { scheduleRefresh(); };
    // A new selection leaves names and parents as they were, so the tree only moves its highlight
    // and no rebuild is needed.
    m_document->onSelectionChanged = [this] {
        m_canvas->refresh();
        m_tree->followSelection();
        m_inspector->refresh();
    };
    m_canvas->setDocument(m_document.get());
    m_tree->setDocument(m_document.get());
    m_inspector->setDocument(m_document.get());
    m_check->setDocument(m_document.get());
    m_recheck->start();
    // Shows the number of liberties and the text of the first one only: with three, "(3)" and the
    // first. An empty list clears the label.
    m_status->setText(m_liberties.empty()
                          ? QString()
                          : tr("Opened with the preview's liberties (%1): %2")
                                .arg(m_liberties.size())
                                .arg(QString::fromStdString(m_liberties.front())));
    updateTitle();
    updateActions();
    // The form selected, the canvas with the keyboard focus.
    m_canvas->setFocus(Qt::OtherFocusReason);
}

// The canvas, title and actions follow a change at once; the tree and inspector wait for the next
// turn of the event loop. The delay also protects ObjectTree::itemEdited, which still writes to
// its item after renaming: an immediate rebuild would have deleted that item.
void MainWindow::scheduleRefresh()
{
    m_canvas->refresh();
    updateTitle();
    updateActions();
    m_recheck->start();
    // Ten changes within one event queue one rebuild. The flag is cleared before the rebuild
    // starts, so a change made during it queues another.
    if (m_refreshPending) return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        m_tree->rebuild();
        m_inspector->refresh();
    });
}

void MainWindow::updateTitle()
{
    const QString name = m_document->path().empty() ? tr("Untitled")
                                                    : QFileInfo(QString::fromStdString(m_document->path())).fileName();
    // Qt replaces "[*]" with an asterisk while the window is marked modified and with nothing
    // otherwise, so setWindowModified alone switches the mark.
    setWindowTitle(name + "[*] - " + tr("Tarnwick Designer"));
    setWindowModified(m_document->modified());
}

void MainWindow::updateActions()
{
    m_undo->setEnabled(m_document->canUndo());
    m_redo->setEnabled(m_document->canRedo());
    // Reverting needs a file to go back to and a change to undo, so it stays off for an untitled
    // or unmodified form.
    m_revert->setEnabled(!m_document->path().empty() && m_document->modified());
}

// Blocks until the box is dismissed; callers go on, or return false, only afterwards.
void MainWindow::showError(const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, this);
    box.exec();
}

// True means that the caller may drop the document: it was unmodified, was saved, or its changes
// were given up.
bool MainWindow::maybeSave()
{
    if (!m_document->modified()) return true;
    QMessageBox box(QMessageBox::Question, tr("Unsaved changes"),
                    tr("Save the changes to %1?").arg(m_document->path().empty() ? tr("the new form")
                                                                                  : QString::fromStdString(m_document->path())),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    // Each answer has its key: Alt+S, Alt+D, Alt+C.
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    switch (box.exec()) {
    // Passes on the result of saving, so a failed write or a cancelled Save As dialog also stops
    // the caller and the changes stay open.
    case QMessageBox::Save: return save();
    case QMessageBox::Discard: return true;
    // Cancel ends up here, as does closing the box with Escape.
    default: return false;
    }
}

bool MainWindow::save()
{
    // A form without a path has nowhere to go yet, so the user is asked for a name; cancelling
    // there makes this save return false.
    if (m_document->path().empty()) return saveAs();
    std::string error;
    if (!saveDocument(*m_document, m_document->path(), error)) {
        showError(tr("Save"), QString::fromStdString(error));
        return false;
    }
    m_recheck->start();
    updateTitle();
    updateActions();
    return true;
}

bool MainWindow::saveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Skin As"), QString::fromStdString(m_document->path()),
                                                      tr("Skins (*.bin);;All files (*)"));
    // An empty path means that the dialog was cancelled: nothing is written and no error shown.
    if (path.isEmpty()) return false;
    std::string error;
    if (!saveDocument(*m_document, path.toStdString(), error)) {
        showError(tr("Save As"), QString::fromStdString(error));
        return false;
    }
    addRecent(path);
    updateTitle();
    updateActions();
    return true;
}

void MainWindow::newForm()
{
    if (maybeSave()) {
        // Cleared before setDocument, which would otherwise show the last file's liberties for a
        // blank form.
        m_liberties.clear();
        setDocument(std::make_unique<Document>());
    }
}

// The file is chosen before openFile asks about unsaved changes, so cancelling the dialog raises
// no question.
void MainWindow::open()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Skin"), QString(), tr("Skins (*.bin);;All files (*)"));
    if (!path.isEmpty()) openFile(path);
}

bool MainWindow::openFile(const QString& path, bool ask)
{
    if (ask && !maybeSave()) return false;
    LoadFailure failure;
    std::vector<std::string> liberties;
    // Loads into a separate document, so a failure leaves the open one and its liberties
    // untouched.
    std::unique_ptr<Document> document = Document::open(path.toStdString(), failure, &liberties);
    if (!document) {
        showError(tr("Open"), QString::fromStdString(path.toStdString() + ": " + failure.text()));
        return false;
    }
    // Moved in before setDocument, which reads them for the status text.
    m_liberties = std::move(liberties);
    setDocument(std::move(document));
    addRecent(path);
    return true;
}

void MainWindow::revert()
{
    if (m_document->path().empty()) return;
    // A copy of the path, needed because openFile replaces the document it came from.
    const QString path = QString::fromStdString(m_document->path());
    // The changes go without a question: reverting is asking for it.
    openFile(path, false);
}

void MainWindow::addRecent(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(RecentKey).toStringList();
    // The absolute path makes one file named in two relative ways a single entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known file to the front instead of listing it twice. A
    // ninth file makes the list nine long, and the loop drops the oldest to return to MaxRecent,
    // 8.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > MaxRecent) recent.removeLast();
    settings.setValue(RecentKey, recent);
    fillRecent();
}

void MainWindow::fillRecent()
{
    m_recent->clear();
    const QStringList recent = QSettings().value(RecentKey).toStringList();
    // Each action holds its own copy of the path, since the list is local. openFile is called with
    // its default, so unsaved changes are asked about.
    for (const QString& path : recent) m_recent->addAction(path, this, [this, path] { openFile(path); });
    m_recent->setEnabled(!recent.isEmpty());
}

// Quit calls close() and so arrives here as well; the question is asked in this one place for both
// ways out.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave()) event->accept();
    else event->ignore();
}

} // namespace designer
