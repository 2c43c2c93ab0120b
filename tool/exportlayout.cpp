#include "exportlayout.h"

#include <QBoxLayout>
#include <QSpacerItem>

#include <algorithm>
#include <map>
#include <memory>

namespace tool {

using namespace platform;

namespace {

/// A rectangle's edges, the far ones just past it: an empty rectangle has some.
struct Edges {
    int left, top, right, bottom;
    bool operator==(const Edges&) const = default;
};

Edges edges(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

/// The edges of the smallest rectangle that holds both.
Edges joined(const Edges& a, const Edges& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// The boxes built of spacer items of the controls' fixed sides and policies, as a form's
/// widgets in those boxes size: laid out in the container's contents, they show where
/// the form's boxes put each control.
class BoxTrial : public BoxVisitor {
public:
    explicit BoxTrial(const std::vector<BoxChild>& children) : m_children(children) {}

    void beginBox(Qt::Orientation orientation, const QMargins& margins) override
    {
        auto box = std::make_unique<QBoxLayout>(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        box->setContentsMargins(margins);
        box->setSpacing(0);
        QBoxLayout* raw = box.get();
        if (m_open.empty()) m_outer = std::move(box);
        else m_open.back()->addLayout(box.release());
        m_open.push_back(raw);
    }
    void endBox() override { m_open.pop_back(); }
    void control(std::size_t index, BoxSlot slot) override
    {
        const BoxSizing s = sizingOf(slot);
        const QSize size = m_children[index].rect.size();
        m_items[index] = add(s.fixedWidth ? size.width() : 0, s.fixedHeight ? size.height() : 0, s.horizontal, s.vertical);
    }
    void centre() override { m_centre = add(0, 0, QSizePolicy::Ignored, QSizePolicy::Ignored); }
    void spacer(Qt::Orientation orientation) override
    {
        add(0, 0, orientation == Qt::Horizontal ? QSizePolicy::Expanding : QSizePolicy::Minimum,
            orientation == Qt::Vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    }

    /// Whether the boxes laid out in `contents` put each control at its place and need no
    /// more room than that; `centre` gets the place of the widget of the others.
    bool fits(const QRect& contents, QRect& centre)
    {
        if (!m_outer) return false;
        const QSize least = m_outer->minimumSize();
        if (least.width() > contents.width() || least.height() > contents.height()) return false;
        m_outer->setGeometry(contents);
        for (const auto& [index, item] : m_items)
            if (item->geometry() != m_children[index].rect) return false;
        if (m_centre) centre = m_centre->geometry();
        return true;
    }

private:
    QSpacerItem* add(int width, int height, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
    {
        auto* item = new QSpacerItem(width, height, horizontal, vertical);
        m_open.back()->addItem(item);
        return item;
    }

    const std::vector<BoxChild>& m_children;
    std::unique_ptr<QBoxLayout> m_outer;
    std::vector<QBoxLayout*> m_open;
    std::map<std::size_t, QSpacerItem*> m_items;
    QSpacerItem* m_centre = nullptr;
};

} // namespace

BoxSizing sizingOf(BoxSlot slot)
{
    switch (slot) {
    case BoxSlot::Top: case BoxSlot::Bottom: return {QSizePolicy::Ignored, QSizePolicy::Fixed, false, true};
    case BoxSlot::Left: case BoxSlot::Right: return {QSizePolicy::Fixed, QSizePolicy::Ignored, true, false};
    case BoxSlot::Client: break;
    }
    return {QSizePolicy::Ignored, QSizePolicy::Ignored, false, false};
}

void visitBoxes(const BoxPlan& plan, BoxVisitor& visitor)
{
    const auto middle = [&](Qt::Orientation orientation) {
        if (plan.client) visitor.control(*plan.client, BoxSlot::Client);
        else if (!plan.inner.empty()) visitor.centre();
        else visitor.spacer(orientation);
    };
    visitor.beginBox(Qt::Vertical, plan.margins);
    for (const std::size_t i : plan.tops) visitor.control(i, BoxSlot::Top);
    if (plan.lefts.empty() && plan.rights.empty()) {
        middle(Qt::Vertical);
    } else {
        visitor.beginBox(Qt::Horizontal, {});
        for (const std::size_t i : plan.lefts) visitor.control(i, BoxSlot::Left);
        middle(Qt::Horizontal);
        for (auto it = plan.rights.rbegin(); it != plan.rights.rend(); ++it) visitor.control(*it, BoxSlot::Right);
        visitor.endBox();
    }
    for (auto it = plan.bottoms.rbegin(); it != plan.bottoms.rend(); ++it) visitor.control(*it, BoxSlot::Bottom);
    visitor.endBox();
}

std::optional<BoxPlan> planBoxes(const std::vector<BoxChild>& children, QSize size, const QMargins& insets)
{
    BoxPlan plan;
    std::vector<std::size_t> loose; // shown and not aligned
    std::optional<Edges> reach;     // what the aligned ones cover
    for (std::size_t i = 0; i < children.size(); ++i) {
        const BoxChild& c = children[i];
        if (!c.shown) {
            plan.apart.push_back(i);
            continue;
        }
        if (c.placedOwnWay) return std::nullopt;
        switch (c.align) {
        case alNone: loose.push_back(i); continue;
        case alTop: plan.tops.push_back(i); break;
        case alBottom: plan.bottoms.push_back(i); break;
        case alLeft: plan.lefts.push_back(i); break;
        case alRight: plan.rights.push_back(i); break;
        case alClient:
            // Two aligned to the client share its place: no box does that.
            if (plan.client) return std::nullopt;
            plan.client = i;
            break;
        default: return std::nullopt;
        }
        reach = reach ? joined(*reach, edges(c.rect)) : edges(c.rect);
    }
    const bool aligned = plan.client || !plan.tops.empty() || !plan.bottoms.empty() || !plan.lefts.empty() || !plan.rights.empty();
    if (!aligned) return std::nullopt;
    // The others share the client's room with the one aligned to it: which shows above
    // which is not a box's to say.
    if (plan.client && !loose.empty()) return std::nullopt;
    plan.inner = loose;

    // Each group nearest to its edge first.
    const auto by = [&](auto key) {
        return [&children, key](std::size_t a, std::size_t b) { return key(children[a].rect) < key(children[b].rect); };
    };
    std::stable_sort(plan.tops.begin(), plan.tops.end(), by([](const QRect& r) { return r.y(); }));
    std::stable_sort(plan.bottoms.begin(), plan.bottoms.end(), by([](const QRect& r) { return -(r.y() + r.height()); }));
    std::stable_sort(plan.lefts.begin(), plan.lefts.end(), by([](const QRect& r) { return r.x(); }));
    std::stable_sort(plan.rights.begin(), plan.rights.end(), by([](const QRect& r) { return -(r.x() + r.width()); }));

    // The outer box's margins: the room that the aligned controls leave at each edge, where
    // some control reaches that edge; elsewhere what remains goes to the middle.
    const QRect contents = QRect(QPoint(), size).marginsRemoved(insets);
    const bool across = plan.client || !plan.tops.empty() || !plan.bottoms.empty();
    const bool upright = plan.client || !plan.lefts.empty() || !plan.rights.empty();
    const Edges inside = edges(contents);
    plan.margins = QMargins(across || !plan.lefts.empty() ? reach->left - inside.left : 0,
                            upright || !plan.tops.empty() ? reach->top - inside.top : 0,
                            across || !plan.rights.empty() ? inside.right - reach->right : 0,
                            upright || !plan.bottoms.empty() ? inside.bottom - reach->bottom : 0);
    if (plan.margins.left() < 0 || plan.margins.top() < 0 || plan.margins.right() < 0 || plan.margins.bottom() < 0)
        return std::nullopt;

    BoxTrial trial(children);
    visitBoxes(plan, trial);
    if (!trial.fits(contents, plan.centre)) return std::nullopt;
    for (const std::size_t i : plan.inner)
        if (joined(edges(plan.centre), edges(children[i].rect)) != edges(plan.centre)) return std::nullopt;
    return plan;
}

} // namespace tool
