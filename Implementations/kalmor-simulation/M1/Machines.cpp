/*
 * Moves the cleaning door and the jammed bag with timed tweens and announces both through
 * class-wide events. Opening the door sets off the fan's pulse, while the rod's touch tells the
 * current step that the bag is freed.
 */
#include "Implementations/kalmor-simulation/M1/Machines.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"

namespace tavik {

Wait CleaningDoorHandler::OpenDoor() {
    RotateLocalTo(GetObject(), Euler(0, angle, 0), Seconds{duration});
    // Raised as the swing starts. With the default two seconds, the fan pulses from second 1 to
    // second 3, beginning while the door still moves; closing raises nothing.
    OnDoorRotate()();
    return Wait{Seconds{duration}};
}

Wait CleaningDoorHandler::CloseDoor() {
    RotateLocalTo(GetObject(), kNoRotation, Seconds{duration});
    return Wait{Seconds{duration}};
}

void FanHighlighter::OnEnable() {
    CleaningDoorHandler::OnDoorRotate().Add(this, &FanHighlighter::StartFanPulse);
}

void FanHighlighter::OnDisable() {
    CleaningDoorHandler::OnDoorRotate().Remove(this, &FanHighlighter::StartFanPulse);
}

TimedRoutine FanHighlighter::CleaningFanPulsator() {
    co_await Wait(1s);
    highlighter->StartPulse();
    co_await Wait(2s);
    highlighter->StopPulse();
}

void AttachedWithRod::OnTriggerEnter(Collider& other) {
    Log::Info("Collision");
    if (other.GetObject().tag != "Rod") return;
    // The bag comes to rest where the good bag lies, turned as it is.
    MoveTo(JammedBag, GoodPosition->Position(), 0.75s);
    RotateTo(JammedBag, GoodPosition->Rotation(), 0.75s);
    // Switched off at once, while the bag is still sliding.
    if (const Ref<BoxCollider> box = JammedBag->Get<BoxCollider>()) box->SetEnabled(false);
    // Listeners hear of the touch at the start of the 0.75 second move, not at its end.
    OnBagTouched()();
}

}  // namespace tavik
