#include "platform/controls/controls.h"

#include "platform/core/classinfo.h"
#include "platform/core/ownvalues.h"
#include "platform/catalogue/modules.h"
#include "platform/core/stdtypes.h"
#include "platform/imglist/imglist.h"

#include "formfile/reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <array>
#include <memory>

namespace platform {

namespace {

// Bounds are kept by the control itself: alignment and anchoring move them too.
enum class Bound { Left, Top, Width, Height };

template <Bound Which>
void boundSetter(TPersistent& self, const TPropInfo&, const PropValue& value)
{
    auto& control = static_cast<TControl&>(self);
    const int v = static_cast<int>(static_cast<std::int32_t>(std::get<std::int64_t>(value)));
    switch (Which) {
    case Bound::Left: control.SetBounds(v, control.Top(), control.Width(), control.Height()); break;
    case Bound::Top: control.SetBounds(control.Left(), v, control.Width(), control.Height()); break;
    case Bound::Width: control.SetBounds(control.Left(), control.Top(), v, control.Height()); break;
    case Bound::Height: control.SetBounds(control.Left(), control.Top(), control.Width(), v); break;
    }
}

template <Bound Which>
PropValue boundValue(const TPersistent& self, const TPropInfo&)
{
    const auto& control = static_cast<const TControl&>(self);
    switch (Which) {
    case Bound::Left: return std::int64_t{control.Left()};
    case Bound::Top: return std::int64_t{control.Top()};
    case Bound::Width: return std::int64_t{control.Width()};
    default: return std::int64_t{control.Height()};
    }
}

constexpr TPropInfo boundProp(std::string_view name, TPropInfo::Getter get, TPropInfo::Setter set)
{
    return customProp(name, types::Integer, get, set);
}

inline constexpr TTypeInfo CustomHintRef = classTypeInfo("TCustomHint", &TCustomHint::classInfo, ClassRole::Reference);
inline constexpr TTypeInfo GestureManagerRef =
    classTypeInfo("TCustomGestureManager", &TCustomGestureManager::classInfo, ClassRole::Reference);

// Bounds are always written; the rest of what TControl declares is published by its
// descendants' tables.
inline constexpr TPropInfo ControlProperties[] = {
    props::AlignWithMargins,
    boundProp("Left", boundValue<Bound::Left>, boundSetter<Bound::Left>),
    boundProp("Top", boundValue<Bound::Top>, boundSetter<Bound::Top>),
    boundProp("Width", boundValue<Bound::Width>, boundSetter<Bound::Width>),
    boundProp("Height", boundValue<Bound::Height>, boundSetter<Bound::Height>),
    props::Cursor,
    props::Hint,
    ordProp("HelpType", types::HelpType, htContext),
    strProp("HelpKeyword", types::UnicodeString),
    ordProp("HelpContext", types::HelpContext, 0),
    props::Margins,
    refProp("CustomHint", CustomHintRef),
    rows::boolProp("ParentCustomHint", true),
};

inline constexpr TPropInfo SizeConstraintsProperties[] = {
    props::constraints::MaxHeight,
    props::constraints::MaxWidth,
    props::constraints::MinHeight,
    props::constraints::MinWidth,
};

inline constexpr TPropInfo MarginsProperties[] = {
    props::margins::Left,
    props::margins::Top,
    props::margins::Right,
    props::margins::Bottom,
};

// Padding is none at first.
inline constexpr TPropInfo PaddingProperties[] = {
    withDefault(props::margins::Left, 0),
    withDefault(props::margins::Top, 0),
    withDefault(props::margins::Right, 0),
    withDefault(props::margins::Bottom, 0),
};

inline constexpr TPropInfo TouchManagerProperties[] = {
    refProp("GestureManager", GestureManagerRef),
    ordProp("InteractiveGestures", types::InteractiveGestures, bit(igPan) | bit(igPressAndTap)),
    ordProp("InteractiveGestureOptions", types::InteractiveGestureOptions,
            bit(igoPanSingleFingerHorizontal) | bit(igoPanSingleFingerVertical) | bit(igoPanInertia) |
                bit(igoPanGutter) | bit(igoParentPassthrough)),
    rows::boolProp("ParentTabletOptions", true),
    ordProp("TabletOptions", types::TabletOptions, bit(toPressAndHold) | bit(toPenTapFeedback)),
};

// The values that a control takes from its parent while its flag is set; the font is
// the first.
inline constexpr ParentValueRule ParentValues[] = {
    {&props::Font, &props::ParentFont},
    {&props::Color, &props::ParentColor},
    {&props::ShowHint, &props::ParentShowHint},
    {&props::BiDiMode, &props::ParentBiDiMode},
    {&props::Ctl3D, &props::ParentCtl3D},
    {&props::DoubleBuffered, &props::ParentDoubleBuffered},
};
constexpr std::size_t FontValue = 0;

/// A bit of a key's address: the keys of ParentValues set a few of 64, which rules out
/// most other keys at once (every property change of every control asks).
std::uint64_t addressBit(const TPropInfo& key)
{
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(&key);
    return std::uint64_t{1} << ((address * 0x9E3779B97F4A7C15u) >> 58);
}

/// False for most keys that are neither a value of ParentValues nor a flag of one.
bool mayFollowParent(const TPropInfo& key)
{
    static const std::uint64_t keyBits = [] {
        std::uint64_t bits = 0;
        for (const auto& [value, flag] : ParentValues) bits |= addressBit(value->key()) | addressBit(flag->key());
        return bits;
    }();
    return (keyBits & addressBit(key)) != 0;
}

// What a control streams by its own code: the bounds before alignment changed them and
// whether a frame's control is one.
inline constexpr TOwnValue ControlOwnValues[] = {
    own::keptBoolean<props::IsControl>(),
    own::keptInteger<props::ExplicitLeft>(),
    own::keptInteger<props::ExplicitTop>(),
    own::keptInteger<props::ExplicitWidth>(),
    own::keptInteger<props::ExplicitHeight>(),
};

} // namespace

// A windowed control's size at design time, from which its anchored controls keep their
// distances: a list of the width and the height.
struct TWinControl::OwnValues {
    static void readDesignSize(TPersistent& self, formfile::TReader& reader)
    {
        reader.ReadListBegin();
        TSize size;
        size.cx = reader.ReadInteger();
        size.cy = reader.ReadInteger();
        reader.ReadListEnd();
        static_cast<TWinControl&>(self).m_designSize = size;
    }
    static bool writeDesignSize(const TPersistent& self, formfile::compiler::SkinWriter& out)
    {
        const TSize size = static_cast<const TWinControl&>(self).m_designSize;
        if (size.cx == 0 && size.cy == 0) return false;
        own::writeIntegerList(out, std::array{size.cx, size.cy});
        return true;
    }
    static constexpr TOwnValue rows[] = {{"DesignSize", readDesignSize, writeDesignSize}};
};

PLATFORM_CLASS_RECORD(TControl, module::Controls, ControlProperties, cfControl,
                      {.ownValues = ControlOwnValues, .parentValues = ParentValues})
PLATFORM_CLASS_RECORD(TWinControl, module::Controls, {}, 0, {.ownValues = TWinControl::OwnValues::rows})
PLATFORM_CLASS_RECORD(TSizeConstraints, module::Controls, SizeConstraintsProperties)
PLATFORM_CLASS_RECORD(TMargins, module::Controls, MarginsProperties)
PLATFORM_CLASS_RECORD(TPadding, module::Controls, PaddingProperties)
PLATFORM_CLASS_RECORD(TCustomTouchManager, module::Controls)
PLATFORM_CLASS_RECORD(TTouchManager, module::Controls, TouchManagerProperties)
PLATFORM_CLASS_RECORD(TGraphicControl, module::Controls)
PLATFORM_CLASS_RECORD(TCustomControl, module::Controls)
PLATFORM_CLASS_RECORD(THintWindow, module::Controls)
PLATFORM_CLASS_RECORD(TCustomPanningWindow, module::Controls)
PLATFORM_CLASS_RECORD(TCustomHintWindow, module::Controls)
PLATFORM_CLASS_RECORD(TCustomGestureManager, module::Controls)
PLATFORM_CLASS_RECORD(TCustomHint, module::Controls)

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TComponent* TControl::GetParentComponent() const { return m_parent; }

void TControl::SetParentComponent(TComponent* Value) { SetParent(dynamicAs<TWinControl>(Value)); }

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == m_parent) return;
    if (m_parent) {
        if (follows(FontValue)) keepParentFont();
        // Searched from the end: controls mostly leave in the reverse order they joined,
        // as when a form takes its whole skin down.
        auto& controls = m_parent->m_controls;
        if (const auto at = std::find(controls.rbegin(), controls.rend(), this); at != controls.rend())
            controls.erase(std::next(at).base());
        if (m_parent->peer()) m_parent->peer()->structureChanged();
    }
    m_parent = AParent;
    if (m_parent) {
        m_parent->m_controls.push_back(this);
        const unsigned shared = parentRows().takes & m_parent->parentRows().carries;
        for (std::size_t value = 0; value < parentRows().count; ++value)
            if ((shared & (1u << value)) && flagSet(*parentRows().flag[value])) takeFromParent(value);
        if (m_parent->peer()) m_parent->peer()->structureChanged();
    }
    if (peer()) peer()->structureChanged();
}

