/*
 * Counts down the cleaning time while a cloth is in the trigger and shows the progress, with the
 * trigger callbacks switching `active` and `OnFrame` doing the counting.
 */
#include "Framework/Runtime/Mechanics/CleaningFunctionality.h"

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {
namespace {

bool IsCloth(const Collider& collider) {
    return collider.GetObject().tag == "Cloth";
}

}  // namespace

void CleaningFunctionality::OnTriggerEnter(Collider& other) {
    if (!IsCloth(other)) return;
    active = true;
    // A cloth that returns midway only resumes the countdown; `started` is not raised again.
    if (isStarted) return;
    isStarted = true;
    started();
    if (InSharedRoom()) Mirror::Send(netView, "OnCleaningStartedRPC");
}

void CleaningFunctionality::OnTriggerExit(Collider& other) {
    if (IsCloth(other)) active = false;
}

void CleaningFunctionality::OnFrame() {
    if (!active) return;
    if (timeleft >= 0) timeleft -= FrameTime();
    if (timeleft < 0) {
        active = false;
        Log::Info("Timeleft");
        cleaning();
        isStarted = false;
        if (InSharedRoom()) Mirror::Send(netView, "OnCleaningFinishRPC");
    }
    // Against the usual five seconds, whatever this surface started with.
    reatorFiller = Remap(timeleft, 5, 0, 0, 1);
    // With 2 seconds left the share is (2 - 5) / (0 - 5) = 0.6.
    if (reactormaterial) reactormaterial->SetFloat("_Opacity", reatorFiller);
    if (fillAmount) fillAmount->SetValue(reatorFiller);
}

}  // namespace tavik
