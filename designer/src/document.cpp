/*
 * Edits a live form for the designer and keeps an undoable history of the edits. An editing method
 * changes the components first, reads back what they now hold, and pushes a step only if something
 * differs; undo and redo then replay that step's two sides. Deleted components are not destroyed
 * but stay with their step until it is dropped, so older steps can keep plain pointers and
 * references to them. The selection travels with the history: push saves it before the step, undo
 * saves and restores it, and components no longer on the form are pruned from it. Opening a file
 * tries a strict read first and a lenient one after that.
 */
#include "document.h"
#include "steps.h"

#include "lenient/palette.h"
#include "lenient/policy.h"
#include "platform/dialogs/dialogs.h"
#include "platform/extctrls/extctrls.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/text/strutils.h"
#include "platform/core/classregistry.h"
#include "platform/forms/application.h"
#include "platform/text/ustring.h"
#include "platform/writer/formwriter.h"
#include "platform/writer/propertypath.h"
#include "program/ombrelu.h"

#include "formfile/reader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unordered_set>

namespace designer {

using namespace platform;

// Rounds to the nearest multiple of `grid`, with halves going away from zero. With a grid of 8, 11
// gives 8, 12 gives 16 and -12 gives -16. A grid of 1 or less leaves the value alone, which also
// keeps the division clear of zero.
int snapped(int value, int grid)
{
    if (grid <= 1) return value;
    // The sum is done in 64 bits because adding half a grid to a value near the int limit would
    // overflow.
    const std::int64_t v = value;
    const std::int64_t half = grid / 2;
    // Integer division truncates toward zero, so the half is added to positive values and
    // subtracted from negative ones to make both sides round alike.
    const std::int64_t down = (v >= 0 ? v + half : v - half) / grid * grid;
    // Rounding up near the limit can pass the int range by part of a grid step, so the result is
    // held at the limit.
    return static_cast<int>(std::clamp<std::int64_t>(down, INT32_MIN, INT32_MAX));
}

namespace {

/// The design position of a component that shows nothing: low word X, high word Y.
std::int16_t designX(const TComponent& c) { return static_cast<std::int16_t>(c.DesignInfo() & 0xFFFF); }
// The mask yields 0 to 65535; the cast to a signed 16-bit value brings negative positions back, so
// 0xFFFF reads as -1.
std::int16_t designY(const TComponent& c) { return static_cast<std::int16_t>((c.DesignInfo() >> 16) & 0xFFFF); }

// Packs a position the way designX and designY unpack it. For x = -1 and y = 2 the words are
// 0xFFFF and 0x0002, giving 0x0002FFFF.
std::int32_t designInfo(int x, int y)
{
    // Clamping comes first so that a far position stops at the edge instead of wrapping to the
    // other side. The step through uint16_t keeps the sign bits of a negative x out of the word
    // that holds y.
    const auto word = [](int v) { return static_cast<std::uint32_t>(static_cast<std::uint16_t>(std::clamp(v, -32768, 32767))); };
    return static_cast<std::int32_t>(word(x) | word(y) << 16);
}

} // namespace

// Gives a width and height of 0 for a component that is no control; place ignores both for such a
// component, so the result can be passed back as it is.
Placement placementOf(const TComponent& component)
{
    if (const auto* control = dynamicAs<TControl>(&component))
        return {control->Left(), control->Top(), control->Width(), control->Height()};
    return {designX(component), designY(component), 0, 0};
}

void place(TComponent& component, const Placement& p)
{
    // A control already at `p` is left untouched, so replaying a placement that changes nothing
    // starts no new alignment.
    if (auto* control = dynamicAs<TControl>(&component)) {
        // The controls aligned beside it and inside it follow, as the program shows them.
        if (placementOf(*control) != p) control->PlaceAndAlign(p.left, p.top, p.width, p.height);
    } else {
        component.SetDesignInfo(designInfo(p.left, p.top));
    }
}

// The form comes first, then the components it owns in the order of its list. The const is cast
// away because callers change what they get, so pass only a form that may be edited.
std::vector<TComponent*> creationOrder(const TForm& form)
{
    std::vector<TComponent*> order{const_cast<TForm*>(&form)};
    for (int i = 0; i < form.ComponentCount(); ++i) order.push_back(form.Components(i));
    return order;
}

// The parent wins over the owner: a button on a panel is held by the panel although the form owns
// it. Returns null at the top, where the owner is the application or there is none, which is what
// ends walks up this chain.
TComponent* holderOf(const TComponent& component)
{
    if (TComponent* parent = component.GetParentComponent()) return parent;
    return component.Owner() && !dynamicAs<TApplication>(component.Owner()) ? component.Owner() : nullptr;
}

namespace {

constexpr const char* Common = "Common controls";
constexpr const char* Containers = "Containers";
constexpr const char* Lists = "Lists and grids";
constexpr const char* Bars = "Bars";
constexpr const char* Dialogs = "Dialogs";
constexpr const char* DataAware = "Data-aware";
constexpr const char* NonVisual = "Non-visual";

/// The carried classes that the palette offers, by name.
const ClassInfo* carriedClass(std::string_view name)
{
    // The table keeps functions rather than class records, so a class's record is asked for only
    // when its name matches. For a name not listed the caller gets null and has to make the
    // component another way.
    static const std::pair<std::string_view, const ClassInfo& (*)()> carried[] = {
        {"TButton", &TButton::classInfo},       {"TLabel", &TLabel::classInfo},
        {"TEdit", &TEdit::classInfo},           {"TScrollBar", &TScrollBar::classInfo},
        {"TImage", &TImage::classInfo},         {"TTimer", &TTimer::classInfo},
        {"TMainMenu", &TMainMenu::classInfo},   {"TPopupMenu", &TPopupMenu::classInfo},
        {"TOpenDialog", &TOpenDialog::classInfo}, {"TSaveDialog", &TSaveDialog::classInfo},
        {"TImageList", &TImageList::classInfo},
    };
    for (const auto& [className, info] : carried)
        if (className == name) return &info();
    return nullptr;
}

} // namespace

// The entries are built on the first call and never change afterwards, so the pointers that
// paletteEntry hands out stay valid. An entry written without a size relies on the defaults of
// PaletteEntry.
const std::vector<PaletteEntry>& palette()
{
    static const std::vector<PaletteEntry> entries = {
        {"TButton", Common, 75, 25},       {"TLabel", Common, 31, 13},         {"TEdit", Common, 121, 21},
        {"TCheckBox", Common, 97, 17},     {"TRadioButton", Common, 113, 17},  {"TComboBox", Common, 145, 21},
        {"TMemo", Common, 185, 89},        {"TBitBtn", Common, 75, 25},        {"TSpeedButton", Common, 23, 22},
        {"TScrollBar", Common, 121, 17},   {"TImage", Common, 105, 105},       {"TStaticText", Common, 55, 17},
        {"TBevel", Common, 50, 50},        {"TShape", Common, 65, 65},         {"TProgressBar", Common, 150, 17},
        {"TTrackBar", Common, 150, 45},    {"TSpinEdit", Common, 121, 22},     {"TMaskEdit", Common, 121, 21},
        {"TDateTimePicker", Common, 186, 21},
        {"TPanel", Containers, 185, 41},   {"TGroupBox", Containers, 185, 105}, {"TRadioGroup", Containers, 185, 105},
        {"TScrollBox", Containers, 185, 41}, {"TPageControl", Containers, 289, 193},
        {"TListBox", Lists, 121, 97},      {"TCheckListBox", Lists, 121, 97},  {"TListView", Lists, 250, 150},
        {"TTreeView", Lists, 121, 97},     {"TStringGrid", Lists, 320, 120},   {"TDrawGrid", Lists, 320, 120},
        {"TStatusBar", Bars, 320, 19},     {"TToolBar", Bars, 320, 29},        {"TSplitter", Bars, 3, 100},
        {"TOpenDialog", Dialogs},          {"TSaveDialog", Dialogs},           {"TFontDialog", Dialogs},
        {"TColorDialog", Dialogs},         {"TPrintDialog", Dialogs},          {"TFindDialog", Dialogs},
        {"TDBGrid", DataAware, 320, 120},  {"TDBEdit", DataAware, 121, 21},    {"TDBText", DataAware, 65, 17},
        {"TDBMemo", DataAware, 185, 89},   {"TDBCheckBox", DataAware, 97, 17}, {"TDBComboBox", DataAware, 145, 21},
        {"TDBNavigator", DataAware, 240, 25}, {"TDataSource", DataAware},      {"TTable", DataAware},
        {"TQuery", DataAware},
        {"TTimer", NonVisual},             {"TImageList", NonVisual},          {"TMainMenu", NonVisual},
        {"TPopupMenu", NonVisual},         {"TActionList", NonVisual},
    };
    return entries;
}

// Matches the class name exactly, case included, and returns null for a class that the palette
// does not offer.
const PaletteEntry* paletteEntry(std::string_view className)
{
    for (const PaletteEntry& entry : palette())
        if (className == entry.className) return &entry;
    return nullptr;
}

// Tells whether other controls may be put inside this one. Any form qualifies; other controls do
// by the name of their class or of one of its ancestors.
bool acceptsControls(const TControl& control)
{
    if (dynamicAs<TCustomForm>(&control)) return true;
    static constexpr std::u16string_view containers[] = {
        u"TPanel", u"TGroupBox", u"TRadioGroup", u"TScrollBox", u"TTabSheet", u"TPage", u"TTabPage",
        u"TToolBar", u"TCoolBar", u"TControlBar", u"TFrame"};
    // Walking up the parents lets a class derived from TPanel, for example, pass without being
    // listed itself.
    for (const ClassInfo* c = &control.ClassType(); c; c = c->parent())
        for (const std::u16string_view name : containers)
            if (c->className() == name) return true;
    return false;
}

// Drops the leading T of the class name and takes the first free number from 1 up. With Button1
// and Button3 on the form, TButton yields Button2, so gaps are filled.
String newComponentName(const TForm& form, std::u16string_view className)
{
    String base(className);
    // The length check keeps a class called just "T" from ending up with an empty base.
    if (base.size() > 1 && (base[0] == u'T' || base[0] == u't')) base.erase(0, 1);
    for (int n = 1;; ++n) {
        String name = base + fromUtf8(std::to_string(n));
        // The form's own name is compared as well, so that a component never takes the name of the
        // form it sits on.
        if (!form.FindComponent(name) && !SameText(name, form.Name())) return name;
    }
}

// ---------------------------------------------------------------------------------
// The steps of the history.

namespace {

// Moves or resizes several components as one step. Like the other steps, it is made after the
// change has already happened, so making it moves nothing.
class PlacementStep : public Step {
public:
    struct Change {
        TComponent* component;
        Placement before, after;
    };
    explicit PlacementStep(std::vector<Change> changes) : m_changes(std::move(changes)) {}
    void undo() override
    {
        // Undone last to first: placing one control can shift others aligned with it, and each
        // `before` was taken with the earlier changes already in place.
        for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it) place(*it->component, it->before);
    }
    void redo() override
    {
        for (const Change& c : m_changes) place(*c.component, c.after);
    }

private:
    std::vector<Change> m_changes;
};

// Keeps a reference to the component, which stays valid across a deletion because DeleteStep holds
// the component instead of destroying it.
class RenameStep : public Step {
public:
    RenameStep(TComponent& component, String before, String after)
        : m_component(component), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { m_component.SetName(m_before); }
    void redo() override { m_component.SetName(m_after); }

private:
    TComponent& m_component;
    String m_before, m_after;
};

// Stores both values as they were read back from the object, so undo and redo set what it really
// held rather than what was typed. Object and row are held by reference and must outlive the step.
class PropertyStep : public Step {
public:
    PropertyStep(TPersistent& object, const TPropInfo& row, PropValue before, PropValue after)
        : m_object(object), m_row(row), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { m_object.SetPropValue(m_row, m_before); }
    void redo() override { m_object.SetPropValue(m_row, m_after); }

private:
    TPersistent& m_object;
    const TPropInfo& m_row;
    PropValue m_before, m_after;
};

/// Components taken off the form, kept whole while the step can be undone and
/// destroyed with the step when it is done and can no longer be.
class DeleteStep : public Step {
public:
    /// Takes `roots` (components of `form`) off the form with what they hold. `stored`
    /// (may be null) forgets what it kept of them when they are destroyed: a component
    /// made later at the same address must not pass for them.
    DeleteStep(TForm& form, StoredForm* stored, const std::vector<TComponent*>& roots) : m_form(form), m_stored(stored)
    {
        // A selection may contain a panel and also a button on it. Both are then roots, and both
        // get their own parent and place recorded.
        std::unordered_set<const TComponent*> rootSet(roots.begin(), roots.end());
        // Everything of the form held, however deep, by a root: a control is held by its
        // parent, another component by its owner (the form holds nothing here).
        const auto heldByRoot = [&](const TComponent* c) {
            // The walk starts at the component itself, so the roots count as held too, and it
            // stops at the form.
            for (const TComponent* h = c; h && h != &form; h = holderOf(*h))
                if (rootSet.count(h)) return true;
            return false;
        };
        // Going through the form's list from the front leaves m_gone sorted by index, which undo
        // depends on.
        for (int i = 0; i < form.ComponentCount(); ++i) {
            TComponent* c = form.Components(i);
            if (!heldByRoot(c)) continue;
            // The index is taken before anything is removed, so it is the position in the full
            // list.
            Gone gone{c, i, nullptr, -1};
            // Only roots are detached from their parents. A control deeper inside keeps its parent
            // and travels with the root, so it needs no place recorded.
            if (rootSet.count(c)) {
                if (auto* control = dynamicAs<TControl>(c); control && control->Parent()) {
                    gone.parent = control->Parent();
                    for (int k = 0; k < gone.parent->ControlCount(); ++k)
                        if (gone.parent->Controls(k) == control) gone.order = k;
                }
            }
            m_gone.push_back(gone);
        }
        std::unordered_set<const TObject*> goneSet;
        for (const Gone& g : m_gone) goneSet.insert(g.component);
        // The references to what goes, which the removal clears: those of what stays,
        // and those between the components that go together.
        for (TComponent* c : creationOrder(form)) {
            for (const TPropInfo* row : c->ClassType().properties()) {
                if (row->role() != ClassRole::Reference) continue;
                const PropValue value = c->GetPropValue(*row);
                // A reference that is null never matches, because the set holds only real
                // components.
                if (const auto* object = std::get_if<TObject*>(&value); object && goneSet.count(*object))
                    m_references.push_back({c, row, value});
            }
        }
        // Making the step performs the deletion, so callers push it without calling redo
        // themselves.
        redo();
    }
    ~DeleteStep() override
    {
        // After an undo the components are back on the form, which owns them again, so the step
        // must leave them alone.
        if (!m_done) return;
        // The roots take down the controls inside them; the rest goes one by one.
        std::unordered_set<const TComponent*> inside;
        // The parents are read before anything is freed. A control that still has one will be
        // destroyed by it, and freeing it here as well would destroy it twice.
        for (const Gone& g : m_gone)
            if (g.order < 0)
                if (auto* control = dynamicAs<TControl>(g.component); control && control->Parent()) inside.insert(control);
        for (const Gone& g : m_gone)
            if (m_stored) m_stored->forget(g.component);
        for (auto it = m_gone.rbegin(); it != m_gone.rend(); ++it)
            if (!inside.count(it->component)) TComponent::Free(it->component);
    }
    // Detaches the roots from their parents first, then takes each component off the form's owned
    // list. From here on the step is the only one responsible for destroying them.
    void redo() override
    {
        for (const Gone& g : m_gone)
            if (g.parent) static_cast<TControl*>(g.component)->SetParent(nullptr);
        for (auto it = m_gone.rbegin(); it != m_gone.rend(); ++it) m_form.RemoveComponent(it->component);
        m_done = true;
    }
    void undo() override
    {
        // Rising order makes every index fit. With A, B, C, D and B and D deleted, B goes back to
        // 1 in A, C, and only then does index 3 exist for D.
        for (const Gone& g : m_gone) {
            m_form.InsertComponent(g.component);
            g.component->SetComponentIndex(g.index);
        }
        // Parents are set in a second pass, once all components are owned again, because a root's
        // parent may itself be among those that were deleted.
        for (const Gone& g : m_gone)
            if (g.parent) {
                static_cast<TControl*>(g.component)->SetParent(g.parent);
                g.parent->SetChildOrder(g.component, g.order);
            }
        // References come last, when both their holders and their targets are back on the form.
        for (const Reference& r : m_references) r.holder->SetPropValue(*r.row, r.value);
        m_done = false;
    }

private:
    struct Gone {
        TComponent* component;
        int index;           ///< in the form's owned list
        TWinControl* parent; ///< a root control's parent
        int order;           ///< its place among the parent's controls; -1 for the others
    };
    // One property of `holder` that pointed at a deleted component, with the value to set again on
    // undo. The holder may be deleted itself.
    struct Reference {
        TComponent* holder;
        const TPropInfo* row;
        PropValue value;
    };
    TForm& m_form;
    StoredForm* m_stored;
    std::vector<Gone> m_gone;
    std::vector<Reference> m_references;
    // True while the components are off the form and belong to this step.
    bool m_done = false;
};

/// Components added: the deletion of them, undone at once.
class AddStep : public Step {
public:
    // The DeleteStep takes the components off to record their indexes, parents and order, and the
    // undo puts them straight back. They must therefore be named, placed and parented before this
    // step is made.
    AddStep(TForm& form, StoredForm* stored, const std::vector<TComponent*>& added) : m_removal(form, stored, added)
    {
        m_removal.undo();
    }
    // An addition that is undone and then dropped from the history leaves its deletion in the done
    // state, so the components are destroyed with it.
    void undo() override { m_removal.redo(); }
    void redo() override { m_removal.undo(); }

private:
    DeleteStep m_removal;
};

/// The bytes of the file at `path`; empty when it cannot be read (the load then says why).
std::string readWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

/// Forms keep their names unique among all forms: the forms that exist give theirs up
/// while another loads or is made, so that it takes its own.
void unnameForms()
{
    for (TCustomForm* form : Screen()->Forms()) form->SetName(String());
}

} // namespace

