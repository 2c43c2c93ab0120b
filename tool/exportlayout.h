#pragma once
// Which Qt box layouts put a container's aligned controls where alignment puts them, for
// tarnwick-tool export. Alignment takes the controls aligned to the top, the bottom, the
// left and the right edge in turn from the remaining area and gives the rest to the one
// aligned to the client: that is a vertical box (the top ones, a horizontal box of the
// left ones, the client and the right ones, then the bottom ones) with no margins between
// the items, each top or bottom one of a fixed height and each left or right one of a
// fixed width. A plan is made only when such boxes give each control the place it has
// now, which is tried on the boxes themselves before the form names them.

#include "platform/controls/types.h"

#include <QMargins>
#include <QRect>
#include <QSizePolicy>

#include <cstddef>
#include <optional>
#include <vector>

namespace tool {

/// A control of the container, as the plan needs it.
struct BoxChild {
    platform::TAlign align = platform::alNone;
    bool shown = true;        ///< hidden, it takes no room and keeps its place
    bool placedOwnWay = false; ///< alignment with margins, size constraints or anchors other than left and top
    QRect rect;               ///< where it shows, in the container
};

/// Where a control goes in the boxes.
enum class BoxSlot { Top, Bottom, Left, Right, Client };

/// The boxes of one container; the controls by their index among the container's.
struct BoxPlan {
    QMargins margins; ///< of the outer box, inside the container's contents
    std::vector<std::size_t> tops, bottoms, lefts, rights; ///< each nearest to its edge first
    std::optional<std::size_t> client;
    /// The shown controls that are not aligned, when none is aligned to the client: they
    /// keep their places inside a widget that takes the client's place, at `centre`.
    std::vector<std::size_t> inner;
    QRect centre;
    std::vector<std::size_t> apart; ///< the hidden ones, which stay where they are, out of the boxes
};

/// What walks the boxes of a plan: the form writer, and the trial of the plan.
class BoxVisitor {
public:
    virtual ~BoxVisitor() = default;
    virtual void beginBox(Qt::Orientation orientation, const QMargins& margins) = 0;
    virtual void endBox() = 0;
    virtual void control(std::size_t index, BoxSlot slot) = 0;
    /// The widget that holds the controls that are not aligned.
    virtual void centre() = 0;
    /// What takes the remaining room when nothing is aligned to the client.
    virtual void spacer(Qt::Orientation orientation) = 0;
};

/// Walks the boxes of the plan in the order a form lists them.
void visitBoxes(const BoxPlan& plan, BoxVisitor& visitor);

/// How a control in that slot of a box sizes: its fixed side and the policies.
struct BoxSizing {
    QSizePolicy::Policy horizontal, vertical;
    bool fixedWidth, fixedHeight;
};
BoxSizing sizingOf(BoxSlot slot);

/// The boxes for a container of `size` whose contents lie `insets` inside it, or none
/// when no control is aligned or boxes would put some control elsewhere.
std::optional<BoxPlan> planBoxes(const std::vector<BoxChild>& children, QSize size, const QMargins& insets);

} // namespace tool
