// The two main beams laid by hand across the support ring, and the closing plates and the tape gasket
// that set themselves at the rim.

#include "Implementations/corvane-reactor/Module7/Steps.h"

namespace tavik {

/// The world heights at which the closing plates and the tape gasket sit on the ring.
constexpr float kClosingPlatesHeight = 16.211f;
constexpr float kTapeGasketHeight = 16.208f;

void M7_S1_Install_MainBeam_ClosingPlates::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

// Reaching the end of this routine does not complete the sub-step; that is left to the callback
// handed to OfferPieces.
Routine M7_S1_Install_MainBeam_ClosingPlates::MainBeam_Installation() {
    const std::vector<HandPiece> beams{
        {sim->MainBeamLeft, sim->MainBeamLeftSnapZone, sim->MainBeamLeftOH, sim->MainBeamLeftHighlighter},
        {sim->MainBeamRight, sim->MainBeamRightSnapzone, sim->MainBeamRightOH,
         sim->MainBeamRightHighlighter}};
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO4);
    co_await Wait(1000);
    ShowPieces(beams);
    co_await Wait(2000);
    // Awaited ahead of the offer, so the beams are not offered until this returns; the request
    // then comes again until the sub-step ends.
    co_await Remind({.clip = sim->sounddataM7->Standard_VQ_Tray_VO5, .until = Reminder::Until::SubStepEnd});
    OfferPieces(beams, [this] { CompleteInternalStep(); });
}

void M7_S1_Install_MainBeam_ClosingPlates::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                  CompleteStepArgs args) {
    // Only index 0 gets its chime here; the tape gasket's routine plays its own before it
    // completes.
    if (args.CompletedStepIndex == 0) ChimeAfter(1000);
}

Routine M7_S1_Install_MainBeam_ClosingPlates::ClosingPlateInstallation() {
    const Ref<Object> plates = sim->AutoPlacedClosingPlates;
    const Ref<ObjectHighlighter> mark = sim->ClosingPlateMod7StaticHighlighter;
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO6);
    // They open out from the beams' ends towards the rim.
    Play(SpawnSound());
    // Flattened along Z before being shown, so the plates do not flash up at full size; X widens
    // slightly from 0.93 to 0.94 while Z grows from 0 to 1.
    plates->SetLocalScale({0.93f, 1, 0});
    plates->Show();
    ScaleTo(plates, {0.94f, 1, 1}, Seconds{2.5f});
    co_await Wait(2000);
    co_await Say(sim->sounds->LetMeTheRest);
    Play(PulseSound());
    Pulse(GlowOf(plates));
    co_await Wait(1500);
    GlowOf(plates)->StopPulse();
    ShowPulsing({mark});
    co_await Wait(1500);
    // The move is not awaited, so the waits below run beside it: the placement sound comes 1.5 s
    // into the 2.5 s move, the mark is hidden at 2.5 s and the sub-step completes at 3.5 s.
    MoveTo(plates, Axis::Y, kClosingPlatesHeight, Seconds{2.5f});
    co_await Wait(1500);
    Play(PlacementSound());
    mark->StopPulse();
    co_await Wait(1000);
    mark->Hide();
    co_await Wait(1000);
    CompleteInternalStep();
}

Routine M7_S1_Install_MainBeam_ClosingPlates::TapeGaketInstallation() {
    const Ref<Object> gasket = sim->AutoPlacedTapegasket;
    const Ref<ObjectHighlighter> mark = sim->PrecutgasketMod7Highlighter;
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO7);
    Play(SpawnSound());
    gasket->SetLocalScale({1, 1, 0});
    gasket->Show();
    ScaleTo(gasket, Axis::Z, 1, Seconds{2.5f});
    // Half a second shorter than the growth, so the glow begins just before the gasket reaches its
    // full depth.
    co_await Wait(2000);
    Play(PulseSound());
    Pulse(GlowOf(gasket));
    ShowPulsing({mark});
    co_await Wait(1500);
    MoveTo(gasket, Axis::Y, kTapeGasketHeight, Seconds{2.5f});
    // As long as the move itself, so here, unlike with the plates, the placement sound falls as
    // the piece comes to rest.
    co_await Wait(2500);
    Play(PlacementSound());
    mark->StopPulse();
    GlowOf(gasket)->StopPulse();
    mark->Hide();
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO8);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