std::unique_ptr<Step> additionStep(TForm& form, StoredForm* stored, const std::vector<TComponent*>& roots)
{
    return std::make_unique<AddStep>(form, stored, roots);
}

// ---------------------------------------------------------------------------------

Document::Document(TForm* form) : m_form(form) { m_selection.push_back(m_form); }

// The form is made while the arguments of the other constructor are evaluated, so the selection
// starts on a finished form. The names of other forms are cleared first so that Form1 is free.
Document::Document() : Document([] {
    unnameForms();
    auto* form = Application()->CreateForm<TForm>();
    form->SetName(u"Form1");
    form->SetCaption(u"Form1");
    form->SetBounds(0, 0, 640, 480);
    return form;
}())
{
}

// Done deletions call forget on m_stored when they are destroyed. As a member it still exists
// during this body.
Document::~Document()
{
    // Components that deleted steps keep go before the form they came from.
    m_steps.clear();
    TComponent::Free(m_form);
}

// Returns null when neither attempt reads the file, with `failure` telling why. `liberties` is
// filled only when the lenient attempt was the one that succeeded.
std::unique_ptr<Document> Document::open(const std::string& path, LoadFailure& failure, std::vector<std::string>* liberties)
{
    failure = {};
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        failure.message = path + ": " + (std::filesystem::exists(path, error) ? "is no file" : "no such file");
        return nullptr;
    }
    // Shown at the resolution it was designed at, nothing is scaled: what is not
    // changed is written back as it was.
    if (const int resolution = DesignResolution(readWholeFile(path)); resolution > 0) Screen()->SetPixelsPerInch(resolution);
    // The names are saved in the order of `others`, so that both lists can be walked with one
    // index if the load fails and the names must go back.
    std::vector<String> names;
    for (TCustomForm* form : Screen()->Forms()) names.push_back(form->Name());
    const std::vector<TCustomForm*> others = Screen()->Forms();
    unnameForms();
    auto stored = std::make_unique<StoredForm>();
    const auto attempt = [&](ReadPolicy& policy, bool keepFailure) -> TForm* {
        // Each file as in a program that has just started: what an earlier file
        // registered must not help this one.
        resetClassRegistry();
        *stored = StoredForm();
        policy.keepStoredIn(stored.get());
        TForm* form = Application()->CreateForm<TForm>();
        try {
            OmbrelU::LoadComponentFromBinFile(form, fromUtf8(path), policy);
            return form;
        } catch (const formfile::Exception& e) {
            // Only the strict attempt reports its failure. If the lenient one fails too, the
            // caller still sees what the strict rules objected to first.
            if (keepFailure) {
                failure.className = e.className();
                failure.message = e.message();
                if (e.place()) failure.place = *e.place();
            }
            // The half-loaded form is freed before the next attempt makes its own.
            TComponent::Free(form);
            return nullptr;
        }
    };
    ReadPolicy strict;
    TForm* form = attempt(strict, true);
    if (!form) {
        std::vector<std::string> taken;
        lenient::LenientPolicy policy([&](const std::string& line) { taken.push_back(line); });
        form = attempt(policy, false);
        if (form && liberties) *liberties = std::move(taken);
    }
    if (!form) {
        for (std::size_t i = 0; i < others.size(); ++i) others[i]->SetName(names[i]);
        return nullptr;
    }
    // Clears what the strict attempt reported, since the lenient one has produced a form after
    // all.
    failure = {};
    NoteLoadedValues(*stored, *form);
    std::unique_ptr<Document> document(new Document(form));
    document->m_path = path;
    document->m_stored = std::move(stored);
    return document;
}

