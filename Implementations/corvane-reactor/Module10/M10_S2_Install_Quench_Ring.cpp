// The ring's three thirds laid on the legs and the feed by hand, the joined ring set in their place, and
// the joints made up by themselves: flanges, gaskets raised in between them, bolts and nuts slid home.

#include "Engine/Core/Log.h"
#include "Implementations/corvane-reactor/Module10/Steps.h"

namespace tavik {

std::vector<M10_S2_Install_Quench_Ring::HandPiece> M10_S2_Install_Quench_Ring::Thirds() const {
    return {{sim->M10QuenchRingInteractableLeft, sim->M10QuenchRingSnapzoneLeft,
             sim->M10QuenchRingParentObjHighlighterLeft, sim->M10QuenchRingHighlighterLeft},
            {sim->M10QuenchRingInteractableMiddle, sim->M10QuenchRingSnapzoneMiddle,
             sim->M10QuenchRingParentObjHighlighterMiddle, sim->M10QuenchRingHighlighterMiddle},
            {sim->M10QuenchRingInteractableRight, sim->M10QuenchRingSnapzoneRight,
             sim->M10QuenchRingParentObjHighlighterRight, sim->M10QuenchRingHighlighterRight}};
}

std::vector<Ref<ObjectHighlighter>> M10_S2_Install_Quench_Ring::RingMarks() const {
    return {sim->M10QuenchRingParentHighlighterLeft, sim->M10QuenchRingParentHighlighterMiddle,
            sim->M10QuenchRingParentHighlighterRight};
}

Routine M10_S2_Install_Quench_Ring::InstallLeftRightQuenchRing() {
    const Module10_Sound& say = *sim->soundDataM10;
    co_await Wait(1000);
    co_await Say(say.Standard_Quench_Ring_VO7);
    ShowPieces(Thirds(), {.seconds = 1.5f, .fromZero = false});
    co_await Wait(2000);
    co_await Say(say.Standard_Quench_Ring_VO8);
    co_await Wait(500);
    co_await Say(say.Standard_Quench_Ring_VO9);
    // The line that asks for them comes again until the first third is placed; the last done, the sub-step.
    StartReminder({.clip = say.Standard_Quench_Ring_VO8, .first = Reminder::First::Later});
    const Ref<InteractableEventSync> right = sim->M10QuenchRingInteractableRight;
    OfferPieces(Thirds(), [this] { CompleteInternalStep(); }, {.placed = [right](int index, Ref<Object>) {
                    // The right third is let go of by the hand that laid it.
                    if (index == 2) Release(right);
                }});
}

void M10_S2_Install_Quench_Ring::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex != 0) return;
    Log::Info("Step exit");
    // The thirds give way to the joined ring, which may be taken by its own grip.
    for (const HandPiece& third : Thirds()) SetBoxColliders(third.part->GetObject(), false);
    SetOwnBoxColliders(sim->parentQuenchRingObject, true);
}

Routine M10_S2_Install_Quench_Ring::InstallCombinedRing() {
    const Ref<InteractableEventSync> ring = sim->M10QuenchRingParentInteractable;
    for (const HandPiece& third : Thirds()) {
        third.zone->Hide();
        third.part->Hide();
    }
    ring->Show();
    co_await Say(sim->soundDataM10->Standard_Quench_Ring_VO10);
    for (const Ref<BoxCollider>& grip : sim->ParentRingColliders) grip->SetEnabled(true);
    SetGrab(ring, true);
    Play(PulseSound());
    sim->M10QuenchRingParentSnapzone->Show();
    ShowPulsing(RingMarks());
    Pulse(GlowOf(ring), true);
    StartReminder({.clip = sim->soundDataM10->Standard_Quench_Ring_VO10, .first = Reminder::First::Later});
    PlaceAll(
        {ring}, {sim->M10QuenchRingParentSnapzone},
        [this](int, Ref<Object> snapped) { OnCombineSnapped(snapped); }, [] {});
}

void M10_S2_Install_Quench_Ring::OnCombineSnapped(Ref<Object> snapped) {
    const Ref<InteractableEventSync> ring = sim->M10QuenchRingParentInteractable;
    SetGrab(ring, false);
    SetOwnBoxColliders(sim->parentQuenchRingObject, false);
    StopReminder();
    // Heard on the voice: it cuts a line that is still being said.
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopAndHide(RingMarks());
    GlowOf(ring)->StopPulse();
    if (const Ref<InteractableEventSync> piece = snapped->Get<InteractableEventSync>()) SetGrab(piece, false);
    SetColliders(ring->GetObject(), false);
    SetColliders(sim->M10QuenchRingParentSnapzone->GetObject(), false);
    CompleteInternalStep();
}

Routine M10_S2_Install_Quench_Ring::SpawnAndGlow(std::vector<Ref<Object>> parts) {
    PlayAudio(sim->sounds->Introduction_SE);
    for (const Ref<Object>& part : parts) SpawnAnimation(part, 1.5f);
    co_await Wait(2000);
    for (const Ref<Object>& part : parts) Pulse(GlowOf(part));
    PlayAudio(sim->sounds->Blinking_SE);
    co_await Wait(1500);
    StopGlow(parts);
}

Routine M10_S2_Install_Quench_Ring::AutoPlacements() {
    const Module10_Sound& say = *sim->soundDataM10;
    co_await Wait(1000);
    co_await Say(say.Standard_Quench_Ring_VO11);
    // The flanges show at the joints, and the gaskets are raised in between them.
    co_await SpawnAndGlow(sim->M10Flanges);
    MoveTo(sim->M10QuenchGaskets, Axis::Y, 0, 2s);
    co_await Wait(2000);
    PlayAudio(sim->sounds->PlaceMent_SE);
    co_await Wait(500);
    co_await Say(say.Standard_Quench_Ring_VO12);
    co_await Wait(500);
    // The bolts through the flanges, and the nuts on them.
    co_await SpawnAndGlow(sim->M10Bolts);
    for (const Ref<Object>& group : sim->M10GroupBolts) MoveTo(group, Vec3{0}, 2s);
    co_await Wait(2000);
    PlayAudio(sim->sounds->PlaceMent_SE);
    co_await Wait(500);
    co_await SpawnAndGlow(sim->M10Nuts);
    for (const Ref<Object>& group : sim->M10GroupNuts) MoveTo(group, Vec3{0}, 2s);
    co_await Wait(2000);
    PlayAudio(sim->sounds->PlaceMent_SE);
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
