#pragma once
// File and stream helpers of the tool: whole-file input, all-or-nothing output.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

/// A usage error: main prints the message and the usage line, and exits 2.
struct UsageError {
    std::string message;
    /// The option word when the error is an option the command does not know: main then
    /// suggests the nearest option that the command's usage line names.
    std::string unknownOption = {};
};

/// The usage error for an option word that the command does not know.
UsageError unknownOption(const std::string& word);

/// What keeps `path` from being read as a skin file: empty for a regular file that
/// opens for reading (and, with `pipes`, for a pipe, which ends too); else why, as
/// "no such file", "is a folder", "is a character device, not a file" or "cannot be
/// read: Permission denied".
std::string whyUnreadable(const std::string& path, bool pipes = false);

/// Throws an error saying what the path is when it exists but is neither a file nor a
/// pipe (a folder; a device, which would never end).
void requireFileOrPipe(const std::string& path);

/// The whole content of a file, or of standard input for "-". Throws the platform's
/// file-open error when it cannot be read, or an error saying what the path is when it
/// is no file (a device would never end).
std::string readInput(const std::string& path);

/// Writes bytes to the file (replacing it) or, for an empty path or "-", to standard output.
void writeOutput(const std::string& path, std::string_view bytes);

/// Splits "-o OUT" (or "--output OUT") and the flags that the command knows off the
/// arguments; the remaining words go to `positional`. Unknown options are usage errors.
struct OutputArgs {
    std::vector<std::string> positional;
    std::string output;
    std::vector<std::string> flags; ///< the known flags given
    bool has(std::string_view flag) const;
};
OutputArgs parseOutputArgs(const std::vector<std::string>& args, std::initializer_list<std::string_view> knownFlags = {});

} // namespace tool