bool Document::isSelected(const TComponent* component) const
{
    return std::find(m_selection.begin(), m_selection.end(), component) != m_selection.end();
}

void Document::select(TComponent* component) { setSelection({component ? component : m_form}); }

// Keeps the selection from ever being empty: nulls are dropped and the form stands in for nothing.
// An equal list returns early without a notification, but the same components in another order
// count as a change.
void Document::setSelection(std::vector<TComponent*> components)
{
    std::erase(components, nullptr);
    if (components.empty()) components.push_back(m_form);
    if (components == m_selection) return;
    m_selection = std::move(components);
    if (onSelectionChanged) onSelectionChanged();
}

// Taking away the last selected component selects the form, through the fallback in setSelection.
void Document::toggle(TComponent* component)
{
    std::vector<TComponent*> selection = m_selection;
    if (isSelected(component)) {
        std::erase(selection, component);
    } else {
        // The form goes with anything else: it is never moved with its controls.
        std::erase(selection, m_form);
        selection.push_back(component);
    }
    setSelection(std::move(selection));
}

void Document::selectNext(bool forward)
{
    const std::vector<TComponent*> order = creationOrder(*m_form);
    const auto at = std::find(order.begin(), order.end(), current());
    const std::size_t index = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
    const std::size_t n = order.size();
    // Adding n - 1 steps back by one without going below zero: with 4 entries, going back from 0
    // gives (0 + 3) % 4 = 3. Both directions wrap around the ends.
    select(order[(index + (forward ? 1 : n - 1)) % n]);
}

