// The Edit menu's commands on the document: copy and paste as text, the order of the
// controls, Align and Size, and re-parenting. Each change is one step of the history.

#include "document.h"
#include "steps.h"

#include "lenient/policy.h"
#include "platform/forms/application.h"
#include "platform/reader/formreader.h"
#include "platform/rtl/stringlist.h"
#include "platform/text/strutils.h"
#include "platform/text/ustring.h"
#include "platform/writer/formwriter.h"
#include "platform/writer/propertypath.h"
#include "program/ombrelu.h"

#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <algorithm>
#include <unordered_set>

namespace designer {

using namespace platform;

namespace {

/// Where a component stands in the structure of the form: its parent, its place among
/// the parent's controls and in the creation order, its placement, and where the writer
/// puts its record.
struct Arrangement {
    TComponent* component = nullptr;
    TWinControl* parent = nullptr;
    int childOrder = -1;
    int componentIndex = -1;
    Placement placement;
    bool fromFile = false;
    const TComponent* enclosing = nullptr;
    std::uint32_t order = 0;
};

int childOrderOf(const TControl& control)
{
    const TWinControl* parent = control.Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i)
        if (parent->Controls(i) == &control) return i;
    return -1;
}

Arrangement arrangementOf(TComponent& component, const StoredForm* stored)
{
    Arrangement a;
    a.component = &component;
    if (const auto* control = dynamicAs<TControl>(&component)) {
        a.parent = control->Parent();
        a.childOrder = childOrderOf(*control);
    }
    a.componentIndex = component.ComponentIndex();
    a.placement = placementOf(component);
    if (const StoredComponent* kept = stored ? stored->find(&component) : nullptr; kept && kept->fromFile) {
        a.fromFile = true;
        a.enclosing = kept->enclosing;
        a.order = kept->order;
    }
    return a;
}

void apply(std::vector<Arrangement> arrangements, StoredForm* stored)
{
    for (const Arrangement& a : arrangements) {
        if (auto* control = dynamicAs<TControl>(a.component)) control->SetParent(a.parent);
        place(*a.component, a.placement);
        if (StoredComponent* kept = stored && a.fromFile ? stored->find(a.component) : nullptr) {
            kept->enclosing = a.enclosing;
            kept->order = a.order;
        }
    }
    std::sort(arrangements.begin(), arrangements.end(), [](const auto& x, const auto& y) { return x.childOrder < y.childOrder; });
    for (const Arrangement& a : arrangements)
        if (a.parent && a.childOrder >= 0) a.parent->SetChildOrder(a.component, a.childOrder);
    std::sort(arrangements.begin(), arrangements.end(),
              [](const auto& x, const auto& y) { return x.componentIndex < y.componentIndex; });
    for (const Arrangement& a : arrangements)
        if (a.componentIndex >= 0) a.component->SetComponentIndex(a.componentIndex);
}

/// A change of where components stand: undo gives each its arrangement before.
class ArrangeStep : public Step {
public:
    ArrangeStep(StoredForm* stored, std::vector<Arrangement> before, std::vector<Arrangement> after)
        : m_stored(stored), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { apply(m_before, m_stored); }
    void redo() override { apply(m_after, m_stored); }

private:
    StoredForm* m_stored;
    std::vector<Arrangement> m_before, m_after;
};

/// A handler named: undo gives the component the assignments it had before.
class HandlerStep : public Step {
public:
    using Replaced = std::vector<StoredComponent::Replaced>;
    HandlerStep(StoredForm& stored, TComponent& component, Replaced before, Replaced after)
        : m_stored(stored), m_component(component), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { m_stored.add(&m_component).replaced = m_before; }
    void redo() override { m_stored.add(&m_component).replaced = m_after; }

private:
    StoredForm& m_stored;
    TComponent& m_component;
    Replaced m_before, m_after;
};

/// Whether `inner` is `outer` or lies inside it: a control in its parents, another
/// component in its holders.
bool within(const TComponent* inner, const TComponent* outer)
{
    for (const TComponent* c = inner; c; c = holderOf(*c))
        if (c == outer) return true;
    return false;
}

/// Of the components given, those that no other of them holds.
std::vector<TComponent*> outermost(const std::vector<TComponent*>& components)
{
    std::vector<TComponent*> roots;
    for (TComponent* c : components) {
        const bool held = std::any_of(components.begin(), components.end(),
                                      [&](const TComponent* other) { return other != c && within(c, other); });
        if (!held) roots.push_back(c);
    }
    return roots;
}

/// The lines of a text with CR LF ends as LF lines.
std::string withLineFeeds(std::string text)
{
    std::erase(text, '\r');
    return text;
}

/// The name that a pasted component takes: its own while the form and the other pasted
/// components leave it free, else the class's next free one.
String freeName(const TForm& form, const TComponent& paste, const TComponent& pasted)
{
    const auto taken = [&](const String& name) {
        return SameText(name, form.Name()) || form.FindComponent(name) ||
               (paste.FindComponent(name) && paste.FindComponent(name) != &pasted);
    };
    if (!pasted.Name().empty() && !taken(pasted.Name())) return pasted.Name();
    String base(pasted.ClassType().className());
    if (base.size() > 1 && (base[0] == u'T' || base[0] == u't')) base.erase(0, 1);
    for (int n = 1;; ++n)
        if (String name = base + fromUtf8(std::to_string(n)); !taken(name)) return name;
}

/// The root record around pasted text: a form that holds what the text renders.
constexpr std::string_view PasteRoot = "object DesignerPaste: TForm\n";

} // namespace

