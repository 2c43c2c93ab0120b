#pragma once
// The extra controls and non-visual components that skins use: images, timers.

#include "platform/controls/controls.h"

namespace platform {

/// A picture display.
class TImage : public TGraphicControl {
    PLATFORM_CLASS(TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    TPicture* Picture() const { return m_picture.get(*this, "Picture"); }
    bool Stretch() const { return ordValue("Stretch") != 0; }
    bool Center() const { return ordValue("Center") != 0; }
    bool Proportional() const { return ordValue("Proportional") != 0; }
    bool Transparent() const { return ordValue("Transparent") != 0; }

private:
    SubObject<TPicture> m_picture;
};

/// A periodic timer.
class TTimer : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    bool Enabled() const { return ordValue("Enabled") != 0; }
    /// Milliseconds between two ticks.
    std::uint32_t Interval() const { return static_cast<std::uint32_t>(ordValue("Interval")); }
    TMethod OnTimer() const { return methodValue("OnTimer"); }
};

PLATFORM_COMPONENT_SHELL(TCustomTrayIcon, TComponent)

} // namespace platform
