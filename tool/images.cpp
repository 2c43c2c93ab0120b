// tarnwick-tool images: every picture, glyph, icon and image-list image of a skin,
// written as PNG files named after the component and the property.

#include "commands.h"
#include "io.h"

#include "formfile/exception.h"
#include "skinimages/skinimages.h"

#include <QBuffer>
#include <QByteArray>
#include <QLoggingCategory>

#include <filesystem>
#include <iostream>

namespace {

std::string pngBytes(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw formfile::Exception("Cannot encode an image as PNG");
    return data.toStdString();
}

} // namespace

int tool::runImages(const ParsedArgs& parsed)
{
    const std::string output = parsed.value("-o");
    if (parsed.positional.size() != 1) throw UsageError{"expects one skin file"};
    if (output.empty() || output == "-") throw UsageError{"expects -o DIR, the folder to write to"};
    const std::string skin = readInput(parsed.positional[0]);
    // Qt's readers report what they tolerate (colour profiles and the like) on their own.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio=false"));
    // Everything is read and decoded before anything is written.
    const skinimages::Extraction extraction = skinimages::extractImages(skin);
    std::error_code error;
    const std::filesystem::path folder(output);
    std::filesystem::create_directories(folder, error);
    if (error) throw formfile::Exception("Cannot create folder \"" + output + "\". " + error.message());
    std::string listing;
    for (const skinimages::Image& image : extraction.images) {
        writeOutput((folder / image.fileName).string(), pngBytes(image.image));
        listing += image.fileName + "\n";
    }
    for (const std::string& note : extraction.notes) std::cerr << "tarnwick-tool images: " << note << "\n";
    writeOutput("", listing);
    return 0;
}