void Document::selectHolder()
{
    if (TComponent* c = current())
        if (TComponent* holder = holderOf(*c)) select(holder);
}

// Selects the current control and its siblings. When the current component has no parent, as with
// a timer, the controls directly on the form are taken instead.
void Document::selectAll()
{
    const auto* control = dynamicAs<TControl>(current());
    const TWinControl* parent = control && control->Parent() ? control->Parent() : m_form;
    std::vector<TComponent*> all;
    for (int i = 0; i < parent->ControlCount(); ++i) all.push_back(parent->Controls(i));
    setSelection(std::move(all));
}

std::vector<TComponent*> Document::movable() const
{
    std::vector<TComponent*> result;
    for (TComponent* c : m_selection)
        if (c != m_form) result.push_back(c);
    return result;
}

// All targets are computed before anything moves, so a control shifted by the alignment of another
// is still sent to where it was plus the offset.
void Document::moveSelection(int dx, int dy)
{
    std::vector<std::pair<TComponent*, Placement>> placements;
    for (TComponent* c : movable()) {
        Placement p = placementOf(*c);
        p.left += dx;
        p.top += dy;
        placements.emplace_back(c, p);
    }
    setPlacements(placements);
}

// Unlike a move, this includes the form if it is selected. Components that are no controls are
// skipped, and sizes stop at 0: a width of 5 changed by -8 becomes 0.
void Document::resizeSelection(int dw, int dh)
{
    std::vector<std::pair<TComponent*, Placement>> placements;
    for (TComponent* c : m_selection) {
        if (!dynamicAs<TControl>(c)) continue;
        Placement p = placementOf(*c);
        p.width = std::max(0, p.width + dw);
        p.height = std::max(0, p.height + dh);
        placements.emplace_back(c, p);
    }
    setPlacements(placements);
}

