#pragma once
// The layout of the controls, which the platform computes, in Qt's terms.

#include "platform/controls/controls.h"

#include <QRect>
#include <QSize>

namespace widgets {

using platform::limitedCoordinate;
using platform::limitedSide;
using platform::MaxCoordinate;
using platform::MaxWindowSide;
using platform::windowSide;

inline QRect toQRect(const platform::TBounds& b) { return QRect(b.left, b.top, b.width, b.height); }
inline QSize toQSize(platform::TSize s) { return QSize(s.cx, s.cy); }
inline platform::TSize toTSize(QSize s) { return {s.width(), s.height()}; }

/// The rectangle, where it starts, with sides no longer than `size`: a part of a widget of
/// that size then reaches no farther than a window shows of the widget. Qt's styles paint
/// some widgets into an image of their whole size first: a control stored far larger
/// than any window would take gigabytes.
inline QRect sidesWithin(const QRect& r, QSize size) { return QRect(r.topLeft(), r.size().boundedTo(size)); }

} // namespace widgets
