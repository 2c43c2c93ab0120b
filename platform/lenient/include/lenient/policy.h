#pragma once
// The liberties of a preview: a form reader's policy that shows any skin that reads,
// also one the program refuses, and says what it let through.

#include "lenient/palette.h"
#include "platform/forms/forms.h"
#include "platform/reader/formreader.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lenient {

/// Takes every liberty and reports each as a line of text, the record's path first:
/// a record of a class not carried gets the preview palette's stand-in of its class
/// (makePaletteComponent), for a class of another library whose name says which standard
/// control it is, that control's class (lookAlikeOf), or else a placeholder (TPlaceholder); an inherited
/// record is read as an ordinary one, a name already taken gets the first free one of
/// name_1, name_2, ..., a property record that a component cannot take is skipped, and
/// an event handler is ignored.
class LenientPolicy : public platform::ReadPolicy {
public:
    /// Receives each liberty taken ("Form1.Panel1: class TPanel is not carried; a
    /// placeholder stands in").
    using Report = std::function<void(const std::string& line)>;

    explicit LenientPolicy(Report report) : m_report(std::move(report)) {}

    platform::OwnedPtr<platform::TComponent> classNotFound(std::string_view where, platform::TComponent& owner,
                                                           const std::string& className) const override;
    /// The palette's stand-ins take the properties of their class; a look-alike those of
    /// its standard class that the record has, and skips the others as a placeholder
    /// does; a placeholder only those that place it.
    bool readsAllProperties(const platform::TComponent& standIn) const override;
    bool readInheritedAsOrdinary(std::string_view where) const override;
    void inheritedRecordRead(platform::TComponent& component) const override;
    /// After a read that succeeded: each look-alike control whose record stores no
    /// place and no size and that no alignment places (an item of another library's
    /// bar) is hidden, and one that stores no width or no height gets its standard
    /// class's for a new control; so does a control of an inherited record, whose
    /// ancestor, which gave its size, is not at hand.
    void settle() const;
    platform::String nameTaken(std::string_view where, const platform::TComponent& root,
                               const platform::String& name) const override;
    void propertyRefused(std::string_view where, std::string_view propertyPath, const formfile::Exception& cause,
                         const platform::EReadError& error) const override;
    void handlerNotFound(std::string_view where, std::string_view property, const std::string& handler) const override;

private:
    void report(std::string_view where, std::string_view rest) const;

    Report m_report;
    /// The look-alike made last: the reader asks at once how it reads its record.
    mutable const platform::TComponent* m_lookAlike = nullptr;
    /// The look-alike controls made, until settle().
    mutable std::vector<std::pair<platform::TControl*, LookAlike>> m_lookAlikes;
    /// The controls of inherited records, until settle().
    mutable std::vector<platform::TControl*> m_inherited;
};

/// Each control and menu item of `root` (and of the frames it holds) that names one of
/// the palette's actions as its Action takes from it what a control being loaded takes
/// from its action: its caption where its own is empty or its name, its hint where it
/// has none, its state where its own is the default one (enabled, visible, not checked
/// or down), and, for a tool button or a menu item, its image where it names none and
/// its shortcut where it has none.
void takeFromActions(platform::TComponent& root);

/// A form that keeps the width or the height of a new form (a skin that stores none: an
/// inherited form, whose ancestor gave the size) is made that much wider or taller as
/// holds each of its controls at its place and size, with 8 pixels to spare; a side of
/// another size is left as it is.
void fitUnsizedForm(platform::TCustomForm& form);

/// What a preview does once `form` is read under `policy`: the policy settles, the
/// controls take from their actions, and a form without a size fits its controls.
void finishPreview(const LenientPolicy& policy, platform::TCustomForm& form);

} // namespace lenient
