/*
 * Turns hand contacts and clicks into one press and one release. The trigger handlers and Poke
 * first send the matching remote call and then run the same behaviour here. The remote calls go
 * straight to the behaviours, which send nothing, so a mirrored press is not sent on again.
 */
#include "Framework/Platform/Panels/OptionButton.h"

#include "Engine/Core/Routine.h"
#include "Engine/Interaction/Interactor.h"

namespace tavik {

void OptionButton::OnCreate() {
    netView = Get<NetworkView>();
    Setup();
    if (const Ref<Button> button = Get<Button>()) button->onClick.Add(this, &OptionButton::Poke);
}

void OptionButton::Setup() {
    buttonImage = Get<Image>();
    buttonCollider = Get<BoxCollider>();
    if (buttonCollider) {
        if (const Ref<Graphic> rectangle = Get<Graphic>())
            buttonCollider->SetSize({rectangle->size.x, rectangle->size.y, 0});
        buttonCollider->isTrigger = true;
    }
    // The colour at this moment is what a release restores, so Setup has to run while the button
    // is unpressed.
    if (buttonImage) normalImageColor = buttonImage->color;
}

bool OptionButton::FromFront(const Collider& other) const {
    const Vec3 towards = other.WorldBounds().Center() - GetObject().Position();
    // The front faces against the forward axis: with forward (0, 0, 1), a contact centred at z =
    // -0.02 from the button gives 0.02 and passes, as does one exactly in the plane.
    return glm::dot(towards, -GetObject().Forward()) >= 0;
}

void OptionButton::OnTriggerEnter(Collider& other) {
    if (!IsHandCollider(other)) return;
    ++currentColliderCount;
    if (!FromFront(other)) return;
    Mirror::Send(netView, "TriggerEnterSimulate");
    ButtonClickBehaviour();
}

void OptionButton::OnTriggerExit(Collider& other) {
    if (!IsHandCollider(other)) return;
    --currentColliderCount;
    // With two contacts inside, the first exit leaves 1 and does nothing; the second leaves 0 and
    // releases.
    if (currentColliderCount > 0 || !MultiColliderPress) return;
    Mirror::Send(netView, "TriggerExitSimulate");
    ButtonReleaseBehaviour();
}

void OptionButton::ButtonClickBehaviour() {
    // A second fingertip that enters during a press raises no second ButtonPressed.
    if (isPressed) return;
    isPressed = true;
    if (ChangeColorOnPress && buttonImage) buttonImage->color = pressedImageColor;
    ButtonPressed();
    // Not sent to the room, because a mirrored press runs this method there too and starts its own
    // timer.
    if (!MultiColliderPress) CallAfter(this, 0.7s, [this] { ButtonReleaseBehaviour(); });
}

void OptionButton::ButtonReleaseBehaviour() {
    currentColliderCount = 0;
    isPressed = false;
    if (ChangeColorOnPress && buttonImage) buttonImage->color = normalImageColor;
    ButtonReleased(answer);
}

void OptionButton::Poke() {
    Mirror::Send(netView, "TriggerEnterSimulate");
    ButtonClickBehaviour();
    Mirror::Send(netView, "TriggerExitSimulate");
    ButtonReleaseBehaviour();
}

void OptionButton::OnDisable() {
    // A hidden button hears no exits, so what was in it is forgotten.
    currentColliderCount = 0;
    if (buttonImage) buttonImage->color = normalImageColor;
}

}  // namespace tavik
