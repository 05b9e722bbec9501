// The swirl on the insert: its two halves, the swirl set in, the upper locking bars turned over it, and
// its split keys.

#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

// StartSubSteps begins the chain listed in SUB_STEPS in Steps.h; from there each sub-step leads on
// to the next by calling CompleteInternalStep, either at the end of its routine or from a snap or
// touch handler.
void M5_S4_Installing_Quench_Insert_Swirl::OnEnter() {
    StartSubSteps();
    sim->upperGasket->Show();
}

// The index is the position in the SUB_STEPS list: 0 is PlaceSwirlParts, 1 PlaceSwirlInManway, 2
// RotateLockingBars and 3 PlaceSplitKeys. Reordering that list means renumbering these cases. The
// last two sub-steps, 4 and 5, open no snap zones and fall to the default.
void M5_S4_Installing_Quench_Insert_Swirl::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                  CompleteStepArgs args) {
    switch (args.CompletedStepIndex) {
    // Only the zones go away here. The two halves stay visible until PlaceSwirlInManway shows the
    // whole swirl and hides them.
    case 0:
        PutAway(sim->swirl1SnapZone);
        PutAway(sim->swirl2SnapZone);
        break;
    case 1: PutAway(sim->parentSwirlSnapZone); break;
    case 2: {
        // The three other upper bars turn with the one the trainee turned.
        const Vec3 turned[] = {{0, 180, 0}, {0, -90, 0}, {0, 0, 0}};
        // Bounded by the list and by the table: with two bars the third angle goes unused, and
        // with five the last two stay as they are. The order of upperAutoMoveBars decides which
        // bar gets which angle.
        for (size_t i = 0; i < sim->upperAutoMoveBars.size() && i < 3; ++i)
            RotateLocalTo(sim->upperAutoMoveBars[i], Euler(turned[i]), 1s);
        break;
    }
    case 3:
        PutAway(sim->upperKey1SnapZone);
        PutAway(sim->upperKey2SnapZone);
        break;
    default: break;
    }
}

// Shows the two halves, lets them be taken once the instruction is spoken, and then returns
// without completing the sub-step. Completion comes from the last callback given to PlacePair,
// while OnSwirlSnapped tidies up after each half.
Routine M5_S4_Installing_Quench_Insert_Swirl::PlaceSwirlParts() {
    const Module5_Sound& say = *sim->soundDataM5;
    const std::vector<Ref<InteractableEventSync>> halves{sim->swirl1, sim->swirl2};
    co_await Wait(1000);
    co_await Say(say.Bathtub_Quench_VO25, 1000);
    co_await Say(say.Bathtub_Quench_VO26);
    for (const Ref<InteractableEventSync>& half : halves) {
        // Visible but not grabbable until VO27 has been said, so that no half can be carried off
        // before its zone is shown.
        half->Show();
        SetGrab(half, false);
    }
    PlayAudio(sim->sounds->Introduction_SE);
    for (const Ref<InteractableEventSync>& half : halves) ScaleTo(half, Vec3{1}, 1.5s);
    // ScaleTo is not awaited; the 1.5 s growth runs inside these 2000 ms and leaves half a second
    // before the next line.
    co_await Wait(2000);
    co_await Say(say.Bathtub_Quench_VO27);
    for (const Ref<InteractableEventSync>& half : halves) SetGrab(half, true);
    sim->swirl1SnapZone->Show();
    sim->swirl2SnapZone->Show();
    ShowPulsing({sim->swirl1Highlighter, sim->swirl2Highlighter});
    PlayAudio(sim->sounds->Blinking_SE);
    PulseEach({sim->M5swirl1ObjHighlighter, sim->M5swirl2ObjHighlighter});
    RemindLater(say.Bathtub_Quench_VO27);
    // Halves and zones are matched by position, and OnSwirlSnapped relies on the same order: index
    // 0 is swirl1 and its zone, anything else swirl2.
    PlacePair(
        halves, {sim->swirl1SnapZone, sim->swirl2SnapZone},
        [this](int index, Ref<Object> snapped) { OnSwirlSnapped(index, snapped); },
        [this] { CompleteInternalStep(); }, sim->grabbed_sfx);
}