const TFont& TControl::fontValues() const
{
    if (const TFont* font = m_font.made()) return *font;
    if (follows(FontValue)) return m_parent->fontValues();
    static const TFont fresh;
    return fresh;
}

TFont* TControl::makeFont() const
{
    const TFont* theirs = follows(FontValue) ? &m_parent->fontValues() : nullptr;
    TFont* font = m_font.get(*this, props::Font);
    if (theirs && !theirs->isDefault()) font->takeValues(theirs, true);
    return font;
}

void TControl::keepParentFont()
{
    if (m_font.made() || !m_parent || m_goingAway) return;
    const TFont& theirs = m_parent->fontValues();
    if (!theirs.isDefault()) m_font.get(*this, props::Font)->takeValues(&theirs, true);
}

bool TControl::flagSet(const TPropInfo& flag) const
{
    const PropValue* held = kept(flag.key());
    return held ? fromPropValue<bool>(*held) : flag.OrdDefault != 0;
}

bool TControl::follows(std::size_t value) const
{
    if (!m_parent) return false;
    const TPropInfo* flag = parentRows().flag[value];
    return flag && m_parent->parentRows().value[value] && flagSet(*flag);
}

bool TControl::followsParent(const TPropInfo& key) const
{
    bool isFlag = false;
    const std::size_t value = parentRows().ruleOf(key, isFlag);
    return value < parentRows().count && !isFlag && follows(value);
}

