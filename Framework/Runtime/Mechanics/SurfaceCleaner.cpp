/*
 * Adds progress in the physics step while the cloth is inside the trigger. The trigger callbacks
 * only record whether the cloth is there; the step measures its movement and turns the progress
 * into a share that drives both the dirt materials and the circle. Completion raises the event
 * here and, in a shared room, calls CleaningDoneRPC on the others.
 */
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {
namespace {

bool IsCloth(const Collider& collider) {
    return collider.GetObject().name == "S_Cloth";
}

}  // namespace

void SurfaceCleaner::OnCreate() {
    // The room calls only the components of a view's own object.
    netView = Get<NetworkView>();
    isClothInRange = false;
    timeUnderCleaning = 0.2f;
    if (progCircle) progCircle->SetProgress(0, true);
}

void SurfaceCleaner::OnTriggerEnter(Collider& other) {
    if (!IsCloth(other)) return;
    cleaning_cloth = other.GetObject();
    isClothInRange = true;
}

void SurfaceCleaner::OnTriggerExit(Collider& other) {
    if (!IsCloth(other)) return;
    cleaning_cloth = {};
    isClothInRange = false;
}

void SurfaceCleaner::OnPhysicsStep() {
    if (!isClothInRange || !cleaning_cloth) return;
    cleaning_cloth_current_position = cleaning_cloth->Position();
    // A cloth that rests, or barely moves, cleans nothing: only a wipe counts, however long or short.
    if (glm::distance(cleaning_cloth_last_position, cleaning_cloth_current_position) <= deadzone) return;
    // A wipe adds three physics steps' worth of progress. With a step of 0.02 that is 0.06, so
    // going from the initial 0.2 to the default 1.25 takes 18 wipes.
    timeUnderCleaning += 3 * static_cast<float>(kPhysicsStep.count());
    const float share = timeUnderCleaning / transitionDuration;
    ShowDirt(transitionMaxValue * share);
    if (progCircle) progCircle->SetProgress(share, false);
    if (timeUnderCleaning >= transitionDuration) {
        Log::Info("Cleaning Complete!");
        CleaningDone()();
        if (InSharedRoom()) Mirror::Send(netView, "CleaningDoneRPC");
    }
    // Moves on only when a wipe counts, so slow movement adds up: at 0.04 a step, the third step
    // is 0.12 away and passes a dead zone of 0.1.
    cleaning_cloth_last_position = cleaning_cloth_current_position;
}

void SurfaceCleaner::CleaningDoneRPC() {
    // Only raises the event locally and sends nothing, so the call does not echo round the room.
    CleaningDone()();
    if (progCircle) progCircle->SetProgress(1, false);
    ShowDirt(transitionMaxValue);
}

void SurfaceCleaner::ShowDirt(float transition) {
    for (const Asset<Material>& dirt : dirtMat()) {
        if (dirt) dirt->SetFloat("_Transtion1", transition);
    }
}

}  // namespace tavik
