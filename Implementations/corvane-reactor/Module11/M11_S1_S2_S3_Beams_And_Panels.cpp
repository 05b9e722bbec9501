// The main beams by hand, and the grid's outer and inner panels: two of each by hand, the rest set by
// themselves where they belong, growing in there.

#include "Implementations/corvane-reactor/Module11/Steps.h"

namespace tavik {

std::vector<Module11Step::HandPiece> M11_S1_Installing_Main_Beams::Beams() const {
    return Pieces(
        {sim->mainBeanInteractable01, sim->mainBeanInteractable02, sim->mainBeanInteractable03,
         sim->mainBeanInteractable04},
        {sim->mainBeamSnapZone01, sim->mainBeamSnapZone02, sim->mainBeamSnapZone03, sim->mainBeamSnapZone04},
        sim->beam_snapzone_highlighters, 4);
}

void M11_S1_Installing_Main_Beams::OnEnter() {
    UseModuleSounds();
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

Routine M11_S1_Installing_Main_Beams::placing_beams() {
    const Module11_Sound& clips = *sim->soundDataM11;
    co_await Say(clips.Standard_CSG_VO4, 1000);
    ShowPieces(Beams(), {.seconds = CorvaneReactor_Module_11::animation_time});
    // Said at once and again every its length and 10 s, until the first beam is in.
    co_await Remind({.clip = clips.Standard_CSG_VO5, .afterSeconds = 10});
    // The likeness of a beam's place stays in it, unlit, once the beam is in.
    OfferAll(Beams(), true);
}

Routine M11_S1_Installing_Main_Beams::outro() {
    co_await Say(sim->soundDataM11->Standard_CSG_VO6, 1000);
    CompleteInternalStep();
}

void M11_S1_Installing_Main_Beams::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    ChimeAt(args, {1});
}

void M11_S2_Installing_Outer_CSG_Panels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

Routine M11_S2_Installing_Outer_CSG_Panels::installing_outer_CSG_panels() {
    const Module11_Sound& clips = *sim->soundDataM11;
    co_await ShowAndOffer(Pieces(sim->csg_panels_intractables, sim->csg_panels_snapzones,
                                 sim->csg_panels_snapzone_highlighters, 2),
                          clips.Standard_CSG_VO7, clips.Standard_CSG_VO8, true);
}

Routine M11_S2_Installing_Outer_CSG_Panels::autoinstall() {
    const Module11_Sound& clips = *sim->soundDataM11;
    co_await Say(clips.Standard_CSG_VO9);
    // The two others set themselves and end the step, two seconds on, as the closing line is said.
    AutoplaceOuterCSGPanels();
    co_await Say(clips.Standard_CSG_VO10, 1000);
    co_await Wait(1000);
}

Routine M11_S2_Installing_Outer_CSG_Panels::AutoplaceOuterCSGPanels() {
    const std::vector<Ref<Object>> panels{sim->outer_csg_panels_autoplaced.at(0),
                                          sim->outer_csg_panels_autoplaced.at(1)};
    Play(SpawnSound());
    for (const Ref<Object>& panel : panels) {
        SpawnAnimation(panel);
        Pulse(GlowOf(panel));
    }
    co_await Wait(2000);
    StopGlow(panels);
    CompleteInternalStep();
}

void M11_S2_Installing_Outer_CSG_Panels::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                CompleteStepArgs args) {
    ChimeAt(args, {0, 1});
}

void M11_S3_Installing_Inner_CSG_Panels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

Routine M11_S3_Installing_Inner_CSG_Panels::installing_inner_CSG_panel() {
    const Module11_Sound& clips = *sim->soundDataM11;
    co_await Wait(500);
    // Each panel is fixed, and its place's likeness goes, the moment it is placed.
    co_await ShowAndOffer(Pieces(sim->inner_csg_panels, sim->inner_csg_panel_snapzones,
                                 sim->inner_csg_panel_snapzone_highlighters, 2),
                          clips.Standard_CSG_VO11, clips.Standard_CSG_VO12, false);
}

Routine M11_S3_Installing_Inner_CSG_Panels::autoplace() {
    const Module11_Sound& clips = *sim->soundDataM11;
    co_await Say(clips.Standard_CSG_VO13);
    // The rest set themselves and end the step, four seconds on, as the closing line is said.
    AutoPlacePanels();
    co_await Wait(1000);
    co_await Say(clips.Standard_CSG_VO14, 2000);
}

Routine M11_S3_Installing_Inner_CSG_Panels::AutoPlacePanels() {
    const std::vector<Ref<Object>> panels = sim->autoplaced_inner_csg_panels;
    Play(SpawnSound());
    for (const Ref<Object>& panel : panels) {
        panel->Show();
        Pulse(GlowOf(panel));
        SpawnAnimation(panel);
    }
    co_await Wait(1000);
    StopGlow(panels);
    co_await Wait(3000);
    CompleteInternalStep();
}

void M11_S3_Installing_Inner_CSG_Panels::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                CompleteStepArgs args) {
    ChimeAt(args, {0, 1});
}

}  // namespace tavik
