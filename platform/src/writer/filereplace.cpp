/*
 * Replaces a file by writing a temporary one beside it and renaming that over the old, so that a
 * reader opening the name finds either the old bytes or the new. The temporary file gets its mode,
 * bytes, fsync and close before the rename; a failure reported on the way removes it and throws.
 */
#include "platform/writer/filereplace.h"

#include "platform/core/exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void cannotCreate(const std::string& path, int error)
{
    throw EWriteError("Cannot create file \"" + path + "\". " + std::strerror(error));
}

// The file that `path` names: through a symbolic link, the file it leads to, so that the
// link stays a link and its target gets the new bytes.
std::string fileBehind(const std::string& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string target(real);
    std::free(real);
    return target;
}

} // namespace

void ReplaceFileContents(const std::string& path, std::string_view bytes, const std::function<void()>& beforeRename)
{
    const std::string file = fileBehind(path);
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // The same folder keeps both names on one file system, which rename needs. For "a/b.txt" the
    // template is "a/.b.txt.XXXXXX", and mkstemp fills in the last six characters in place.
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) cannotCreate(path, errno);
    // The error number is passed by value because close and unlink may change errno.
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        cannotCreate(path, error);
    };
    struct stat old {};
    // mkstemp gives access to the owner alone, so the old file's permission bits are carried over.
    if (::stat(file.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        cannotCreate(path, error);
    }
    try {
        // Runs once the new bytes are complete; an exception from it cancels the replacement.
        if (beforeRename) beforeRename();
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        cannotCreate(path, error);
    }
}

} // namespace platform
