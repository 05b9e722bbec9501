// The split keys that lock the bars: two by hand, the rest by themselves.

#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

void M4_S6_Tightening_LockingBars::OnEnter() {
    StartSubSteps();
    SKForLockingBarLeftSnapped = SKForLockingBarRightSnapped = false;
}

// Shows the two keys first, and their places only after the VO16 line. PlacePair then takes over,
// and its second callback completes the sub-step. Keys and zones must keep the same order, left
// then right.
Routine M4_S6_Tightening_LockingBars::LockingBarTighting() {
    const std::vector<Ref<InteractableEventSync>> keys{sim->SKForLockingBarLeft, sim->SKForLockingBarRight};
    const std::vector<Ref<SnapZoneSync>> zones{sim->SKForLockingBarLeftSnapzone,
                                               sim->SKForLockingBarRightSnapzone};
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO15);
    for (const Ref<InteractableEventSync>& key : keys) SpawnAnimation(key);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    co_await Wait(2500);
    Log::Info("Intractable Work");
    co_await Remind(sim->sounddataM4->Bathtub_Manway_Insert_VO16);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    for (const Ref<InteractableEventSync>& key : keys) Pulse(OwnGlow(key));
    for (const Ref<SnapZoneSync>& zone : zones) zone->Show();
    Log::Info("Snapzone Worked");
    sim->SKForLockingBarLeftHighlighter->Show();
    sim->SKForLockingBarRightHighlighter->Show();
    Pulse(sim->SKForLockingBarLeftHighlighter);
    Pulse(sim->SKForLockingBarRightHighlighter);
    PlacePair(
        keys, zones, [this](int index, Ref<Object> key) { OnKeyPlaced(index, key); },
        [this] { CompleteInternalStep(); });
}

// The index picks the zone, the marker and the flag, while colliders, glow and grip are those of
// the object handed in. The zone does not let go of the key here, as it does in M4_S1; that waits
// for Chime.
void M4_S6_Tightening_LockingBars::OnKeyPlaced(int index, Ref<Object> key) {
    const Ref<SnapZoneSync> zone =
        index == 0 ? sim->SKForLockingBarLeftSnapzone : sim->SKForLockingBarRightSnapzone;
    const Ref<ObjectHighlighter> place =
        index == 0 ? sim->SKForLockingBarLeftHighlighter : sim->SKForLockingBarRightHighlighter;
    SetColliders(key, false);
    SetColliders(zone->GetObject(), false);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    // A placed object may lack a glow or a grip; then that part is passed over and the rest still
    // runs.
    if (const Ref<ObjectHighlighter> glow = OwnGlow(key)) glow->StopPulse();
    place->StopPulse();
    place->Hide();
    if (const Ref<Interactable> grip = key->Get<Interactable>()) grip->DisableGrab();
    (index == 0 ? SKForLockingBarLeftSnapped : SKForLockingBarRightSnapped) = true;
}

void M4_S6_Tightening_LockingBars::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 0) Chime();
}

// Runs once both keys are in: it frees them from their zones, whose colliders OnKeyPlaced has
// already switched off, and ends the reminder, which in M4_S1 stops with the first piece. It is
// not awaited, so its chime falls at about the start of the next sub-step's line.
Routine M4_S6_Tightening_LockingBars::Chime() {
    sim->SKForLockingBarLeftSnapzone->snapZone->Unsnap();
    sim->SKForLockingBarRightSnapzone->snapZone->Unsnap();
    StopReminder();
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
}

Routine M4_S6_Tightening_LockingBars::AutoPlacedSKForLockingBar() {
    const Ref<Object> group = sim->AutoPlacedSKForLockingBar;
    co_await Wait(1000);
    co_await Say(sim->sounds->DoRestVO);
    co_await Wait(1000);
    group->Show();
    PlaySFXAudio(sim->sounds->Introduction_SE);
    // No wait lies between showing the group and shrinking its keys, so they are first seen
    // growing from nothing.
    for (Object* key : group->Children()) key->SetLocalScale(Vec3{0});
    for (Object* key : group->Children()) ScaleTo(key, Vec3{1}, 2.5s);
    co_await Wait(2000);
    for (Object* key : group->Children()) Pulse(key->Get<ObjectHighlighter>());
    co_await Wait(1500);
    for (Object* key : group->Children()) key->Get<ObjectHighlighter>()->StopPulse();
    sim->AutoplacedSKLockingbarHighlighter->Show();
    Pulse(sim->AutoplacedSKLockingbarHighlighter);
    co_await Wait(1500);
    // Here the marker is gone before the keys set out, 1 s ahead of the move, whereas the bolts'
    // markers in M4_S1 stay until the placement sound.
    sim->AutoplacedSKLockingbarHighlighter->StopPulse();
    sim->AutoplacedSKLockingbarHighlighter->Hide();
    co_await Wait(1000);
    // Each key has its own target, so they are moved singly and not by their parent.
    MoveTo(sim->AutoplacedSK1, Vec3{-0.0478f, 10.3329f, 0.2789f}, 2.5s);
    MoveTo(sim->AutoplacedSK2, Vec3{-0.2506f, 10.3308f, 0.1267f}, 2.5s);
    MoveTo(sim->AutoplacedSK3, Vec3{0.218f, 10.3308f, -0.1216f}, 2.5s);
    MoveTo(sim->AutoplacedSK4, Vec3{0.2658f, 10.3308f, 0.1033f}, 2.5s);
    // The placement sound comes at 2 s, in the last half second of the 2.5 s move; the chime at 3
    // s finds the keys at rest.
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
