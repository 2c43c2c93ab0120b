/*
 * Gives code typed access to the published values of images and timers. Flags, interval and event
 * are read by key from the object's kept values, and fall back to the default in the key's row
 * when nothing has set them. The picture is an object that the image keeps, fetched through its
 * SubObject member.
 */
#pragma once
// The extra controls and non-visual components that skins use: images, timers.

#include "platform/controls/controls.h"

namespace platform {

namespace props::image {
inline constexpr Key<bool> Center{rows::boolProp("Center", false), &Center};
inline constexpr Key<bool> Proportional{rows::boolProp("Proportional", false), &Proportional};
inline constexpr Key<bool> Stretch{rows::boolProp("Stretch", false), &Stretch};
inline constexpr Key<bool> Transparent{rows::boolProp("Transparent", false), &Transparent};
} // namespace props::image

/// A picture display.
class TImage : public TGraphicControl {
    PLATFORM_CLASS(TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
    TPicture* Picture() const;
    bool Stretch() const { return value(props::image::Stretch); }
    bool Center() const { return value(props::image::Center); }
    bool Proportional() const { return value(props::image::Proportional); }
    bool Transparent() const { return value(props::image::Transparent); }

private:
    SubObject<TPicture> m_picture;
};

namespace props::image {
// Stands apart from the other image keys because it names TImage::Picture, which needs the class
// declared first.
inline constexpr Key<TPicture*> Picture{subObjectProp<&TImage::Picture>("Picture", types::Picture), &Picture};
} // namespace props::image

inline TPicture* TImage::Picture() const { return m_picture.get(*this, props::image::Picture); }

namespace props::timer {
// A timer for which a skin gives neither Enabled nor Interval therefore reads as enabled with 1000
// milliseconds between ticks.
inline constexpr Key<bool> Enabled{rows::boolProp("Enabled", true), &Enabled};
/// Milliseconds between two ticks.
inline constexpr Key<std::uint32_t> Interval{ordProp("Interval", types::Cardinal, 1000), &Interval};
inline constexpr Key<TMethod> OnTimer{rows::notify("OnTimer"), &OnTimer};
} // namespace props::timer

/// A periodic timer.
class TTimer : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    bool Enabled() const { return value(props::timer::Enabled); }
    /// Milliseconds between two ticks.
    std::uint32_t Interval() const { return value(props::timer::Interval); }
    // Returned by value; test it as a bool before calling, since Code is null while no handler is
    // set.
    TMethod OnTimer() const { return value(props::timer::OnTimer); }
};

PLATFORM_COMPONENT_SHELL(TCustomTrayIcon, TComponent)

} // namespace platform
