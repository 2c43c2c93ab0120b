// Feeds the skin compiler from three starts, chosen by the input's first bytes:
// - "TPF0...": a binary skin. Its rendering (when it renders) is compiled; renderings
//   of skins holding names or identifiers that are no words need not compile.
// - a 0 byte, then anything: a skin built from those bytes by the writer's rules, with
//   infinities, NaN and set names whose code-page bytes are well-formed UTF-8 too.
//   Its rendering must compile back to the very same bytes.
// - anything else: a text. A text that does not compile must fail with one of the
//   format's own errors.
// Whatever compiles must render, and for a rendering one pass reaches the fixed point:
// render(compile(rendering)) compiles to bytes that render to it again (a text first
// goes once through compile and render to become a rendering). No text is left out of
// that check: a text that is both a rendering and a UTF-8 text a person wrote is read
// as the rendering.

#include "formfile/exception.h"
#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"
#include "formfile/textcodec.h"
#include "formfile/valuetype.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The compiler's output must always be a skin the renderer reads; anything else is a fault.
std::string renderOrTrap(const std::string& skin)
{
    try {
        return formfile::ObjectBinaryToText(skin);
    } catch (const formfile::Exception&) {
        __builtin_trap();
    }
}

std::string compileOrTrap(const std::string& text)
{
    try {
        return formfile::ObjectTextToBinary(text);
    } catch (const formfile::Exception&) {
        __builtin_trap();
    }
}

// `skin` was compiled from a rendering: its own rendering is the fixed point, which
// compiles to bytes that render to that same rendering.
void checkFixedPoint(const std::string& skin)
{
    const std::string rendered = renderOrTrap(skin);
    if (renderOrTrap(compileOrTrap(rendered)) != rendered) __builtin_trap();
}

// Builds a skin by the writer's rules from fuzz bytes; 0 once they run out.
class SkinBuilder {
public:
    explicit SkinBuilder(std::string_view bytes) : m_in(bytes) {}

    std::string build()
    {
        m_out = "TPF0";
        object(0);
        return std::move(m_out);
    }

private:
    static constexpr int MaxDepth = 4;

    std::uint8_t take() { return m_pos < m_in.size() ? static_cast<std::uint8_t>(m_in[m_pos++]) : 0; }
    template <class T>
    T takeBits()
    {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{take()} << (8 * i);
        return static_cast<T>(bits);
    }
    template <class T>
    void put(T value)
    {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        m_out.append(bytes, sizeof(T));
    }
    void tag(formfile::TValueType t) { m_out += static_cast<char>(t); }
    void name(const std::string& utf8)
    {
        m_out += static_cast<char>(utf8.size());
        m_out += utf8;
    }

