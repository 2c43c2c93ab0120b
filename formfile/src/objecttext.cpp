#include "formfile/objecttext.h"

#include "formfile/floatformat.h"
#include "formfile/messages.h"
#include "formfile/reader.h"
#include "formfile/textcodec.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <vector>

namespace formfile {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// "00".."FF", two upper-case digits per byte.
constexpr std::array<char, 512> HexPairs = [] {
    std::array<char, 512> table{};
    constexpr char digits[] = "0123456789ABCDEF";
    for (int b = 0; b < 256; ++b) {
        table[2 * b] = digits[b >> 4];
        table[2 * b + 1] = digits[b & 15];
    }
    return table;
}();

// Whether the bytes hold a j in either case or, with OrNul, a NUL byte; taken eight at
// a time. A word has a zero byte exactly when `(w - ones) & ~w & highs` is not zero.
// The last few bytes are read as a whole word where `limit` (the end of the data they
// lie in) allows, the bytes beyond them (the high ones of a little-endian word) taken
// as 'A's, which are neither.
template <bool OrNul>
bool holdsLetterJ(std::string_view bytes, const char* limit) noexcept
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    constexpr std::uint64_t js = 0x6A6A6A6A6A6A6A6Au;
    constexpr std::uint64_t cases = 0x2020202020202020u;
    constexpr std::uint64_t none = 0x4141414141414141u;
    const auto hasZero = [](std::uint64_t w) { return ((w - ones) & ~w & highs) != 0; };
    const auto holds = [&](std::uint64_t w) { return hasZero((w | cases) ^ js) || (OrNul && hasZero(w)); };
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    std::uint64_t w;
    for (; n >= 8; p += 8, n -= 8) {
        std::memcpy(&w, p, sizeof w);
        if (holds(w)) return true;
    }
    if (n == 0) return false;
    w = none;
    if (std::endian::native == std::endian::little && limit - p >= 8) {
        std::uint64_t read;
        std::memcpy(&read, p, sizeof read);
        const std::uint64_t mine = (std::uint64_t{1} << (8 * n)) - 1;
        w = (read & mine) | (none & ~mine);
    } else {
        std::memcpy(&w, p, n);
    }
    return holds(w);
}

// What the rendering functions do with the text of what they read: write it, or only
// watch it for the characters that a line of the class list's scan turns on (see
// renderPropertySparse). Both read the same bytes in the same order, enter the same
// nesting levels and so fail alike.
enum class Pass { Write, Watch };

class TextRenderer {
public:
    TextRenderer(std::string_view skin, std::size_t reserve) : m_reader(skin) { m_out.reserve(reserve); }

    template <bool Sparse>
    std::string render()
    {
        try {
            m_reader.ReadSignature();
            renderObject<Sparse>();
        } catch (Exception& e) {
            e.notePlace(failurePlace());
            throw;
        }
        // Names outside ASCII are rare: the mark goes in front only then.
        if (m_utf8Idents) m_out.insert(0, ByteOrderMark);
        return std::move(m_out);
    }

    /// The value at the reader's position, for a property line at `level`.
    std::string renderOneValue(int level)
    {
        m_level = level;
        renderValue<Pass::Write>();
        return std::move(m_out);
    }

private:
    void enterLevel()
    {
        if (++m_level > MaxNestingDepth) throwInvalidStreamFormat();
    }
    void leaveLevel() { --m_level; }

    template <Pass P>
    void put(std::string_view text)
    {
        if constexpr (P == Pass::Write) m_out += text;
    }
    template <Pass P>
    void put(char c)
    {
        if constexpr (P == Pass::Write) m_out += c;
    }
    template <Pass P>
    void writeIndent()
    {
        if constexpr (P == Pass::Write) m_out.append(2 * static_cast<std::size_t>(m_level), ' ');
    }
    template <Pass P>
    void newLine()
    {
        put<P>("\r\n");
        writeIndent<P>();
    }
    template <Pass P>
    void writeInteger(std::int64_t value)
    {
        if constexpr (P == Pass::Write) {
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            m_out.append(buffer, result.ptr);
        }
    }
    // A float with 15 significant digits, and the letter of its kind.
    template <Pass P>
    void writeGeneral(const Extended& value, char kind)
    {
        if constexpr (P == Pass::Write) {
            appendGeneral(m_out, value, 15);
            m_out += kind;
        }
    }
    // Names and identifiers go out as they are stored, in UTF-8; one outside ASCII
    // calls for the mark.
    template <Pass P>
    void writeUtf8Name(std::string_view name)
    {
        if constexpr (P == Pass::Write) {
            if (!m_utf8Idents && !isAscii(name)) m_utf8Idents = true;
            m_out += name;
        } else {
            watchName(name);
        }
    }
    // A line can mention the word "object" only through a j in either case, and a NUL
    // ends the text that the scan reads: a name that holds neither can do neither. The
    // bytes are taken as stored; an ill-formed name, which is written empty, may only
    // be written when it need not be.
    void watchName(std::string_view name)
    {
        if (holdsLetterJ<true>(name, dataEnd())) m_marked = true;
    }

