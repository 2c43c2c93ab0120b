#pragma once
// The text rendering of a skin file.

#include <string>
#include <string_view>

namespace formfile {

/// Most characters of a string value on one line of the rendering.
inline constexpr int LineLength = 64;
/// Bytes of binary data on one line of the rendering.
inline constexpr int BytesPerLine = 32;

/// Converts the skin file that starts at the first byte of `skin` into its text
/// rendering: CR LF line ends, two spaces per nesting level, the UTF-8 byte-order
/// mark in front when a name or identifier lies outside ASCII. Reads nothing after
/// the root record. Throws EReadError or ERangeError; nothing is returned then.
std::string ObjectBinaryToText(std::string_view skin);

/// The same, appending the rendering to `output` only once the whole skin has been
/// read; on failure `output` is left as it was.
void ObjectBinaryToText(std::string_view skin, std::string& output);

/// The rendering less the lines of every property record that holds neither the letter
/// j, in either case, nor a NUL byte: whole lines are left out, and those that remain
/// are every line that can mention the word "object", and every NUL, in their order
/// (the byte-order mark goes in front only for a name on them). Reads and fails exactly as ObjectBinaryToText does; for a scan that looks only at
/// such lines, and only up to the first NUL, it reads as the whole rendering.
std::string ObjectBinaryToObjectLines(std::string_view skin);

/// The text of one value as the rendering writes it after "Name = " on a property line
/// at nesting level `level` (1 for the root record's properties): `value` holds the
/// value as a skin stores it, its tag first. A value that the rendering spreads over
/// several lines (a long string, binary data, a list, a collection) goes on over them
/// in the same way, each begun with CR LF and the indentation of the level below.
/// Throws as the rendering does for a damaged value.
std::string ValueToText(std::string_view value, int level = 1);

} // namespace formfile
