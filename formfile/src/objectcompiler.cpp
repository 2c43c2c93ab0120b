#include "formfile/objectcompiler.h"

#include "formfile/floatformat.h"
#include "formfile/objecttext.h"
#include "formfile/reader.h"
#include "formfile/textcodec.h"
#include "formfile/skinwriter.h"
#include "textlexer.h"
#include "textnumbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace formfile {

namespace {

std::string compileErrorMessage(std::size_t line, std::size_t column, std::string_view expected)
{
    std::string message = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    message += expected;
    return message;
}

} // namespace

ECompileError::ECompileError(std::size_t line, std::size_t column, std::string_view expected)
    : Exception(compileErrorMessage(line, column, expected)), m_line(line), m_column(column)
{
}

namespace compiler {

namespace {

// A name string's length byte counts at most this many bytes.
constexpr std::size_t MaxNameBytes = 255;
// A class name this long starts with a byte that reads as a prefix byte, so it
// always stands behind one.
constexpr std::size_t PrefixedClassNameBytes = PrefixMarker;

bool isWord(const Token& token, std::string_view lower) noexcept
{
    return token.kind == TokenKind::Word && equalsIgnoringAsciiCase(token.text, lower);
}

bool isObjectKeyword(const Token& token) noexcept
{
    return isWord(token, "object") || isWord(token, "inherited") || isWord(token, "inline");
}

bool startsValue(TokenKind kind) noexcept
{
    switch (kind) {
    case TokenKind::Word:
    case TokenKind::Integer:
    case TokenKind::Float:
    case TokenKind::String:
    case TokenKind::Binary:
    case TokenKind::OpenParen:
    case TokenKind::OpenBracket:
    case TokenKind::OpenAngle:
        return true;
    default:
        return false;
    }
}

// How set element names outside ASCII are read: by the encoding of the whole text,
// or in the code page, as the rendering writes them.
enum class SetNames { FollowText, CodePage };

class Compiler {
public:
    Compiler(std::string_view text, SetNames setNames)
        : m_lexer(text), m_out(text.size() / 2 + 16), m_setNames(setNames)
    {
    }

    std::string compileDocument();
    /// True once a set element name outside ASCII has been read as UTF-8.
    bool readSetNamesAsUtf8() const noexcept { return m_utf8SetNames; }

private:
    void advance() { m_token = m_lexer.next(); }
    [[noreturn]] void fail(const Token& at, std::string_view expected) const { m_lexer.fail(at.offset, expected); }
    void expect(TokenKind kind, std::string_view expected) const
    {
        if (m_token.kind != kind) fail(m_token, expected);
    }
    void enterNesting(const Token& at);
    void leaveNesting() { --m_nesting; }

    void compileObject(const Token& keyword);
    void compileHeader(const Token& keyword);
    void compileRecordBody(bool allowChildren);
    void compileProperty(const Token& name);
    void compileValue(bool inList);
    void compileNumber();
    void compileString();
    void compileIdent(bool inList);
    void compileList();
    void compileSet();
    void compileCollection();
    std::int32_t bracketedInteger(std::string_view expectedInteger, std::string_view expectedRange,
                                  std::string_view expectedClose);

    std::string_view nameBytes(const Token& name, bool followsText);

