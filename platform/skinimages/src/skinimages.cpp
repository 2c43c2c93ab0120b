#include "skinimages/skinimages.h"

#include "formfile/reader.h"
#include "formfile/textcodec.h"
#include "pictures/pictures.h"
#include "platform/graphics/graphics.h"

#include <optional>
#include <set>

namespace skinimages {

namespace {

using formfile::equalsIgnoringAsciiCase;

// An integer or identifier property of a record, for the image list's own settings.
struct Setting {
    std::string name;
    std::optional<std::int32_t> integer;
    std::string ident;
};

struct BinaryValue {
    std::string property; ///< the property path; items of a collection as "Items.0.Glyph.Data"
    std::string_view bytes;
};

struct ObjectRecord {
    std::string name; ///< the component's name, or its class name when it has none
    std::vector<Setting> settings;
    std::vector<BinaryValue> values;

    const Setting* setting(std::string_view wanted) const
    {
        for (const Setting& s : settings)
            if (equalsIgnoringAsciiCase(s.name, wanted)) return &s;
        return nullptr;
    }
};

// Reads every object record of a skin, keeping its binary values and its plain
// settings; everything else is skipped.
class RecordWalker {
public:
    explicit RecordWalker(std::string_view skin) : m_reader(skin) {}

    std::vector<ObjectRecord> walk()
    {
        m_reader.ReadSignature();
        readObject(0);
        return std::move(m_records);
    }

private:
    static void checkDepth(int depth)
    {
        if (depth > formfile::MaxNestingDepth) formfile::throwInvalidStreamFormat();
    }

    void readObject(int depth)
    {
        checkDepth(depth);
        m_reader.ReadPrefix();
        const std::string className = m_reader.ReadStr();
        const std::string name = m_reader.ReadStr();
        ObjectRecord record;
        record.name = name.empty() ? className : name;
        while (!m_reader.EndOfList()) {
            const std::string property = m_reader.ReadStr();
            readValue(record, property, depth + 1);
        }
        m_reader.ReadListEnd();
        m_records.push_back(std::move(record));
        while (!m_reader.EndOfList()) readObject(depth + 1);
        m_reader.ReadListEnd();
    }

    void readValue(ObjectRecord& record, const std::string& property, int depth)
    {
        checkDepth(depth);
        switch (m_reader.NextValue()) {
        case formfile::vaBinary:
            m_reader.ReadValue();
            record.values.push_back({property, m_reader.readBinaryPayload()});
            return;
        case formfile::vaCollection: readCollection(record, property, depth); return;
        case formfile::vaInt8: case formfile::vaInt16: case formfile::vaInt32:
            record.settings.push_back({property, m_reader.ReadInteger(), {}});
            return;
        case formfile::vaIdent: case formfile::vaFalse: case formfile::vaTrue:
            record.settings.push_back({property, std::nullopt, m_reader.ReadIdent()});
            return;
        default: m_reader.SkipValue();
        }
    }

    // Items are named by their index, or by their place when they carry none.
    void readCollection(ObjectRecord& record, const std::string& property, int depth)
    {
        m_reader.ReadValue();
        for (std::int32_t place = 0; !m_reader.EndOfList(); ++place) {
            std::int32_t index = 0;
            const std::string item = property + "." + std::to_string(m_reader.readCollectionItemStart(&index) ? index : place) + ".";
            while (!m_reader.EndOfList()) {
                const std::string inner = m_reader.ReadStr();
                readValue(record, item + inner, depth + 1);
            }
            m_reader.ReadListEnd();
        }
        m_reader.ReadListEnd();
    }

    formfile::TReader m_reader;
    std::vector<ObjectRecord> m_records;
};

// BkColor as a colour: a number (blue-green-red in the low three bytes) or a colour
// name of the platform. clNone, clDefault and the system colours (whose values lie
// outside the three bytes) leave the stream's own background.
std::optional<QRgb> backgroundOf(const Setting& colour)
{
    std::int32_t stored = 0;
    if (colour.integer) stored = *colour.integer;
    else if (!platform::types::Color.identToInt(colour.ident, stored)) return std::nullopt;
    const auto value = static_cast<std::uint32_t>(stored);
    if (value > 0xFFFFFF) return std::nullopt;
    return qRgb(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value >> 16));
}

pictures::ImageListOptions imageListOptions(const ObjectRecord& record)
{
    pictures::ImageListOptions options;
    if (const Setting* width = record.setting("Width"); width && width->integer) options.imageSize.setWidth(*width->integer);
    if (const Setting* height = record.setting("Height"); height && height->integer) options.imageSize.setHeight(*height->integer);
    if (const Setting* masked = record.setting("Masked")) options.masked = !equalsIgnoringAsciiCase(masked->ident, "False");
    if (const Setting* colour = record.setting("BkColor")) options.background = backgroundOf(*colour);
    return options;
}

std::string_view lastSegment(std::string_view property)
{
    const std::size_t dot = property.rfind('.');
    return dot == std::string_view::npos ? property : property.substr(dot + 1);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view head)
{
    return text.size() >= head.size() && equalsIgnoringAsciiCase(text.substr(0, head.size()), head);
}

// A name as a file name: letters, digits, '_', '-', '.' and bytes of UTF-8 sequences
// stay, anything else (a slash above all) becomes '_', and no name starts with a dot.
std::string fileNamePart(std::string_view name)
{
    std::string part;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool kept = u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          c == '_' || c == '-' || c == '.';
        part += kept ? c : '_';
    }
    if (part.empty() || part[0] == '.') part.insert(part.begin(), '_');
    return part;
}

