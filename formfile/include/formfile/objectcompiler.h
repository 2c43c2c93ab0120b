#pragma once
// The skin compiler: from a text rendering (or text a person wrote in the same
// notation) back to the bytes of a skin file, stored the way the platform's writer
// stores them.

#include "formfile/exception.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace formfile {

/// A text that cannot be compiled. The message is "line L, column C: " followed by
/// what was expected there; line and column (1-based, columns in characters) are
/// also kept apart.
class ECompileError : public Exception {
public:
    ECompileError(std::size_t line, std::size_t column, std::string_view expected);
    const char* className() const noexcept override { return "ECompileError"; }
    std::size_t line() const noexcept { return m_line; }
    std::size_t column() const noexcept { return m_column; }

private:
    std::size_t m_line;
    std::size_t m_column;
};

/// Compiles a text rendering into skin bytes: "TPF0", then the root object record.
/// Accepts LF or CR LF line ends, any indentation, keywords and False/True/Null/nil
/// in any letter case, '' and #nnn in strings, " +" continuations, an optional
/// UTF-8 byte-order mark and numbers with signs and exponents. Values are stored
/// by the writer's rules (smallest integer tag, text by its UTF-8 and UTF-16 sizes,
/// prefix bytes only where a flag is set). Throws ECompileError on a syntax error or
/// a value that cannot be stored; nothing is returned then.
///
/// A value that reads as a float is one: INF and NAN after an optional sign, in any
/// letter case, with no suffix (vaExtended), s (vaSingle) or d (vaDate), are the
/// infinities and the format's quiet NaN with only its quiet bit set, signed by the
/// minus sign. Inside a list, where the bare Null tag cannot stand, null is an
/// identifier.
///
/// Encodings: a name or identifier is UTF-8 when its own bytes are, else
/// Windows-1252. Quoted text and set element names are UTF-8 when the whole text is,
/// else Windows-1252; but set element names, which the rendering always writes in the
/// code page, are read in the code page whenever that makes the text the rendering of
/// the skin compiled from it. So the one class of texts read against a person's
/// UTF-8 intent: well-formed UTF-8 texts with a set element name holding a byte from
/// 0x80 that are, byte for byte, the rendering of what the code-page reading gives.
/// Such a text is a rendering; nothing in it tells it from one.
std::string ObjectTextToBinary(std::string_view text);

} // namespace formfile
