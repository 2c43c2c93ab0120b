/*
 * Reads and writes whole files or the standard streams for the tool's commands, splits their words
 * by option tables, and quotes text as JSON. Reading first looks at what the path is, so that a
 * folder or a device is refused before the loader opens it. Parsing turns the words into
 * positional arguments and pairs of option name and value, which the lookups of ParsedArgs then
 * search. Paths refused here and failed writes throw formfile::Exception, wrong words UsageError,
 * so a caller can tell the two apart.
 */
#include "io.h"

#include "formfile/exception.h"
#include "platform/rtl/streams.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tool {

// Answers that begin with "is " name what the path is, and requireFileOrPipe throws on just those:
// a new answer has to keep to that wording. stat follows symbolic links, so a link is judged by
// its target.
std::string whyUnreadable(const std::string& path, bool pipes)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "no such file";
        return std::string("cannot be read: ") + std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) return "is a folder";
    if (S_ISCHR(status.st_mode)) return "is a character device, not a file";
    if (S_ISBLK(status.st_mode)) return "is a block device, not a file";
    if (S_ISSOCK(status.st_mode)) return "is a socket, not a file";
    if (S_ISFIFO(status.st_mode) && !pipes) return "is a pipe, not a file";
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) return "is not a file";
    // A pipe is not opened here: opening it would wait for a writer.
    if (S_ISREG(status.st_mode)) {
        // stat also succeeds on a file that may not be read, so the file is opened to find out,
        // and closed at once.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
        ::close(fd);
    }
    return {};
}

void requireFileOrPipe(const std::string& path)
{
    // The platform's own message for a file that is missing or cannot be opened; what
    // it would read without end, or not at all, is named here.
    if (const std::string why = whyUnreadable(path, true); why.rfind("is ", 0) == 0)
        throw formfile::Exception("Cannot open file \"" + path + "\". It " + why);
}

std::string readInput(const std::string& path)
{
    if (path == "-") {
        std::cin >> std::noskipws;
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    requireFileOrPipe(path);
    platform::TMemoryStream stream;
    stream.LoadFromFile(platform::fromUtf8(path));
    return std::string(stream.Memory());
}

void writeOutput(const std::string& path, std::string_view bytes)
{
    if (path.empty() || path == "-") {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (!std::cout) throw formfile::Exception("Cannot write to standard output");
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a disk that fills up may show only here. The test
    // after it covers opening, writing and closing alike.
    if (out) out.close();
    if (!out) throw formfile::Exception("Cannot create file \"" + path + "\". " + std::strerror(errno));
}

namespace {

bool names(const Option& option, std::string_view word)
{
    return word == option.name || (option.alias && word == option.alias);
}

/// "a", "a and b", "a, b and c".
std::string listed(std::string_view words)
{
    std::vector<std::string_view> items;
    for (std::size_t start = 0; start < words.size();) {
        // After the last space find gives npos; min makes that the end of the text, and start then
        // passes the size and ends the loop.
        const std::size_t end = std::min(words.find(' ', start), words.size());
        items.push_back(words.substr(start, end - start));
        start = end + 1;
    }
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    return out;
}

bool isChoice(const Option& option, std::string_view value)
{
    std::string_view choices = option.choices;
    for (std::size_t start = 0; start < choices.size();) {
        const std::size_t end = std::min(choices.find(' ', start), choices.size());
        if (choices.substr(start, end - start) == value) return true;
        start = end + 1;
    }
    return false;
}

} // namespace

// Looks up main names only: parseArgs stores --output as -o, so asking for the alias finds
// nothing.
bool ParsedArgs::has(std::string_view option) const
{
    return std::any_of(options.begin(), options.end(), [option](const auto& given) { return given.first == option; });
}

std::string ParsedArgs::value(std::string_view option) const
{
    for (auto it = options.rbegin(); it != options.rend(); ++it)
        if (it->first == option) return it->second;
    return {};
}

ParsedArgs parseArgs(const std::vector<std::string>& args, std::span<const Option> options)
{
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word.size() < 2 || word[0] != '-') {
            parsed.positional.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string_view head = std::string_view(word).substr(0, equals);
        // Only an option with choices is matched by the part before '='. The others need the whole
        // word to match, so -o=x is unknown.
        const auto option = std::find_if(options.begin(), options.end(), [&](const Option& o) {
            return o.choices ? names(o, head) : names(o, word);
        });
        if (option == options.end()) throw UsageError{"unknown option '" + word + "'", word};
        std::string value;
        if (option->choices) {
            // A bare --format leaves the value empty, which is not among the choices and so is
            // refused.
            value = equals == std::string::npos ? std::string() : word.substr(equals + 1);
            if (!isChoice(*option, value)) {
                std::string what = option->value;
                // Setting bit 0x20 makes ASCII capitals small, so FORMAT gives "unknown format
                // 'xml'; the formats are text and json".
                std::transform(what.begin(), what.end(), what.begin(), [](unsigned char c) { return static_cast<char>(c | 0x20); });
                throw UsageError{"unknown " + what + " '" + value + "'; the " + what + "s are " + listed(option->choices)};
            }
        } else if (option->value) {
            if (i + 1 == args.size()) throw UsageError{word + " needs a file name"};
            // The next word is taken whatever it begins with, which lets "-o -" through.
            value = args[++i];
        }
        // The name is kept as a view of the table's string, which has to outlive the result.
        parsed.options.emplace_back(option->name, std::move(value));
    }
    return parsed;
}

std::vector<std::string_view> suggestedOptions(std::span<const Option> options)
{
    std::vector<std::string_view> words{"--help"};
    for (const Option& option : options) {
        if (!option.help) continue;
        words.emplace_back(option.name);
        if (option.alias) words.emplace_back(option.alias);
    }
    return words;
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Where char is signed, bytes from 0x80 up are negative: without the cast they would
            // be escaped and UTF-8 text broken.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

} // namespace tool
