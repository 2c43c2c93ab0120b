#pragma once
// Checking a skin as the program loads it: whether it loads, and if not, why and where.
// The tool's check command and the designer's check panel say it in the same words.

#include "formfile/exception.h"

#include <optional>
#include <string>

namespace program {

/// Why the program refuses a skin: the reader's error and where it happened.
struct Refusal {
    std::string className; ///< of the exception; empty for a file that could not be read at all
    std::string message;
    std::optional<formfile::ErrorPlace> place;

    /// "EReadError: Invalid property value [object Form1.Button1, property Left,
    /// offset 120]", or the message alone for a file that could not be read.
    std::string text() const;
};

/// Loads the skin file into a form of its own as the program loads it, as in a program
/// that has just started (nothing that an earlier load registered helps it), and takes
/// the form down again: nothing when it loads, else why not. The file must exist.
std::optional<Refusal> refusalOf(const std::string& path);

} // namespace program
