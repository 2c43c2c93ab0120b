/*
 * Mirrors the document's components as tree items and carries selection and renaming both ways.
 * rebuild fills m_items, the map from component to item that followSelection and renameCurrent
 * look up. Changes made by the user arrive through the widget's signals and go to the document.
 * The tree's own changes raise the same signals, so they are made with m_syncing set, which makes
 * the handlers return at once.
 */
#include "objecttree.h"

#include "platform/text/ustring.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace designer {

using namespace platform;

namespace {
constexpr int ComponentRole = Qt::UserRole + 1;

// The pointer comes back as the type that add stored, TComponent*, which a round trip through
// void* requires. A null item gives null.
TComponent* componentOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<TComponent*>(item->data(0, ComponentRole).value<void*>()) : nullptr;
}
} // namespace

ObjectTree::ObjectTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("objectTree");
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // F2 renames through renameCurrent, which shows the name alone in the editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Runs when an edit ends, also by Escape, which changes no item and so never reaches
    // itemEdited. Without it the bare name set by renameCurrent would stay.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        m_syncing = true;
        for (auto& [component, item] : m_items) item->setText(0, label(*component));
        m_syncing = false;
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { selectionEdited(); });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) { itemEdited(item, column); });
}

// A component named Button1 of class TButton shows as "Button1: TButton".
QString ObjectTree::label(const TComponent& component)
{
    return QString::fromStdU16String(component.Name()) + ": " +
           QString::fromStdU16String(String(component.ClassType().className()));
}

void ObjectTree::setDocument(Document* document)
{
    m_document = document;
    rebuild();
}

// Filling an item already in the tree sends itemChanged, so callers keep m_syncing set. A null
// parent makes a top-level item.
QTreeWidgetItem* ObjectTree::add(TComponent* component, QTreeWidgetItem* parent)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, label(*component));
    item->setData(0, ComponentRole, QVariant::fromValue(static_cast<void*>(component)));
    // editItem opens an editor only on an item with this flag.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_items[component] = item;
    return item;
}

void ObjectTree::rebuild()
{
    // Clearing also drops the selection; unguarded, selectionEdited would pass that on and empty
    // the document's selection.
    m_syncing = true;
    clear();
    m_items.clear();
    if (m_document) {
        TForm& form = m_document->form();
        add(&form, nullptr);
        // Holders come before what they hold, but for components created before their
        // holder: those go on once the holder has its place.
        std::vector<TComponent*> waiting;
        for (int i = 0; i < form.ComponentCount(); ++i) waiting.push_back(form.Components(i));
        // Repeats until a pass places nothing. A button created before its panel waits in the
        // first pass, which places the panel, and goes under it in the second.
        for (bool progress = true; progress && !waiting.empty();) {
            progress = false;
            std::vector<TComponent*> still;
            for (TComponent* c : waiting) {
                TComponent* holder = holderOf(*c);
                // A component without a holder goes directly under the form.
                const auto at = m_items.find(holder ? holder : &form);
                if (at == m_items.end()) {
                    still.push_back(c);
                    continue;
                }
                add(c, at->second);
                progress = true;
            }
            waiting.swap(still);
        }
        for (TComponent* c : waiting) add(c, m_items[&form]); // held by something outside the form
        expandAll();
    }
    m_syncing = false;
    // Comes after the flag is dropped, because followSelection sets and clears it itself.
    followSelection();
}

void ObjectTree::followSelection()
{
    if (!m_document) return;
    m_syncing = true;
    clearSelection();
    for (TComponent* c : m_document->selection())
        if (const auto at = m_items.find(c); at != m_items.end()) at->second->setSelected(true);
    if (const auto at = m_items.find(m_document->current()); at != m_items.end()) {
        // NoUpdate moves only the current item; the usual command would reduce a multiple
        // selection to this one.
        setCurrentItem(at->second, 0, QItemSelectionModel::NoUpdate);
        scrollToItem(at->second);
    }
    m_syncing = false;
}

void ObjectTree::selectionEdited()
{
    if (m_syncing || !m_document) return;
    std::vector<TComponent*> selected;
    // The current item first: it is the one the inspector shows.
    if (QTreeWidgetItem* item = currentItem(); item && item->isSelected()) selected.push_back(componentOf(item));
    for (QTreeWidgetItem* item : selectedItems())
        if (item != currentItem()) selected.push_back(componentOf(item));
    // The form is not combined with others: form and two buttons leave the two buttons, while the
    // form alone stays selected.
    if (selected.size() > 1) std::erase(selected, &m_document->form());
    m_document->setSelection(selected);
}

void ObjectTree::renameCurrent()
{
    if (!m_document) return;
    if (const auto at = m_items.find(m_document->current()); at != m_items.end()) {
        // The editor shows the name alone.
        m_syncing = true;
        at->second->setText(0, QString::fromStdU16String(m_document->current()->Name()));
        m_syncing = false;
        setCurrentItem(at->second);
        editItem(at->second, 0);
    }
}

void ObjectTree::itemEdited(QTreeWidgetItem* item, int)
{
    if (m_syncing || !m_document) return;
    TComponent* component = componentOf(item);
    if (!component) return;
    const std::u16string name = item->text(0).toStdU16String();
    try {
        m_document->rename(*component, name);
    } catch (const formfile::Exception& e) {
        if (onRenameRefused) onRenameRefused(e.message());
    }
    m_syncing = true;
    // Serves both outcomes: the label is built from the component's actual name, which is the old
    // one after a refusal.
    item->setText(0, label(*component));
    m_syncing = false;
}

} // namespace designer
