#include "saving.h"

#include <QSaveFile>
#include <QString>

namespace designer {

std::string skinBytes(const Document&)
{
    // The form writer is not part of the platform yet.
    throw formfile::Exception("saving needs the form writer, which this build does not have yet");
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = path + ": " + file.errorString().toStdString();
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
