#pragma once
// Where alignment and anchors put a windowed control's controls: pure arithmetic over
// the controls' values, so that it is the same with or without widgets.

#include "platform/controls/controls.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <utility>
#include <vector>

namespace widgets {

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
