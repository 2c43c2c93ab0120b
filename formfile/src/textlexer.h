#pragma once
// The lexer of the skin compiler: splits a text rendering into tokens. Tokens are
// spans of the text; their values (string pieces, hexadecimal data) are decoded on
// request, so lexing allocates nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace formfile::compiler {

enum class TokenKind {
    End,      ///< the end of the text
    Word,     ///< a name, keyword or identifier: letters, digits, '_', '.', '?', bytes from 0x80
    Integer,  ///< digits with an optional sign
    Float,    ///< a number with a fraction, an exponent or a suffix letter; INF or NAN (see readAsSpecialFloat)
    String,   ///< adjacent quoted runs and #nnn escapes, with nothing between them
    Binary,   ///< "{", hexadecimal digits and white space, "}"
    Equals,
    Colon,
    Comma,
    Plus,
    OpenBracket,
    CloseBracket,
    OpenParen,
    CloseParen,
    OpenAngle,
    CloseAngle,
    Invalid,  ///< a character that starts no token
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t offset = 0; ///< where the token starts in the text
    std::string_view text;  ///< the token's bytes; for Float without its suffix letter
    char suffix = 0;        ///< 's', 'c' or 'd' after a Float, lower case; 0 otherwise
    /// A Word of ASCII bytes only; a String of one quoted run of ASCII bytes without
    /// '' (its text between the apostrophes is then its value).
    bool plain = false;
};

/// Turns a Word spelling INF or NAN, in any letter case and with an optional suffix s
/// or d, into the Float token that the rendering writes for an infinity or a NaN: its
/// text INF or NAN, its suffix lower case. The lexer does the same for such a word
/// right after a sign ("-INF"), which it reads as one Float token. Returns false and
/// leaves every other token alone.
bool readAsSpecialFloat(Token& token) noexcept;

/// True for a Float token that spells an infinity or a NaN rather than digits.
bool isSpecialFloat(const Token& token) noexcept;

class TextLexer {
public:
    /// Starts at the first byte of `text`, past a UTF-8 byte-order mark.
    explicit TextLexer(std::string_view text);

    /// Reads the next token. Throws ECompileError for a quoted run without its
    /// closing apostrophe, a bad #nnn escape, bad hexadecimal data or a malformed number.
    Token next();

    /// True when the whole text is well-formed UTF-8: quoted text and set names are
    /// then UTF-8, otherwise Windows-1252. Checked once, when first asked.
    bool textIsUtf8() const noexcept;

    /// Appends the UTF-16 text of a String token.
    void appendString(const Token& token, std::u16string& out) const;
    /// Appends the bytes of a Binary token's hexadecimal digits.
    static void appendBinary(const Token& token, std::string& out);

    /// Throws ECompileError "line L, column C: <expected>" for the text offset.
    [[noreturn]] void fail(std::size_t offset, std::string_view expected) const;

private:
    Token lexNumber(std::size_t start);
    Token lexWord(std::size_t start);
    Token lexString(std::size_t start);
    Token lexBinary(std::size_t start);
    std::size_t skipQuoted(std::size_t pos) const;
    std::size_t skipEscape(std::size_t pos, char16_t* code) const;
    void skipSpace() noexcept;

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_bodyStart = 0; ///< after the byte-order mark
    mutable signed char m_textIsUtf8 = -1; ///< -1 until textIsUtf8 is first asked
};

} // namespace formfile::compiler
