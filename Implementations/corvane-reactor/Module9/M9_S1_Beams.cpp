// The beams: two main beams and two secondary beams by hand, then the other secondary beams, the closing
// plates and the tape gaskets, which set themselves.

#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

/// The world heights at which the tape gaskets lie on the rim's flange and the manway's frame; the
/// secondary beams' group stands on the vessel's floor, its beams at their own heights.
constexpr float kTapeGasketHeight = 17.223f;
// This lies 0.006 below the rim's gasket. Both are absolute world heights, not offsets from the
// vessel, so they must be changed along with it if the vessel is ever moved up or down.
constexpr float kManwayTapeGasketHeight = 17.217f;
constexpr float kSecondaryBeamsHeight = 0;

void M9_S1_Installation_Main_and_SecondaryBeams::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

// Indices 0 and 1 are chimed a second after they complete, 2 and 3 at once. From 4 on nothing is
// chimed here; AutoPlacedTapeGasket plays its own chime before it completes, and an extra index
// here could make it sound twice.
void M9_S1_Installation_Main_and_SecondaryBeams::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                        CompleteStepArgs args) {
    if (args.CompletedStepIndex <= 1) ChimeAfter(1000);
    if (args.CompletedStepIndex == 2 || args.CompletedStepIndex == 3) ChimeAfter(0);
}

// The course shared by both pairs set by hand: the line is spoken, the beams are shown, and they
// are offered after the reminder has been awaited. The list is taken by value so that it lives in
// the coroutine's frame across the waits; the callers are plain functions that have returned by
// then, and a reference to their temporaries would dangle. The routine ends with the offer and
// does not complete the sub-step itself.
Routine M9_S1_Installation_Main_and_SecondaryBeams::BeamPair(Asset<const AudioClip> line,
                                                             std::vector<HandPiece> beams,
                                                             Asset<const AudioClip> reminder) {
    co_await Wait(1000);
    co_await Say(line);
    ShowPieces(beams);
    co_await Wait(2000);
    co_await Remind(Reminder{.clip = reminder});
    OfferSet(beams);
}

// Not a coroutine: the pieces and their glows are looked up at the moment of the call, before
// BeamPair's first wait, so the beams must already exist in the scene then.
Routine M9_S1_Installation_Main_and_SecondaryBeams::MainBeamInstallation() {
    return BeamPair(sim->soundDataM9->Standard_Quench_Tray_VO4,
                    {{sim->MainBeamLeftMod9, sim->MainBeamLeftMod9snapzone,
                      GlowOf(sim->MainBeamLeftMod9->GetObject()), sim->MainBeamLeftSnapzoneHighlighter},
                     {sim->MainBeamRightMod9, sim->MainBeamRightMod9Snapzone,
                      GlowOf(sim->MainBeamRightMod9->GetObject()), sim->MainBeamRightSnapzoneHighlighter}},
                    sim->soundDataM9->Standard_Quench_Tray_VO5);
}

Routine M9_S1_Installation_Main_and_SecondaryBeams::SecondaryMainBeamInstallation() {
    return BeamPair(sim->soundDataM9->Standard_Quench_Tray_VO6,
                    {{sim->SecondaryBeamLeft, sim->SecondaryBeamLeftSnapzone,
                      GlowOf(sim->SecondaryBeamLeft->GetObject()), sim->SecondaryBeamLeftHighlighter},
                     {sim->SecondaryBeamRight, sim->SecondaryBeamRightSnapzone,
                      GlowOf(sim->SecondaryBeamRight->GetObject()), sim->SecondaryBeamRightHighlighter}},
                    sim->soundDataM9->Standard_Quench_Tray_VO7);
}

// The beams glow one by one but travel as one: their parent is moved, which keeps the spacing
// between them.
Routine M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedSecondaryBeams() {
    const std::vector<Ref<Object>> beams = ChildrenOf(sim->AutoPlacedSecondaryBeams);
    const std::vector<Ref<ObjectHighlighter>> marks =
        GlowsOf(ChildrenOf(sim->AutoplacedSecondaryBeamHighlighter));
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO8);
    Appear(beams);
    co_await Wait(2000);
    PulseEach(GlowsOf(beams));
    co_await Wait(1500);
    StopEach(GlowsOf(beams));
    // The marks are children of this object, so it is shown before they are pulsed and hidden
    // again as a whole.
    sim->AutoplacedSecondaryBeamHighlighter->Show();
    PulseEach(marks);
    // The move is started, not awaited. The marks go out after 1 s and the sub-step completes
    // then, with about 1.5 s of the 2.5 s move still to run, so what follows must not count on the
    // beams having landed.
    MoveTo(sim->AutoPlacedSecondaryBeams, Axis::Y, kSecondaryBeamsHeight, Seconds{2.5f});
    co_await Wait(1000);
    StopEach(marks);
    sim->AutoplacedSecondaryBeamHighlighter->Hide();
    CompleteInternalStep();
}

Routine M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedClosingPlatesMainBeam() {
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO9, 1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO10);
    // No height is given for the closing plates, so SetInPlace keeps its default, unlike for the
    // tape gaskets below.
    co_await SetInPlace(
        {.piece = sim->AutoPlacedClosingPlatesMainBeam, .mark = sim->ClosingPlateMainBeamHighlighter});
    CompleteInternalStep();
}

Routine M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedClosingPlatesSecondaryBeam() {
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO11);
    co_await SetInPlace({.piece = sim->AutoPlacedClosingPlateSecondaryBeam,
                         .mark = sim->ClosingPlateSecondaryBeamHighlighter,
                         .markMs = 1700});
    CompleteInternalStep();
}

// Sets the rim's gasket and then the manway's, each awaited, so that the second is not begun
// before the first SetInPlace has returned.
Routine M9_S1_Installation_Main_and_SecondaryBeams::AutoPlacedTapeGasket() {
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO12);
    co_await SetInPlace({.piece = sim->AutoPlacedTapeGasket,
                         .mark = sim->TapeGasketHighlighter,
                         .height = kTapeGasketHeight,
                         .grownMs = 2000,
                         .markMs = 1700});
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO13);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO31);
    // It is cut a little short of the manway's frame.
    co_await SetInPlace({.piece = sim->AutoPlacedTapeGasketManwayPanel,
                         .mark = sim->AutoplacedTapeGasketManwayPanelHighlighter,
                         .height = kManwayTapeGasketHeight,
                         .growth = {.to = Vec3{0.995f, 1, 1}},
                         .grownMs = 2000});
    co_await Wait(1000);
    // The chime is played here, with a second of quiet on either side, before the sub-step
    // completes.
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
