#pragma once
// A stand-in for a component whose class this build does not carry, for previews of
// skins that the program refuses. It is no class a skin can name: nothing registers it.

#include "platform/controls/controls.h"

namespace lenient {

using platform::String;

/// Holds the place of a record whose class is not carried: a container of the record's
/// place and size, which shows the record's name and class and holds the components of
/// the records nested in it. It publishes only the properties that place a control
/// (`Left`, `Top`, `Width`, `Height`, `Align`, `Anchors`, `Visible`, `Enabled`, `Caption`
/// and those of every control); a reader skips the record's others.
class TPlaceholder : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit TPlaceholder(platform::TComponent* AOwner, String StandsFor = {});

    /// The class name of the record it stands in for.
    const String& StandsFor() const noexcept { return m_standsFor; }

protected:
    /// A record without a size is either of a component that shows nothing (non-visual
    /// ones keep only their designer's position), whose placeholder is not shown either,
    /// or of a page that its container sizes: a placeholder holding controls that show
    /// anything fills its parent, and of several such pages side by side the first is
    /// shown. One holding only placeholders without a size (an action list's actions, a
    /// dataset's fields) is not shown.
    void Loaded() override;
    /// The font: a container takes its parent's and hands it on, and the controls inside
    /// a placeholder show the font of the window around it.
    bool carriesUnpublished(const platform::TPropInfo& key) const override;

private:
    String m_standsFor;
    bool m_fillsParent = false;
};

} // namespace lenient
