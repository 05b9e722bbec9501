/*
 * Turns a hand entering or leaving a button's trigger collider into a press or a release. For
 * VRButton and Evaluation, OnCreate prepares the collider and reads the rest colours; the trigger
 * callbacks filter for hands, and a press must also come from the front.
 */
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

// Clears the press directly, without ButtonReleased, so that a button disabled under a hand comes
// back at rest.
void VRButton::OnDisable() {
    isPressed = false;
    ShowRestColors();
}

void VRButton::OnTriggerEnter(Collider& other) {
    if (IsHand(other) && IsFromFront(other)) Press();
}

// There is no front check here: a hand that came from behind also raises the release when it
// leaves.
void VRButton::OnTriggerExit(Collider& other) {
    if (!IsHand(other)) return;
    Unpress();
    ButtonReleased();
}

void MyVRButtonKL::OnTriggerEnter(Collider& other) {
    Log::Info("{}: entered: {}", GetObject().name, other.GetObject().name);
    if (IsHand(other) && IsFromFront(other)) Press();
}

void MyVRButtonKL::OnTriggerExit(Collider& other) {
    if (!IsHand(other)) return;
    Log::Info("OnTriggerExit");
    Unpress();
    ButtonReleased();
    OptionReleased(isTrue);
}

void Evaluation::OnCreate() {
    buttonCollider = Get<BoxCollider>();
    if (buttonCollider) {
        const Ref<Graphic> rectangle = Get<Graphic>();
        // The graphic sets width and height while the collider keeps its depth: a 200 by 80
        // graphic over depth 10 gives 200, 80, 10.
        const Vec2 size = rectangle ? rectangle->size : Vec2{buttonCollider->size};
        buttonCollider->isTrigger = true;
        buttonCollider->SetSize({size.x, size.y, buttonCollider->size.z});
    }
    ReadRestColors();
}

void Evaluation::OnTriggerEnter(Collider& other) {
    if (!IsHand(other)) return;
    Log::Error("hand entered");
    if (IsFromFront(other)) Press();
}

void Evaluation::OnTriggerExit(Collider& other) {
    if (!IsHand(other)) return;
    Log::Error("OnTriggerExit");
    Unpress();
    ButtonReleased();
}

}  // namespace tavik
