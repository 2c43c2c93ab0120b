/*
 * Checks a skin by writing it to a temporary file and asking the program's loader what it refuses;
 * after a refusal, a lenient load into a throwaway form collects the remaining complaints. The
 * findings are entries of text and component name, which the panel lists in the same order, so
 * that a row of the list is an index into the entries.
 */
#include "checkpanel.h"

#include "saving.h"

#include "lenient/policy.h"
#include "platform/core/classregistry.h"
#include "platform/forms/application.h"
#include "platform/text/ustring.h"
#include "program/checking.h"
#include "program/ombrelu.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace designer {

using namespace platform;

namespace {

/// The component that a path from the root names ("Form1.Panel1", "Form1.Button1.OnClick"
/// give Panel1 and Button1): the last of the names after the root's that are those of
/// components of the form; empty when none is.
std::string componentOfPath(const TForm& form, std::string_view path)
{
    std::string found;
    std::size_t at = path.find('.');
    // Stops at the first name that is no component: in "Form1.Button1.OnClick", Button1 is found
    // and OnClick ends the search. A path without a dot gives an empty name.
    while (at != std::string_view::npos) {
        const std::size_t next = path.find('.', at + 1);
        const std::string name(path.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1));
        if (!form.FindComponent(fromUtf8(name))) break;
        found = name;
        at = next;
    }
    return found;
}

} // namespace

std::vector<CheckEntry> checkDocument(Document& document)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/check.bin";
    std::string error;
    // The file is written only if the folder is valid; without one, error is still empty and the
    // fixed text is used.
    if (!dir.isValid() || !replaceFile(path, skinBytes(document), error)) return {{error.empty() ? "no folder for the check" : error, {}}};
    // The form checked takes the name its file gives it, which the open one bears.
    TForm& form = document.form();
    const String name = form.Name();
    // Cleared only after skinBytes has written the name into the file, and put back before
    // returning. componentOfPath skips the root's name, so it works meanwhile.
    form.SetName(String());
    std::vector<CheckEntry> entries;
    if (const std::optional<program::Refusal> refusal = program::refusalOf(path)) {
        const std::string object = refusal->place ? refusal->place->objectText() : std::string();
        entries.push_back({refusal->text(), componentOfPath(form, object)});
        // The liberties that a preview takes to show it all.
        resetClassRegistry();
        TForm* shown = Application()->CreateForm<TForm>();
        // The path is what precedes the first colon: "Form1.Panel1: class TPanel is not carried"
        // leads to Panel1. A line without a colon is taken whole.
        lenient::LenientPolicy policy([&](const std::string& line) {
            entries.push_back({line, componentOfPath(form, std::string_view(line).substr(0, line.find(':')))});
        });
        try {
            OmbrelU::LoadComponentFromBinFile(shown, fromUtf8(path), policy);
        } catch (const formfile::Exception& e) {
            // The exception ends the preview, but the entries collected so far are kept.
            entries.push_back({std::string(e.className()) + ": " + e.message(), {}});
        }
        TComponent::Free(shown);
    }
    form.SetName(name);
    return entries;
}

CheckPanel::CheckPanel(QWidget* parent) : QWidget(parent), m_list(new QListWidget)
{
    setObjectName("checkPanel");
    m_list->setObjectName("checkList");
    m_list->setWordWrap(true);
    auto* again = new QPushButton(tr("Check &Again"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_list, 1);
    layout->addWidget(again);
    connect(again, &QPushButton::clicked, this, [this] { recheck(); });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { activate(m_list->row(item)); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { activate(m_list->row(item)); });
}

void CheckPanel::setDocument(Document* document)
{
    m_document = document;
    m_entries.clear();
    m_list->clear();
}

void CheckPanel::recheck()
{
    m_entries.clear();
    m_list->clear();
    if (!m_document) return;
    m_entries = checkDocument(*m_document);
    // This row has no entry behind it; the range check in activate() ignores a click on it.
    if (m_entries.empty()) m_list->addItem(tr("The program loads this skin."));
    for (const CheckEntry& entry : m_entries) m_list->addItem(QString::fromStdString(entry.text));
}

void CheckPanel::activate(int row)
{
    if (!m_document || row < 0 || static_cast<std::size_t>(row) >= m_entries.size()) return;
    const std::string& name = m_entries[static_cast<std::size_t>(row)].component;
    // Looked up by name at this moment, because the form may have changed since the check. A
    // component deleted or renamed since then leads to the form instead.
    TComponent* component = name.empty() ? nullptr : m_document->form().FindComponent(fromUtf8(name));
    m_document->select(component ? component : &m_document->form());
}

} // namespace designer
