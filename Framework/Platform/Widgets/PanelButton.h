#pragma once

#include "Engine/UI/Selectable.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"

namespace tavik {

/// A button of a world-space panel that a fingertip presses from the front and a ray clicks: one `Pressed`
/// for either, from the `VRButton` and the UI `Button` on its object.
class PanelButton : public Component {
public:
    EVENT(Pressed);

    void OnCreate() override {
        if (const Ref<VRButton> push = Get<VRButton>()) push->ButtonPressed.Add(this, [this] { Pressed(); });
        if (const Ref<Button> click = Get<Button>()) click->onClick.Add(this, [this] { Pressed(); });
    }
};

}  // namespace tavik
