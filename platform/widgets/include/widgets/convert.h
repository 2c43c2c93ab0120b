#pragma once
// Conversions between the platform's values and Qt's: strings, colours, fonts, cursors
// and captions with accelerator marks.

#include "platform/controls/controls.h"
#include "platform/graphics/graphics.h"
#include "platform/text/ustring.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <optional>

namespace widgets {

inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline platform::String fromQString(const QString& text)
{
    return platform::String(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

/// A TColor as Qt's colour: 0x00BBGGRR as it is, a system colour (top byte 0xFF) from
/// the palette's matching role; clNone and clDefault give an invalid colour.
QColor toQColor(std::int32_t color, const QPalette& palette);

/// The installed free font whose metrics come closest to a font that skins name
/// ("Tahoma" → "Liberation Sans", "Courier New" → "Liberation Mono", "Arial Narrow" →
/// "Liberation Sans Narrow", "宋体" → "AR PL UMing CN", ...), also under the name of a
/// charset ("Arial Cyr"); any other narrow or condensed face → "Liberation Sans Narrow";
/// other names are kept.
QString fontFamilyFor(const QString& name);

/// The Qt font a TFont describes: its family mapped by fontFamilyFor (then, for a
/// Chinese, Japanese or Korean charset, a face with those characters), a negative height
/// as the character height in pixels, a positive one as the cell height, and its style.
QFont toQFont(const platform::TFont& font);

/// The cursor shape of a TCursor value; crDefault and unknown values give none.
std::optional<Qt::CursorShape> toCursorShape(int cursor);

/// A caption as text without accelerator marks: "&&" stands for "&", a single "&" only
/// marks the next character.
QString stripAccelerators(const QString& caption);

/// The short part of a hint: the text before its first '|'.
QString shortHint(const QString& hint);

} // namespace widgets
