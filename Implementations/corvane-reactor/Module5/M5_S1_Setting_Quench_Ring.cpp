// The four quarters of the quench ring set by hand on their supports; the flanges are lowered between
// them and the bolts and nuts go through.

#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

// The order is the numbering of the whole step: index 0 means quenchRing1 here, its zone in Zones,
// its mark in Marks and the first entry of M5quenchRingObjHighlighters. Changing one list alone
// would stop the wrong glow.
std::vector<Ref<InteractableEventSync>> M5_S1_Setting_Quench_Ring::Segments() const {
    return {sim->quenchRing1, sim->quenchRing2, sim->quenchRing3, sim->quenchRing4};
}
std::vector<Ref<SnapZoneSync>> M5_S1_Setting_Quench_Ring::Zones() const {
    return {sim->quenchRing1SnapZone, sim->quenchRing2SnapZone, sim->quenchRing3SnapZone,
            sim->quenchRing4SnapZone};
}
std::vector<Ref<ObjectHighlighter>> M5_S1_Setting_Quench_Ring::Marks() const {
    return {sim->quenchRing1Highlighter, sim->quenchRing2Highlighter, sim->quenchRing3Highlighter,
            sim->quenchRing4Highlighter};
}

void M5_S1_Setting_Quench_Ring::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

Routine M5_S1_Setting_Quench_Ring::ConnectRing() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO4);
    // The segments appear with grabbing off, so none can be taken while it grows or while the
    // instruction is spoken. Growing takes 1.5 s and the wait below 2 s, which leaves half a
    // second at full size.
    for (const Ref<InteractableEventSync>& segment : Segments()) {
        segment->Show();
        SetGrab(segment, false);
    }
    PlayAudio(sim->sounds->Introduction_SE);
    for (const Ref<InteractableEventSync>& segment : Segments()) ScaleTo(segment, Vec3{1}, 1.5s);
    co_await Wait(2000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO5);
    for (const Ref<SnapZoneSync>& zone : Zones()) zone->Show();
    ShowPulsing(Marks());
    // This sound is awaited, unlike those given to PlayAudio, so the segments' glow and the
    // grabbing come after it.
    co_await Say(sim->sounds->Blinking_SE);
    PulseEach(sim->M5quenchRingObjHighlighters);
    for (const Ref<InteractableEventSync>& segment : Segments()) SetGrab(segment, true);
    RemindLater(sim->soundDataM5->Bathtub_Quench_VO5);
    // The first callback settles one segment, the second ends the sub-step. Completing from the
    // first would move on with segments still to be placed.
    PlaceAll(
        Segments(), Zones(), [this](int index, Ref<Object> snapped) { OnQuenchRingSnapped(index, snapped); },
        [this] { CompleteInternalStep(); }, sim->grabbed_sfx);
}

// The index picks segment, zone, mark and glow alike, and at() throws if the glow list has fewer
// entries than there are segments. Once placed, the piece can no longer be grabbed and its box
// colliders are off, so it stays where it snapped.
void M5_S1_Setting_Quench_Ring::OnQuenchRingSnapped(int index, Ref<Object> snapped) {
    const Ref<InteractableEventSync> segment = Segments().at(index);
    StopReminder();
    PlacedPart(segment, Zones().at(index), snapped);
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopAndHide({Marks().at(index)});
    sim->M5quenchRingObjHighlighters.at(index)->StopPulse();
    if (const Ref<ObjectHighlighter> glow = GlowOf(segment)) glow->StopPulse();
    if (const Ref<InteractableEventSync> piece = snapped->Get<InteractableEventSync>()) SetGrab(piece, false);
    SetBoxColliders(segment->GetObject(), false);
}

// The zones go only after sub-step 0, when the whole ring has been set.
void M5_S1_Setting_Quench_Ring::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex != 0) return;
    for (const Ref<SnapZoneSync>& zone : Zones()) PutAway(zone);
}

Routine M5_S1_Setting_Quench_Ring::GasketsAndBolts() {
    const Module5_Sound& say = *sim->soundDataM5;
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    co_await Say(say.Bathtub_Quench_VO6);
    // The flanges between the quarters: they appear above the joints and are lowered in.
    sim->flanges->Show();
    co_await GrowAndGlow(sim->M5FlangesObjHighlighters);
    ShowPulsing(sim->M5FlangeDestinationHighlighters);
    // Started without being awaited; the wait of 2000 matches the 2 s of the move, so the marks
    // vanish just as the flanges arrive.
    MoveLocalTo(sim->flanges, Axis::Y, 0, 2s);
    co_await Wait(2000);
    for (const Ref<ObjectHighlighter>& mark : sim->M5FlangeDestinationHighlighters) mark->GetObject().Hide();
    co_await Wait(500);
    // The bolts through the flanges.
    co_await Say(say.Bathtub_Quench_VO7);
    for (const Ref<Object>& bolts : sim->quenchRingBolts) bolts->Show();
    co_await GrowAndGlow(sim->M5QuenchBoltObjHighlighters);
    // Local zero is each group's place in its parent, so the bolts start from wherever the scene
    // has set them off from it.
    for (const Ref<Object>& bolts : sim->quenchRingBolts) MoveLocalTo(bolts, Vec3{0}, 1s);
    co_await Wait(1000);
    // And the nuts on them.
    for (const Ref<Object>& nuts : sim->quenchRingNuts) nuts->Show();
    co_await GrowAndGlow(sim->M5QuenchNutsObjHighlighters);
    for (const Ref<Object>& nuts : sim->quenchRingNuts) MoveLocalTo(nuts, Vec3{0}, 1s);
    co_await Wait(1500);
    co_await Say(say.Bathtub_Quench_VO8);
    co_await Wait(1000);
    // The flanges, bolts and nuts stay visible here; the next step hides them when it brings in
    // the whole ring.
    CompleteInternalStep();
}

}  // namespace tavik
