#pragma once
// A stand-in for a component whose class this build does not carry, for previews of
// skins that the program refuses. It is no class a skin can name: nothing registers it.

#include "platform/controls/controls.h"

namespace lenient {

using platform::String;

/// Holds the place of a record whose class is not carried: a container of the record's
/// place and size, which shows the record's name and class and holds the components of
/// the records nested in it. It publishes only the properties that place and show a
/// control (`Left`, `Top`, `Width`, `Height`, `Align`, `Anchors`, `Visible`, `Enabled`,
/// `Caption`, `Color`, `Font` and those of every control); a reader skips the record's
/// others. Without a `Color` of its own it shows its parent's.
class TPlaceholder : public platform::TWinControl {
    PLATFORM_CLASS(platform::TWinControl)
public:
    explicit TPlaceholder(platform::TComponent* AOwner, String StandsFor = {});

    /// The class name of the record it stands in for.
    const String& StandsFor() const noexcept { return m_standsFor; }

    /// The size of a control whose record stores only one side: the other side.
    static constexpr int DefaultWidth = 75, DefaultHeight = 25;

protected:
    /// A record without a size is either of a component that shows nothing (non-visual
    /// ones keep only their designer's position), whose placeholder is not shown either,
    /// or of a page that its container sizes: a placeholder holding controls that show
    /// anything fills its parent, and of several such pages side by side the first is
    /// shown. One holding only placeholders without a size (an action list's actions, a
    /// dataset's fields) is not shown. A record with one side and not the other gets the
    /// default for the other.
    void Loaded() override;

private:
    String m_standsFor;
    bool m_fillsParent = false;
};

} // namespace lenient
