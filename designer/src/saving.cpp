#include "saving.h"

#include "platform/writer/filereplace.h"
#include "platform/writer/formwriter.h"

namespace designer {

using namespace platform;

std::string skinBytes(const Document& document)
{
    // A skin that was read keeps every record that nothing changed; a new form is all in
    // the writer's own form.
    return WriteComponentTree(document.form(), document.stored(), document.stored() ? WriteMode::Stored : WriteMode::Canonical);
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string& error)
{
    try {
        ReplaceFileContents(path, bytes);
    } catch (const formfile::Exception& e) {
        error = std::string(e.className()) + ": " + e.message();
        return false;
    }
    return true;
}

bool saveDocument(Document& document, const std::string& path, std::string& error)
{
    std::string bytes;
    try {
        bytes = skinBytes(document);
    } catch (const formfile::Exception& e) {
        error = std::string(e.className()) + ": " + e.message();
        return false;
    }
    if (!replaceFile(path, bytes, error)) return false;
    document.setPath(path);
    document.markSaved();
    return true;
}

} // namespace designer
