#pragma once
// Where alignment, anchors and constraints put the controls of a windowed control: pure
// arithmetic over the controls' values, the same with or without anything that shows
// them.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class TControl;
class TWinControl;

/// A width and a height.
struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

/// A control's place: its left and top edges in its parent's client area, and its size.
struct TBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

// The stored values of a skin may be anything an integer holds; the layout takes them
// within what a window can hold, and sums of them saturate instead of overflowing. The
// controls keep the values as stored.

/// The widest and tallest window that is made: more than any screen shows.
inline constexpr int MaxWindowSide = 16384;
/// The farthest coordinate and the longest side of a control inside a window.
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
/// A place of these values, each limited as a window takes it.
constexpr TBounds limitedRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) noexcept
{
    return {limitedCoordinate(left), limitedCoordinate(top), limitedSide(width), limitedSide(height)};
}
/// The control's bounds, limited.
TBounds limitedBounds(const TControl& control);

/// The control's bounds as a window shows them: limited, and no side longer than the
/// widest window reaches past the control's near edge. A window shows no more of a
/// control; a control whose near edge lies before the form's origin keeps the part that
/// reaches into the form, so that what shows stays where it was designed. Alignment and
/// anchors still reckon with the whole bounds.
TBounds shownBounds(const TControl& control);

/// Where an anchored control was when its distances were taken, and the size of its
/// parent's client area then; a negative width while none were taken.
struct TAnchorOrigin {
    TBounds bounds;
    TSize parentSize{-1, -1};
    bool taken() const noexcept { return parentSize.cx >= 0; }
};

/// The bounds that the anchors give a control taken at `origin`, in a parent whose client
/// area is now `parentSize`: an edge anchored on its side keeps its distance to it, two
/// opposite anchors stretch the control, none keeps its centre at the same proportion.
TBounds anchoredBounds(const TAnchorOrigin& origin, TSize parentSize, std::uint32_t anchors);

/// The size limited by the control's Constraints (0 sets no limit).
TSize constrainedSize(const TControl& control, TSize size);

/// The new bounds of the visible controls of `parent` whose place alignment or anchors
/// decide, for a client area of `client`: first those aligned to the top, bottom, left,
/// right and client in turn (each group in the order of its position, the remaining
/// area shrinking as they take their space, the parent's Padding kept free, the
/// control's Margins around those that align with margins), then the anchored ones.
std::vector<std::pair<TControl*, TBounds>>
alignedBounds(const TWinControl& parent, TSize client, const std::function<TAnchorOrigin(const TControl&)>& originOf);

} // namespace platform
