#pragma once
// A skin open in the designer: its form, the components selected, and the history of
// the changes made to it. Every change goes through here as one step of the history, on
// the components' own values (Left, Top, Width, Height, Name, ...); the widgets that
// show the form follow the components. Nothing here needs a display.

#include "platform/controls/controls.h"
#include "platform/forms/forms.h"
#include "platform/reader/storedform.h"
#include "program/checking.h"

#include "formfile/exception.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace designer {

using platform::String;
using platform::TComponent;
using platform::TControl;
using platform::TForm;
using platform::TWinControl;

/// Why a skin did not open: the reader's error as the checker reports it.
using LoadFailure = program::Refusal;

/// Where a component is: a control's bounds, or the design position of a component that
/// shows nothing (its width and height then unused).
using Placement = platform::TBounds;

/// The spacing of the designer's grid, in pixels.
inline constexpr int DefaultGrid = 8;

/// The multiple of `grid` nearest to `value` (halves away from zero); `value` itself for a
/// grid of 1 or less.
int snapped(int value, int grid);

/// Where the component is now.
Placement placementOf(const TComponent& component);
/// Puts the component there: a control with what its place and size lay out (see
/// TControl::PlaceAndAlign), another at its design position.
void place(TComponent& component, const Placement& placement);

/// The components of the form in creation order: the form, then what it owns as its
/// owned list orders them.
std::vector<TComponent*> creationOrder(const TForm& form);

/// What holds the component in the designer: its parent component (a control's parent,
/// a menu item's menu), else its owner; null for the form.
TComponent* holderOf(const TComponent& component);

/// A class that the palette offers: its name, its group and the size a new one has.
struct PaletteEntry {
    const char* className;
    const char* group;
    int width = 0; ///< 0 for a component that shows nothing
    int height = 0;
};

/// The palette: the carried classes and the preview palette's standard classes, by group
/// (common controls, containers, lists and grids, bars, dialogs, data-aware, non-visual).
const std::vector<PaletteEntry>& palette();
/// The palette's entry of the class, or null.
const PaletteEntry* paletteEntry(std::string_view className);

/// Whether the designer puts controls inside the control: the form, and the containers
/// (panels, group boxes, scroll boxes, pages, bars) of the palette.
bool acceptsControls(const TControl& control);

/// The name that a new component of the class gets on the form: the class name without
/// its T, then the first number that no component of the form bears with it (Button3).
String newComponentName(const TForm& form, std::u16string_view className);

class Step;

/// How Align and Size line the selected components up with the first of them.
enum class Alignment { Lefts, Tops, Rights, Bottoms, HorizontalCentres, VerticalCentres, SameWidth, SameHeight };

/// Whether `parent`, a container of the form that takes controls, may hold the control:
/// only a windowed container can, and never the control itself or one inside it.
bool canHold(const TWinControl& parent, const TControl& control);

class Document {
public:
    /// A blank form, as New makes it: "Form1", 640 x 480 client pixels, no file.
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    /// The skin of `path`, loaded as the program loads it, or, when the program would
    /// refuse it, with the preview's liberties (each taken goes to `liberties`). Null
    /// when it does not load either way; `failure` then holds the program's error. A
    /// form that another document shows keeps its name meanwhile: the new form is
    /// named as its file says.
    static std::unique_ptr<Document> open(const std::string& path, LoadFailure& failure,
                                          std::vector<std::string>* liberties = nullptr);

    TForm& form() const noexcept { return *m_form; }
    /// The file the skin came from or was last saved to; empty for a new form.
    const std::string& path() const noexcept { return m_path; }
    void setPath(std::string path) { m_path = std::move(path); }
    /// Whether the form differs from the state last marked as saved.
    bool modified() const noexcept { return m_done != m_saved; }
    /// The current state is the one in the file.
    void markSaved() noexcept { m_saved = m_done; }

    // The selection: components of this form, the first one the current.
    const std::vector<TComponent*>& selection() const noexcept { return m_selection; }
    TComponent* current() const noexcept { return m_selection.empty() ? nullptr : m_selection.front(); }
    bool isSelected(const TComponent* component) const;
    void select(TComponent* component);
    void setSelection(std::vector<TComponent*> components);
    /// Adds the component to the selection, or takes it out when it is in it; the form
    /// is selected again when nothing else is.
    void toggle(TComponent* component);
    /// The next (or previous) component in creation order after the current one,
    /// round to the start.
    void selectNext(bool forward);
    /// The current component's holder (see holderOf); the form stays.
    void selectHolder();
    /// Every control beside the current one in its parent, or inside the form when the
    /// form is current; the form stays selected when it holds none.
    void selectAll();