    // A word the compiler reads as a name: a letter first, then letters, digits, '_'
    // and '.', with characters outside ASCII (set names: only ones the code page has;
    // their code-page bytes are often well-formed UTF-8 too).
    std::string word(bool setName)
    {
        static const char* const extra[] = {"\xC3\xA9", "\xC3\x83", "\xC2\xA9", "\xC3\x91", "\xC2\xA2", "\xE2\x80\x98",
                                            "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xD1\xA2"};
        const std::size_t extraCount = setName ? 7 : 9; // the last two are outside the code page
        static constexpr char letters[] = "abcdefgINFNAnasdTPF_";
        static constexpr char more[] = "0123456789._sd";
        std::string out;
        const int length = 1 + take() % 6;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t c = take();
            if (c % 8 == 7) out += extra[(c / 8) % extraCount];
            else if (i > 0 && c % 8 == 6) out += more[(c / 8) % (sizeof more - 1)];
            else out += letters[(c / 8) % (sizeof letters - 1)];
        }
        return out;
    }
    static bool isKeywordOrFloat(std::string_view w)
    {
        for (const char* special : {"false", "true", "null", "nil", "inf", "nan", "infs", "nans", "infd", "nand"})
            if (formfile::equalsIgnoringAsciiCase(w, special)) return true;
        return false;
    }
    // An identifier the writer stores as vaIdent; in a list Null is one too.
    std::string identifier(bool inList)
    {
        for (;;) {
            std::string w = word(false);
            if (inList && formfile::equalsIgnoringAsciiCase(w, "null")) return w;
            if (!isKeywordOrFloat(w)) return w;
        }
    }

    void object(int depth)
    {
        const std::uint8_t header = take();
        std::uint8_t flags = header & 7;
        if (flags == 5 || flags == 7) flags = 0; // inline beside inherited does not render
        if (flags != 0) m_out += static_cast<char>(0xF0 | flags);
        if (flags & 2) integer(static_cast<std::int16_t>(takeBits<std::uint16_t>()));
        name(word(false));
        name(header & 8 ? word(false) : std::string());
        for (int n = take() % 4; n > 0; --n) property(depth);
        m_out += '\0';
        if (depth < MaxDepth)
            for (int n = take() % 3; n > 0; --n) object(depth + 1);
        m_out += '\0';
    }

    void property(int depth)
    {
        name(word(false));
        value(depth, false);
    }

    void integer(std::int64_t v)
    {
        if (v >= -128 && v <= 127) {
            tag(formfile::vaInt8);
            put(static_cast<std::int8_t>(v));
        } else if (v >= -32768 && v <= 32767) {
            tag(formfile::vaInt16);
            put(static_cast<std::int16_t>(v));
        } else if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            tag(formfile::vaInt32);
            put(static_cast<std::int32_t>(v));
        } else {
            tag(formfile::vaInt64);
            put(v);
        }
    }

    // The writer's rule on the text's UTF-8 form U and UTF-16 length L.
    void text()
    {
        static constexpr char16_t units[] = {u'a', u'b', u' ', u'\'', u'\r', u'\n', 0xE9, 0x20AC, 0x4E2D, 0xD83D, 0xDE00};
        std::u16string t;
        const std::uint8_t lengthByte = take();
        const int length = (lengthByte & 0x7F) + (lengthByte & 0x80 ? 200 : 0);
        const std::uint8_t mix = take();
        for (int i = 0; i < length; ++i) t += mix == 0 ? u'a' : units[(i * mix + take()) % (mix % 11 + 1)];
        const std::string u = formfile::encodeUtf8(t);
        if (u.size() < 2 * t.size() && !formfile::isAscii(u)) {
            tag(formfile::vaUTF8String);
            put(static_cast<std::int32_t>(u.size()));
            m_out += u;
        } else if (u.size() < 2 * t.size() && u.size() > 255) {
            tag(formfile::vaLString);
            put(static_cast<std::int32_t>(u.size()));
            m_out += u;
        } else if (u.size() < 2 * t.size()) {
            tag(formfile::vaString);
            name(u);
        } else {
            tag(formfile::vaWString);
            put(static_cast<std::int32_t>(t.size()));
            for (const char16_t c : t) put(static_cast<std::uint16_t>(c));
        }
    }

    // Infinities and the quiet NaN the writer stores, or a value whose rendering keeps
    // all its digits: k / 2^e with |k| below 2^22 and e up to 4.
    template <class Float>
    Float floatValue(std::uint8_t choice)
    {
        const bool negative = choice & 1;
        switch ((choice >> 1) % 4) {
        case 0: return negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
        case 1: return negative ? -std::numeric_limits<Float>::quiet_NaN() : std::numeric_limits<Float>::quiet_NaN();
        default: return static_cast<Float>(takeBits<std::int32_t>() >> 9) / static_cast<Float>(1 << ((choice >> 3) % 5));
        }
    }

    void value(int depth, bool inList)
    {
        const std::uint8_t kind = take();
        switch (kind % 16) {
        case 0: integer(takeBits<std::int64_t>() >> (take() % 64)); break;
        case 1: text(); break;
        case 2: tag(formfile::vaIdent); name(identifier(inList)); break;
        case 3: tag(kind & 16 ? formfile::vaTrue : formfile::vaFalse); break;
        case 4: tag(inList || (kind & 16) ? formfile::vaNil : formfile::vaNull); break;
        case 5: {
            // The 80-bit value of a long double; the integer bit set, as normal values have it.
            const long double v = floatValue<long double>(take());
            std::uint8_t bytes[10];
            std::memcpy(bytes, &v, 10);
            tag(formfile::vaExtended);
            m_out.append(reinterpret_cast<const char*>(bytes), 10);
            break;
        }
        case 6: {
            // Any 32-bit pattern: 15 digits keep every single; a NaN is the writer's
            // quiet NaN, and the rendering drops the sign of zero.
            auto bits = takeBits<std::uint32_t>();
            if ((bits & 0x7F800000) == 0x7F800000 && (bits & 0x7FFFFF) != 0) bits = (bits & 0x80000000) | 0x7FC00000;
            if (bits == 0x80000000) bits = 0;
            tag(formfile::vaSingle);
            put(bits);
            break;
        }
        case 7: tag(formfile::vaCurrency); put(takeBits<std::int64_t>() % 1'000'000'000'000'000); break;
        case 8: tag(formfile::vaDate); put(floatValue<double>(take())); break;
        case 9:
            tag(formfile::vaSet);
            for (int n = take() % 4; n > 0; --n) name(word(true));
            m_out += '\0';
            break;
        case 10:
            if (depth >= MaxDepth) return value(depth, inList);
            tag(formfile::vaList);
            for (int n = take() % 5; n > 0; --n) value(depth + 1, true);
            m_out += '\0';
            break;
        case 11:
            if (depth >= MaxDepth) return value(depth, inList);
            tag(formfile::vaCollection);
            for (int items = take() % 3; items > 0; --items) {
                const std::uint8_t index = take();
                if (index & 1) integer(static_cast<std::int32_t>(takeBits<std::uint32_t>()) >> (index >> 3));
                tag(formfile::vaList);
                for (int n = take() % 3; n > 0; --n) property(depth + 1);
                m_out += '\0';
            }
            m_out += '\0';
            break;
        case 12: {
            const int count = take() % 40;
            tag(formfile::vaBinary);
            put(static_cast<std::int32_t>(count));
            for (int i = 0; i < count; ++i) m_out += static_cast<char>(take());
            break;
        }
        default: integer(static_cast<std::int8_t>(take())); break;
        }
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::string m_out;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input[0] == '\0') {
        const std::string skin = SkinBuilder(input.substr(1)).build();
        const std::string rendered = renderOrTrap(skin);
        if (compileOrTrap(rendered) != skin) __builtin_trap();
        checkFixedPoint(skin);
        return 0;
    }
    std::string text(input);
    if (input.starts_with("TPF0")) {
        try {
            text = formfile::ObjectBinaryToText(input);
        } catch (const formfile::Exception&) {
            return 0;
        }
    }
    std::string skin;
    try {
        skin = formfile::ObjectTextToBinary(text);
    } catch (const formfile::Exception&) {
        return 0;
    }
    // A text is no rendering: numbers with more digits than the rendering keeps, and
    // set names outside the code page, change in the first pass.
    if (!input.starts_with("TPF0")) skin = compileOrTrap(renderOrTrap(skin));
    checkFixedPoint(skin);
    return 0;
}
