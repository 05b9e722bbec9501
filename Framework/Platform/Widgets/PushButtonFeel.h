#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/Selectable.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Platform/Widgets/VRButtonLook.h"

namespace tavik {

/// How a push button answers the finger: its cap sinks by `travel` while it is pressed, a click sounds at
/// each press, and its lamp lights up. The button's own trigger stays where it is, so a finger that follows
/// the cap in does not leave and press it again.
class PushButtonFeel : public Component {
public:
    FIELD(Ref<VRButtonLook>, button);
    /// Moves along the button's forward axis, away from the finger.
    FIELD(Ref<Object>, cap);
    /// Metres, whatever the scale of the cap's parent.
    FIELD(float, travel, 0.008f);
    /// Seconds to sink or come back.
    FIELD(float, speed, 0.05f);
    /// Sinks too while a ray holds it down: by default the UI button on the button's object, if any.
    OPTIONAL_FIELD(Ref<Selectable>, rayTarget);
    OPTIONAL_FIELD(Ref<AudioSource>, click);
    OPTIONAL_FIELD(Ref<MeshRenderer>, lamp);
    FIELD(Color, lampOff, Color{0.05f, 0.05f, 0.05f, 1});
    FIELD(Color, lampOn, Color{0.2f, 0.9f, 0.35f, 1});

    void OnCreate() override;
    void OnFrame() override;

private:
    void Light(bool on);

    Vec3 rest_{0};
    float depth_ = 0;
    bool lit_ = false;
};

}  // namespace tavik