    TextLexer m_lexer;
    SkinWriter m_out;
    Token m_token;
    int m_nesting = 0;
    SetNames m_setNames;
    bool m_utf8SetNames = false;
    std::string m_nameScratch; ///< a name converted from Windows-1252
    std::u16string m_text;     ///< the string value being joined
    std::string m_binary;      ///< the bytes of binary data being decoded
};

std::string Compiler::compileDocument()
{
    m_out.writeSignature();
    advance();
    if (!isObjectKeyword(m_token)) fail(m_token, "expected \"object\", \"inherited\" or \"inline\"");
    const Token keyword = m_token;
    advance();
    compileObject(keyword);
    expect(TokenKind::End, "expected the end of the text after the root object");
    return m_out.take();
}

void Compiler::enterNesting(const Token& at)
{
    // Objects, lists and collections together nest no deeper than a reader follows.
    if (++m_nesting > MaxNestingDepth)
        fail(at, "expected at most " + std::to_string(MaxNestingDepth) + " levels of nesting");
}

// Called with the token after the keyword as the current one.
void Compiler::compileObject(const Token& keyword)
{
    enterNesting(keyword);
    compileHeader(keyword);
    compileRecordBody(true);
    leaveNesting();
}

// [name ":"] class ["[" position "]"], stored as prefix byte (only where a flag is
// set), child position, class name, object name.
void Compiler::compileHeader(const Token& keyword)
{
    expect(TokenKind::Word, "expected an object name or a class name");
    Token objectName{};
    Token className = m_token;
    advance();
    if (m_token.kind == TokenKind::Colon) {
        advance();
        expect(TokenKind::Word, "expected a class name after \":\"");
        objectName = className;
        className = m_token;
        advance();
    }
    std::optional<std::int32_t> position;
    if (m_token.kind == TokenKind::OpenBracket)
        position = bracketedInteger("expected an integer child position",
                                    "expected a child position within the 32-bit range",
                                    "expected \"]\" after the child position");
    std::uint8_t flags = isWord(keyword, "inherited") ? ffInherited : isWord(keyword, "inline") ? ffInline : 0;
    if (position) flags |= ffChildPos;
    const std::string_view classBytes = nameBytes(className, false);
    if (flags != 0 || classBytes.size() >= PrefixedClassNameBytes) m_out.writeByte(PrefixMarker | flags);
    if (position) m_out.writeInteger(*position);
    m_out.writeName(classBytes);
    m_out.writeName(objectName.kind == TokenKind::Word ? nameBytes(objectName, false) : std::string_view());
}

// "[" integer "]" with the integer in the 32-bit range; the current token is the "[".
std::int32_t Compiler::bracketedInteger(std::string_view expectedInteger, std::string_view expectedRange,
                                        std::string_view expectedClose)
{
    advance();
    expect(TokenKind::Integer, expectedInteger);
    const auto value = parseInteger(m_token.text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
        fail(m_token, expectedRange);
    advance();
    expect(TokenKind::CloseBracket, expectedClose);
    advance();
    return static_cast<std::int32_t>(*value);
}

// Property records, then (for objects) child records, then "end". A word is a
// property name when "=" follows it, so properties may be called end or object.
void Compiler::compileRecordBody(bool allowChildren)
{
    bool inChildren = false;
    for (;;) {
        if (m_token.kind != TokenKind::Word)
            fail(m_token, !allowChildren ? "expected a property name or \"end\""
                          : inChildren   ? "expected a child object or \"end\""
                                         : "expected a property name, a child object or \"end\"");
        const Token word = m_token;
        advance();
        if (m_token.kind == TokenKind::Equals && !inChildren) {
            compileProperty(word);
        } else if (allowChildren && isObjectKeyword(word)) {
            if (!inChildren) m_out.writeEndMarker();
            inChildren = true;
            compileObject(word);
        } else if (isWord(word, "end")) {
            if (!inChildren) m_out.writeEndMarker();
            if (allowChildren) m_out.writeEndMarker();
            return;
        } else {
            fail(inChildren ? word : m_token, inChildren ? "expected a child object or \"end\""
                                                         : "expected \"=\" after a property name");
        }
    }
}

void Compiler::compileProperty(const Token& name)
{
    m_out.writeName(nameBytes(name, false));
    advance();
    compileValue(false);
}

// A word that reads as a float is one; inside a list, where the bare Null tag would
// end the list, null is the identifier.
void Compiler::compileValue(bool inList)
{
    switch (m_token.kind) {
    case TokenKind::Integer: {
        const auto value = parseInteger(m_token.text);
        if (!value) fail(m_token, "expected an integer within the 64-bit range");
        m_out.writeInteger(*value);
        advance();
        return;
    }
    case TokenKind::Float: return compileNumber();
    case TokenKind::String: return compileString();
    case TokenKind::Word: return readAsSpecialFloat(m_token) ? compileNumber() : compileIdent(inList);
    case TokenKind::OpenParen: return compileList();
    case TokenKind::OpenBracket: return compileSet();
    case TokenKind::OpenAngle: return compileCollection();
    case TokenKind::Binary:
        m_binary.clear();
        TextLexer::appendBinary(m_token, m_binary);
        m_out.writeBinary(m_binary);
        advance();
        return;
    default: fail(m_token, "expected a value");
    }
}

// Floats: vaExtended, or with the suffix s, c or d vaSingle, vaCurrency, vaDate.
// INF and NAN, with their sign, give the infinities and the format's quiet NaN
// (only the quiet bit set); a number past the range is an error.
void Compiler::compileNumber()
{
    const std::string_view text = m_token.text;
    const bool special = isSpecialFloat(m_token);
    switch (m_token.suffix) {
    case 's': {
        float value = 0;
        if (!parseDecimalToSingle(text, value) || (std::isinf(value) && !special))
            fail(m_token, "expected a number within the single-precision range");
        m_out.writeSingle(value);
        break;
    }
    case 'd': {
        double value = 0;
        if (!parseDecimalToDouble(text, value) || (std::isinf(value) && !special))
            fail(m_token, "expected a number within the double-precision range");
        m_out.writeDate(value);
        break;
    }
    case 'c': {
        const CurrencyText currency = parseCurrency(text);
        if (currency.status == CurrencyText::NotWhole) fail(m_token, "expected a whole number before \"c\"");
        if (currency.status == CurrencyText::OutOfRange) fail(m_token, "expected a currency within the 64-bit range");
        m_out.writeCurrency(currency.stored);
        break;
    }
    default: {
        Extended value;
        if (!parseDecimalToExtended(text, value) || (value.isInfinity() && !special))
            fail(m_token, "expected a number within the 80-bit range");
        m_out.writeExtended(value);
    }
    }
    advance();
}

// String pieces joined by "+"; stored by the writer's rule on the whole text.
void Compiler::compileString()
{
    const Token first = m_token;
    advance();
    if (first.plain && m_token.kind != TokenKind::Plus) {
        m_out.writeAnsiText(first.text.substr(1, first.text.size() - 2));
        return;
    }
    m_text.clear();
    m_lexer.appendString(first, m_text);
    while (m_token.kind == TokenKind::Plus) {
        advance();
        expect(TokenKind::String, "expected a string after \"+\"");
        m_lexer.appendString(m_token, m_text);
        advance();
    }
    m_out.writeText(m_text);
}

void Compiler::compileIdent(bool inList)
{
    if (isWord(m_token, "false")) m_out.writeTag(vaFalse);
    else if (isWord(m_token, "true")) m_out.writeTag(vaTrue);
    else if (isWord(m_token, "null") && !inList) m_out.writeTag(vaNull);
    else if (isWord(m_token, "nil")) m_out.writeTag(vaNil);
    else m_out.writeIdent(nameBytes(m_token, false));
    advance();
}

void Compiler::compileList()
{
    enterNesting(m_token);
    m_out.writeTag(vaList);
    advance();
    while (m_token.kind != TokenKind::CloseParen) {
        if (!startsValue(m_token.kind)) fail(m_token, "expected a value or \")\"");
        compileValue(true);
    }
    m_out.writeEndMarker();
    advance();
    leaveNesting();
}

// Element names, stored as name strings and ended by an empty one.
void Compiler::compileSet()
{
    m_out.writeTag(vaSet);
    advance();
    if (m_token.kind != TokenKind::CloseBracket) {
        expect(TokenKind::Word, "expected a set element name or \"]\"");
        for (;;) {
            m_out.writeName(nameBytes(m_token, true));
            advance();
            if (m_token.kind == TokenKind::CloseBracket) break;
            expect(TokenKind::Comma, "expected \",\" or \"]\"");
            advance();
            expect(TokenKind::Word, "expected a set element name");
        }
    }
    m_out.writeEndMarker();
    advance();
}

// Items, each an optional index, vaList, its property records and an end marker.
void Compiler::compileCollection()
{
    enterNesting(m_token);
    m_out.writeTag(vaCollection);
    advance();
    while (m_token.kind != TokenKind::CloseAngle) {
        if (!isWord(m_token, "item")) fail(m_token, "expected \"item\" or \">\"");
        advance();
        if (m_token.kind == TokenKind::OpenBracket)
            m_out.writeInteger(bracketedInteger("expected an integer item index",
                                                "expected an item index within the 32-bit range",
                                                "expected \"]\" after the item index"));
        m_out.writeTag(vaList);
        compileRecordBody(false);
    }
    m_out.writeEndMarker();
    advance();
    leaveNesting();
}

// The UTF-8 bytes of a name. A name or identifier is UTF-8 when its own bytes are;
// set element names follow the encoding of the whole text, or the code page when
// asked. Otherwise the bytes are Windows-1252.
std::string_view Compiler::nameBytes(const Token& name, bool followsText)
{
    std::string_view bytes = name.text;
    if (!name.plain) {
        const bool utf8 = followsText ? m_setNames == SetNames::FollowText && m_lexer.textIsUtf8()
                                      : isWellFormedUtf8(bytes);
        if (!utf8) {
            m_nameScratch = ansiToUtf8(bytes);
            bytes = m_nameScratch;
        } else if (followsText) {
            m_utf8SetNames = true;
        }
    }
    if (bytes.size() > MaxNameBytes) fail(name, "expected a name of at most 255 bytes");
    return bytes;
}

} // namespace

} // namespace compiler

// The rendering writes set element names in the code page whatever the rest of the
// text holds, and their bytes may happen to be well-formed UTF-8 too. A text that is
// well-formed UTF-8 and has such a name is read as a rendering when it is one: when
// reading its set names in the code page gives a skin that renders to this very text.
// Set names read as UTF-8 never render back to their own bytes, so no text is a
// rendering both ways; the texts that a person could also have meant as UTF-8 are
// exactly those renderings (see ObjectTextToBinary in the header).
std::string ObjectTextToBinary(std::string_view text)
{
    using compiler::Compiler;
    using compiler::SetNames;
    Compiler byText(text, SetNames::FollowText);
    std::string skin = byText.compileDocument();
    if (!byText.readSetNamesAsUtf8()) return skin;
    std::string asRendering;
    try {
        asRendering = Compiler(text, SetNames::CodePage).compileDocument();
    } catch (const ECompileError&) {
        return skin; // a code-page name grown past 255 bytes: no rendering holds it
    }
    return ObjectBinaryToText(asRendering) == text ? asRendering : skin;
}

} // namespace formfile