void TControl::takeFromParent(std::size_t value)
{
    // The flag stays set while the value changes.
    struct Taking {
        bool& taking;
        explicit Taking(bool& flag) : taking(flag) { taking = true; }
        ~Taking() { taking = false; }
    } taking(m_taking);
    if (value == FontValue) {
        // A font not made yet reads the parent's: only one that is made takes a copy.
        if (TFont* font = m_font.made()) {
            const TFont& theirs = m_parent->fontValues();
            font->takeValues(theirs.isDefault() ? nullptr : &theirs);
        } else {
            // Told as a change of its own, but for its flag, which stays.
            if (peer()) peer()->propertyChanged(props::Font);
            handOn(FontValue);
        }
        return;
    }
    const TPropInfo& mine = *parentRows().value[value];
    const TPropInfo& theirs = *m_parent->parentRows().value[value];
    // Both at their rows' initial values, and those the same: nothing to take (a new
    // control in a form that keeps the usual values, as most do).
    if (!mine.Get && !theirs.Get && !kept(mine.key()) && !m_parent->kept(theirs.key()) && mine.PropType->isOrdinal()
        && mine.OrdDefault == theirs.OrdDefault)
        return;
    SetPropValue(mine, m_parent->GetPropValue(theirs));
}

void TControl::handOn(std::size_t value)
{
    if (!m_windowed) return;
    auto* win = static_cast<TWinControl*>(this);
    if (win->m_controls.empty() || !parentRows().value[value]) return;
    for (TControl* control : win->m_controls)
        if (control->follows(value)) control->takeFromParent(value);
}