    const char* dataEnd() const noexcept { return m_reader.data().data() + m_reader.data().size(); }
    // An 8-bit string as renderString watches it: a NUL goes out as #0.
    void watchAnsiString(std::string_view bytes)
    {
        if (bytes.empty()) return;
        enterLevel();
        if (holdsLetterJ<false>(bytes, dataEnd())) m_marked = true;
        leaveLevel();
    }

    template <bool Sparse>
    void renderObject();
    void renderHeader();
    void renderPropertySparse();
    template <Pass P>
    void renderProperty();
    template <Pass P>
    void renderValue();
    template <Pass P>
    void renderList();
    template <Pass P>
    void renderSet();
    template <Pass P>
    void renderCollection();
    template <Pass P>
    void renderBinary();
    template <Pass P, class Text>
    void renderString(const Text& text, bool wide);
    [[noreturn]] void unknownTag(std::uint8_t tag) const;
    ErrorPlace failurePlace() const;

    TReader m_reader;
    std::string m_out;
    int m_level = 0;
    // Where they lie in the skin, which outlives the renderer.
    std::string_view m_objectName;
    std::string_view m_propName;
    bool m_utf8Idents = false;
    // Set by a watching pass that met a j or a NUL.
    bool m_marked = false;
    // Where the open records start, for the report of a failure; names are read again
    // from there only then.
    std::vector<std::size_t> m_recordStarts;
    std::size_t m_propertyStart = NoProperty;
    static constexpr std::size_t NoProperty = static_cast<std::size_t>(-1);
};

ErrorPlace TextRenderer::failurePlace() const
{
    ErrorPlace place;
    place.offset = m_reader.Position();
    for (const std::size_t start : m_recordStarts) {
        place.offset = start;
        TReader header(m_reader.data(), start);
        try {
            header.ReadPrefix();
            header.ReadStr();
            place.objectPath.push_back(header.ReadStr());
        } catch (const Exception&) {
            return place; // the failing header itself
        }
    }
    if (m_propertyStart != NoProperty) {
        place.offset = m_propertyStart;
        TReader name(m_reader.data(), m_propertyStart);
        try {
            place.propertyPath = name.ReadStr();
        } catch (const Exception&) {
        }
    }
    return place;
}

template <bool Sparse>
void TextRenderer::renderObject()
{
    m_recordStarts.push_back(m_reader.Position());
    renderHeader();
    enterLevel();
    while (!m_reader.EndOfList()) {
        if constexpr (Sparse) renderPropertySparse();
        else renderProperty<Pass::Write>();
    }
    m_propertyStart = NoProperty;
    m_reader.ReadListEnd();
    while (!m_reader.EndOfList()) renderObject<Sparse>();
    m_reader.ReadListEnd();
    leaveLevel();
    m_recordStarts.pop_back();
    writeIndent<Pass::Write>();
    m_out += "end\r\n";
}

void TextRenderer::renderHeader()
{
    const Prefix prefix = m_reader.ReadPrefix();
    const std::string_view className = m_reader.readName();
    const std::string_view objectName = m_reader.readName();
    writeIndent<Pass::Write>();
    if (prefix.has(ffInherited))
        m_out += "inherited ";
    else if (prefix.has(ffInline))
        m_out += "inline ";
    else
        m_out += "object ";
    if (!objectName.empty()) {
        writeUtf8Name<Pass::Write>(objectName);
        m_out += ": ";
    }
    writeUtf8Name<Pass::Write>(className);
    if (prefix.has(ffChildPos)) {
        m_out += " [";
        writeInteger<Pass::Write>(prefix.childPos);
        m_out += ']';
    }
    m_out += "\r\n";
    m_objectName = objectName.empty() ? className : objectName;
}

