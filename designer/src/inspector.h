#pragma once
// The property inspector: the published properties of the current component in the
// notation of the text rendering, the values that differ from the default in bold, a
// value typed in that notation taken as one step of the history, and Reset. Its Events
// page lists the event properties.

#include "document.h"
#include "properties.h"

#include <QTabWidget>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace designer {

class Inspector : public QTabWidget {
public:
    explicit Inspector(QWidget* parent = nullptr);

    void setDocument(Document* document);
    /// Shows the current component's values anew.
    void refresh();
    /// Gives the current property its default value.
    void resetCurrent();
    /// Gives the keyboard to the Properties page: typing a name goes to its property,
    /// Return edits its value.
    void focusProperties();

    /// Told of a value that the property refused, with the reader's message.
    std::function<void(const std::string& message)> onValueRefused;

protected:
    /// Return on a property starts editing its value.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ValueDelegate;
    friend class ValueDelegate;
    void fill(QTreeWidget* tree, std::vector<PropertyLine>& lines, bool events);
    void edited(QTreeWidgetItem* item, int column, const std::vector<PropertyLine>& lines);
    QTreeWidget* makeTree(const char* name);

    Document* m_document = nullptr;
    QTreeWidget* m_properties;
    QTreeWidget* m_events;
    std::vector<PropertyLine> m_propertyLines;
    std::vector<PropertyLine> m_eventLines;
    bool m_filling = false;
};

} // namespace designer