void Document::setPlacements(const std::vector<std::pair<TComponent*, Placement>>& placements)
{
    std::vector<std::pair<TComponent*, Placement>> before;
    for (const auto& [c, p] : placements) {
        // Read just before this component is placed, so it includes any shift caused by the ones
        // placed earlier; undoing in reverse order relies on that.
        before.emplace_back(c, placementOf(*c));
        place(*c, p);
    }
    placementsChanged(before);
}

// Records placements that have already been carried out; `before` holds where the components were.
// The new side is read from the components, and those that ended where they began are left out, so
// no empty step is pushed.
void Document::placementsChanged(const std::vector<std::pair<TComponent*, Placement>>& before)
{
    std::vector<PlacementStep::Change> changes;
    for (const auto& [c, p] : before)
        if (placementOf(*c) != p) changes.push_back({c, p, placementOf(*c)});
    if (!changes.empty()) push(std::make_unique<PlacementStep>(std::move(changes)));
}

void Document::deleteSelection()
{
    // What a frame inside the form owns goes with the frame only.
    std::vector<TComponent*> roots = movable();
    std::erase_if(roots, [this](TComponent* c) { return c->Owner() != m_form; });
    if (roots.empty()) return;
    // The holder must be found before the deletion, which detaches the component from its parent.
    TComponent* holder = holderOf(*roots.front());
    // The selection is changed only after the push, so the step remembers the deleted components
    // as selected and undo selects them again.
    push(std::make_unique<DeleteStep>(*m_form, m_stored.get(), roots));
    m_selection = {holder ? holder : m_form};
    // The holder may have been deleted along with its content; the form is then selected instead.
    pruneSelection();
    if (onSelectionChanged) onSelectionChanged();
}

