// The instruction video on turning the locking bars, three bars turned by touch, the rest by themselves.

#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

void M4_S5_Securing_Manway::OnEnter() {
    StartSubSteps();
    LockingBar1Lerped = LockingBar2Lerped = LockingBar3Lerped = false;
    PlaceMenu();
}

// The pose does not bring the scale with it, so that is copied separately; M4_S0 sets the pose
// alone.
void M4_S5_Securing_Manway::PlaceMenu() {
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionTwo->GetPose());
    sim->SafetyGuidelineMenu->SetLocalScale(sim->MenuPositionTwo->LocalScale());
}

// The order counts: OnLockingBarTouched uses one index for this list, for its table of angles and
// for the flags.
std::vector<Ref<InteractableEventSync>> M4_S5_Securing_Manway::Bars() const {
    return {sim->LockingBarMovableNetworkedInteractable1, sim->LockingBarMovableNetworkedInteractable2,
            sim->LockingBarMovableNetworkedInteractable3};
}

Routine M4_S5_Securing_Manway::UIPanelForLockingBar() {
    PlaceMenu();
    if (const Ref<ModuleEnvironmentManager> environment = ModuleEnvironmentManager::instance())
        environment->SetSurfaceCollider(3, 1);
    // The surface by the manway is there before anyone is moved, and the one by the stand goes 1.5
    // s after the teleport is called, so that nobody is left without something to stand on.
    sim->SurfaceColliderTwo->Show();
    co_await Say(sim->sounddataM4->Teleport_VO);
    MultiplayerTeleporter(sim->ToSeeUIVideoTrainer, sim->ToSeeUIVideoTraineePoints);
    co_await Wait(1500);
    sim->SurfaceColliderOne->Hide();
    co_await Wait(1000);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO12);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO13);
    sim->VideoPlayer->Show();
    // The routine returns while the video plays; UIVideoComplete hides the player and completes
    // the sub-step when the end is reached.
    Once(sim->UIVideoLB->EndReached, &M4_S5_Securing_Manway::UIVideoComplete);
}

Routine M4_S5_Securing_Manway::UIVideoComplete() {
    co_await Wait(1000);
    sim->VideoPlayer->Hide();
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

Routine M4_S5_Securing_Manway::LockingBarInteraction() {
    co_await Remind(sim->sounddataM4->Bathtub_Manway_Insert_VO14);
    SetColliders(sim->ManWayInsertCombined->GetObject(), false);
    sim->GO_LockingBarMovable1->Hide();
    sim->GO_LockingBarMovable2->Hide();
    sim->GO_LockingBarMovable3->Hide();
    for (const Ref<InteractableEventSync>& bar : Bars()) bar->Show();
    PlaySFXAudio(sim->sounds->Blinking_SE);
    for (const Ref<InteractableEventSync>& bar : Bars()) Pulse(bar->Get<ObjectHighlighter>());
    for (const Ref<Object>& arrow : sim->CurvedArrows) arrow->Show();
    for (const Ref<InteractableEventSync>& bar : Bars()) SetColliders(bar->GetObject(), true);
    const std::vector<Ref<InteractableEventSync>> bars = Bars();
    // The addresses are those of events inside the bars, not of elements of the local list, so
    // they outlive this routine for as long as the bars do.
    WhenEach(
        {&bars[0]->Touched, &bars[1]->Touched, &bars[2]->Touched},
        [this](int index) { OnLockingBarTouched(index); }, [this] { CompleteInternalStep(); });
}

// One touch does the whole turn; the trainee need not swing the bar. The angles are targets about
// Y, not amounts to add: touching the second bar, index 1, brings it to 60 degrees in 1 s.
void M4_S5_Securing_Manway::OnLockingBarTouched(int index) {
    static constexpr float kTurnedTo[] = {120, 60, 0};
    const Ref<InteractableEventSync> bar = Bars().at(static_cast<size_t>(index));
    RotateTo(bar, Euler(0, kTurnedTo[index], 0), 1s);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    bar->Get<ObjectHighlighter>()->StopPulse();
    StopReminder();
    // A touch can come with a grab. The bar is taken out of the hand before grabbing is switched
    // off, so that the hand does not keep hold of it while it turns.
    if (bar->interactable->IsGrabbed()) Release(bar);
    SetGrab(bar, false);
    (index == 0 ? LockingBar1Lerped : index == 1 ? LockingBar2Lerped : LockingBar3Lerped) = true;
}

void M4_S5_Securing_Manway::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    // Index 1 is the turning by touch, so the arrows stay until the third bar has been touched.
    if (args.CompletedStepIndex != 1) return;
    for (const Ref<Object>& arrow : sim->CurvedArrows) arrow->Hide();
    for (const Ref<AngularDriveFacadeSync>& bar :
         {sim->LockingBarMovable1, sim->LockingBarMovable2, sim->LockingBarMovable3})
        SetColliders(bar->GetObject(), false);
}

Routine M4_S5_Securing_Manway::AutoPlacedLockingBar() {
    const std::vector<Ref<ObjectHighlighter>> bars{sim->LockingBar1, sim->LockingBar2, sim->LockingBar3};
    co_await Wait(1000);
    co_await Say(sim->sounds->DoRestVO);
    co_await Wait(1000);
    for (const Ref<ObjectHighlighter>& bar : bars) Pulse(bar);
    co_await Wait(1000);
    // On a full circle -60 is 300 and -120 is 240. With 0, 60 and 120 from the bars turned by
    // touch, and 180 here, the six targets lie 60 degrees apart.
    RotateTo(sim->LockingBar1, Euler(0, 180, 0), 2s);
    RotateTo(sim->LockingBar2, Euler(0, -60, 0), 2s);
    RotateTo(sim->LockingBar3, Euler(0, -120, 0), 2s);
    // The pulse stops halfway through the 2 s turn; the next 2 s cover the other half and leave 1
    // s of rest before the chime.
    co_await Wait(1000);
    for (const Ref<ObjectHighlighter>& bar : bars) bar->StopPulse();
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
