#include "formfile/objecttext.h"

#include "formfile/floatformat.h"
#include "formfile/messages.h"
#include "formfile/reader.h"
#include "formfile/textcodec.h"

#include <array>
#include <charconv>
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

class TextRenderer {
public:
    explicit TextRenderer(std::string_view skin) : m_reader(skin) { m_out.reserve(skin.size() * 2 + 64); }

    std::string render()
    {
        try {
            m_reader.ReadSignature();
            renderObject();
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
        renderValue();
        return std::move(m_out);
    }

private:
    void enterLevel()
    {
        if (++m_level > MaxNestingDepth) throwInvalidStreamFormat();
    }
    void leaveLevel() { --m_level; }
    void writeIndent() { m_out.append(2 * static_cast<std::size_t>(m_level), ' '); }
    void newLine()
    {
        m_out += "\r\n";
        writeIndent();
    }
    void writeInteger(std::int64_t value)
    {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
    }
    // Names and identifiers go out in UTF-8; one outside ASCII calls for the mark.
    void writeUtf8Name(std::string_view name)
    {
        if (!m_utf8Idents && !isAscii(name)) m_utf8Idents = true;
        m_out += name;
    }

    void renderObject();
    void renderHeader();
    void renderProperty();
    void renderValue();
    void renderList();
    void renderSet();
    void renderCollection();
    void renderBinary();
    template <class Text>
    void renderString(const Text& text, bool wide);
    [[noreturn]] void unknownTag(std::uint8_t tag) const;
    ErrorPlace failurePlace() const;

    TReader m_reader;
    std::string m_out;
    int m_level = 0;
    std::string m_objectName;
    std::string m_propName;
    bool m_utf8Idents = false;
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

void TextRenderer::renderObject()
{
    m_recordStarts.push_back(m_reader.Position());
    renderHeader();
    enterLevel();
    while (!m_reader.EndOfList()) renderProperty();
    m_propertyStart = NoProperty;
    m_reader.ReadListEnd();
    while (!m_reader.EndOfList()) renderObject();
    m_reader.ReadListEnd();
    leaveLevel();
    m_recordStarts.pop_back();
    writeIndent();
    m_out += "end\r\n";
}

void TextRenderer::renderHeader()
{
    const Prefix prefix = m_reader.ReadPrefix();
    const std::string className = m_reader.ReadStr();
    const std::string objectName = m_reader.ReadStr();
    writeIndent();
    if (prefix.has(ffInherited))
        m_out += "inherited ";
    else if (prefix.has(ffInline))
        m_out += "inline ";
    else
        m_out += "object ";
    if (!objectName.empty()) {
        writeUtf8Name(objectName);
        m_out += ": ";
    }
    writeUtf8Name(className);
    if (prefix.has(ffChildPos)) {
        m_out += " [";
        writeInteger(prefix.childPos);
        m_out += ']';
    }
    m_out += "\r\n";
    m_objectName = objectName.empty() ? className : objectName;
}

void TextRenderer::renderProperty()
{
    writeIndent();
    m_propertyStart = m_reader.Position();
    m_propName = m_reader.ReadStr();
    writeUtf8Name(m_propName);
    m_out += " = ";
    renderValue();
    m_out += "\r\n";
}

void TextRenderer::unknownTag(std::uint8_t tag) const
{
    throw EReadError(formatMessage(msg::ErrorReading, {m_objectName, ".", m_propName, std::int64_t{tag}}));
}

// Tags 128 to 149 choose their rendering by their lower seven bits. Lists, sets,
// identifiers, binary data and collections then read on from the tag; integers,
// floats and strings go through the typed reads, which compare the whole byte and
// refuse such a tag.
void TextRenderer::renderValue()
{
    const std::uint8_t tag = m_reader.NextValue();
    switch (sevenBitTag(tag)) {
    case vaList: renderList(); return;
    case vaInt8: case vaInt16: case vaInt32: writeInteger(m_reader.ReadInteger()); return;
    case vaInt64: writeInteger(m_reader.ReadInt64()); return;
    case vaExtended: case vaDouble: appendFixed(m_out, m_reader.ReadFloat()); return;
    case vaSingle:
        appendGeneral(m_out, Extended::fromDouble(m_reader.ReadSingle()), 15);
        m_out += 's';
        return;
    case vaCurrency:
        appendGeneral(m_out, Extended::fromInt64(m_reader.ReadCurrency()), 15);
        m_out += 'c';
        return;
    case vaDate:
        appendGeneral(m_out, Extended::fromDouble(m_reader.ReadDate()), 15);
        m_out += 'd';
        return;
    case vaString: case vaLString:
        if (tag != sevenBitTag(tag)) throwInvalidPropertyValue();
        m_reader.ReadValue();
        renderString(m_reader.readAnsiPayload(tag == vaLString), false);
        return;
    case vaWString: case vaUTF8String:
        if (tag != sevenBitTag(tag)) throwInvalidPropertyValue();
        m_reader.ReadValue();
        renderString(tag == vaWString ? m_reader.readWidePayload() : m_reader.readUtf8Payload(), true);
        return;
    case vaIdent: writeUtf8Name(m_reader.ReadIdent()); return;
    case vaFalse: case vaTrue: case vaNil: case vaNull: m_out += m_reader.ReadIdent(); return;
    case vaSet: renderSet(); return;
    case vaCollection: renderCollection(); return;
    case vaBinary: renderBinary(); return;
    default: unknownTag(sevenBitTag(tag));
    }
}

void TextRenderer::renderList()
{
    m_reader.ReadValue();
    m_out += '(';
    enterLevel();
    while (!m_reader.EndOfList()) {
        newLine();
        renderValue();
    }
    m_reader.ReadListEnd();
    leaveLevel();
    m_out += ')';
}

void TextRenderer::renderSet()
{
    m_reader.ReadValue();
    m_out += '[';
    bool first = true;
    // Element names are stored in UTF-8 and written in the system ANSI code page.
    for (std::string name = m_reader.ReadStr(); !name.empty(); name = m_reader.ReadStr()) {
        if (!first) m_out += ", ";
        first = false;
        m_out += isAscii(name) ? name : encodeAnsi(*decodeUtf8Strict(name));
    }
    m_out += ']';
}

void TextRenderer::renderCollection()
{
    m_reader.ReadValue();
    m_out += '<';
    enterLevel();
    while (!m_reader.EndOfList()) {
        newLine();
        m_out += "item";
        std::int32_t index = 0;
        const bool hasIndex = m_reader.readCollectionItemStart(&index);
        if (hasIndex) {
            m_out += " [";
            writeInteger(index);
            m_out += ']';
        }
        m_out += "\r\n";
        enterLevel();
        while (!m_reader.EndOfList()) renderProperty();
        m_reader.ReadListEnd();
        leaveLevel();
        writeIndent();
        m_out += "end";
    }
    m_reader.ReadListEnd();
    leaveLevel();
    m_out += '>';
}

void TextRenderer::renderBinary()
{
    m_reader.ReadValue();
    const std::string_view bytes = m_reader.readBinaryPayload();
    m_out += '{';
    enterLevel();
    const bool multiLine = bytes.size() >= static_cast<std::size_t>(BytesPerLine);
    const std::size_t lines = bytes.size() / BytesPerLine + 1;
    m_out.reserve(m_out.size() + 2 * bytes.size() + lines * (2 * static_cast<std::size_t>(m_level) + 2) + 2);
    for (std::size_t start = 0; start < bytes.size(); start += BytesPerLine) {
        if (multiLine) newLine();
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
    leaveLevel();
    m_out += '}';
}

// Runs of plain characters are quoted; special ones (below 32, the apostrophe, and
// above 127 for UTF-16 text) stand between them as #nnn. No line holds more than
// LineLength characters of the value; continued lines end with " +".
template <class Text>
void TextRenderer::renderString(const Text& text, bool wide)
{
    const std::size_t length = text.size();
    if (length == 0) {
        m_out += "''";
        return;
    }
    const auto special = [&](std::size_t i) {
        const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<typename Text::value_type>>(text[i]));
        return c < 32 || c == '\'' || (wide && c > 127);
    };
    const auto lineLength = static_cast<std::size_t>(LineLength);
    enterLevel();
    if (length > lineLength) newLine();
    std::size_t lineStart = 0;
    std::size_t i = 0;
    for (;;) {
        std::size_t j = i + 1;
        if (special(i)) {
            m_out += '#';
            writeInteger(static_cast<std::make_unsigned_t<typename Text::value_type>>(text[i]));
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
            newLine();
            lineStart = j;
        }
        if (j >= length) break;
        i = j;
    }
    leaveLevel();
}

} // namespace

std::string ObjectBinaryToText(std::string_view skin) { return TextRenderer(skin).render(); }

void ObjectBinaryToText(std::string_view skin, std::string& output) { output += ObjectBinaryToText(skin); }

std::string ValueToText(std::string_view value, int level) { return TextRenderer(value).renderOneValue(level); }

} // namespace formfile
