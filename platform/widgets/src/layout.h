#pragma once
// Where alignment and anchors put a windowed control's controls: pure arithmetic over
// the controls' values, so that it is the same with or without widgets.

#include "platform/controls/controls.h"

#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace widgets {

// The stored values of a skin may be anything an integer holds; the widgets take them
// within what Qt and a screen can hold, and sums of them saturate instead of
// overflowing. The components keep the values as stored.

/// The widest and tallest window that is made: more than any screen shows.
inline constexpr int MaxWindowSide = 16384;
/// The farthest coordinate and the longest side of a widget inside a window: Qt's own
/// limit of a widget's size.
inline constexpr int MaxCoordinate = (1 << 24) - 1;

/// The value within -MaxCoordinate..MaxCoordinate.
constexpr int limitedCoordinate(std::int64_t value) noexcept
{
    return static_cast<int>(std::clamp<std::int64_t>(value, -MaxCoordinate, MaxCoordinate));
}
/// The value within 0..MaxCoordinate.
constexpr int limitedSide(std::int64_t value) noexcept
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, MaxCoordinate));
}
/// The value within 0..MaxWindowSide.
constexpr int windowSide(std::int64_t value) noexcept
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, MaxWindowSide));
}
/// A rectangle of these values, each limited as a widget takes it.
inline QRect limitedRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) noexcept
{
    return QRect(limitedCoordinate(left), limitedCoordinate(top), limitedSide(width), limitedSide(height));
}
/// The control's bounds as its widget takes them.
inline QRect limitedBounds(const platform::TControl& control)
{
    return limitedRect(control.Left(), control.Top(), control.Width(), control.Height());
}

/// The control's bounds as its widget shows them: limited, and no side longer than the
/// widest window reaches past the control's near edge. A window shows no more of a
/// control; a control whose near edge lies before the form's origin keeps the part that
/// reaches into the form, so that what shows stays where it was designed. Qt's styles
/// paint some widgets into an image of their whole size first: a control stored far
/// larger than any window would take gigabytes. Alignment and anchors still reckon with
/// the whole bounds.
QRect shownBounds(const platform::TControl& control);

/// The rectangle, where it starts, with sides no longer than `size`: a part of a widget of
/// that size then reaches no farther than a window shows of the widget.
inline QRect sidesWithin(const QRect& r, QSize size) { return QRect(r.topLeft(), r.size().boundedTo(size)); }

/// Where an anchored control was when its distances were taken, and the size of its
/// parent's client area then.
struct AnchorOrigin {
    QRect bounds;
    QSize parentSize;
};

/// The bounds that the anchors give a control taken at `origin`, in a parent whose client
/// area is now `parentSize`: an edge anchored on its side keeps its distance to it, two
/// opposite anchors stretch the control, none keeps its centre at the same proportion.
QRect anchoredBounds(const AnchorOrigin& origin, QSize parentSize, std::uint32_t anchors);

/// The size limited by the control's Constraints (0 sets no limit).
QSize constrainedSize(const platform::TControl& control, QSize size);

/// The new bounds of the visible controls of `parent` whose place alignment or anchors
/// decide, for a client area of `client`: first those aligned to the top, bottom, left,
/// right and client in turn (each group in the order of its position, the remaining
/// area shrinking as they take their space, the parent's Padding kept free, the
/// control's Margins around those that align with margins), then the anchored ones.
std::vector<std::pair<platform::TControl*, QRect>>
alignedBounds(const platform::TWinControl& parent, QSize client,
              const std::function<AnchorOrigin(const platform::TControl&)>& originOf);

} // namespace widgets
