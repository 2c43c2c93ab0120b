#pragma once
// Helpers of the tool: whole-file input, all-or-nothing output, and the one parser that
// splits every command's words by its options.

#include <optional>
#include <span>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

/// A usage error: main prints the message and the usage line, and exits 2.
struct UsageError {
    std::string message;
    /// The option word when the error is an option the command does not know: main then
    /// suggests the nearest option that the command takes.
    std::string unknownOption = {};
};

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

/// A JSON string: quotes, backslashes and control characters escaped; the rest, UTF-8,
/// as it stands. Also how a text in a line of text output is quoted, so that the line
/// stays one line.
std::string jsonString(std::string_view text);

/// Writes bytes to the file (replacing it) or, for an empty path or "-", to standard output.
void writeOutput(const std::string& path, std::string_view bytes);

/// An option that a command takes: a flag ("--props"), an option followed by a value
/// ("-o OUT"), or one with a value from a fixed list after '=' ("--format=json").
struct Option {
    const char* name;
    /// The value's name in the help ("OUT"); null for a flag.
    const char* value = nullptr;
    /// What the option does, for the command's help; null for an option that is taken
    /// only so that the command can say why it does not fit (not shown, not suggested).
    const char* help = nullptr;
    /// Another name for it ("--output" for "-o").
    const char* alias = nullptr;
    /// The values allowed after '=' ("json text"); null for a value after a space.
    const char* choices = nullptr;
};

/// The words of a command line, split by the command's options.
struct ParsedArgs {
    std::vector<std::string> positional;
    /// The options given, by their names, with their values (empty for flags); the
    /// last one given wins.
    std::vector<std::pair<std::string_view, std::string>> options;

    bool has(std::string_view option) const;
    /// The option's value, empty when it was not given.
    std::string value(std::string_view option) const;
};

/// Splits the words by the options; a word starting with '-' (but "-" alone, standard
/// input or output) that names none is a usage error with `unknownOption` set, and so is
/// an option without its value or with a value outside its choices.
ParsedArgs parseArgs(const std::vector<std::string>& args, std::span<const Option> options);

/// The names (and other names) of the options that a mistyped one is matched to, with
/// "--help".
std::vector<std::string_view> suggestedOptions(std::span<const Option> options);

} // namespace tool
