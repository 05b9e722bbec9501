#include "Framework/Platform/Widgets/VRButtonLook.h"

#include "Engine/Interaction/Interactor.h"

namespace tavik {

bool VRButtonLook::IsFromFront(const Collider& other) const {
    // Judged against the middle of the button's own box, which reaches in front of its face: a fingertip
    // is seen at the first physics step that finds it inside, and a quick one may be past the face by then.
    const Ref<Collider> own = Get<Collider>();
    const Vec3 middle = own ? own->WorldBounds().Center() : GetObject().Position();
    const Vec3 toOther = other.WorldBounds().Center() - middle;
    return glm::dot(toOther, -GetObject().Forward()) >= 0;
}

bool VRButtonLook::IsHand(const Collider& other) {
    return IsHandCollider(other);
}

void VRButtonLook::Press() {
    isPressed = true;
    ShowPressedColors();
    ButtonPressed();
}

void VRButtonLook::Unpress() {
    isPressed = false;
    ShowRestColors();
}

void VRButtonLook::ReadRestColors() {
    if (!ChangeColorOnPress) return;
    if (buttonImage) normalImageColor = buttonImage->color;
    if (buttonText) normalTextColor = buttonText->color;
}

void VRButtonLook::ShowPressedColors() {
    if (!ChangeColorOnPress) return;
    if (buttonImage) buttonImage->color = pressedImageColor;
    if (buttonText) buttonText->color = pressedTextColor;
}

void VRButtonLook::ShowRestColors() {
    if (!ChangeColorOnPress) return;
    if (buttonImage) buttonImage->color = normalImageColor;
    if (buttonText) buttonText->color = normalTextColor;
}

void VRButtonLook::RestoreImage() {
    if (buttonImage) buttonImage->color = normalImageColor;
}

}  // namespace tavik
