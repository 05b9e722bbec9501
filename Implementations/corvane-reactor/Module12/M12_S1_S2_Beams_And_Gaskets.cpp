// The main beams by hand, the closing plates and tape gaskets that set themselves, and the panels shown
// raised with their pre-cut gaskets dropped onto them.

#include "Implementations/corvane-reactor/Module12/Steps.h"

namespace tavik {

/// How far the closing plates and the tape gaskets appear over their places, and the closing plates' size.
constexpr float kGroupLift = 0.5f;
constexpr Vec3 kClosingPlatesSize{0.96f, 1, 1};
/// How far the panels are shown raised over their places, and how far over the raised panels a pre-cut
/// gasket appears before it drops onto them.
constexpr float kRaised = 1.35f;
constexpr float kGasketDrop = 0.2f;

void M12_S1_Installation_Main_Beams_and_Closing_Plates::OnEnter() {
    UseModuleSounds();
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

Routine M12_S1_Installation_Main_Beams_and_Closing_Plates::Installing_Mainbeams() {
    const Module12_Sound& clips = *sim->m12sounds;
    const std::vector<HandPiece> beams =
        Pair(sim->main_beams, sim->main_beam_snapzones, sim->main_beam_snapzone_highlighters);
    co_await Say(clips.Standard_VQ_Tray_VO4, 1000);
    ShowPieces(beams, {.seconds = 2});
    // Said at once and every 10 s until the first beam is in: the line is shorter than that.
    co_await Remind({.clip = clips.Standard_VQ_Tray_VO5, .everySeconds = 10});
    // A beam placed gives way to the installed beam of its index, whichever beam the zone took.
    const std::vector<Ref<Object>> installed{sim->Main_Beam_00, sim->Main_Beam_01};
    OfferPair(beams, First::Together, [beams, installed](int index, Ref<Object> placed) {
        beams.at(index).part->interactable->SetEnabled(false);
        placed->Hide();
        installed.at(index)->Show();
    });
}

Routine M12_S1_Installation_Main_Beams_and_Closing_Plates::PlaceGroup(Ref<ObjectHighlighter> group,
                                                                      Vec3 size) {
    const Ref<Object> object = group->GetObject();
    Appear(object, {.growSeconds = 2, .to = size, .lift = kGroupLift, .settleSeconds = 2});
    Play(SpawnSound());
    Pulse(group);
    co_await Wait(4500);
    group->StopPulse();
    CompleteInternalStep();
}

Routine M12_S1_Installation_Main_Beams_and_Closing_Plates::Add_Closing_Plates() {
    co_await Wait(1000);
    co_await Say(sim->m12sounds->Standard_VQ_Tray_VO6);
    co_await PlaceGroup(sim->closing_plates, kClosingPlatesSize);
}

Routine M12_S1_Installation_Main_Beams_and_Closing_Plates::Add_Tape_Gaskets() {
    co_await Wait(1000);
    co_await Say(sim->m12sounds->Standard_VQ_Tray_VO7);
    co_await PlaceGroup(sim->tape_gaskets, Vec3{1});
}

Routine M12_S1_Installation_Main_Beams_and_Closing_Plates::Outro() {
    co_await Say(sim->m12sounds->Standard_VQ_Tray_VO8);
    CompleteInternalStep();
}

void M12_S1_Installation_Main_Beams_and_Closing_Plates::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                               CompleteStepArgs args) {
    ChimeAt(args, {1, 2});
}

void M12_S2_Gasketing_VQPanels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

Routine M12_S2_Gasketing_VQPanels::Add_TapeGasket() {
    const Module12_Sound& clips = *sim->m12sounds;
    co_await Wait(2000);
    co_await Say(clips.Standard_VQ_Tray_VO9);
    PlaceVQPanels();
    co_await Wait(1000);
    co_await Say(clips.Standard_VQ_Tray_VO10);
    co_await PlaceGasketsBetweenVQPanels();
}

Routine M12_S2_Gasketing_VQPanels::PlaceVQPanels() {
    const Ref<Object> panels = sim->vq_panels_parent;
    Play(SpawnSound());
    panels->Show();
    SetMaterial(panels, sim->mat_VQTray_Trasparent);
    panels->SetLocalScale(Vec3{0});
    ScaleTo(panels, Vec3{1}, Seconds{2});
    panels->SetLocalPosition(panels->LocalPosition() + Vec3{0, kRaised, 0});
    const Ref<ObjectHighlighter> glow = GlowOf(panels);
    Pulse(glow);
    co_await Wait(2000);
    glow->StopPulse();
}

Routine M12_S2_Gasketing_VQPanels::PlaceGasketsBetweenVQPanels() {
    const Ref<Object> gaskets = sim->precut_gaskets_parent;
    Play(SpawnSound());
    gaskets->Show();
    const std::vector<Ref<Object>> each = ChildrenOf(gaskets);
    for (const Ref<Object>& gasket : each) {
        Pulse(GlowOf(gasket));
        Appear(gasket, {.growSeconds = 1.5f, .lift = kGasketDrop, .settleSeconds = 1.5f, .rise = kRaised});
    }
    co_await Wait(3000);
    StopGlow(each);
    CompleteInternalStep();
}

Routine M12_S2_Gasketing_VQPanels::Outro() {
    co_await Say(sim->m12sounds->Standard_VQ_Tray_VO11);
    CompleteInternalStep();
}

void M12_S2_Gasketing_VQPanels::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    ChimeAt(args, {0, 1});
}

}  // namespace tavik
