#include "saving.h"

#include "platform/writer/filereplace.h"
#include "platform/writer/formwriter.h"

namespace designer {

using namespace platform;

std::string skinBytes(const Document& document)
{
    // A skin that was read keeps every record that nothing changed; a new form is all in
    // the writer's own form (what it keeps beside it is only the handlers it was given).
    const bool loaded = document.stored() && !document.stored()->bytes().empty();
    return WriteComponentTree(document.form(), document.stored(), loaded ? WriteMode::Stored : WriteMode::Canonical);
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