// A property record whose lines hold no j and no NUL is read without being written;
// one that holds either is read again and written. Its lines are whole lines of the
// rendering, so leaving them out joins no others.
void TextRenderer::renderPropertySparse()
{
    const std::size_t start = m_reader.Position();
    m_marked = false;
    renderProperty<Pass::Watch>();
    if (!m_marked) return;
    m_reader.SetPosition(start);
    renderProperty<Pass::Write>();
}

template <Pass P>
void TextRenderer::renderProperty()
{
    writeIndent<P>();
    m_propertyStart = m_reader.Position();
    if constexpr (P == Pass::Write) {
        m_propName = m_reader.readName();
        writeUtf8Name<P>(m_propName);
    } else {
        m_propName = m_reader.readNameBytes();
        watchName(m_propName);
    }
    put<P>(" = ");
    renderValue<P>();
    put<P>("\r\n");
}

void TextRenderer::unknownTag(std::uint8_t tag) const
{
    // A watching pass keeps the property's name as stored: an ill-formed one reads empty.
    const std::string_view propName = isWellFormedUtf8(m_propName) ? m_propName : std::string_view();
    throw EReadError(formatMessage(msg::ErrorReading, {m_objectName, ".", propName, std::int64_t{tag}}));
}

// Tags 128 to 149 choose their rendering by their lower seven bits. Lists, sets,
// identifiers, binary data and collections then read on from the tag; integers,
// floats and strings go through the typed reads, which compare the whole byte and
// refuse such a tag. Numbers and the fixed words hold neither a j nor a NUL.
template <Pass P>
void TextRenderer::renderValue()
{
    constexpr bool write = P == Pass::Write;
    const std::uint8_t tag = m_reader.NextValue();
    switch (sevenBitTag(tag)) {
    case vaList: renderList<P>(); return;
    case vaInt8: case vaInt16: case vaInt32: writeInteger<P>(m_reader.ReadInteger()); return;
    case vaInt64: writeInteger<P>(m_reader.ReadInt64()); return;
    case vaExtended: case vaDouble: {
        const Extended value = m_reader.ReadFloat();
        if constexpr (write) appendFixed(m_out, value);
        return;
    }
    case vaSingle: writeGeneral<P>(Extended::fromDouble(m_reader.ReadSingle()), 's'); return;
    case vaCurrency: writeGeneral<P>(Extended::fromInt64(m_reader.ReadCurrency()), 'c'); return;
    case vaDate: writeGeneral<P>(Extended::fromDouble(m_reader.ReadDate()), 'd'); return;
    case vaString: case vaLString:
        if (tag != sevenBitTag(tag)) throwInvalidPropertyValue();
        m_reader.ReadValue();
        if constexpr (P == Pass::Write) renderString<P>(m_reader.readAnsiPayload(tag == vaLString), false);
        else watchAnsiString(m_reader.readAnsiPayload(tag == vaLString));
        return;
    case vaWString: case vaUTF8String:
        if (tag != sevenBitTag(tag)) throwInvalidPropertyValue();
        m_reader.ReadValue();
        if (tag == vaWString) renderString<P>(m_reader.readWidePayload(), true);
        else renderString<P>(m_reader.readUtf8Payload(), true);
        return;
    case vaIdent:
        // Bytes that the reading repairs are no j and no NUL.
        if constexpr (P == Pass::Write) writeUtf8Name<P>(m_reader.ReadIdent());
        else watchName(m_reader.readIdentBytes());
        return;
    case vaFalse: case vaTrue: case vaNil: case vaNull: put<P>(m_reader.readIdentBytes()); return;
    case vaSet: renderSet<P>(); return;
    case vaCollection: renderCollection<P>(); return;
    case vaBinary: renderBinary<P>(); return;
    default: unknownTag(sevenBitTag(tag));
    }
}

template <Pass P>
void TextRenderer::renderList()
{
    m_reader.ReadValue();
    put<P>('(');
    enterLevel();
    while (!m_reader.EndOfList()) {
        newLine<P>();
        renderValue<P>();
    }
    m_reader.ReadListEnd();
    leaveLevel();
    put<P>(')');
}

template <Pass P>
void TextRenderer::renderSet()
{
    m_reader.ReadValue();
    put<P>('[');
    bool first = true;
    // Element names are stored in UTF-8 and written in the system ANSI code page, which
    // has no other character for a j or a NUL.
    for (std::string_view name = m_reader.readName(); !name.empty(); name = m_reader.readName()) {
        if (!first) put<P>(", ");
        first = false;
        if constexpr (P == Pass::Write) m_out += isAscii(name) ? name : encodeAnsi(*decodeUtf8Strict(name));
        else watchName(name);
    }
    put<P>(']');
}

