#include "Framework/Platform/Widgets/PushButtonFeel.h"

#include "Engine/Core/World.h"

namespace tavik {

void PushButtonFeel::OnCreate() {
    rest_ = cap->LocalPosition();
    if (!rayTarget) rayTarget = button->Get<Selectable>();
    button->ButtonPressed.Add(this, [this] {
        if (click) click->Play();
    });
    Light(false);
}

void PushButtonFeel::OnFrame() {
    const bool pressed = button->IsPresssed() || (rayTarget && rayTarget->IsPressed());
    const float step = speed > 0 ? GetWorld().FrameDuration().count() / speed : 1.0f;
    depth_ = std::clamp(depth_ + (pressed ? step : -step), 0.0f, 1.0f);
    // The cap's parent is the button's housing, which faces the same way as the button; on a panel's
    // canvas its units are the canvas's, so the travel in metres is turned into them.
    const Ref<Object> parent = cap->Parent();
    const float units = parent ? parent->WorldScale().z : 1.0f;
    if (units != 0) cap->SetLocalPosition(rest_ + kForward * (travel * depth_ / units));
    if (pressed != lit_) Light(pressed);
}

void PushButtonFeel::Light(bool on) {
    lit_ = on;
    if (!lamp) return;
    const Asset<Material> material = lamp->OwnMaterial();
    material->SetColor("_Color", on ? lampOn : lampOff);
    material->SetColor("_EmissionColor", on ? lampOn : Color{0, 0, 0, 1});
}

}  // namespace tavik
