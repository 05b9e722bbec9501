#include "Framework/Platform/Widgets/LocalVRButtons.h"

namespace tavik {

void VRButton::OnCreate() {
    buttonCollider = Get<Collider>();
    if (buttonCollider) {
        buttonCollider->isTrigger = true;
        buttonCollider->SetSize(buttonCollider->Size());
    }
    ReadRestColors();
}

void VRButton::OnDisable() {
    isPressed = false;
    ShowRestColors();
}

void VRButton::OnTriggerEnter(Collider& other) {
    if (IsFromFront(other)) Press();
}

void VRButton::OnTriggerExit(Collider& /*other*/) {
    Unpress();
    ButtonReleased();
}

void MyVRButtonKL::OnTriggerEnter(Collider& other) {
    Log::Info("{}: entered: {}", GetObject().name, other.GetObject().name);
    if (IsFromFront(other)) Press();
}

void MyVRButtonKL::OnTriggerExit(Collider& /*other*/) {
    Log::Info("OnTriggerExit");
    Unpress();
    ButtonReleased();
    OptionReleased(isTrue);
}

void Evaluation::OnCreate() {
    buttonCollider = Get<BoxCollider>();
    if (buttonCollider) {
        const Ref<Graphic> rectangle = Get<Graphic>();
        const Vec2 size = rectangle ? rectangle->size : Vec2{buttonCollider->size};
        buttonCollider->isTrigger = true;
        buttonCollider->SetSize({size.x, size.y, buttonCollider->size.z});
    }
    ReadRestColors();
}

void Evaluation::OnTriggerEnter(Collider& other) {
    Log::Error("hand entered");
    if (IsFromFront(other)) Press();
}

void Evaluation::OnTriggerExit(Collider& /*other*/) {
    Log::Error("OnTriggerExit");
    Unpress();
    ButtonReleased();
}

}  // namespace tavik
