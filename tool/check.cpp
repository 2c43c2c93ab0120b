// tarnwick-tool check: loads each skin as the program would, without a display, and
// says in one line per file whether it loads, and if not, why and where.

#include "commands.h"
#include "io.h"

#include "program/checking.h"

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

/// What became of one file.
struct Outcome {
    std::string path;
    std::optional<program::Refusal> refusal;
};

Outcome check(const std::string& path)
{
    if (const std::string why = tool::whyUnreadable(path); !why.empty()) {
        // The program goes on silently with a blank form; a checker must not.
        return {path, program::Refusal{{}, why, {}}};
    }
    return {path, program::refusalOf(path)};
}

void printText(const Outcome& o)
{
    std::cout << o.path << ": " << (o.refusal ? o.refusal->text() : std::string("ok")) << "\n";
}

void printJson(const Outcome& o)
{
    std::cout << "{\"path\":" << tool::jsonString(o.path) << ",\"ok\":" << (o.refusal ? "false" : "true");
    if (const auto& r = o.refusal) {
        std::cout << ",\"class\":" << (r->className.empty() ? "null" : tool::jsonString(r->className))
                  << ",\"message\":" << tool::jsonString(r->message);
        if (r->place) {
            std::cout << ",\"object\":" << tool::jsonString(r->place->objectText())
                      << ",\"property\":" << tool::jsonString(r->place->propertyPath) << ",\"offset\":" << r->place->offset;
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
            allOk = allOk && !outcome.refusal;
            if (json) printJson(outcome);
            else printText(outcome);
        }
    }
    std::cout.flush();
    return allOk ? 0 : 1;
}

} // namespace tool