void TControl::PropertyChanged(const TPropInfo& key)
{
    bool isFlag = false;
    const std::size_t value = mayFollowParent(key) ? parentRows().ruleOf(key, isFlag) : parentRows().count;
    if (value == parentRows().count) {
        TComponent::PropertyChanged(key);
        return;
    }
    if (isFlag) {
        if (follows(value)) takeFromParent(value);
        else if (value == FontValue && parentRows().flag[value] && m_parent && m_parent->parentRows().value[value])
            keepParentFont(); // it read the parent's font until the flag was cleared
        TComponent::PropertyChanged(key);
        return;
    }
    // A value of the control's own no longer comes from the parent.
    if (const TPropInfo* flag = parentRows().flag[value]; flag && !m_taking && flagSet(*flag))
        SetPropValue(*flag, std::int64_t{0});
    TComponent::PropertyChanged(key);
    handOn(value);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (ALeft == m_left && ATop == m_top && AWidth == m_width && AHeight == m_height) return;
    m_left = ALeft;
    m_top = ATop;
    m_width = AWidth;
    m_height = AHeight;
    TComponent::PropertyChanged(props::BoundsRect); // no value a parent hands on
}

namespace {

/// value * M / D rounded as MulDiv rounds, for values of any two integers' sum; within
/// what an integer holds.
std::int64_t scaledEdge(std::int64_t value, int M, int D)
{
    const std::int64_t product = value * M;
    const std::int64_t quotient = (std::llabs(product) + D / 2) / D;
    return product < 0 ? -quotient : quotient;
}

int saturated(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

void TControl::ChangeScale(int M, int D)
{
    if (M <= 0 || D <= 0) return;
    const std::int64_t left = scaledEdge(m_left, M, D);
    const std::int64_t top = scaledEdge(m_top, M, D);
    SetBounds(saturated(left), saturated(top), saturated(scaledEdge(std::int64_t{m_left} + m_width, M, D) - left),
              saturated(scaledEdge(std::int64_t{m_top} + m_height, M, D) - top));
    if (TSizeConstraints* c = m_constraints.made()) {
        using namespace props::constraints;
        for (const Key<int>* key : {&MaxHeight, &MaxWidth, &MinHeight, &MinWidth})
            if (const int v = c->value(*key); v > 0) c->setValue(*key, MulDiv(v, M, D));
    }
    // A font taken from the parent is scaled there.
    if (TFont* font = m_font.made(); font && !followsParent(props::Font) && font->Height() < 0 && !font->givenInPoints())
        font->SetHeight(MulDiv(font->Height(), M, D));
}

void TWinControl::ChangeScale(int M, int D)
{
    TControl::ChangeScale(M, D);
    if (m_designSize.cx > 0 || m_designSize.cy > 0)
        m_designSize = {MulDiv(m_designSize.cx, M, D), MulDiv(m_designSize.cy, M, D)};
    for (TControl* control : m_controls) control->ChangeScale(M, D);
}

namespace {

/// Sets a flag for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag) noexcept : m_flag(flag) { m_flag = true; }
    ~Raised() { m_flag = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& m_flag;
};

} // namespace

void TControl::TakeAnchorOrigin()
{
    TSize parentSize{-1, -1};
    if (m_parent) {
        parentSize = m_parent->ClientArea();
        // Before the first placement the parent still has the size it was designed at.
        const TSize design = m_parent->DesignSize();
        if (!m_anchorOrigin.taken() && design.cx > 0) parentSize = {limitedSide(design.cx), limitedSide(design.cy)};
    }
    m_anchorOrigin = {limitedBounds(*this), parentSize};
}

void TControl::BoundsChanged()
{
    if (!m_aligned) {
        TakeAnchorOrigin();
        if (m_parent && Align() != alNone) m_parent->AlignControls();
    }
    if (m_windowed) static_cast<TWinControl*>(this)->AlignControls();
}

void TControl::PlaceAndAlign(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The controls inside keep their distances from where they are before it changes.
    if (m_windowed)
        for (TControl* control : static_cast<TWinControl*>(this)->m_controls)
            if (!control->m_anchorOrigin.taken()) control->TakeAnchorOrigin();
    SetBounds(ALeft, ATop, AWidth, AHeight);
    BoundsChanged();
}

TSize TWinControl::ClientArea() const
{
    if (const auto* shown = dynamic_cast<const TControlPeer*>(peer())) return shown->clientArea();
    return {limitedSide(ClientWidth()), limitedSide(ClientHeight())};
}

void TWinControl::AlignControls()
{
    if (m_aligning || m_controls.empty()) return;
    const Raised aligning(m_aligning);
    const TSize client = ClientArea();
    const auto placed = alignedBounds(*this, client, [client](const TControl& c) {
        return c.m_anchorOrigin.taken() ? c.m_anchorOrigin : TAnchorOrigin{limitedBounds(c), client};
    });
    for (const auto& [control, r] : placed) {
        // A control that stays where its values put it, as far as a window goes, keeps
        // its values.
        if (r == limitedBounds(*control)) continue;
        const Raised aligned(control->m_aligned);
        control->SetBounds(r.left, r.top, r.width, r.height);
    }
}

void TControl::Click()
{
    if (const TMethod handler = OnClick()) handler.Code(handler.Data, this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && m_touch.made()) m_touch.made()->forget(AComponent);
    TComponent::Notification(AComponent, Operation);
}

void TControl::BeforeDestruction()
{
    m_goingAway = true;
    SetParent(nullptr);
    TComponent::BeforeDestruction();
}

void TWinControl::SetChildOrder(TComponent* Child, int Order)
{
    auto* control = dynamicAs<TControl>(Child);
    const auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end()) return;
    m_controls.erase(it);
    const auto at = static_cast<std::size_t>(std::clamp(Order, 0, static_cast<int>(m_controls.size())));
    m_controls.insert(m_controls.begin() + static_cast<std::ptrdiff_t>(at), control);
    if (peer()) peer()->structureChanged();
}

void TWinControl::BeforeDestruction()
{
    // The peer goes first: its window takes the windows of the controls inside with it
    // at once, instead of each control taking its own out of it in turn.
    setPeer(nullptr);
    while (!m_controls.empty()) {
        TControl* last = m_controls.back();
        last->m_goingAway = true;
        last->SetParent(nullptr);
        Free(last);
    }
    TControl::BeforeDestruction();
}

const TypeModule& controlsModule()
{
    static const TypeModule table(module::Controls, {
        otherType(u"TAlign", TypeKind::Enumeration),
        otherType(u"TAnchors", TypeKind::Set),
        otherType(u"TCursor", TypeKind::Integer),
        otherType(u"TMouseButton", TypeKind::Enumeration),
        otherType(u"TMouseEvent", TypeKind::Method),
        classType(u"EInvalidOperation", sysUtilsModule().classNamed(u"Exception")),
        classType(u"TControlCanvas", graphicsModule().classNamed(u"TCanvas")),
        classType(TSizeConstraints::classInfo()),
        classType(TMargins::classInfo()),
        classType(TPadding::classInfo()),
        classType(u"TDragObject", TObject::classInfo()),
        classType(u"TBaseDragControlObject", u"TDragObject"),
        classType(u"TDragControlObject", u"TBaseDragControlObject"),
        classType(u"TDragDockObject", u"TBaseDragControlObject"),
        classType(u"TCustomGestureCollectionItem", classesModule().classNamed(u"TCollectionItem")),
        classType(TCustomGestureManager::classInfo()),
        classType(TCustomTouchManager::classInfo()),
        classType(TTouchManager::classInfo()),
        classType(u"TControlActionLink", actnListModule().classNamed(u"TActionLink")),
        classType(TControl::classInfo()),
        classType(TWinControl::classInfo()),
        classType(TGraphicControl::classInfo()),
        classType(TCustomControl::classInfo()),
        classType(THintWindow::classInfo()),
        classType(TDragImageList::classInfo()),
        classType(TImageList::classInfo()),
        classType(TCustomPanningWindow::classInfo()),
        classType(TCustomHintWindow::classInfo()),
        classType(TCustomHint::classInfo()),
    });
    return table;
}

} // namespace platform