template <Pass P>
void TextRenderer::renderCollection()
{
    m_reader.ReadValue();
    put<P>('<');
    enterLevel();
    while (!m_reader.EndOfList()) {
        newLine<P>();
        put<P>("item");
        std::int32_t index = 0;
        const bool hasIndex = m_reader.readCollectionItemStart(&index);
        if (hasIndex) {
            put<P>(" [");
            writeInteger<P>(index);
            put<P>(']');
        }
        put<P>("\r\n");
        enterLevel();
        while (!m_reader.EndOfList()) renderProperty<P>();
        m_reader.ReadListEnd();
        leaveLevel();
        writeIndent<P>();
        put<P>("end");
    }
    m_reader.ReadListEnd();
    leaveLevel();
    put<P>('>');
}

template <Pass P>
void TextRenderer::renderBinary()
{
    m_reader.ReadValue();
    const std::string_view bytes = m_reader.readBinaryPayload();
    put<P>('{');
    enterLevel();
    if constexpr (P == Pass::Write) {
        const bool multiLine = bytes.size() >= static_cast<std::size_t>(BytesPerLine);
        const std::size_t lines = bytes.size() / BytesPerLine + 1;
        m_out.reserve(m_out.size() + 2 * bytes.size() + lines * (2 * static_cast<std::size_t>(m_level) + 2) + 2);
        for (std::size_t start = 0; start < bytes.size(); start += BytesPerLine) {
            if (multiLine) newLine<P>();
            const std::size_t end = std::min(bytes.size(), start + BytesPerLine);
            const std::size_t at = m_out.size();
            m_out.resize(at + 2 * (end - start));
            char* dst = m_out.data() + at;
            for (std::size_t i = start; i < end; ++i) {
                const auto b = static_cast<unsigned char>(bytes[i]);
                *dst++ = HexPairs[2 * b];
                *dst++ = HexPairs[2 * b + 1];
            }
        }
    }
    leaveLevel();
    put<P>('}');
}

// Runs of plain characters are quoted; special ones (below 32, the apostrophe, and
// above 127 for UTF-16 text) stand between them as #nnn. No line holds more than
// LineLength characters of the value; continued lines end with " +". Only a j of the
// text itself can put one on its lines, and no NUL goes out as it is.
template <Pass P, class Text>
void TextRenderer::renderString(const Text& text, [[maybe_unused]] bool wide)
{
    const std::size_t length = text.size();
    if (length == 0) {
        put<P>("''");
        return;
    }
    using Unit = std::make_unsigned_t<typename Text::value_type>;
    enterLevel();
    if constexpr (P == Pass::Watch) {
        for (const auto c : text)
            if ((static_cast<Unit>(c) | 0x20) == 'j') m_marked = true;
    } else {
        const auto special = [&](std::size_t i) {
            const auto c = static_cast<std::uint32_t>(static_cast<Unit>(text[i]));
            return c < 32 || c == '\'' || (wide && c > 127);
        };
        const auto lineLength = static_cast<std::size_t>(LineLength);
        if (length > lineLength) newLine<P>();
        std::size_t lineStart = 0;
        std::size_t i = 0;
        for (;;) {
            std::size_t j = i + 1;
            if (special(i)) {
                m_out += '#';
                writeInteger<P>(static_cast<Unit>(text[i]));
            } else {
                while (j < length && !special(j) && j - lineStart < lineLength) ++j;
                // The system code page is a single-byte one, so no double-byte character
                // can be split at the end of a line.
                m_out += '\'';
                for (std::size_t k = i; k < j; ++k) m_out += static_cast<char>(text[k]);
                m_out += '\'';
            }
            if (j - lineStart >= lineLength && j < length) {
                m_out += " +";
                newLine<P>();
                lineStart = j;
            }
            if (j >= length) break;
            i = j;
        }
    }
    leaveLevel();
}

} // namespace

std::string ObjectBinaryToText(std::string_view skin) { return TextRenderer(skin, skin.size() * 2 + 64).render<false>(); }

std::string ObjectBinaryToObjectLines(std::string_view skin) { return TextRenderer(skin, skin.size() / 2 + 64).render<true>(); }

void ObjectBinaryToText(std::string_view skin, std::string& output) { output += ObjectBinaryToText(skin); }

std::string ValueToText(std::string_view value, int level) { return TextRenderer(value, value.size() * 2 + 64).renderOneValue(level); }

} // namespace formfile
