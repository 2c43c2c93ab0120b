#include "platform/controls/layout.h"

#include "platform/controls/controls.h"

namespace platform {

namespace {

bool has(std::uint32_t anchors, TAnchorKind kind) { return (anchors & (1u << kind)) != 0; }

/// One axis of anchoring: the start and length that the anchors on the near and far side
/// give, from the origin's start and length in a parent of `was` that is now `now`.
std::pair<int, int> anchorAxis(std::int64_t start, std::int64_t length, std::int64_t was, std::int64_t now, bool nearSide,
                               bool farSide)
{
    if (nearSide && farSide) return {limitedCoordinate(start), limitedSide(length + now - was)};
    if (farSide) return {limitedCoordinate(start + now - was), limitedSide(length)};
    if (nearSide || was <= 0) return {limitedCoordinate(start), limitedSide(length)};
    // Neither side: the centre keeps its proportion of the parent.
    const std::int64_t centre = start + length / 2;
    return {limitedCoordinate(centre * now / was - length / 2), limitedSide(length)};
}

// Wide enough for any sum of a few stored values.
struct Area {
    std::int64_t left, top, right, bottom;
};

/// The key that orders the controls of one alignment: nearest to its edge first.
std::int64_t alignKey(const TControl& c, TAlign align)
{
    switch (align) {
    case alTop: return c.Top();
    case alBottom: return -(std::int64_t{c.Top()} + c.Height());
    case alLeft: return c.Left();
    case alRight: return -(std::int64_t{c.Left()} + c.Width());
    default: return 0;
    }
}

/// Places one aligned control in the remaining area and takes its space out of it.
TBounds placeAligned(const TControl& c, TAlign align, Area& area)
{
    std::int64_t ml = 0, mt = 0, mr = 0, mb = 0;
    if (c.AlignWithMargins()) {
        const TMargins* m = c.Margins();
        ml = m->Left(), mt = m->Top(), mr = m->Right(), mb = m->Bottom();
    }
    const int areaW = limitedSide(area.right - area.left - ml - mr);
    const int areaH = limitedSide(area.bottom - area.top - mt - mb);
    TSize size{limitedSide(c.Width()), limitedSide(c.Height())};
    switch (align) {
    case alTop: case alBottom: size.cx = areaW; break;
    case alLeft: case alRight: size.cy = areaH; break;
    default: size = {areaW, areaH}; break;
    }
    size = constrainedSize(c, size);
    const std::int64_t w = size.cx, h = size.cy;
    TBounds r;
    switch (align) {
    case alTop:
        r = limitedRect(area.left + ml, area.top + mt, w, h);
        area.top = std::min(area.bottom, area.top + mt + h + mb);
        break;
    case alBottom:
        r = limitedRect(area.left + ml, area.bottom - mb - h, w, h);
        area.bottom = std::max(area.top, area.bottom - mt - h - mb);
        break;
    case alLeft:
        r = limitedRect(area.left + ml, area.top + mt, w, h);
        area.left = std::min(area.right, area.left + ml + w + mr);
        break;
    case alRight:
        r = limitedRect(area.right - mr - w, area.top + mt, w, h);
        area.right = std::max(area.left, area.right - ml - w - mr);
        break;
    default: r = limitedRect(area.left + ml, area.top + mt, w, h); break;
    }
    return r;
}

} // namespace

TBounds limitedBounds(const TControl& control)
{
    return limitedRect(control.Left(), control.Top(), control.Width(), control.Height());
}

TBounds shownBounds(const TControl& control)
{
    const TBounds bounds = limitedBounds(control);
    // The near edge's offset into the form: the controls' places add up to it, the form's
    // own (its place on the screen) aside.
    std::int64_t x = bounds.left, y = bounds.top;
    for (const TWinControl* p = control.Parent(); p && p->Parent(); p = p->Parent()) {
        x += limitedCoordinate(p->Left());
        y += limitedCoordinate(p->Top());
    }
    const auto side = [](int length, std::int64_t offset) {
        return static_cast<int>(std::min<std::int64_t>(length, MaxWindowSide + std::max<std::int64_t>(0, -offset)));
    };
    return {bounds.left, bounds.top, side(bounds.width, x), side(bounds.height, y)};
}

TBounds anchoredBounds(const TAnchorOrigin& origin, TSize parentSize, std::uint32_t anchors)
{
    const TBounds& b = origin.bounds;
    const auto [x, w] = anchorAxis(b.left, b.width, origin.parentSize.cx, parentSize.cx, has(anchors, akLeft),
                                   has(anchors, akRight));
    const auto [y, h] = anchorAxis(b.top, b.height, origin.parentSize.cy, parentSize.cy, has(anchors, akTop),
                                   has(anchors, akBottom));
    return {x, y, w, h};
}

TSize constrainedSize(const TControl& control, TSize size)
{
    const TSizeConstraints* c = control.Constraints();
    int w = size.cx, h = size.cy;
    if (c->MaxWidth() > 0) w = std::min(w, c->MaxWidth());
    if (c->MaxHeight() > 0) h = std::min(h, c->MaxHeight());
    if (c->MinWidth() > 0) w = std::max(w, c->MinWidth());
    if (c->MinHeight() > 0) h = std::max(h, c->MinHeight());
    return {limitedSide(w), limitedSide(h)};
}

std::vector<std::pair<TControl*, TBounds>>
alignedBounds(const TWinControl& parent, TSize client, const std::function<TAnchorOrigin(const TControl&)>& originOf)
{
    std::vector<std::pair<TControl*, TBounds>> result;
    const TPadding* pad = parent.Padding();
    const std::int64_t padLeft = pad->Left(), padTop = pad->Top();
    Area area{padLeft, padTop, std::max(padLeft, client.cx - std::int64_t{pad->Right()}),
              std::max(padTop, client.cy - std::int64_t{pad->Bottom()})};
    // Each control's alignment read once: the groups below go through them all in turn.
    std::vector<std::pair<TControl*, TAlign>> controls;
    controls.reserve(static_cast<std::size_t>(parent.ControlCount()));
    for (int i = 0; i < parent.ControlCount(); ++i) controls.emplace_back(parent.Controls(i), parent.Controls(i)->Align());
    std::vector<TControl*> group;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        group.clear();
        for (const auto& [c, a] : controls)
            if (a == align && c->Visible()) group.push_back(c);
        std::stable_sort(group.begin(), group.end(), [align](const TControl* a, const TControl* b) {
            return alignKey(*a, align) < alignKey(*b, align);
        });
        for (TControl* c : group) result.emplace_back(c, placeAligned(*c, align, area));
    }
    constexpr std::uint32_t leftTop = (1u << akLeft) | (1u << akTop);
    for (const auto& [c, a] : controls) {
        if (a != alNone || c->Anchors() == leftTop) continue;
        TBounds r = anchoredBounds(originOf(*c), client, c->Anchors());
        const TSize size = constrainedSize(*c, {r.width, r.height});
        r.width = size.cx;
        r.height = size.cy;
        result.emplace_back(c, r);
    }
    return result;
}

} // namespace platform
