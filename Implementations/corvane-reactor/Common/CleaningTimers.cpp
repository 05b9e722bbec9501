/*
 * Turns the time a cloth spends in a trigger into fading dirt and a final event. The trigger
 * callbacks set active, which lets OnFrame call Timeleft; there CountDown runs before Progress, so
 * the share shown includes the current frame. The basket also sends its end to the room and
 * accepts it from there.
 */
#include "Implementations/corvane-reactor/Common/CleaningTimers.h"

#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

void ClothTimer::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag == "Cloth") active = true;
}

void ClothTimer::OnTriggerExit(Collider& other) {
    if (other.GetObject().tag == "Cloth") active = false;
}

bool ClothTimer::CountDown() {
    if (timeleft >= 0) timeleft -= FrameTime();
    // Exactly zero still counts as time left. Once below it, a cloth that enters again gets true
    // at once, with nothing more taken off.
    if (timeleft >= 0) return false;
    active = false;
    return true;
}

float ClothTimer::Progress() {
    // With 2 seconds left this gives (2 - 5) / (0 - 5) = 0.6; the last frame can go slightly past
    // 1.
    const float progress = Remap(timeleft, 5, 0, 0, 1);
    if (fillAmount) fillAmount->SetValue(progress);
    return progress;
}

// The basket

void CleaningBB::Timeleft() {
    const bool used = CountDown();
    // The dirt is drawn before anyone hears of the end, so that a listener finds the basket clean.
    ShowDirt(Progress());
    if (!used) return;
    Log::Info("event checking{}", GetWorld().Now().count());
    // A later wipe raises the event here again, but the room is told at most once, and not if it
    // reported the end first.
    const bool first = !done_;
    done_ = true;
    cleaningBB();
    if (first) Mirror::Send(netView, "OnCleaningBBDoneRPC");
}

void CleaningBB::OnCleaningBBDoneRPC() {
    if (done_) return;
    done_ = true;
    active = false;
    timeleft = std::min(timeleft, -0.0f);
    if (fillAmount) fillAmount->SetValue(1);
    ShowDirt(1);
    cleaningBB();
}

void CleaningBB::ShowDirt(float progress) {
    bb_dirtMat = progress;
    bbDirtLeft->OwnMaterial()->SetFloat("_Transition", progress);
    bbDirtRight->OwnMaterial()->SetFloat("_Transition", progress);
}

// The main beams

void CleaningVQMainBeams::Timeleft() {
    const bool used = CountDown();
    vq_dirtMat = Progress();
    matMainBeam_dirt->SetFloat("_Transition", vq_dirtMat);
    if (!used) return;
    Log::Info("event checking{}", GetWorld().Now().count());
    CleaningBeam();
}

// For show

void Cleaning::Timeleft() {
    const bool used = CountDown();
    SliderFiller = Progress();
    Cleaningmaterial->SetFloat("_Transtion1", SliderFiller);
    if (!used) return;
    if (CleaningCollider) CleaningCollider->SetEnabled(false);
    if (CleaningGO) CleaningGO->Hide();
    Log::Info("Timeleft");
    cleaning();
}

}  // namespace tavik
