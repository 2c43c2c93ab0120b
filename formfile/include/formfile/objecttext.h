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

} // namespace formfile
