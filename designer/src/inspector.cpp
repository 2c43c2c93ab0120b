/*
 * Shows the current component's properties and events as two trees of name and value, and turns an
 * edited cell into a change of the document. A refresh rebuilds both vectors of lines from the
 * document and then the trees, each row carrying its line's index. An edit travels back the same
 * way: the delegate or line editor writes the cell, the tree reports the changed item, and the
 * index leads to the line whose object and row the document is asked to change. Vectors and trees
 * must therefore be rebuilt together, or an index would lead to the wrong property.
 */
#include "inspector.h"

#include "platform/text/ustring.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace designer {

using namespace platform;

namespace {

// Holds, in column 0 of a row, the index of its line in the page's vector.
constexpr int LineRole = Qt::UserRole + 1;
/// The last choice of a colour's list, which opens the colour dialog.
const QString CustomColour = QStringLiteral("(Custom...)");

} // namespace

/// The editor of a value by its property's type: a list of the members of an
/// enumeration (False and True for a Boolean), of the identifiers of an integer type
/// (colours, cursors) that also takes a number, or of the form's components of the class
/// a reference takes; a line of text for the rest.
class Inspector::ValueDelegate : public QStyledItemDelegate {
public:
    // The inspector is the QObject parent because a view does not take ownership of a delegate set
    // on it.
    ValueDelegate(Inspector* inspector, const std::vector<PropertyLine>& lines)
        : QStyledItemDelegate(inspector), m_inspector(inspector), m_lines(lines)
    {
    }

    // Returning null means that no editor opens.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::size_t at = index.siblingAtColumn(0).data(LineRole).toULongLong();
        // The editable flag belongs to the whole row, so the name column has to be turned down
        // here.
        if (index.column() != 1 || at >= m_lines.size() || !m_inspector->m_document) return nullptr;
        const PropertyLine& line = m_lines[at];
        const TTypeInfo& type = *line.row->PropType;
        QStringList choices;
        bool free = false;
        if (type.Kind == tkEnumeration) {
            // MaxValue is itself a member, hence the inclusive bound.
            for (int i = type.MinValue; i <= type.MaxValue; ++i) choices << QString::fromUtf8(type.enumName(i));
        } else if (type.Kind == tkInteger && !type.Idents.empty()) {
            for (const TIdentMapEntry& ident : type.Idents) choices << QString::fromUtf8(ident.Name);
            if (type.Name == "TColor") choices << CustomColour;
            free = true;
        } else if (type.Kind == tkClass && line.row->role() == ClassRole::Reference && type.ClassType) {
            // The blank first entry lets the user clear the reference.
            choices << QString();
            for (TComponent* c : creationOrder(m_inspector->m_document->form()))
                if (c->ClassType().inheritsFrom(type.ClassType())) choices << QString::fromStdU16String(c->Name());
        } else {
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
        auto* combo = new QComboBox(parent);
        combo->addItems(choices);
        // Integer types stay editable because their value may be a number that no identifier
        // names.
        combo->setEditable(free);
        // A pick is taken at once; a colour of one's own is picked in the colour dialog.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // createEditor is const, so the lambda sees a const delegate, while the signals are
            // non-const members.
            auto* self = const_cast<ValueDelegate*>(this);
            // The entry is a command and no colour, so it must be replaced before the commit. Red
            // 255, green 128, blue 0 gives 255 + 128 * 256 = 33023 as the text; a cancelled dialog
            // closes the editor without committing, which keeps the old value.
            if (combo->currentText() == CustomColour) {
                const QColor colour = QColorDialog::getColor(Qt::white, combo, tr("Colour"));
                if (!colour.isValid()) {
                    emit self->closeEditor(combo);
                    return;
                }
                // A colour value holds red in its low byte, then green, then blue.
                combo->setCurrentText(QString::number(colour.red() | colour.green() << 8 | colour.blue() << 16));
            }
            // Committing comes first, since setModelData still has to read the combo's text.
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // An editable list shows whatever text the cell has, such as a plain number; a fixed list
        // moves to the entry that matches.
        if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->setCurrentText(index.data().toString());
        else QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Changing the cell makes the tree emit itemChanged, which is how the value reaches
        // edited().
        if (auto* combo = qobject_cast<QComboBox*>(editor)) model->setData(index, combo->currentText());
        else QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    Inspector* m_inspector;
    // Refers to the inspector's own vector, which refresh() refills in place, so the delegate sees
    // the new lines without being told.
    const std::vector<PropertyLine>& m_lines;
};

Inspector::Inspector(QWidget* parent) : QTabWidget(parent)
{
    setObjectName("inspector");
    m_properties = makeTree("properties");
    m_events = makeTree("events");
    // The Events page keeps Qt's default delegate, so a handler's name is typed as plain text.
    m_properties->setItemDelegate(new ValueDelegate(this, m_propertyLines));
    addTab(m_properties, tr("Properties"));
    addTab(m_events, tr("Events"));
    connect(m_properties, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { edited(item, column, m_propertyLines); });
    connect(m_events, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { edited(item, column, m_eventLines); });
}

QTreeWidget* Inspector::makeTree(const char* name)
{
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(name);
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Property"), tr("Value")});
    // AnyKeyPressed is left out so that typed letters go to the tree's keyboard search instead of
    // opening an editor.
    tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
    tree->setAlternatingRowColors(true);
    tree->installEventFilter(this);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return tree;
}

void Inspector::focusProperties()
{
    setCurrentIndex(0);
    m_properties->setFocus(Qt::ShortcutFocusReason);
    // Without a current row, Return would have nothing to edit.
    if (!m_properties->currentItem() && m_properties->topLevelItemCount() > 0)
        m_properties->setCurrentItem(m_properties->topLevelItem(0));
}

bool Inspector::eventFilter(QObject* watched, QEvent* event)
{
    auto* tree = qobject_cast<QTreeWidget*>(watched);
    if (tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QTreeWidgetItem* item = tree->currentItem();
        // Rows that are not editable fall through to the default handling; for the others,
        // returning true keeps the key from the tree.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item && (item->flags() & Qt::ItemIsEditable)) {
            // (While a value is edited, its keys go to the editor, not here.)
            tree->editItem(item, 1);
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void Inspector::setDocument(Document* document)
{
    // The document is not owned. Null empties both pages; a document about to be destroyed must be
    // replaced here first, as later edits go through this pointer.
    m_document = document;
    refresh();
}

void Inspector::refresh()
{
    // The lines point to objects of the component they were made from, so they are dropped even
    // when nothing takes their place.
    m_propertyLines.clear();
    m_eventLines.clear();
    if (m_document && m_document->current()) {
        m_propertyLines = propertyLines(*m_document->current(), m_document->form());
        m_eventLines = propertyLines(*m_document->current(), m_document->form(), true, m_document->stored());
    }
    fill(m_properties, m_propertyLines, false);
    fill(m_events, m_eventLines, true);
}

void Inspector::fill(QTreeWidget* tree, std::vector<PropertyLine>& lines, bool)
{
    // Filling a row also emits itemChanged; the flag makes edited() ignore those signals, which
    // would otherwise be taken for the user's edits.
    m_filling = true;
    const QString current = tree->currentItem() ? tree->currentItem()->text(0) : QString();
    tree->clear();
    std::vector<QTreeWidgetItem*> parents;
    QTreeWidgetItem* again = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PropertyLine& line = lines[i];
        // Cuts the chain of open parents to the line's depth. After Font at depth 0, Height at
        // depth 1 keeps [Font] and hangs under it; the next line at depth 0 empties the chain and
        // becomes a top-level row. This needs each object's line to come before those of its
        // sub-properties.
        parents.resize(static_cast<std::size_t>(line.depth));
        auto* item = parents.empty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.back());
        // Shows the last part of the path: "Font.Height" gives "Height", and a path without a dot
        // stays whole.
        const std::string name = line.path.substr(line.path.rfind('.') == std::string::npos ? 0 : line.path.rfind('.') + 1);
        item->setText(0, QString::fromStdString(name));
        item->setText(1, QString::fromStdString(line.text));
        item->setData(0, LineRole, static_cast<qulonglong>(i));
        item->setToolTip(0, QString::fromStdString(line.path));
        if (line.changed) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
            item->setFont(1, bold);
        }
        if (line.editable) item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (line.isObject) parents.push_back(item);
        if (QString::fromStdString(line.path) == current) again = item;
    }
    if (again) tree->setCurrentItem(again);
    m_filling = false;
}

