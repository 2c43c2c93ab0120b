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
    if (out) out.close();
    if (!out) throw formfile::Exception("Cannot create file \"" + path + "\". " + std::strerror(errno));
}

UsageError unknownOption(const std::string& word) { return UsageError{"unknown option '" + word + "'", word}; }

bool OutputArgs::has(std::string_view flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

OutputArgs parseOutputArgs(const std::vector<std::string>& args, std::initializer_list<std::string_view> knownFlags)
{
    OutputArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (std::find(knownFlags.begin(), knownFlags.end(), word) != knownFlags.end()) {
            parsed.flags.push_back(word);
        } else if (word == "-o" || word == "--output") {
            if (i + 1 == args.size()) throw UsageError{word + " needs a file name"};
            parsed.output = args[++i];
        } else if (word.size() > 1 && word[0] == '-') {
            throw unknownOption(word);
        } else {
            parsed.positional.push_back(word);
        }
    }
    return parsed;
}

} // namespace tool