// Returns null, with nothing added, for a class that is not on the palette or cannot be made. Only
// the position of `at` is used; the size of a control comes from the palette entry. A null
// `parent` means the form.
TComponent* Document::addComponent(std::string_view className, TWinControl* parent, Placement at)
{
    const PaletteEntry* entry = paletteEntry(className);
    if (!entry) return nullptr;
    TComponent* component = nullptr;
    if (const ClassInfo* carried = carriedClass(className)) component = carried->createComponent(m_form);
    else component = lenient::makePaletteComponent(*m_form, className).release();
    if (!component) return nullptr;
    component->SetName(newComponentName(*m_form, String(component->ClassType().className())));
    if (auto* control = dynamicAs<TControl>(component)) {
        // What a new control shows: its name, as its caption or its text.
        for (const char* shown : {"Caption", "Text"})
            if (const TPropInfo* row = control->ClassType().findProperty(shown);
                row && !row->ReadOnly && (row->kind() == tkUString || row->kind() == tkString ||
                                          row->kind() == tkLString || row->kind() == tkWString)) {
                control->SetPropValue(*row, control->Name());
                break;
            }
        control->SetBounds(at.left, at.top, entry->width, entry->height);
        TWinControl* home = parent ? parent : m_form;
        control->SetParent(home);
        // A windowed control comes last in its parent's tab order.
        if (const TPropInfo* row = control->ClassType().findRow(props::TabOrder); row && dynamicAs<TWinControl>(control)) {
            int windowed = 0;
            for (int i = 0; i < home->ControlCount(); ++i) windowed += dynamicAs<TWinControl>(home->Controls(i)) ? 1 : 0;
            // The new control is already among its parent's controls and counts itself, hence the
            // -1: with two windowed controls there before, the count is 3 and the tab order 2.
            control->SetPropValue(*row, std::int64_t{windowed - 1});
        }
    } else {
        place(*component, at);
    }
    // Pushed before the new component is selected, so that undo returns to the earlier selection.
    push(additionStep(*m_form, m_stored.get(), {component}));
    select(component);
    return component;
}

