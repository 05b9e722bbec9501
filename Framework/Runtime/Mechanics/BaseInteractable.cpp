/*
 * Remembers where an object starts, passes on the events of its grab component and brings the
 * object back once it lies below the floor height or `Dropped` is called. A reset has two stages:
 * `ResetCoroutine` waits and gives up if a hand holds the object by then, otherwise `HandleResetT`
 * moves it. `_isResetting` spans both, so a fall seen in many frames starts one reset.
 */
#include "Framework/Runtime/Mechanics/BaseInteractable.h"

#include "Engine/Physics/Rigidbody.h"

namespace tavik {
namespace {

/// Below this height an object has fallen to the floor.
constexpr float kFloorHeight = 0.1f;

}  // namespace

void BaseInteractable::OnCreate() {
    Object& object = GetObject();
    Log::Info("value for do reset{} is {}", object.name, _doReset ? "True" : "False");
    _originalParent = object.Parent();
    _initialPos = object.LocalPosition();
    _initialRot = object.LocalRotation();
    _initialWorldPosition = object.Position();
    _initialWorldRotation = object.Rotation();
    const Vec3 scale = object.LocalScale();
    _initialScale = scale == Vec3{0} ? Vec3{1} : scale;

    if (!interactableObj) interactableObj = object.GetInChildren<Interactable>(Search::All);
    if (!highlighter) highlighter = object.Get<ObjectHighlighter>();
    if (!interactableObj) return;
    interactableObj->Grabbed.Add(this, [this] { OnGrabbed(); });
    interactableObj->Ungrabbed.Add(this, [this] { OnUngrabbed(); });
    interactableObj->Touched.Add(this, [this] { OnTouched(); });
    interactableObj->Untouched.Add(this, [this] { OnUntouched(); });
}

void BaseInteractable::OnFrame() {
    // Called every frame while it lies low; a running reset ignores the repeats.
    if (GetObject().Position().y < kFloorHeight) Dropped();
}

void BaseInteractable::Dropped() {
    if (_doReset && !_isResetting) ResetCoroutine();
}

TimedRoutine BaseInteractable::ResetCoroutine() {
    _isResetting = true;
    co_await Wait(Seconds{_resetDelay});
    const Ref<Rigidbody> body = interactableObj ? interactableObj->Body() : Ref<Rigidbody>{};
    if (body) {
        body->SetVelocity(Vec3{0});
        body->SetAngularVelocity(Vec3{0});
    }
    if (interactableObj && interactableObj->IsGrabbed()) {
        // Picked up again in the meantime.
        _isResetting = false;
        co_return;
    }
    co_await HandleResetT();
}

// `ResetCoroutine` leaves `_isResetting` set when it hands over, so an override has to clear it
// too, or `Dropped` starts no further reset. With the default delay of 0.5 s the flag stays up for
// about 0.5 + 0.1 + 1.5 = 2.1 s.
TimedRoutine BaseInteractable::HandleResetT() {
    // The parent comes first because the start pose is stored as a local one and means the old
    // place only under the old parent.
    GetObject().SetParent(_originalParent);
    if (stopHighlightAfterReset && highlighter) highlighter->StopPulse();
    OnPreReset();
    co_await Wait(100ms);
    SetToOriginalPosition();
    co_await Wait(1.5s);
    if (interactableObj) interactableObj->EnableGrab();
    _isResetting = false;
    OnReset();
}

void BaseInteractable::SetToOriginalPosition() {
    Object& object = GetObject();
    if (_resetLocation) {
        object.SetPose(_resetLocation->GetPose());
    } else {
        object.SetLocalPose({_initialPos, _initialRot});
    }
    const Ref<Rigidbody> body = interactableObj ? interactableObj->Body() : Ref<Rigidbody>{};
    if (!body) return;
    body->useGravity = true;
    // Being kinematic keeps the object at the reset pose although gravity is switched on.
    body->SetKinematic(true);
    body->SetVelocity(Vec3{0});
    body->SetAngularVelocity(Vec3{0});
}

}  // namespace tavik
