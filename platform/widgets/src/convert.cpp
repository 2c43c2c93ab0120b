#include "widgets/convert.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace widgets {

QColor toQColor(std::int32_t color, const QPalette& palette)
{
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0xFF000000u) == 0) return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    if ((bits & 0xFF000000u) != 0xFF000000u) return {}; // clNone, clDefault
    using R = QPalette::ColorRole;
    // The system colours by their index, as the window system's palette names them.
    switch (bits & 0xFF) {
    case 0: return palette.color(R::Mid);                       // clScrollBar
    case 1: return palette.color(R::Dark);                      // clBackground
    case 2: case 27: return palette.color(R::Highlight);        // clActiveCaption, gradient
    case 3: case 28: return palette.color(QPalette::Inactive, R::Window); // clInactiveCaption
    case 4: case 30: return palette.color(R::Window);           // clMenu, clMenuBar
    case 5: return palette.color(R::Base);                      // clWindow
    case 6: return palette.color(R::Shadow);                    // clWindowFrame
    case 7: return palette.color(R::WindowText);                // clMenuText
    case 8: return palette.color(R::Text);                      // clWindowText
    case 9: case 14: return palette.color(R::HighlightedText);  // clCaptionText, clHighlightText
    case 10: case 11: return palette.color(R::Button);          // borders
    case 12: return palette.color(R::Dark);                     // clAppWorkSpace
    case 13: case 29: return palette.color(R::Highlight);       // clHighlight, clMenuHighlight
    case 15: return palette.color(R::Button);                   // clBtnFace
    case 16: return palette.color(R::Dark);                     // clBtnShadow
    case 17: return palette.color(QPalette::Disabled, R::Text); // clGrayText
    case 18: return palette.color(R::ButtonText);               // clBtnText
    case 19: return palette.color(QPalette::Inactive, R::WindowText);
    case 20: return palette.color(R::Light);                    // clBtnHighlight
    case 21: return palette.color(R::Shadow);                   // cl3DDkShadow
    case 22: return palette.color(R::Midlight);                 // cl3DLight
    case 23: return palette.color(R::ToolTipText);              // clInfoText
    case 24: return palette.color(R::ToolTipBase);              // clInfoBk
    case 26: return palette.color(R::Link);                     // clHotLight
    default: return palette.color(R::Window);
    }
}

