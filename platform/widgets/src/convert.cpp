#include "widgets/convert.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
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

QString fontFamilyFor(const QString& name)
{
    // Metric-compatible where such a font exists; else the closest in width.
    static const std::array<std::pair<const char*, const char*>, 17> map = {{
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"MS Shell Dlg", "Liberation Sans"},
        {"MS Shell Dlg 2", "Liberation Sans"},
        {"Segoe UI", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Consolas", "Liberation Mono"},
        {"Lucida Console", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"Calibri", "Carlito"},
    }};
    for (const auto& [from, to] : map)
        if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) return QString::fromLatin1(to);
    return name;
}

QFont toQFont(const platform::TFont& font)
{
    QFont result;
    const QString family = fontFamilyFor(toQString(font.Name()));
    result.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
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