bool canHold(const TWinControl& parent, const TControl& control)
{
    return acceptsControls(parent) && !within(&parent, &control);
}

std::string Document::selectionText() const
{
    std::string text;
    for (TComponent* c : outermost(movable()))
        text += withLineFeeds(formfile::ObjectBinaryToText(WriteComponentRecord(*c, *m_form, m_stored.get(), WriteMode::Stored)));
    return text;
}

std::vector<TComponent*> Document::paste(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string skin;
    try {
        skin = formfile::ObjectTextToBinary(std::string(PasteRoot) + std::string(text) + "\nend\n");
    } catch (const formfile::ECompileError& e) {
        // Lines as the pasted text counts them.
        const std::string message = e.message();
        const std::size_t colon = message.find(": ");
        throw formfile::ECompileError(e.line() > 1 ? e.line() - 1 : 1, e.column(),
                                      colon == std::string::npos ? message : message.substr(colon + 2));
    }
    // The carried classes that the text names, as a load registers those of its file.
    TStringList classes;
    OmbrelU::GetClassListFromString(fromUtf8(std::string(text)), classes);
    OmbrelU::RegisterComponentFromList(classes);

    TForm* holder = Application()->CreateForm<TForm>();
    const auto dropHolder = [&] { TComponent::Free(holder); };
    try {
        lenient::LenientPolicy policy([](const std::string&) {});
        TFormReader(skin, policy).ReadRootComponent(holder);
        policy.settle();
    } catch (...) {
        dropHolder();
        throw;
    }
    std::vector<TComponent*> pasted;
    for (int i = 0; i < holder->ComponentCount(); ++i) pasted.push_back(holder->Components(i));
    if (pasted.empty()) {
        dropHolder();
        return {};
    }
    // Where controls go: into the selected container, else beside the current control.
    TWinControl* target = m_form;
    if (auto* control = dynamicAs<TControl>(current())) {
        if (auto* win = dynamicAs<TWinControl>(control); win && acceptsControls(*win)) target = win;
        else if (control->Parent()) target = control->Parent();
    }
    for (TComponent* c : pasted) c->SetName(freeName(*m_form, *holder, *c));
    // Taking them from the holder clears the references between them: kept, and set again.
    struct Reference {
        TComponent* holder;
        const TPropInfo* row;
        PropValue value;
    };
    std::vector<Reference> references;
    const std::unordered_set<const TObject*> pastedSet(pasted.begin(), pasted.end());
    for (TComponent* c : pasted)
        for (const TPropInfo* row : c->ClassType().properties())
            if (row->role() == ClassRole::Reference)
                if (const PropValue value = c->GetPropValue(*row); std::get_if<TObject*>(&value) &&
                                                                   pastedSet.count(std::get<TObject*>(value)))
                    references.push_back({c, row, value});
    for (TComponent* c : pasted)
        if (auto* control = dynamicAs<TControl>(c); control && control->Parent() == holder) control->SetParent(target);
    for (TComponent* c : pasted) m_form->InsertComponent(c);
    for (const Reference& r : references) r.holder->SetPropValue(*r.row, r.value);
    dropHolder();
    const std::vector<TComponent*> roots = outermost(pasted);
    push(additionStep(*m_form, m_stored.get(), roots));
    setSelection(roots);
    return pasted;
}

