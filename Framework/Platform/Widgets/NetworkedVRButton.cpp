/*
 * Turns hand touches into presses and releases, here and on the other members' buttons. A local
 * touch is counted, checked for its side, sent, and then applied by the same
 * `ButtonClickBehaviour` that an arriving call runs, so both ends change alike.
 */
#include "Framework/Platform/Widgets/NetworkedVRButton.h"

namespace tavik {
namespace {

constexpr Seconds kSingleContactRelease{0.7};

}  // namespace

void NetworkedVRButton::OnCreate() {
    netView_ = Get<NetworkView>();
    Setup();
}

void NetworkedVRButton::Setup() {
    buttonImage = Get<Image>();
    buttonCollider = Get<BoxCollider>();
    if (buttonCollider) {
        const Vec2 size = buttonImage ? buttonImage->size : Vec2{buttonCollider->size};
        buttonCollider->isTrigger = true;
        // The scene gives the depth: a flat trigger would let a fingertip that goes on past the face leave
        // it, and come back in from behind, so that one press let go twice.
        buttonCollider->SetSize({size.x, size.y, buttonCollider->size.z});
    } else {
        Log::Warning("{} has no box for a finger to press", GetObject().Path());
    }
    ReadRestColors();
}

void NetworkedVRButton::OnTriggerEnter(Collider& other) {
    if (!IsHand(other)) return;
    // Counted before the side is checked, because the exit subtracts for hands from either side:
    // two in, one of them from behind, go 0, 1, 2 and back to 0.
    ++currentColliderCount;
    if (!IsFromFront(other)) return;
    Mirror::Send(netView_, "TriggerEnterSimulate");
    ButtonClickBehaviour();
}

void NetworkedVRButton::OnTriggerExit(Collider& other) {
    if (!IsHand(other)) return;
    --currentColliderCount;
    if (currentColliderCount > 0 || !MultiColliderPress) return;
    SendRelease();
    ButtonReleaseBehaviour();
}

void NetworkedVRButton::ButtonClickBehaviour() {
    // A second finger, or a repeated call from the room, stops here, so `ButtonPressed` is not
    // raised again before a release.
    if (isPressed) return;
    Press();
    if (!MultiColliderPress) CallAfter(this, kSingleContactRelease, [this] { ButtonReleaseBehaviour(); });
}

void NetworkedVRButton::ButtonReleaseBehaviour() {
    currentColliderCount = 0;
    Unpress();
    RaiseReleased();
}

void VRButtonNet::ReleasedOn(int question) {
    if (!IsLive()) return HeardWhileHidden(answer, question);
    const int asked = Asking();
    // While 3 is asked, a release for 2 is dropped; -1 on either side skips the comparison.
    if (question >= 0 && asked >= 0 && question != asked) {
        return Log::Info("{} was let go on question {}, which is no longer asked here", GetObject().Path(),
                         question);
    }
    ButtonReleaseBehaviour();
}

}  // namespace tavik