const char* reasonNotDecoded(pictures::Format format)
{
    switch (format) {
    case pictures::Format::None: return "empty";
    case pictures::Format::Metafile: return "metafiles are not drawn";
    case pictures::Format::Unknown: return "bytes of unknown kind";
    default: return "damaged";
    }
}

// Why a picture that was not decoded for its size is not written.
const std::string OverBudget = "over the budget of decoded pixels (" + std::to_string(pictures::MaxImagePixels) +
                               " for one picture, " + std::to_string(pictures::MaxSkinPixels) + " for all of a skin's)";

class Extractor {
public:
    void add(const ObjectRecord& record, const BinaryValue& value)
    {
        const std::string_view last = lastSegment(value.property);
        const std::string label = record.name + "." + value.property;
        if (equalsIgnoringAsciiCase(last, "Bitmap")) {
            const pictures::ImageList list = pictures::decodeImageList(value.bytes, imageListOptions(record), &m_budget);
            if (list.recognised) {
                // The list's own Bitmap names its images by index alone.
                const std::string stem = record.name + (value.property == last ? "" : "." + value.property);
                for (std::size_t i = 0; i < list.count; ++i) keep(stem + "." + std::to_string(i), list.image(i));
                if (list.count == 0) note(label, "image list", list.overBudget ? OverBudget : std::string("damaged"));
                return;
            }
        }
        if (!equalsIgnoringAsciiCase(last, "Data") && !startsWithIgnoringCase(last, "Bitmap")) return;
        const bool named = pictures::isPictureData(value.bytes);
        const pictures::Picture picture = named ? pictures::decodePictureData(value.bytes, &m_budget)
                                                : pictures::decodeGraphic(value.bytes, &m_budget);
        const std::string_view property = equalsIgnoringAsciiCase(last, "Data") && last.size() < value.property.size()
                                              ? std::string_view(value.property).substr(0, value.property.size() - last.size() - 1)
                                              : std::string_view(value.property);
        const std::string stem = record.name + "." + std::string(property);
        QImage image = picture.image;
        // An icon gives its largest image.
        if (const int largest = pictures::chooseIconImage(picture.icons, QSize()); largest >= 0)
            image = picture.icons[static_cast<std::size_t>(largest)].image;
        if (!image.isNull()) {
            keep(stem, image);
        } else if (named || (picture.format != pictures::Format::Unknown && picture.format != pictures::Format::None)) {
            // Bytes that are no picture at all (a query's parameters, say) pass in silence.
            const std::string what = picture.className.empty() ? std::string(pictures::formatName(picture.format))
                                                               : formfile::ansiToUtf8(picture.className) + " (" + pictures::formatName(picture.format) + ")";
            note(stem, what, picture.overBudget ? OverBudget : std::string(reasonNotDecoded(picture.format)));
        }
    }

    Extraction take() { return std::move(m_extraction); }

private:
    void keep(const std::string& stem, const QImage& image)
    {
        std::string fileName = fileNamePart(stem) + ".png";
        for (int n = 2; !m_used.insert(fileName).second; ++n) fileName = fileNamePart(stem) + "-" + std::to_string(n) + ".png";
        m_extraction.images.push_back({fileName, image});
    }
    void note(const std::string& label, const std::string& what, const std::string& why)
    {
        m_extraction.notes.push_back(label + ": " + what + " not written: " + why);
    }

    // The pictures of the skin share one budget of decoded pixels.
    pictures::PixelBudget m_budget;
    Extraction m_extraction;
    std::set<std::string> m_used;
};

} // namespace

Extraction extractImages(std::string_view skin)
{
    const std::vector<ObjectRecord> records = RecordWalker(skin).walk();
    Extractor extractor;
    for (const ObjectRecord& record : records)
        for (const BinaryValue& value : record.values) extractor.add(record, value);
    return extractor.take();
}

} // namespace skinimages
