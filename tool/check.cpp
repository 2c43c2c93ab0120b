// tarnwick-tool check: loads each skin as the program would, without a display, and
// says in one line per file whether it loads, and if not, why and where.

#include "commands.h"
#include "io.h"

#include "platform/core/classregistry.h"
#include "platform/core/component.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/text/ustring.h"
#include "program/ombrelu.h"

#include "formfile/exception.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace platform;

/// What became of one file.
struct Outcome {
    std::string path;
    bool ok = true;
    std::string className; ///< of the exception; empty for a file that is not there
    std::string message;
    std::optional<formfile::ErrorPlace> place;
};

Outcome check(const std::string& path)
{
    Outcome outcome;
    outcome.path = path;
    if (const std::string why = tool::whyUnreadable(path); !why.empty()) {
        // The program goes on silently with a blank form; a checker must not.
        outcome.ok = false;
        outcome.message = why;
        return outcome;
    }
    // Each file as in a program that has just started: what an earlier file registered
    // must not help this one.
    resetClassRegistry();
    TForm* form = Application()->CreateForm<TForm>();
    try {
        OmbrelU::LoadComponentFromBinFile(form, fromUtf8(path));
    } catch (const formfile::Exception& e) {
        outcome.ok = false;
        outcome.className = e.className();
        outcome.message = e.message();
        if (e.place()) outcome.place = *e.place();
    }
    TComponent::Free(form);
    return outcome;
}

void printText(const Outcome& o)
{
    std::cout << o.path << ": ";
    if (o.ok) {
        std::cout << "ok\n";
        return;
    }
    if (!o.className.empty()) std::cout << o.className << ": ";
    std::cout << o.message;
    if (o.place) {
        std::cout << " [";
        if (!o.place->objectPath.empty()) std::cout << "object " << o.place->objectText() << ", ";
        if (!o.place->propertyPath.empty()) std::cout << "property " << o.place->propertyPath << ", ";
        std::cout << "offset " << o.place->offset << "]";
    }
    std::cout << "\n";
}


void printJson(const Outcome& o)
{
    std::cout << "{\"path\":" << tool::jsonString(o.path) << ",\"ok\":" << (o.ok ? "true" : "false");
    if (!o.ok) {
        std::cout << ",\"class\":" << (o.className.empty() ? "null" : tool::jsonString(o.className))
                  << ",\"message\":" << tool::jsonString(o.message);
        if (o.place) {
            std::cout << ",\"object\":" << tool::jsonString(o.place->objectText())
                      << ",\"property\":" << tool::jsonString(o.place->propertyPath) << ",\"offset\":" << o.place->offset;
        }
    }
    std::cout << "}\n";
}

/// The files a word names: a folder stands for the skins in it and below it, in order.
std::vector<std::string> filesOf(const std::string& word)
{
    std::error_code error;
    if (!fs::is_directory(word, error)) return {word};
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(word, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(c | 0x20); });
        if (extension == ".bin") files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

namespace tool {

int runCheck(const ParsedArgs& parsed)
{
    const bool json = parsed.value("--format") == "json";
    const std::vector<std::string>& words = parsed.positional;
    if (words.empty()) throw UsageError{"expects at least one skin file or folder"};
    bool allOk = true;
    for (const std::string& word : words) {
        for (const std::string& path : filesOf(word)) {
            const Outcome outcome = check(path);
            allOk = allOk && outcome.ok;
            if (json) printJson(outcome);
            else printText(outcome);
        }
    }
    std::cout.flush();
    return allOk ? 0 : 1;
}

} // namespace tool
