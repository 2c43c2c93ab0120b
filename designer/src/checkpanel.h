#pragma once
// The check panel: what the program would refuse in the skin as it stands, each line
// selecting the component it concerns; and Run, which shows the skin in the program.

#include "document.h"

#include <QWidget>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace designer {

/// One thing that the program would refuse.
struct CheckEntry {
    /// As the checker or the preview says it: "EClassNotFound: Class TPanel not found
    /// [object Form1.Panel1, offset 41]", "Form1.Panel1: class TPanel is not carried; ...".
    std::string text;
    /// The component concerned, by its name on the form; empty for the form itself.
    std::string component;
};

/// Checks the document as it would be saved: first what `tarnwick-tool check` says of
/// the file (the program's first refusal), then each liberty that a preview takes to
/// show it (the classes not carried, the events it cannot bind, the values it refuses).
/// Empty when the program loads it. Needs no display.
std::vector<CheckEntry> checkDocument(Document& document);

class CheckPanel : public QWidget {
public:
    explicit CheckPanel(QWidget* parent = nullptr);

    /// Shows nothing until recheck().
    void setDocument(Document* document);
    /// Checks the document again and lists what it finds.
    void recheck();
    const std::vector<CheckEntry>& entries() const noexcept { return m_entries; }
    /// Selects the component of the entry at `row` in the document.
    void activate(int row);

private:
    Document* m_document = nullptr;
    QListWidget* m_list;
    std::vector<CheckEntry> m_entries;
};

} // namespace designer
