#pragma once
// Text conversions the format needs: UTF-8 (strict and lenient), UTF-16 and the
// system ANSI code page. On this platform the system ANSI code page is Windows-1252:
// skins written on Western systems store their 8-bit text in it, and it is the
// single-byte code page that leaves ASCII unchanged and maps every byte.

#include <optional>
#include <string>
#include <string_view>

namespace formfile {

/// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
/// nothing above U+10FFFF, no truncated sequence).
bool isWellFormedUtf8(std::string_view bytes) noexcept;

/// True when the texts are equal once ASCII letters are folded to one case.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

/// True when every byte is below 0x80.
bool isAscii(std::string_view bytes) noexcept;

/// Strict decoding: the UTF-16 text, or nothing when the bytes are ill-formed.
std::optional<std::u16string> decodeUtf8Strict(std::string_view bytes);

/// Lenient decoding: each ill-formed sequence (each maximal subpart of one) becomes U+FFFD.
std::u16string decodeUtf8Lenient(std::string_view bytes);

/// The same repair as decodeUtf8Lenient, staying in UTF-8.
std::string repairUtf8(std::string_view bytes);

/// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string encodeUtf8(std::u16string_view text);
/// Appends the UTF-8 form of the text to out.
void appendUtf8(std::string& out, std::u16string_view text);

/// Windows-1252 bytes to UTF-16. The five bytes the code page leaves undefined
/// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so
/// every byte decodes and encodes back unchanged.
std::u16string decodeAnsi(std::string_view bytes);
/// The UTF-8 form of Windows-1252 bytes.
std::string ansiToUtf8(std::string_view bytes);

/// UTF-16 to Windows-1252; a character the code page lacks becomes '?', and
/// *lossy (when given) is set.
std::string encodeAnsi(std::u16string_view text, bool* lossy = nullptr);

/// The Windows-1252 character of one byte.
char16_t ansiCharOf(unsigned char byte) noexcept;

} // namespace formfile
