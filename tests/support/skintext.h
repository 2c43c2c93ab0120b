#pragma once
// Skins written as text in tests: the text rendering notation, compiled to bytes.

#include <string>
#include <string_view>

namespace testsupport {

/// The skin bytes of a text in the rendering notation (LF line ends are fine). A
/// text that does not compile fails the calling test with the compiler's message
/// and gives an empty string.
std::string skinFromText(std::string_view text);

} // namespace testsupport