void M5_S4_Installing_Quench_Insert_Swirl::OnSwirlSnapped(int index, Ref<Object> snapped) {
    const Ref<InteractableEventSync> half = index == 0 ? sim->swirl1 : sim->swirl2;
    PlacedPart(half, index == 0 ? sim->swirl1SnapZone : sim->swirl2SnapZone, snapped);
    // Whichever half lands first ends the reminder for both.
    StopReminder();
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopAndHide({index == 0 ? sim->swirl1Highlighter : sim->swirl2Highlighter});
    (index == 0 ? sim->M5swirl1ObjHighlighter : sim->M5swirl2ObjHighlighter)->StopPulse();
    DisableFirstCollider(half->GetObject());
}

// Swaps the two placed halves for the single swirl object, points out the open bars for two
// seconds, and then hands the swirl over for placing. OnParentSwirlSnapped completes the sub-step.
Routine M5_S4_Installing_Quench_Insert_Swirl::PlaceSwirlInManway() {
    const Ref<InteractableEventSync> swirl = sim->parentSwirl;
    co_await Wait(500);
    swirl->Show();
    SetGrab(swirl, false);
    // The halves go only after the whole swirl is shown, with no wait in between, so the swirl
    // does not vanish during the exchange.
    sim->swirl1->Hide();
    sim->swirl2->Hide();
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO28);
    // The upper bars stand open, so that the swirl goes down between them.
    sim->M5UpperLockingBarOpenIndicator->Show();
    ShowPulsing(sim->upperBarHighlighters);
    if (const Ref<ObjectHighlighter> glow = GlowOf(sim->lockingBarDrive)) glow->StopPulse();
    PlayAudio(sim->sounds->Blinking_SE);
    co_await Wait(2000);
    StopAndHide(sim->upperBarHighlighters);
    GlowOf(sim->lockingBarDrive)->StopPulse();
    sim->M5UpperLockingBarOpenIndicator->Hide();
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO29);
    SetGrab(swirl, true);
    sim->parentSwirlSnapZone->Show();
    ShowPulsing({sim->parentSwirl1Highlighter, sim->parentSwirl2Highlighter});
    PulseEach({sim->M5swirl1ParentObjHighlighter, sim->M5swirl2ParentObjHighlighter});
    PlayAudio(sim->sounds->Blinking_SE);
    // The callback for all parts placed is empty because OnParentSwirlSnapped already completes
    // the sub-step for this one part; completing in both places would finish two sub-steps.
    PlaceAll(
        {swirl}, {sim->parentSwirlSnapZone},
        [this](int, Ref<Object> snapped) { OnParentSwirlSnapped(snapped); }, [] {}, sim->grabbed_sfx);
}

void M5_S4_Installing_Quench_Insert_Swirl::OnParentSwirlSnapped(Ref<Object> snapped) {
    StopReminder();
    PlacedPart(sim->parentSwirl, sim->parentSwirlSnapZone, snapped);
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopEach({sim->M5swirl1ParentObjHighlighter, sim->M5swirl2ParentObjHighlighter});
    StopAndHide({sim->parentSwirl1Highlighter, sim->parentSwirl2Highlighter});
    DisableFirstCollider(snapped);
    if (const Ref<ObjectHighlighter> glow = GlowOf(snapped)) glow->StopPulse();
    SetBoxColliders(sim->parentSwirl->GetObject(), false);
    CompleteInternalStep();
}

// Arms the driving bar and returns; the trainee's touch, handled in OnOuterLockingBarTouched, does
// the rest.
Routine M5_S4_Installing_Quench_Insert_Swirl::RotateLockingBars() {
    const Ref<InteractableEventSync> drive = sim->lockingBarDrive;
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO30);
    sim->M5UpperLockingBarDirection->Show();
    Pulse(GlowOf(drive));
    PlayAudio(sim->sounds->Blinking_SE);
    SetBoxColliders(sim->parentSwirl->GetObject(), false);
    // The drive's box colliders come on before its touch is listened for, and
    // OnOuterLockingBarTouched switches them off again.
    SetBoxColliders(drive->GetObject(), true);
    Once(drive->Touched, &M5_S4_Installing_Quench_Insert_Swirl::OnOuterLockingBarTouched);
}

// A touch is enough: the bar turns by itself over 0.5 s. The sub-step completes without waiting
// for that turn, so case 2 of OnInternalStepComplete can set the other bars moving while this one
// still turns.
void M5_S4_Installing_Quench_Insert_Swirl::OnOuterLockingBarTouched() {
    const Ref<InteractableEventSync> drive = sim->lockingBarDrive;
    RotateLocalTo(drive, Euler(0, 90, 0), 0.5s);
    GlowOf(drive)->StopPulse();
    SetBoxColliders(drive->GetObject(), false);
    Release(drive);
    SetGrab(drive, false);
    PlayAudio(sim->sounds->PlaceMent_SE);
    sim->M5UpperLockingBarDirection->Hide();
    CompleteInternalStep();
}