void Document::reorderSelection(bool toFront)
{
    std::vector<TControl*> moving;
    for (TComponent* c : outermost(movable()))
        if (auto* control = dynamicAs<TControl>(c); control && control->Parent()) moving.push_back(control);
    if (moving.empty()) return;
    std::vector<TComponent*> everything = creationOrder(*m_form);
    everything.erase(everything.begin()); // the form itself
    std::vector<Arrangement> before;
    for (TComponent* c : everything) before.push_back(arrangementOf(*c, m_stored.get()));

    // Bringing to the front puts the later ones on top; sending to the back, the first.
    std::sort(moving.begin(), moving.end(),
              [](const TControl* a, const TControl* b) { return childOrderOf(*a) < childOrderOf(*b); });
    if (!toFront) std::reverse(moving.begin(), moving.end());
    std::vector<TComponent*> order = everything;
    for (TControl* control : moving) {
        TWinControl* parent = control->Parent();
        parent->SetChildOrder(control, toFront ? parent->ControlCount() : 0);
        // In the creation order the control goes, with what it holds, after (before)
        // everything else that its parent holds.
        std::vector<TComponent*> block, rest;
        for (TComponent* c : order) (within(c, control) ? block : rest).push_back(c);
        std::ptrdiff_t at = -1;
        for (std::size_t i = 0; i < rest.size(); ++i)
            if (within(rest[i], parent) && rest[i] != parent) {
                if (toFront || at < 0) at = static_cast<std::ptrdiff_t>(i);
                if (!toFront) break;
            }
        const auto where = at < 0 ? rest.end() : rest.begin() + at + (toFront ? 1 : 0);
        rest.insert(where, block.begin(), block.end());
        order = std::move(rest);
        // The writer puts the records of a parent's controls in the order of the file.
        if (StoredComponent* kept = m_stored ? m_stored->find(control) : nullptr; kept && kept->fromFile) {
            // Among the records inside the parent's; those of the file come after the
            // root's (order 0): the lowest is 1.
            std::uint32_t low = UINT32_MAX, high = 0;
            for (TComponent* c : everything)
                if (const StoredComponent* sibling = m_stored->find(c);
                    c != control && sibling && sibling->fromFile && sibling->enclosing == parent) {
                    low = std::min(low, sibling->order);
                    high = std::max(high, sibling->order);
                }
            if (high > 0) kept->order = toFront ? high + 1 : low - 1;
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->SetComponentIndex(static_cast<int>(i));
    std::vector<Arrangement> after;
    for (TComponent* c : everything) after.push_back(arrangementOf(*c, m_stored.get()));
    push(std::make_unique<ArrangeStep>(m_stored.get(), std::move(before), std::move(after)));
}

void Document::alignSelection(Alignment how)
{
    const std::vector<TComponent*> selected = movable();
    if (selected.size() < 2) return;
    const Placement first = placementOf(*selected.front());
    const bool sizing = how == Alignment::SameWidth || how == Alignment::SameHeight;
    std::vector<std::pair<TComponent*, Placement>> placements;
    for (std::size_t i = 1; i < selected.size(); ++i) {
        TComponent* c = selected[i];
        if (sizing && !dynamicAs<TControl>(c)) continue;
        Placement p = placementOf(*c);
        switch (how) {
        case Alignment::Lefts: p.left = first.left; break;
        case Alignment::Tops: p.top = first.top; break;
        case Alignment::Rights: p.left = first.left + first.width - p.width; break;
        case Alignment::Bottoms: p.top = first.top + first.height - p.height; break;
        case Alignment::HorizontalCentres: p.left = first.left + first.width / 2 - p.width / 2; break;
        case Alignment::VerticalCentres: p.top = first.top + first.height / 2 - p.height / 2; break;
        case Alignment::SameWidth: p.width = first.width; break;
        case Alignment::SameHeight: p.height = first.height; break;
        }
        placements.emplace_back(c, p);
    }
    setPlacements(placements);
}

void Document::assignHandler(TComponent& component, const std::string& event, const std::string& handler)
{
    // A new form keeps the names of its handlers beside it as a loaded one does.
    if (!m_stored) m_stored = std::make_unique<StoredForm>();
    const StoredComponent* kept = m_stored->find(&component);
    HandlerStep::Replaced before = kept ? kept->replaced : HandlerStep::Replaced{};
    const std::string target = (&component == m_form ? toUtf8(m_form->Name()) : toUtf8(component.Name())) + "." + event;
    AssignProperty(*m_form, target, handler.empty() ? std::string("nil") : handler, m_stored.get());
    HandlerStep::Replaced after = m_stored->find(&component)->replaced;
    push(std::make_unique<HandlerStep>(*m_stored, component, std::move(before), std::move(after)));
}

bool Document::reparentSelection(TWinControl& parent, const std::vector<std::pair<TComponent*, Placement>>& placements)
{
    std::vector<TControl*> moving;
    for (const auto& [c, p] : placements) {
        auto* control = dynamicAs<TControl>(c);
        if (!control || c == m_form || !canHold(parent, *control)) return false;
        moving.push_back(control);
    }
    if (std::all_of(moving.begin(), moving.end(), [&](const TControl* c) { return c->Parent() == &parent; })) return false;
    std::vector<Arrangement> before;
    for (TControl* c : moving) before.push_back(arrangementOf(*c, m_stored.get()));
    std::uint32_t last = 0;
    if (m_stored)
        for (TComponent* c : creationOrder(*m_form))
            if (const StoredComponent* kept = m_stored->find(c); kept && kept->fromFile) last = std::max(last, kept->order);
    for (const auto& [c, p] : placements) {
        auto* control = static_cast<TControl*>(c);
        control->SetParent(&parent);
        place(*control, p);
        // The record goes into the parent's, after those already there.
        if (StoredComponent* kept = m_stored ? m_stored->find(c) : nullptr; kept && kept->fromFile) {
            kept->enclosing = &parent;
            kept->order = ++last;
        }
    }
    std::vector<Arrangement> after;
    for (TControl* c : moving) after.push_back(arrangementOf(*c, m_stored.get()));
    push(std::make_unique<ArrangeStep>(m_stored.get(), std::move(before), std::move(after)));
    return true;
}

} // namespace designer
