/*
 * Compiles skin text to a binary file and opens that file through the designer's own loader, so
 * tests start from a document read from disk.
 */
#include "designertest.h"

#include "skintext.h"

#include <QTemporaryDir>

#include <fstream>

namespace designertest {

std::string writeSkin(std::string_view text)
{
    // Static, so the files stay in place between calls; the count keeps names apart.
    static QTemporaryDir dir;
    static int count = 0;
    const std::string path = dir.path().toStdString() + "/skin" + std::to_string(++count) + ".bin";
    // The temporary stream closes with the statement, so the file is complete before its path is
    // returned.
    std::ofstream(path, std::ios::binary) << testsupport::skinFromText(text);
    return path;
}

std::unique_ptr<designer::Document> openText(std::string_view text)
{
    designer::LoadFailure failure;
    auto document = designer::Document::open(writeSkin(text), failure);
    EXPECT_TRUE(document) << failure.text();
    return document;
}

designer::TComponent* byName(designer::Document& document, std::u16string_view name)
{
    designer::TComponent* found = document.form().FindComponent(name);
    EXPECT_NE(found, nullptr) << "no component " << std::string(name.begin(), name.end());
    return found;
}

} // namespace designertest
