#include "platform/text/codepage.h"

#include "formfile/textcodec.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <map>
#include <mutex>

namespace platform {

namespace {

constexpr int Utf8CodePage = 65001;

std::optional<int>& chosenCodePage()
{
    static std::optional<int> chosen;
    return chosen;
}

/// The converters of the code pages asked for so far, by number; null for one that has
/// no table here. Made once and kept: a skin reads many strings in the same code page.
class Converters {
public:
    ~Converters()
    {
        for (auto& [number, converter] : m_converters)
            if (converter) ucnv_close(converter);
    }

    bool has(int codePage)
    {
        std::lock_guard lock(m_mutex);
        return converter(codePage) != nullptr;
    }

    std::optional<String> decode(std::string_view bytes, int codePage)
    {
        std::lock_guard lock(m_mutex);
        UConverter* conv = converter(codePage);
        if (!conv) return std::nullopt;
        // No code page makes more UTF-16 code units of a byte than one.
        String text(bytes.size(), u'\0');
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(conv, reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                                             bytes.data(), static_cast<int32_t>(bytes.size()), &status);
        if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

private:
    UConverter* converter(int codePage)
    {
        if (const auto it = m_converters.find(codePage); it != m_converters.end()) return it->second;
        UConverter* made = nullptr;
        // ICU knows the Windows code pages by these names; the first it has wins.
        for (const char* prefix : {"windows-", "cp", "ibm-"}) {
            UErrorCode status = U_ZERO_ERROR;
            made = ucnv_open((prefix + std::to_string(codePage)).c_str(), &status);
            if (U_SUCCESS(status) && made) break;
            made = nullptr;
        }
        if (made) {
            // A byte the code page leaves undefined shows as the replacement character.
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setToUCallBack(made, UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
        }
        m_converters.emplace(codePage, made);
        return made;
    }

    std::mutex m_mutex;
    std::map<int, UConverter*> m_converters;
};

Converters& converters()
{
    static Converters instance;
    return instance;
}

bool equalsAuto(std::string_view text)
{
    return text.size() == 4 && formfile::equalsIgnoringAsciiCase(text, "auto");
}

} // namespace

int ansiCodePage()
{
    std::optional<int>& chosen = chosenCodePage();
    if (!chosen) chosen = codePageFromEnvironment().value_or(DefaultCodePage);
    return *chosen;
}

void setAnsiCodePage(int codePage) { chosenCodePage() = codePage; }

std::optional<int> parseCodePage(std::string_view text)
{
    if (equalsAuto(text)) return AutoCodePage;
    if (text.empty() || text.size() > 5) return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number == DefaultCodePage || number == Utf8CodePage) return number;
    if (number == 0 || !converters().has(number)) return std::nullopt;
    return number;
}

std::optional<int> codePageFromEnvironment(std::string* error)
{
    const char* value = std::getenv("TARNWICK_CODEPAGE");
    if (!value || !*value) return std::nullopt;
    const std::optional<int> codePage = parseCodePage(value);
    if (!codePage && error)
        *error = "TARNWICK_CODEPAGE=" + std::string(value) + " names no code page (a number such as 1251, or auto)";
    return codePage;
}

namespace {

/// The Windows code page of a charset that the detector names, or 0 for one that is not
/// among the code pages it chooses from (UTF-8, UTF-16, KOI8-R, EUC-JP, ...). The ISO
/// charsets are taken for the Windows code page of the same script, which the detector
/// tells apart from them only by the bytes the ISO ones leave unused.
int windowsCodePageOf(std::string_view name)
{
    static constexpr std::pair<std::string_view, int> Names[] = {
        {"windows-1250", 1250}, {"windows-1251", 1251}, {"windows-1252", 1252}, {"windows-1253", 1253},
        {"windows-1254", 1254}, {"windows-1255", 1255}, {"windows-1256", 1256}, {"ISO-8859-1", 1252},
        {"ISO-8859-2", 1250},   {"ISO-8859-5", 1251},   {"ISO-8859-6", 1256},   {"ISO-8859-7", 1253},
        {"ISO-8859-8", 1255},   {"ISO-8859-8-I", 1255}, {"ISO-8859-9", 1254},   {"Shift_JIS", 932},
        {"GB18030", 936},       {"EUC-KR", 949},        {"Big5", 950},
    };
    for (const auto& [known, page] : Names)
        if (known == name) return page;
    return 0;
}

} // namespace

int detectCodePage(std::string_view text)
{
    if (formfile::isAscii(text) || text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return DefaultCodePage;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), &ucsdet_close);
    if (U_FAILURE(status)) return DefaultCodePage;
    ucsdet_setText(detector.get(), text.data(), static_cast<std::int32_t>(text.size()), &status);
    std::int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status)) return DefaultCodePage;
    // The guesses come most confident first.
    for (std::int32_t i = 0; i < count; ++i) {
        const char* name = ucsdet_getName(matches[i], &status);
        const int confidence = ucsdet_getConfidence(matches[i], &status);
        if (U_FAILURE(status) || confidence < DetectionConfidence) break;
        if (const int page = name ? windowsCodePageOf(name) : 0) return page;
    }
    return DefaultCodePage;
}

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 128: return 932;  // SHIFTJIS_CHARSET
    case 129: return 949;  // HANGEUL_CHARSET
    case 134: return 936;  // GB2312_CHARSET
    case 136: return 950;  // CHINESEBIG5_CHARSET
    case 161: return 1253; // GREEK_CHARSET
    case 162: return 1254; // TURKISH_CHARSET
    case 163: return 1258; // VIETNAMESE_CHARSET
    case 177: return 1255; // HEBREW_CHARSET
    case 178: return 1256; // ARABIC_CHARSET
    case 186: return 1257; // BALTIC_CHARSET
    case 204: return 1251; // RUSSIAN_CHARSET
    case 222: return 874;  // THAI_CHARSET
    case 238: return 1250; // EASTEUROPE_CHARSET
    default: return DefaultCodePage;
    }
}

String decodeCodePage(std::string_view bytes, int codePage)
{
    if (codePage == Utf8CodePage) return formfile::decodeUtf8Lenient(bytes);
    if (codePage != DefaultCodePage && !formfile::isAscii(bytes))
        if (auto text = converters().decode(bytes, codePage)) return std::move(*text);
    return formfile::decodeAnsi(bytes);
}

} // namespace platform
