#pragma once
// The string type of the platform and of the program's own code: UTF-16, as the
// component library's strings are. Conversions to and from the UTF-8 of messages,
// file names and output live here too.

#include "formfile/textcodec.h"

#include <string>
#include <string_view>

namespace platform {

using String = std::u16string;

/// The UTF-8 form of a string; a lone surrogate becomes U+FFFD.
inline std::string toUtf8(std::u16string_view text) { return formfile::encodeUtf8(text); }

/// The string that UTF-8 bytes spell; each ill-formed sequence becomes U+FFFD.
inline String fromUtf8(std::string_view bytes) { return formfile::decodeUtf8Lenient(bytes); }

} // namespace platform