void Document::rename(TComponent& component, const String& name)
{
    const String before = component.Name();
    component.SetName(name); // the platform's rule, and its error
    // Compares and stores the name the component ended up with. If SetName throws, no step is
    // made.
    if (component.Name() != before) push(std::make_unique<RenameStep>(component, before, component.Name()));
}

// The value is read back after setting because the object may adjust or ignore it; a step is made
// only if the two readings differ.
void Document::setProperty(TPersistent& object, const TPropInfo& row, PropValue value)
{
    const PropValue before = object.GetPropValue(row);
    object.SetPropValue(row, value);
    const PropValue after = object.GetPropValue(row);
    if (after != before) push(std::make_unique<PropertyStep>(object, row, before, after));
}

// Works like setProperty, but from text. `object` and `row` serve only for the readings before and
// after, so they must denote the same property as `target`, or the change goes unrecorded.
void Document::assignProperty(TPersistent& object, const TPropInfo& row, const std::string& target,
                              const std::string& valueText)
{
    const PropValue before = object.GetPropValue(row);
    AssignProperty(*m_form, target, valueText, m_stored.get());
    const PropValue after = object.GetPropValue(row);
    if (after != before) push(std::make_unique<PropertyStep>(object, row, before, after));
}

void Document::undo()
{
    if (!canUndo()) return;
    // m_done counts the steps in effect: those below it can be undone, those from it on redone.
    Step& step = *m_steps[--m_done];
    // Saved at the time of undo, not when the step was made, so redo brings back the selection the
    // user had last.
    step.selectionAfter = m_selection;
    step.undo();
    m_selection = step.selectionBefore;
    changed();
    if (onSelectionChanged) onSelectionChanged();
}

