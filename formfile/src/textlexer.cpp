#include "textlexer.h"

#include "formfile/objectcompiler.h"
#include "formfile/textcodec.h"

#include <array>

namespace formfile::compiler {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ExpectedCloseQuote = "expected \"'\" before the end of the line";
constexpr std::string_view ExpectedCharCode = "expected a character code from 0 to 65535 after \"#\"";
constexpr std::string_view ExpectedHexDigits = "expected hexadecimal digits or \"}\"";
constexpr std::string_view ExpectedNumber = "expected a number";

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Classes of bytes: a name starts with a letter, '_', '?' or a byte from 0x80 and goes on
// with those, digits and '.'. '?' is what the rendering writes for a character of a
// set element name that the code page lacks, so it may stand in names too.
enum ByteClass : unsigned char { Other, WordStart, WordOnly, Space };

constexpr std::array<ByteClass, 256> ByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter || c == '_' || c == '?' || c >= 0x80) classes[c] = WordStart;
        else if ((c >= '0' && c <= '9') || c == '.') classes[c] = WordOnly;
        else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') classes[c] = Space;
    }
    return classes;
}();

ByteClass classOf(char c) noexcept { return ByteClasses[static_cast<unsigned char>(c)]; }
bool isWordByte(char c) noexcept { return classOf(c) == WordStart || classOf(c) == WordOnly; }

int hexValue(char c) noexcept
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isSpace(char c) noexcept { return classOf(c) == Space; }

TokenKind punctuation(char c) noexcept
{
    switch (c) {
    case '=': return TokenKind::Equals;
    case ':': return TokenKind::Colon;
    case ',': return TokenKind::Comma;
    case '+': return TokenKind::Plus;
    case '[': return TokenKind::OpenBracket;
    case ']': return TokenKind::CloseBracket;
    case '(': return TokenKind::OpenParen;
    case ')': return TokenKind::CloseParen;
    case '<': return TokenKind::OpenAngle;
    case '>': return TokenKind::CloseAngle;
    default: return TokenKind::Invalid;
    }
}

} // namespace

bool readAsSpecialFloat(Token& token) noexcept
{
    if (token.kind != TokenKind::Word || (token.text.size() != 3 && token.text.size() != 4)) return false;
    const std::string_view stem = token.text.substr(0, 3);
    if (!equalsIgnoringAsciiCase(stem, "inf") && !equalsIgnoringAsciiCase(stem, "nan")) return false;
    char suffix = 0;
    if (token.text.size() == 4) {
        suffix = static_cast<char>(token.text[3] | 0x20);
        // A currency is a whole number: INFc and NANc stay identifiers.
        if (suffix != 's' && suffix != 'd') return false;
    }
    token = Token{TokenKind::Float, token.offset, stem, suffix};
    return true;
}

bool isSpecialFloat(const Token& token) noexcept
{
    // Digits end every other Float token's text; the suffix letter is not part of it.
    return token.kind == TokenKind::Float && !token.text.empty() && !isDigit(token.text.back());
}

TextLexer::TextLexer(std::string_view text) : m_text(text)
{
    if (text.starts_with(ByteOrderMark)) m_pos = m_bodyStart = ByteOrderMark.size();
}

bool TextLexer::textIsUtf8() const noexcept
{
    if (m_textIsUtf8 < 0) m_textIsUtf8 = isWellFormedUtf8(m_text) ? 1 : 0;
    return m_textIsUtf8 != 0;
}

void TextLexer::skipSpace() noexcept
{
    std::size_t p = m_pos;
    while (p < m_text.size() && isSpace(m_text[p])) ++p;
    m_pos = p;
}

Token TextLexer::next()
{
    skipSpace();
    const std::size_t start = m_pos;
    if (start == m_text.size()) return Token{TokenKind::End, start, {}, 0};
    const char c = m_text[start];
    if (classOf(c) == WordStart) return lexWord(start);
    const bool sign = (c == '-' || c == '+') && start + 1 < m_text.size();
    if (isDigit(c) || (sign && isDigit(m_text[start + 1]))) return lexNumber(start);
    if (sign && classOf(m_text[start + 1]) == WordStart) {
        // -INF, +NANs and the like; before any other word the sign stands alone.
        Token token = lexWord(start + 1);
        if (readAsSpecialFloat(token)) {
            token.offset = start;
            token.text = m_text.substr(start, 1 + token.text.size());
            return token;
        }
    }
    if (c == '\'' || c == '#') return lexString(start);
    if (c == '{') return lexBinary(start);
    m_pos = start + 1;
    return Token{punctuation(c), start, m_text.substr(start, 1), 0};
}

Token TextLexer::lexWord(std::size_t start)
{
    std::size_t end = start + 1;
    auto high = static_cast<unsigned char>(m_text[start]);
    for (; end < m_text.size() && isWordByte(m_text[end]); ++end) high |= static_cast<unsigned char>(m_text[end]);
    m_pos = end;
    return Token{TokenKind::Word, start, m_text.substr(start, end - start), 0, high < 0x80};
}