Routine M5_S4_Installing_Quench_Insert_Swirl::PlaceSplitKeys() {
    const std::vector<Ref<InteractableEventSync>> keys{sim->upperKey1, sim->upperKey2};
    co_await Wait(2000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO31);
    for (const Ref<InteractableEventSync>& key : keys) {
        key->Show();
        SetGrab(key, false);
    }
    PlayAudio(sim->sounds->Introduction_SE);
    for (const Ref<InteractableEventSync>& key : keys) ScaleTo(key, Vec3{1}, 1.5s);
    // Exactly as long as the 1.5 s growth, so VO32 starts when the keys reach full size.
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO32);
    for (const Ref<InteractableEventSync>& key : keys) SetGrab(key, true);
    sim->upperKey1SnapZone->Show();
    sim->upperKey2SnapZone->Show();
    ShowPulsing({sim->upperKey1Highlighter, sim->upperKey2Highlighter});
    PlayAudio(sim->sounds->Blinking_SE);
    for (const Ref<InteractableEventSync>& key : keys) Pulse(GlowOf(key));
    RemindLater(sim->soundDataM5->Bathtub_Quench_VO32);
    PlacePair(
        keys, {sim->upperKey1SnapZone, sim->upperKey2SnapZone},
        [this](int index, Ref<Object> snapped) { OnKeySnapped(index, snapped); },
        [this] { CompleteInternalStep(); }, sim->grabbed_sfx);
}

// The index picks the zone and its marker, while grab, colliders and glow are switched off on the
// object that actually snapped.
void M5_S4_Installing_Quench_Insert_Swirl::OnKeySnapped(int index, Ref<Object> snapped) {
    StopReminder();
    SetCollider(snapped, false);
    SetCollider((index == 0 ? sim->upperKey1SnapZone : sim->upperKey2SnapZone)->GetObject(), false);
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopAndHide({index == 0 ? sim->upperKey1Highlighter : sim->upperKey2Highlighter});
    if (const Ref<InteractableEventSync> key = snapped->Get<InteractableEventSync>()) SetGrab(key, false);
    DisableFirstCollider(snapped);
    if (const Ref<ObjectHighlighter> glow = GlowOf(snapped)) glow->StopPulse();
}

// Needs nothing from the trainee: the keys grow, pulse and travel on fixed waits that add up to
// 5500 ms, and the routine completes the sub-step itself.
Routine M5_S4_Installing_Quench_Insert_Swirl::AutoPlaceSplitKeys() {
    // Where the five other keys go, round the swirl's top ring.
    static const Vec3 places[] = {{0.040100027f, 11.4083f, 0.338f},
                                  {-0.319f, 11.4083f, 0.029f},
                                  {-0.159f, 11.4187f, 0.16f},
                                  {-0.008599997f, 11.4187f, 0.007300019f},
                                  {0.1434f, 11.4187f, -0.1464f}};
    co_await Wait(500);
    PlayAudio(sim->sounds->Introduction_SE);
    for (const Ref<Object>& key : sim->upperAutoMoveKeys) Grow(key, 1.5f);
    co_await Wait(1500);
    PlayAudio(sim->sounds->Blinking_SE);
    for (const Ref<Object>& key : sim->upperAutoMoveKeys) Pulse(GlowOf(key));
    co_await Wait(1500);
    for (const Ref<Object>& key : sim->upperAutoMoveKeys) GlowOf(key)->StopPulse();
    // Key i goes to places[i], so the order of upperAutoMoveKeys matters. A sixth key would grow
    // and pulse but never move.
    for (size_t i = 0; i < sim->upperAutoMoveKeys.size() && i < 5; ++i)
        MoveTo(sim->upperAutoMoveKeys[i], places[i], 1.5s);
    // The moves take 1.5 s and are not awaited; this leaves half a second of rest before the
    // chime.
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

// Says the closing line of the swirl work and completes the last sub-step in the list.
Routine M5_S4_Installing_Quench_Insert_Swirl::FinishingUp() {
    co_await Wait(2000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO33, 500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