void Document::redo()
{
    if (!canRedo()) return;
    Step& step = *m_steps[m_done++];
    step.redo();
    if (!step.selectionAfter.empty()) m_selection = step.selectionAfter;
    changed();
    if (onSelectionChanged) onSelectionChanged();
}

// Takes a step whose change has already been made and does not run it. Callers must push before
// they alter the selection, since it is stored here as the one to restore.
void Document::push(std::unique_ptr<Step> step)
{
    // The steps undone are gone for good, and with them the state saved among them.
    m_steps.resize(m_done);
    // With the state saved at 5 steps, undoing to 3 and pushing loses it. Without the reset, two
    // more steps would bring the count to 5 and pass for the saved state.
    if (m_saved > m_done) m_saved = SIZE_MAX;
    step->selectionBefore = m_selection;
    m_steps.push_back(std::move(step));
    ++m_done;
    changed();
}

void Document::changed()
{
    const std::size_t before = m_selection.size();
    // Pruning comes before the callback, so that a listener does not meet a selected component
    // that has just left the form.
    pruneSelection();
    if (onChanged) onChanged();
    if (m_selection.size() != before && onSelectionChanged) onSelectionChanged();
}

// Follows the owners upward, so a component owned by a frame on the form stays selected, while one
// taken off the form goes. The form replaces an empty result.
void Document::pruneSelection()
{
    const auto onForm = [this](const TComponent* c) {
        for (const TComponent* o = c; o; o = o->Owner())
            if (o == m_form) return true;
        return false;
    };
    std::erase_if(m_selection, [&](TComponent* c) { return !onForm(c); });
    if (m_selection.empty()) m_selection.push_back(m_form);
}

} // namespace designer
