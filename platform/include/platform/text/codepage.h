#pragma once
// The ANSI code page: the one in which strings stored in the 8-bit form of a skin are
// text. Skins keep the bytes their author's machine wrote; this machine reads them in
// the code page set here, Windows-1252 unless the environment variable TARNWICK_CODEPAGE
// names another, or in the code page that each component's font charset names ("auto").

#include "platform/text/ustring.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The setting that reads each component's strings in the code page of its font's
/// charset.
inline constexpr int AutoCodePage = 0;
/// The code page of a machine set for Western Europe, and the one of "auto" for a font
/// of the default charset.
inline constexpr int DefaultCodePage = 1252;

/// The code page of 8-bit strings: a number, or AutoCodePage. Until it is set, the one
/// that TARNWICK_CODEPAGE names, else DefaultCodePage.
int ansiCodePage();
/// Sets it for every skin read from now on.
void setAnsiCodePage(int codePage);

/// "auto" (any letter case) as AutoCodePage, or a code page number that this machine has
/// the table of (1250, 1251, 936, 65001, ...); nothing for anything else.
std::optional<int> parseCodePage(std::string_view text);

/// The code page that TARNWICK_CODEPAGE names: nothing when it is not set or empty; when
/// it names none, nothing too and `error` (when given) says why.
std::optional<int> codePageFromEnvironment(std::string* error = nullptr);

/// The code page that a font charset names (RUSSIAN_CHARSET 1251, GB2312_CHARSET 936,
/// EASTEUROPE_CHARSET 1250, ...); DefaultCodePage for the default and ANSI charsets and
/// for those that name no Windows code page (symbol, OEM, Mac, Johab).
int codePageOfCharset(int charset);

/// The code page in which 8-bit text most likely is, by the charset detector: among the
/// single-byte Windows code pages and 932, 936, 949 and 950, the one of the detector's
/// most confident guess that is one of them, when it is confident enough (DetectionConfidence);
/// DefaultCodePage otherwise, and for text that is all ASCII. `text` is the bytes of
/// many strings together, each ended by a line feed.
int detectCodePage(std::string_view text);
/// The confidence (of 100) below which detectCodePage keeps to DefaultCodePage.
inline constexpr int DetectionConfidence = 10;

/// The text of 8-bit bytes in a code page. Windows-1252 maps every byte, the five it
/// leaves undefined to the C1 controls of the same value, so that such text goes back
/// to the same bytes; in the others a byte or sequence the code page does not define
/// becomes U+FFFD. A code page without a table here reads as Windows-1252.
String decodeCodePage(std::string_view bytes, int codePage);

} // namespace platform