namespace {

/// The free faces that stand in for the families skins name: metric-compatible where
/// such a face exists (Liberation for the Windows core fonts, Carlito for Calibri),
/// else the closest in width and style. Every family that at least three of the real
/// skins we collected name is here (scripts/font-families.sh counts them), and the
/// narrow ones, whose text would run together in a face of normal width.
constexpr std::pair<const char16_t*, const char*> FontSubstitutes[] = {
    {u"Arial", "Liberation Sans"},
    {u"Helvetica", "Liberation Sans"},
    {u"Tahoma", "Liberation Sans"},
    {u"MS Sans Serif", "Liberation Sans"},
    {u"Microsoft Sans Serif", "Liberation Sans"},
    {u"MS Shell Dlg", "Liberation Sans"},
    {u"MS Shell Dlg 2", "Liberation Sans"},
    {u"Segoe UI", "Liberation Sans"},
    {u"System", "Liberation Sans"},
    {u"Small Fonts", "Liberation Sans"},  // its small sizes are as wide
    {u"Kids", "Liberation Sans"},         // a decorative face; no free one is like it
    {u"Marlett", "DejaVu Sans"},          // window glyphs by letter; shown as the letters
    {u"Verdana", "DejaVu Sans"},
    {u"Courier New", "Liberation Mono"},
    {u"Courier", "Liberation Mono"},
    {u"Consolas", "Liberation Mono"},
    {u"Lucida Console", "Liberation Mono"},
    {u"Terminal", "Liberation Mono"},     // the fixed-pitch console face
    {u"Times New Roman", "Liberation Serif"},
    {u"Times", "Liberation Serif"},
    {u"MS Serif", "Liberation Serif"},
    {u"Calibri", "Carlito"},
    // Narrow faces: in a face of normal width their text would run together.
    {u"Arial Narrow", "Liberation Sans Narrow"},
    {u"Arial Condensed", "Liberation Sans Narrow"},
    {u"Helvetica Narrow", "Liberation Sans Narrow"},
    {u"Helvetica Condensed", "Liberation Sans Narrow"},
    // Chinese: the Song (Ming) faces, the Kai faces and the Hei faces.
    {u"\u5B8B\u4F53", "AR PL UMing CN"},                          // SimSun
    {u"SimSun", "AR PL UMing CN"},
    {u"\u65B0\u5B8B\u4F53", "AR PL UMing CN"},                   // NSimSun
    {u"NSimSun", "AR PL UMing CN"},
    {u"\u7D30\u660E\u9AD4", "AR PL UMing TW"},                   // MingLiU
    {u"MingLiU", "AR PL UMing TW"},
    {u"\u65B0\u7D30\u660E\u9AD4", "AR PL UMing TW"},            // PMingLiU
    {u"PMingLiU", "AR PL UMing TW"},
    {u"\u6977\u4F53_GB2312", "AR PL UKai CN"},                    // KaiTi_GB2312
    {u"\u6977\u4F53", "AR PL UKai CN"},                           // KaiTi
    {u"KaiTi", "AR PL UKai CN"},
    {u"KaiTi_GB2312", "AR PL UKai CN"},
    {u"\u96B6\u4E66", "AR PL UKai CN"},                           // LiSu
    {u"\u9ED1\u4F53", "WenQuanYi Micro Hei"},                     // SimHei
    {u"SimHei", "WenQuanYi Micro Hei"},
    {u"\u5FAE\u8F6F\u96C5\u9ED1", "WenQuanYi Micro Hei"},       // Microsoft YaHei
    {u"Microsoft YaHei", "WenQuanYi Micro Hei"},
};

/// The suffixes of the families that Windows names after a charset ("Arial Cyr",
/// "Times New Roman CE"): the same faces.
constexpr const char* CharsetSuffixes[] = {" Cyr", " CE", " Baltic", " Greek", " Tur"};

const char* substituteOf(const QString& name)
{
    for (const auto& [from, to] : FontSubstitutes)
        if (name.compare(QStringView(from), Qt::CaseInsensitive) == 0) return to;
    return nullptr;
}

/// The face for the Chinese, Japanese and Korean characters of a font whose charset is
/// one of theirs, tried before the general ones (the way the platform links such a face
/// to a Western font); null for other charsets.
const char* eastAsianFamily(int charset)
{
    switch (charset) {
    case 134: return "AR PL UMing CN";                // GB2312_CHARSET
    case 136: return "AR PL UMing TW";                // CHINESEBIG5_CHARSET
    case 128: case 129: return "WenQuanYi Micro Hei"; // SHIFTJIS_CHARSET, HANGEUL_CHARSET
    default: return nullptr;
    }
}

/// fontFamilyFor without its memory of the last name.
QString substituteFor(const QString& name)
{
    if (const char* to = substituteOf(name)) return QString::fromLatin1(to);
    for (const char* suffix : CharsetSuffixes)
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            if (const char* to = substituteOf(name.chopped(qsizetype(std::strlen(suffix))))) return QString::fromLatin1(to);
    // Any other narrow face: a narrow one, not one of normal width.
    if (name.contains(QLatin1String("Narrow"), Qt::CaseInsensitive) || name.contains(QLatin1String("Condensed"), Qt::CaseInsensitive))
        return QStringLiteral("Liberation Sans Narrow");
    return name;
}

} // namespace

QString fontFamilyFor(const QString& name)
{
    // Thousands of controls mostly name the same font: the last answer serves again.
    static QString lastName, lastFamily;
    if (name == lastName && !lastFamily.isEmpty()) return lastFamily;
    lastFamily = substituteFor(name);
    lastName = name;
    return lastFamily;
}

QFont toQFont(const platform::TFont& font)
{
    QFont result;
    const QString family = fontFamilyFor(toQString(font.Name()));
    QStringList families{family};
    if (const char* eastAsian = eastAsianFamily(font.Charset())) families << QString::fromLatin1(eastAsian);
    families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    result.setFamilies(families);
    // A font taller than any screen shows no more than one of that height.
    constexpr double MaxPixelSize = 16384;
    const std::int64_t height = font.Height();
    if (height < 0) {
        result.setPixelSize(static_cast<int>(std::min<std::int64_t>(-height, MaxPixelSize)));
    } else if (height > 0) {
        // A positive height is the whole cell, internal leading included.
        QFont probe = result;
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        const double size = static_cast<double>(height) * 100.0 / (cell > 0 ? cell : 100.0);
        result.setPixelSize(static_cast<int>(std::lround(std::clamp(size, 1.0, MaxPixelSize))));
    }
    const std::uint32_t style = font.Style();
    result.setBold(style & (1u << platform::fsBold));
    result.setItalic(style & (1u << platform::fsItalic));
    result.setUnderline(style & (1u << platform::fsUnderline));
    result.setStrikeOut(style & (1u << platform::fsStrikeOut));
    return result;
}

std::optional<Qt::CursorShape> toCursorShape(int cursor)
{
    using namespace platform;
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crArrow: return Qt::ArrowCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: case crMultiDrag: return Qt::DragMoveCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crSQLWait: return Qt::WaitCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return std::nullopt;
    }
}

QString stripAccelerators(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A mark shows nothing itself; a doubled one shows one '&'.
        if (caption[i] == u'&' && ++i >= caption.size()) break;
        text += caption[i];
    }
    return text;
}

QString shortHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

} // namespace widgets
