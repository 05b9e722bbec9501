// The panels wiped with the first cloth, and the six gaskets let down one after another: at the rim, over
// the middle beams and along the seams between the panels.

#include "Implementations/corvane-reactor/Module11/Steps.h"

namespace tavik {

/// How high over its place a gasket, or the cloth, grows in, and how long it grows and then settles.
constexpr Vec3 kDropLift{0, 0.5f, 0};
constexpr float kDropSeconds = 3.5f;

Wipe M11_S4_Installing_Gaskets::ThePanelsWipe() const {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->dirt_highlighters,
            .cleaner = sim->dirtHandler,
            .progress = sim->progressCircle,
            .glowsWhileWiping = true};
}

void M11_S4_Installing_Gaskets::OnEnter() {
    UseModuleSounds();
    clothTaken_ = false;
    StartSubSteps();
}

Routine M11_S4_Installing_Gaskets::cleaning_panels_grab_cloth() {
    const Module11_Sound& clips = *sim->soundDataM11;
    const Wipe wipe = ThePanelsWipe();
    co_await Say(clips.Standard_CSG_VO15, 1000);
    co_await Say(clips.Standard_CSG_VO16);
    SpawnCleaningCloth();
    PlayAudio(clips.Standard_CSG_VO17);
    co_await Wait(500);
    // The grime is the cleaner's before it shows: the first wipe that counts fades it.
    ShowCleaner(wipe);
    Pulse(wipe.ClothGlow());
    SetGrab(wipe.cloth, true);
    // Only the first grab is heard; it completes the sub-step half a second later.
    Once(wipe.cloth->Grabbed, [this, wipe] {
        Play(GrabSound());
        clothTaken_ = true;
        const Ref<Object> cloth = wipe.cloth->GetObject();
        if (IsTweening(cloth)) {
            KillTweens(cloth);
            cloth->SetLocalScale(clothSize_);
        }
        CompleteAfter(500);
    });
    co_await Wait(static_cast<float>(clips.Standard_CSG_VO17->Length().count()) * 1000);
}

Routine M11_S4_Installing_Gaskets::SpawnCleaningCloth() {
    const Ref<InteractableEventSync> piece = sim->cleaningCloth;
    const Ref<Object> cloth = piece->GetObject();
    clothPlace_ = cloth->LocalPosition();
    clothSize_ = cloth->LocalScale();
    cloth->Show();
    Play(SpawnSound());
    SetGrab(piece, false);
    cloth->SetLocalPosition(clothPlace_ + kDropLift);
    GrowIn(cloth, {.seconds = kDropSeconds, .toOwnSize = true});
    co_await Wait(kDropSeconds * 1000);
    if (!clothTaken_) MoveLocalTo(cloth, clothPlace_, Seconds{kDropSeconds});
}

Routine M11_S4_Installing_Gaskets::cleaning_panels_clean_dirt() {
    const Wipe wipe = ThePanelsWipe();
    PulseEach(wipe.dirt);
    WhenWiped(wipe, [this, wipe] {
        Release(wipe.cloth);
        wipe.cloth->Hide();
        for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) dirt->Hide();
        CompleteInternalStep();
    });
    co_return;
}

Routine M11_S4_Installing_Gaskets::installing_gaskets() {
    const Module11_Sound& clips = *sim->soundDataM11;
    co_await Say(clips.Standard_CSG_VO18, 1000);
    co_await Say(clips.Standard_CSG_VO19);
    SpawnGasket(sim->outer_gaskets, 0);
    co_await Wait(6000);
    co_await Say(clips.Standard_CSG_VO20);
    SpawnGasket(sim->gasket_between_beams, 0);
    co_await Wait(6000);
    co_await Say(clips.Standard_CSG_VO21);
    SpawnGasket(sim->gasket_between_panels, 0);
    co_await Wait(6000);
    SpawnGasket(sim->outer_gaskets, 1);
    co_await Wait(6000);
    SpawnGasket(sim->gasket_between_beams, 1);
    co_await Wait(6000);
    SpawnGasket(sim->gasket_between_panels, 1);
    // The last has settled.
    co_await Wait(8000);
    CompleteInternalStep();
}

Routine M11_S4_Installing_Gaskets::SpawnGasket(std::vector<Ref<Object>> gaskets, size_t index) {
    // A gasket the scene lacks ends this routine alone: the others still come.
    const Ref<Object> gasket = gaskets.at(index);
    Play(SpawnSound());
    gasket->Show();
    const Ref<ObjectHighlighter> glow = GlowOf(gasket);
    Pulse(glow);
    DropIn(gasket, kDropLift, {.seconds = kDropSeconds, .toOwnSize = true}, kDropSeconds);
    co_await Wait(3000);
    glow->StopPulse();
    co_await Wait(2000);
    Play(PlacementSound());
}

Routine M11_S4_Installing_Gaskets::outro() {
    co_await Say(sim->soundDataM11->Standard_CSG_VO22);
    CompleteInternalStep();
}

void M11_S4_Installing_Gaskets::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    ChimeAt(args, {1, 2});
}

}  // namespace tavik