    // Changes, each one step of the history. Those of the selection leave the form out
    // of moves and deletions (it has no place inside anything).
    /// Moves the selected components by dx, dy pixels.
    void moveSelection(int dx, int dy);
    /// Grows the selected controls by dw, dh pixels (never below 0).
    void resizeSelection(int dw, int dh);
    /// Gives components new placements: one step, of those that change.
    void setPlacements(const std::vector<std::pair<TComponent*, Placement>>& placements);
    /// A change of placements made already (while the mouse dragged), from `before`: one
    /// step, which undo takes back to `before`.
    void placementsChanged(const std::vector<std::pair<TComponent*, Placement>>& before);
    /// Deletes the selected components with the controls shown inside them; the form
    /// selects their holder. Undo brings them back where they were, with the references
    /// that other components held to them.
    void deleteSelection();
    /// Adds a component of the palette's class `className`, named by newComponentName,
    /// with the class's size: a control inside `parent` (the form when null) with its
    /// top-left corner at `at` in the parent's client area, another component with its
    /// design position at `at`. Buttons, labels, panels and boxes show their name as
    /// their caption, edits as their text. Selects it and returns it; null for a class
    /// the palette does not offer.
    TComponent* addComponent(std::string_view className, TWinControl* parent, Placement at);
    /// Renames the component with the platform's rule for names: fails with the
    /// platform's EComponentError (and changes nothing) for a name that is no identifier
    /// or that another component of the owner bears.
    void rename(TComponent& component, const String& name);

    // Commands of the Edit menu, each one step.
    /// The text rendering of the selected components (the form left out, and what lies
    /// inside another selected one going with it), one "object" after another, as Copy
    /// puts it on the clipboard; empty when there is nothing to copy.
    std::string selectionText() const;
    /// Adds the components that `text` renders (one or more "object" records, as Copy
    /// gives them or as a person writes them): controls into the selected container, or
    /// into the current control's parent, at the places the text gives; the others owned
    /// by the form. A name that the form has already becomes the class's next free one,
    /// as a new component is named (Button3). Selects what it added. Fails with the
    /// compiler's or the reader's message, changing nothing.
    std::vector<TComponent*> paste(std::string_view text);
    /// Brings the selected controls to the front of their parents (the end of the
    /// creation order, where a read puts them on top), or sends them to the back.
    void reorderSelection(bool toFront);
    /// Lines the selected components up with the first selected, or gives the selected
    /// controls its width or height.
    void alignSelection(Alignment how);
    /// Puts the selected controls into `parent`, each at its placement in the parent's
    /// client area: one step. False, changing nothing, when the parent cannot hold one
    /// of them (canHold) or holds them all already.
    bool reparentSelection(TWinControl& parent, const std::vector<std::pair<TComponent*, Placement>>& placements);

    /// Names the handler of an event of the component (`event` its property: "OnClick"),
    /// as the text notation writes a handler: an identifier, or empty (nil) for none.
    /// One step, which the writer writes as the file's own record would stand. Fails
    /// with the reader's message for what is no identifier, changing nothing.
    void assignHandler(TComponent& component, const std::string& event, const std::string& handler);

    /// Sets a property of a component of the form, or of one of its sub-objects (a
    /// font's Height), by its row: one step, none when the value is the one it has.
    void setProperty(platform::TPersistent& object, const platform::TPropInfo& row, platform::PropValue value);
    /// Assigns a value in the notation of the text rendering to the property that
    /// `target` names ("Button1.Font.Height", the form by its own name) as a read would
    /// apply it, `object` and `row` being what the path names: one step, none when the
    /// value stays. Fails with the reader's message, changing nothing.
    void assignProperty(platform::TPersistent& object, const platform::TPropInfo& row, const std::string& target,
                        const std::string& valueText);

    /// What the read kept of the file as stored, which the writer writes back where
    /// nothing changed; null for a new form.
    const platform::StoredForm* stored() const noexcept { return m_stored.get(); }

    bool canUndo() const noexcept { return m_done > 0; }
    bool canRedo() const noexcept { return m_done < m_steps.size(); }
    void undo();
    void redo();

    /// Told after every change of the form (a step done, undone or redone).
    std::function<void()> onChanged;
    /// Told after every change of the selection.
    std::function<void()> onSelectionChanged;

private:
    explicit Document(TForm* form);
    void push(std::unique_ptr<Step> step);
    void changed();
    /// Drops from the selection what is no longer on the form.
    void pruneSelection();
    std::vector<TComponent*> movable() const;

    TForm* m_form;
    std::unique_ptr<platform::StoredForm> m_stored;
    std::string m_path;
    std::vector<TComponent*> m_selection;
    std::vector<std::unique_ptr<Step>> m_steps;
    std::size_t m_done = 0;  ///< steps done; those after it were undone
    std::size_t m_saved = 0; ///< steps done when the file was last in step
};

} // namespace designer
