#include "lenient/policy.h"

#include "lenient/palette.h"
#include "lenient/palettekeys.h"
#include "lenient/placeholder.h"
#include "platform/forms/application.h"
#include "platform/menus/menus.h"

#include <algorithm>

namespace lenient {

using namespace platform;

void LenientPolicy::report(std::string_view where, std::string_view rest) const
{
    m_report(std::string(where).append(rest));
}

// Tries the closest match first: a palette component of that class, then a look-alike found by the
// name, then a placeholder that keeps the class name. The first one found ends the search, so a
// result comes back for any class name.
OwnedPtr<TComponent> LenientPolicy::classNotFound(std::string_view where, TComponent& owner, const std::string& className) const
{
    if (auto standIn = makePaletteComponent(owner, className)) {
        report(where, ": class " + className + " is not carried; the preview palette's stands in");
        return standIn;
    }
    if (const auto alike = lookAlikeOf(className)) {
        OwnedPtr<TComponent> standIn(alike->cls->createComponent(&owner));
        // A carried class that the program has not registered is itself, and reads as
        // one.
        if (sameClassName(alike->cls->name(), className)) {
            // Returns before the look-alike bookkeeping below, so readsAllProperties holds for
            // this component and settle leaves its size alone.
            report(where, ": class " + className + " is not registered; the carried class stands in");
            return standIn;
        }
        report(where, ": class " + className + " is not carried; the palette's " + toUtf8(alike->cls->name()) +
                          " stands in by its name");
        // Holds just the look-alike made last, which readsAllProperties recognises by its address.
        // The list filled next keeps every look-alike control until settle; a component that is no
        // control has no bounds to settle and stays out of it.
        m_lookAlike = standIn.get();
        if (auto* control = dynamicAs<TControl>(standIn.get())) m_lookAlikes.emplace_back(control, *alike);
        return standIn;
    }
    report(where, ": class " + className + " is not carried; a placeholder stands in");
    return OwnedPtr<TComponent>(new TPlaceholder(&owner, fromUtf8(className)));
}

bool LenientPolicy::readsAllProperties(const TComponent& standIn) const
{
    return !dynamicAs<TPlaceholder>(&standIn) && &standIn != m_lookAlike;
}

namespace {

/// A side that the record did not store gets the size of a new control of the family.
void giveNewControlSize(TControl& control, const LookAlike& family)
{
    // Sides that add up to 0 mean that the family has no usual size to give.
    if (family.width + family.height == 0) return;
    // Each side is judged alone: with a family size of 75 by 25, a control of 0 by 40 becomes 75
    // by 40.
    control.SetBounds(control.Left(), control.Top(), control.Width() != 0 ? control.Width() : family.width,
                      control.Height() != 0 ? control.Height() : family.height);
}

} // namespace

// Runs after the records are read, when a side still 0 is known not to have been stored with a
// size. The lists hold plain pointers, so the gathered controls must still exist at this point.
void LenientPolicy::settle() const
{
    for (const auto& [control, alike] : m_lookAlikes) {
        if (control->Left() == 0 && control->Top() == 0 && control->Width() == 0 && control->Height() == 0 &&
            control->Align() == alNone) {
            // A record placed nowhere, which no alignment places (a tab sheet's): an item
            // of another library's bar or menu.
            control->setValue(props::Visible, false);
            // Hidden controls skip the sizing; with a family size they would otherwise have bounds
            // in the form's top-left corner, which the fitting would count.
            continue;
        }
        giveNewControlSize(*control, alike);
    }
    // Emptying the list keeps no pointer to controls that may go away later, and makes a second
    // call do nothing.
    m_lookAlikes.clear();
    for (TControl* control : m_inherited)
        if (const auto family = familyOf(control->ClassType())) giveNewControlSize(*control, *family);
    m_inherited.clear();
}

bool LenientPolicy::readInheritedAsOrdinary(std::string_view where) const
{
    report(where, ": inherited record read as an ordinary one");
    return true;
}

// Called for a record that readInheritedAsOrdinary let through. Sizes that its ancestor would have
// supplied are missing, so settle fills them in from the family of the control's class.
void LenientPolicy::inheritedRecordRead(TComponent& component) const
{
    if (auto* control = dynamicAs<TControl>(&component)) m_inherited.push_back(control);
}

String LenientPolicy::nameTaken(std::string_view where, const TComponent& root, const String& name) const
{
    // The records of inline frames repeat the frame's names, which the frame owns, not
    // the root.
    const String free = firstFreeName(name, [&root](const String& candidate) { return root.FindComponent(candidate) != nullptr; });
    report(where, ": the name is taken; read as " + toUtf8(free));
    return free;
}

void LenientPolicy::propertyRefused(std::string_view where, std::string_view propertyPath, const formfile::Exception& cause,
                                    const EReadError&) const
{
    report(where, "." + std::string(propertyPath) + ": skipped (" + cause.message() + ")");
}

void LenientPolicy::handlerNotFound(std::string_view where, std::string_view property, const std::string& handler) const
{
    report(where, "." + std::string(property) + ": event handler " + handler + " ignored");
}

namespace {

/// Gives `target` the action's value of `from` as its `key` where its class publishes
/// `key` and `target` holds `unless` there.
template <class T>
void takeFrom(const TAction& action, const Key<T>& from, TPersistent& target, const Key<T>& key, const T& unless)
{
    // A stored value equal to `unless` cannot be told from one left out, so it is replaced too: a
    // button with Enabled True takes False from its action, while one with False keeps it.
    if (target.ClassType().findRow(key) && target.value(key) == unless) target.setValue(key, action.value(from));
}

void takeFromAction(const TAction& action, TComponent& target)
{
    // Menu items publish these properties under keys of their own, so each transfer below picks
    // the target key by this flag.
    const bool item = dynamicAs<TMenuItem>(&target) != nullptr;
    const auto& caption = item ? props::menu::Caption : props::Caption;
    // A caption equal to the component's name counts as unset, like an empty one: Button1
    // captioned "Button1" takes the action's caption.
    if (target.ClassType().findRow(caption) && (target.value(caption).empty() || target.value(caption) == target.Name()))
        target.setValue(caption, action.value(props::Caption));
    takeFrom(action, props::Hint, target, item ? props::menu::Hint : props::Hint, String());
    takeFrom(action, props::Enabled, target, item ? props::menu::Enabled : props::Enabled, true);
    takeFrom(action, props::Visible, target, item ? props::menu::Visible : props::Visible, true);
    takeFrom(action, pal::Checked, target, item ? props::menu::Checked : pal::Checked, false);
    // A tool button shows a checked action as being pressed, so Checked goes to Down as well.
    if (dynamicAs<TToolButton>(&target)) takeFrom(action, pal::Checked, target, pal::Down, false);
    if (item || dynamicAs<TToolButton>(&target)) {
        // The unset values here are -1 for no image and 0 for no shortcut.
        takeFrom(action, props::ImageIndex, target, item ? props::menu::ImageIndex : props::ImageIndex, -1);
        takeFrom(action, props::menu::ShortCut, target, props::menu::ShortCut, 0);
    }
}

} // namespace

// Visits the components that root owns and, through the recursion, those that they own in turn,
// whether or not the owner has an action itself. The root's own Action is not looked at.
void takeFromActions(TComponent& root)
{
    for (int i = 0; i < root.ComponentCount(); ++i) {
        TComponent* component = root.Components(i);
        if (component->ClassType().findRow(props::Action))
            if (const auto* action = dynamicAs<TAction>(component->value(props::Action))) takeFromAction(*action, *component);
        takeFromActions(*component);
    }
}

namespace {
/// The most that fitting makes a form's side, whatever a control stores.
constexpr std::int64_t MaxFittedSide = 1 << 15;
} // namespace

void fitUnsizedForm(TCustomForm& form)
{
    // The size of a new form is measured once, on a form that is let go at the end of the lambda,
    // and kept for later calls.
    static const auto newForm = [] {
        const OwnedPtr<TForm> fresh(Application()->CreateForm<TForm>());
        return std::pair{fresh->ClientWidth(), fresh->ClientHeight()};
    }();
    // Each side that keeps a new form's size grows; a stored one stays.
    const bool fitWidth = form.ClientWidth() == newForm.first, fitHeight = form.ClientHeight() == newForm.second;
    if (!fitWidth && !fitHeight) return;
    // Starting from the present size means that a side can grow but not shrink.
    int right = form.ClientWidth(), bottom = form.ClientHeight();
    for (int i = 0; i < form.ControlCount(); ++i) {
        const TControl* control = form.Controls(i);
        // Sums of stored values, kept within what an integer holds.
        const std::int64_t r = std::int64_t{control->Left()} + control->Width() + 8;
        const std::int64_t b = std::int64_t{control->Top()} + control->Height() + 8;
        // The sum is capped before it is narrowed to int: a Left and a Width of 2000000000 each
        // give 4000000008, which counts as 32768. An ordinary control at 300 with width 100 asks
        // for 408, its edge and a margin of 8.
        right = std::max(right, static_cast<int>(std::min<std::int64_t>(r, MaxFittedSide)));
        bottom = std::max(bottom, static_cast<int>(std::min<std::int64_t>(b, MaxFittedSide)));
    }
    form.SetBounds(form.Left(), form.Top(), fitWidth ? right : form.ClientWidth(), fitHeight ? bottom : form.ClientHeight());
}

void finishPreview(const LenientPolicy& policy, TCustomForm& form)
{
    // Settling has to come before the fitting: until then a look-alike without a stored size would
    // count with its corner alone.
    policy.settle();
    takeFromActions(form);
    fitUnsizedForm(form);
}

} // namespace lenient