void Inspector::edited(QTreeWidgetItem* item, int column, const std::vector<PropertyLine>& lines)
{
    if (m_filling || column != 1 || !m_document) return;
    const std::size_t index = item->data(0, LineRole).toULongLong();
    if (index >= lines.size()) return;
    // A copy, because the change may set off a refresh through the document's callbacks, which
    // would clear the vector while the line is in use.
    const PropertyLine line = lines[index];
    const std::string text = item->text(1).toStdString();
    // Unchanged text adds no step to the history.
    if (text == line.text) return;
    try {
        // A handler is assigned by the event's path on the current component; other values go by a
        // target path that assignmentTarget builds.
        if (line.row->kind() == tkMethod)
            m_document->assignHandler(*m_document->current(), line.path, text);
        else
            m_document->assignProperty(*line.object, *line.row, assignmentTarget(line, *m_document->current()), text);
    } catch (const formfile::Exception& e) {
        if (onValueRefused) onValueRefused(std::string(e.className()) + ": " + e.message());
        // The cell still shows the refused text; rebuilding the rows brings back the value that
        // the property kept.
        refresh();
    }
}

void Inspector::resetCurrent()
{
    // Works on the page being shown, so the tree and the vector must be chosen by the same test.
    QTreeWidget* tree = currentIndex() == 0 ? m_properties : m_events;
    const std::vector<PropertyLine>& lines = currentIndex() == 0 ? m_propertyLines : m_eventLines;
    QTreeWidgetItem* item = tree->currentItem();
    if (!item || !m_document) return;
    const std::size_t index = item->data(0, LineRole).toULongLong();
    if (index >= lines.size() || !lines[index].editable) return;
    // Copied for the same reason as in edited(): setting the property may rebuild the lines.
    const PropertyLine line = lines[index];
    m_document->setProperty(*line.object, *line.row, defaultValue(*line.row));
}

} // namespace designer
