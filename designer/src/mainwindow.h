#pragma once
// The designer's window: the canvas in the middle, the object tree and the inspector
// beside it, and the File, Edit and Help menus.

#include "canvas.h"
#include "checkpanel.h"
#include "document.h"
#include "inspector.h"
#include "objecttree.h"
#include "palettepanel.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QDockWidget;
class QScrollArea;
class QTemporaryDir;
class QTimer;

namespace designer {

class MainWindow : public QMainWindow {
public:
    MainWindow();
    ~MainWindow() override;

    /// Opens the skin, after asking about unsaved changes unless `ask` is false; false
    /// when it did not open (the reader's message was shown, and the open document stays).
    bool openFile(const QString& path, bool ask = true);
    Document* document() const noexcept { return m_document.get(); }
    Canvas* canvas() const noexcept { return m_canvas; }

    /// Every shortcut of the designer, a line each: "Ctrl+S\tSave".
    static QString shortcutList();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeMenus();
    void setDocument(std::unique_ptr<Document> document);
    /// Asks to save unsaved changes: false when the user cancelled.
    bool maybeSave();
    bool save();
    bool saveAs();
    void newForm();
    void open();
    void revert();
    /// Puts the selection on the clipboard as text; false when nothing was to copy.
    bool copy();
    void paste();
    /// Shows the skin as it stands in the program, in a window of its own.
    void run();
    /// Gives the canvas the grid of the settings.
    void applyGrid();
    void updateTitle();
    void updateActions();
    void addRecent(const QString& path);
    void fillRecent();
    void showError(const QString& title, const QString& message);
    /// Coalesces the refreshes of the panels that follow a change into one.
    void scheduleRefresh();

    std::unique_ptr<Document> m_document;
    Canvas* m_canvas;
    QScrollArea* m_scroll;
    ObjectTree* m_tree;
    PalettePanel* m_palette;
    Inspector* m_inspector;
    CheckPanel* m_check;
    QDockWidget* m_checkDock;
    QTimer* m_recheck;
    std::unique_ptr<QTemporaryDir> m_runFolder;
    int m_runs = 0;
    QLabel* m_status;
    QMenu* m_recent = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_save = nullptr;
    QAction* m_revert = nullptr;
    QAction* m_snap = nullptr;
    bool m_refreshPending = false;
    std::vector<std::string> m_liberties;
};

} // namespace designer