// Digits with an optional sign, fraction and exponent, then an optional suffix letter
// s, c or d. A number runs into no letter or digit after it.
Token TextLexer::lexNumber(std::size_t start)
{
    auto digitsFrom = [&](std::size_t p) {
        if (p >= m_text.size() || !isDigit(m_text[p])) fail(start, ExpectedNumber);
        while (p < m_text.size() && isDigit(m_text[p])) ++p;
        return p;
    };
    Token token{TokenKind::Integer, start, {}, 0};
    std::size_t p = digitsFrom(start + (isDigit(m_text[start]) ? 0 : 1));
    if (p < m_text.size() && m_text[p] == '.') {
        p = digitsFrom(p + 1);
        token.kind = TokenKind::Float;
    }
    if (p < m_text.size() && (m_text[p] == 'E' || m_text[p] == 'e')) {
        const std::size_t sign = p + 1 < m_text.size() && (m_text[p + 1] == '-' || m_text[p + 1] == '+') ? 1 : 0;
        p = digitsFrom(p + 1 + sign);
        token.kind = TokenKind::Float;
    }
    token.text = m_text.substr(start, p - start);
    if (p < m_text.size()) {
        const char lower = static_cast<char>(m_text[p] | 0x20);
        if (lower == 's' || lower == 'c' || lower == 'd') {
            token.kind = TokenKind::Float;
            token.suffix = lower;
            ++p;
        }
    }
    if (p < m_text.size() && isWordByte(m_text[p])) fail(start, ExpectedNumber);
    m_pos = p;
    return token;
}

// Quoted runs and #nnn escapes that follow each other directly form one token.
Token TextLexer::lexString(std::size_t start)
{
    std::size_t p = start;
    while (p < m_text.size()) {
        if (m_text[p] == '\'') p = skipQuoted(p);
        else if (m_text[p] == '#') p = skipEscape(p, nullptr);
        else break;
    }
    m_pos = p;
    Token token{TokenKind::String, start, m_text.substr(start, p - start), 0};
    const std::string_view inner = token.text.substr(1, token.text.size() - 2);
    token.plain = token.text[0] == '\'' && inner.find('\'') == std::string_view::npos && isAscii(inner);
    return token;
}

// From the opening apostrophe to just past the closing one; '' stands for one apostrophe.
std::size_t TextLexer::skipQuoted(std::size_t pos) const
{
    std::size_t p = pos + 1;
    for (;;) {
        while (p < m_text.size() && m_text[p] != '\'' && m_text[p] != '\n' && m_text[p] != '\r') ++p;
        if (p == m_text.size() || m_text[p] != '\'') fail(p, ExpectedCloseQuote);
        if (p + 1 < m_text.size() && m_text[p + 1] == '\'') {
            p += 2;
            continue;
        }
        return p + 1;
    }
}

// From the '#' to just past its decimal digits; stores the UTF-16 code unit.
std::size_t TextLexer::skipEscape(std::size_t pos, char16_t* code) const
{
    std::size_t p = pos + 1;
    std::uint32_t value = 0;
    if (p == m_text.size() || !isDigit(m_text[p])) fail(pos, ExpectedCharCode);
    for (; p < m_text.size() && isDigit(m_text[p]); ++p) {
        value = value * 10 + static_cast<std::uint32_t>(m_text[p] - '0');
        if (value > 0xFFFF) fail(pos, ExpectedCharCode);
    }
    if (code) *code = static_cast<char16_t>(value);
    return p;
}

Token TextLexer::lexBinary(std::size_t start)
{
    std::size_t p = start + 1;
    std::size_t digits = 0;
    for (;; ++p) {
        while (p < m_text.size() && isSpace(m_text[p])) ++p;
        if (p == m_text.size()) fail(p, ExpectedHexDigits);
        if (m_text[p] == '}') break;
        if (hexValue(m_text[p]) < 0) fail(p, ExpectedHexDigits);
        ++digits;
    }
    if (digits % 2 != 0) fail(p, "expected an even number of hexadecimal digits");
    m_pos = p + 1;
    return Token{TokenKind::Binary, start, m_text.substr(start, m_pos - start), 0};
}

void TextLexer::appendString(const Token& token, std::u16string& out) const
{
    const std::size_t end = token.offset + token.text.size();
    std::size_t p = token.offset;
    while (p < end) {
        if (m_text[p] == '#') {
            char16_t code = 0;
            p = skipEscape(p, &code);
            out += code;
            continue;
        }
        // One quoted run: the pieces between doubled apostrophes, decoded by the
        // text's encoding.
        for (++p;;) {
            std::size_t q = m_text.find('\'', p);
            const std::string_view piece = m_text.substr(p, q - p);
            if (isAscii(piece)) out.append(piece.begin(), piece.end());
            else if (textIsUtf8()) out += decodeUtf8Lenient(piece);
            else for (const char c : piece) out += ansiCharOf(static_cast<unsigned char>(c));
            if (q + 1 < end && m_text[q + 1] == '\'') {
                out += u'\'';
                p = q + 2;
                continue;
            }
            p = q + 1;
            break;
        }
    }
}

void TextLexer::appendBinary(const Token& token, std::string& out)
{
    int high = -1;
    for (const char c : token.text.substr(1, token.text.size() - 2)) {
        const int value = hexValue(c);
        if (value < 0) continue;
        if (high < 0) {
            high = value;
        } else {
            out += static_cast<char>(high * 16 + value);
            high = -1;
        }
    }
}

void TextLexer::fail(std::size_t offset, std::string_view expected) const
{
    std::size_t line = 1;
    std::size_t lineStart = m_bodyStart;
    for (std::size_t i = m_bodyStart; i < offset; ++i) {
        const char c = m_text[i];
        const bool lineEnd = c == '\n' || (c == '\r' && (i + 1 == m_text.size() || m_text[i + 1] != '\n'));
        if (lineEnd) {
            ++line;
            lineStart = i + 1;
        }
    }
    // Columns count characters: in UTF-8 text every byte but a continuation byte.
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < offset; ++i)
        if (!textIsUtf8() || (static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80) ++column;
    throw ECompileError(line, column, expected);
}

} // namespace formfile::compiler
