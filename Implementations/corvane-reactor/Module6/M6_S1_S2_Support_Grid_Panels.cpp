// The support grid's outer and inner rings: two panels of each by hand, the rest lowered as one.

#include "Implementations/corvane-reactor/Module6/Steps.h"

namespace tavik {

// Both sub-steps read ring_ and play the effects, so the two are filled in before StartSubSteps.
void CSGPanelsStep::OnEnter() {
    ring_ = Ring();
    effects = {.spawn = Sound{sim->Spawn}, .pulse = Sound{sim->Blink}, .placement = Sound{sim->Placement}};
    StartSubSteps();
}

// The panels are shown first and offered only at the end, after the instruction has been started,
// so they are in view for at least 1500 ms before they can be placed.
Routine CSGPanelsStep::CSGPanelPlacement() {
    co_await Wait(2000);
    co_await Say(ring_.opening);
    ShowPieces(ring_.byHand);
    co_await Wait(1500);
    // Said at once, and again until the sub-step is done: both panels, not the first, end it.
    co_await Remind({.clip = ring_.instruction, .until = Reminder::Until::SubStepEnd});
    // The callback does not wait for CompleteAfter: it starts the routine and returns, and the
    // sub-step ends 1500 ms later.
    OfferPieces(ring_.byHand, [this] { CompleteAfter(1500); });
}

Routine CSGPanelsStep::AutoPlacement() {
    // The outer ring pauses 2500 ms here; the inner ring's 0 skips the wait altogether.
    if (ring_.beforeAutomaticMs > 0) co_await Wait(ring_.beforeAutomaticMs);
    co_await Say(ring_.automatic);
    ring_.group->Show();
    Play(SpawnSound());
    // Growth works on the single panels, while the later move works on their group, so the panels
    // keep their places relative to each other on the way down.
    GrowIn(ring_.groupPanels, Growth{});
    co_await Wait(ring_.grownMs);
    Play(PulseSound());
    ShowPulsing(ring_.glows);
    co_await Wait(1500);
    StopEach(ring_.glows);
    // The move is not awaited: it runs for 3 s while the marks pulse for the first 2 s of it.
    // settledMs counts from the placement sound, at 2 s, so it must stay above 1000 for the ring
    // to be at rest when the regions are pointed out. The outer ring's 3000 gives 2 s of rest, the
    // inner ring's 2000 gives 1 s.
    MoveTo(ring_.group, Axis::Y, 0, Seconds{3});
    ShowPulsing(ring_.marks);
    co_await Wait(2000);
    StopAndHide(ring_.marks);
    Play(PlacementSound());
    co_await Wait(ring_.settledMs);
    Play(ring_.regionsSound);
    // The flag must pick the same way here and after the line: what ShowPulsing shows is hidden
    // again by StopAndHide, while what PulseEach starts is only stopped. The line is awaited in
    // between, so the glow lasts as long as the line does.
    ring_.regionsShown ? ShowPulsing(ring_.regionGlows) : PulseEach(ring_.regionGlows);
    co_await Say(ring_.regions);
    ring_.regionsShown ? StopAndHide(ring_.regionGlows) : StopEach(ring_.regionGlows);
    co_await Wait(1000);
    co_await Say(ring_.closing, ring_.closingAfterMs);
    CompleteInternalStep();
}

// The indices follow the order in SUB_STEPS: 0 is the placing by hand, 1 the automatic part. The
// first chime is not awaited, so this handler returns while it is still pending.
void CSGPanelsStep::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 0) ChimeAfter(1000);
    if (args.CompletedStepIndex == 1) Play(ChimeSound());
}

// The base OnEnter comes last because it starts the sub-steps; the menu and the dirt material are
// set before that.
void M6_S1_Install_Outer_CSG_Panels::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
    CSGPanelsStep::OnEnter();
}

// Designated initialisers have to keep the order in which Panels declares its fields.
// closingAfterMs is left out here and stays 0.
CSGPanelsStep::Panels M6_S1_Install_Outer_CSG_Panels::Ring() {
    const CorvaneReactor_Module_6& m = *sim;
    return {.byHand = {{m.outerCSGPanelLeft, m.outerCSGPanelLeftSnapzone, m.outerCSGPanelLeftObjHighlighter,
                        m.outerCSGPanelLeftHighlighter},
                       {m.outerCSGPanelRight, m.outerCSGPanelRightSnapZone,
                        m.outerCSGPanelRightObjHighlighter, m.outerCSGPanelRightHighlighter}},
            .opening = m.soundDataM6->Bathtub_CSG_VO4,
            .instruction = m.soundDataM6->Bathtub_CSG_VO5,
            .group = m.autoPlacedOuterCSGPanels,
            .groupPanels = m.AutoPlacedOuterCSGPanelObjects,
            .glows = m.AutoCSGOuterSourceHighlight,
            .marks = m.AutoCSGOuterTargetHighlight,
            .beforeAutomaticMs = 2500,
            .automatic = m.soundDataM6->Bathtub_CSG_VO6,
            .grownMs = 1500,
            .settledMs = 3000,
            .regionGlows = {m.M6ThermocouplePassageHighlighter},
            .regions = m.soundDataM6->Bathtub_CSG_VO7,
            .regionsShown = false,
            .regionsSound = Sound{m.Blink},
            .closing = m.soundDataM6->Bathtub_CSG_VO8};
}

// Unlike the outer ring, this one starts its automatic part without a pause, shows three regions
// and hides them again, gives them an empty sound, and adds 1000 ms to the closing line.
CSGPanelsStep::Panels M6_S2_Install_Inner_CSG_Panels::Ring() {
    const CorvaneReactor_Module_6& m = *sim;
    return {.byHand = {{m.innerCSGPanelLeft, m.innerCSGPanelLeftSnapzone, m.innerCSGPanelLeftObjHighlighter,
                        m.innerCSGPanelLeftHighlighter},
                       {m.innerCSGPanelRight, m.innerCSGPanelRightSnapZone,
                        m.innerCSGPanelRightObjHighlighter, m.innerCSGPanelRightHighlighter}},
            .opening = m.soundDataM6->Bathtub_CSG_VO9,
            .instruction = m.soundDataM6->Bathtub_CSG_VO10,
            .group = m.autoPlacedInnerCSGPanels,
            .groupPanels = m.autoplacedInnerCSGPanelObjects,
            .glows = m.AutoCSGInnerSourceHighlight,
            .marks = m.AutoCSGInnerTargetHighlight,
            .beforeAutomaticMs = 0,
            .automatic = m.soundDataM6->Bathtub_CSG_VO11,
            .grownMs = 2000,
            .settledMs = 2000,
            .regionGlows = {m.M6ReactorWallClearanceHighlighter, m.M6CSGClearanceHighlighter,
                            m.M6ManwayClearanceHighlighter},
            .regions = m.soundDataM6->Bathtub_CSG_VO12,
            .regionsShown = true,
            .regionsSound = Sound{},
            .closing = m.soundDataM6->Bathtub_CSG_VO13,
            .closingAfterMs = 1000};
}

}  // namespace tavik
