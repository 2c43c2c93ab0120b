/*
 * Answers whether a file exists, expands file names and reads whole files into memory.
 * readWholeFile opens, locks and measures the file before readAll fetches the bytes; the
 * descriptor's owner closes it on each way out, which also ends the lock. Failures up to that
 * point become EFOpenError with the expanded name and the system's reason.
 */
#include "platform/rtl/files.h"

#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/rtl/streams.h"

#include "formfile/messages.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Accepts the negative result of a failed open and then closes nothing. Copying is barred because
// two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : m_fd(fd) {}
    ~FileDescriptor() { if (m_fd >= 0) ::close(m_fd); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const noexcept { return m_fd; }

private:
    int m_fd;
};

[[noreturn]] void failOpen(const String& fileName, int error)
{
    const std::string reason = std::generic_category().message(error);
    throw EFOpenError(formfile::formatMessage(msg::FOpenError, {toUtf8(ExpandFileName(fileName)), reason}));
}

// Reads until `size` bytes are in, or until the end for a file of unknown size.
std::string readAll(int fd, std::size_t size, bool sizeKnown)
{
    std::string data(sizeKnown ? size : 0, '\0');
    std::size_t have = 0;
    for (;;) {
        // Without a known size, room is added 65536 bytes at a time; the resize after the loop
        // cuts off the unused rest.
        if (!sizeKnown && have == data.size()) data.resize(have + 65536);
        if (have == data.size()) break;
        const ssize_t got = ::read(fd, data.data() + have, data.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
    }
    // A file that shrank after it was measured fails here; one that grew is read up to the
    // measured size.
    if (sizeKnown && have != size) throw EReadError(std::string(formfile::msg::StreamReadError));
    data.resize(have);
    return data;
}

} // namespace

// Follows links and accepts regular files only. Where the name itself is a link, its target must
// also open for reading; a plain file is not opened.
bool FileExists(const String& FileName)
{
    const std::string path = toUtf8(FileName);
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return false;
    struct stat own {};
    if (::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
        const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        return fd.get() >= 0;
    }
    return true;
}

// Works on the text alone, without following links: a/../b becomes b under the current directory.
// An empty name, or one that cannot be made absolute, comes back unchanged.
String ExpandFileName(const String& FileName)
{
    if (FileName.empty()) return FileName;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(toUtf8(FileName), error);
    if (error) return FileName;
    return fromUtf8(full.lexically_normal().string());
}

std::string readWholeFile(const String& FileName)
{
    const std::string path = toUtf8(FileName);
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) failOpen(FileName, errno);
    // Others may read, not write: a writer holding the exclusive lock keeps us out.
    if (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) failOpen(FileName, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) failOpen(FileName, errno);
    // Opening a directory for reading succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) failOpen(FileName, EISDIR);
    try {
        return readAll(fd.get(), static_cast<std::size_t>(info.st_size), S_ISREG(info.st_mode));
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory(std::string(msg::OutOfMemory));
    }
}

void TMemoryStream::LoadFromFile(const String& FileName)
{
    // Read into a local first, so a failed load leaves the stream's contents and position as they
    // were.
    std::string data = readWholeFile(FileName);
    m_data = std::move(data);
    m_position = 0;
}

} // namespace platform
