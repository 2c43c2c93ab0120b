#pragma once
// The object tree: the form's components as a tree of parents (a component that shows
// nothing under its owner), its selection in step with the document's. F2 renames the
// current one with the platform's rule for names.

#include "document.h"

#include <QTreeWidget>

#include <unordered_map>

namespace designer {

class ObjectTree : public QTreeWidget {
public:
    explicit ObjectTree(QWidget* parent = nullptr);

    /// Shows the document's components (none for null).
    void setDocument(Document* document);
    /// Builds the tree anew from the form: after a change of names, parents or components.
    void rebuild();
    /// Selects the document's selection.
    void followSelection();
    /// Starts renaming the current component.
    void renameCurrent();

    /// Told of a name that the platform refused, with its message.
    std::function<void(const std::string& message)> onRenameRefused;

private:
    QTreeWidgetItem* add(TComponent* component, QTreeWidgetItem* parent);
    void selectionEdited();
    void itemEdited(QTreeWidgetItem* item, int column);
    static QString label(const TComponent& component);

    Document* m_document = nullptr;
    std::unordered_map<const TComponent*, QTreeWidgetItem*> m_items;
    bool m_syncing = false;
};

} // namespace designer
