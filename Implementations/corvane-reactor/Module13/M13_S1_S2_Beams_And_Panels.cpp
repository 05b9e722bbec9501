// The beams under the filter tray and the tray's panels: two of each by hand, the rest set by themselves,
// and the centre panel by hand.

#include "Implementations/corvane-reactor/Module13/Steps.h"

namespace tavik {

void M13_S1_InstallingMainAndSecondaryBeam::OnEnter() {
    // The grab sound is set before the sub-steps start, so that a beam offered by the first of
    // them is already heard with this module's clip.
    UseModuleSounds();
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

// Returns with the sub-step still open: there is no CompleteInternalStep here, because
// ShowAndOffer ends in Offer, whose callback completes the sub-step a second after both beams are
// in. A completion call added here would end it before the trainee had placed anything.
Routine M13_S1_InstallingMainAndSecondaryBeam::SecondaryBeamInstallation() {
    const Module13_Sound& clips = *sim->soundDataM13;
    const std::vector<HandPiece> beams{
        Piece(sim->SecondaryBeamLeft, sim->SecondaryBeamLeftSnapzone, sim->SecondaryBeamLeftHighlighter),
        Piece(sim->SecondaryBeamRight, sim->SecondaryBeamRightSnapzone, sim->SecondaryBeamRightHighlighter)};
    co_await Say(clips.Top_Filter_VO4);
    co_await ShowAndOffer(beams, clips.Top_Filter_VO5);
}

Routine M13_S1_InstallingMainAndSecondaryBeam::AutoplacedSecondaryBeams() {
    const Module13_Sound& clips = *sim->soundDataM13;
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO6);
    // The children are gathered once, so that the same list serves the growing in, the glow and
    // the end of the glow.
    std::vector<Ref<Object>> beams;
    for (Object* beam : sim->AutoplacedSecondaryBeams->Children()) beams.push_back(beam);
    Play(SpawnSound());
    for (const Ref<Object>& beam : beams) SpawnAnimation(beam);
    co_await Wait(2000);
    Play(PulseSound());
    for (const Ref<Object>& beam : beams) Pulse(GlowOf(beam));
    co_await Wait(1500);
    StopGlow(beams);
    // The places' marks stand at the beams' rest; the group drops onto them as one.
    sim->AutoplacedSecondaryBeamHighlighter->Show();
    for (Object* mark : sim->AutoplacedSecondaryBeamHighlighter->Children()) Pulse(GlowOf(mark));
    // The group is moved, not its children, so the beams keep their spacing. The move is not
    // awaited: the placement sound comes 1.2 s into its 2.5 s, and the last 1.3 s run on into the
    // next sub-step.
    MoveTo(sim->AutoplacedSecondaryBeams, Axis::Y, 0, Seconds{2.5f});
    co_await Wait(1200);
    Play(PlacementSound());
    for (Object* mark : sim->AutoplacedSecondaryBeamHighlighter->Children()) GlowOf(mark)->StopPulse();
    sim->AutoplacedSecondaryBeamHighlighter->Hide();
    CompleteInternalStep();
}

Routine M13_S1_InstallingMainAndSecondaryBeam::AutoplacedClosingPlate() {
    const Module13_Sound& clips = *sim->soundDataM13;
    co_await Say(clips.Top_Filter_VO7, 1000);
    co_await Say(clips.Top_Filter_VO8);
    co_await DropToHeight(sim->AutoplacedClosingPlate, sim->AutoplacedClosingPlateHighlighter,
                          kClosingPlateHeight, 1500);
    // Covers the rest of the drop: DropToHeight returns 1500 ms into a 2500 ms move, and these
    // 1000 ms bring the plate to its height before the sub-step completes.
    co_await Wait(1000);
    CompleteInternalStep();
}

// Completes as soon as DropToHeight returns, with 1 s of the move left. The wait that opens the
// tape gasket's sub-step takes up that second, so shortening it would let the next line start over
// a moving plate.
Routine M13_S1_InstallingMainAndSecondaryBeam::AutoplacedClosingPlateSecondaryBeam() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM13->Top_Filter_VO9);
    co_await DropToHeight(sim->AutoplacedClosingplateSecondaryBeam,
                          sim->AutoplacedClosingPlateSecondaryBeamHighlighter, kBeamClosingPlateHeight, 1500);
    CompleteInternalStep();
}

Routine M13_S1_InstallingMainAndSecondaryBeam::AutoplacedTapeGaket() {
    const Module13_Sound& clips = *sim->soundDataM13;
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO10);
    co_await DropToHeight(sim->AutoplacedTapeGasket, sim->AutoplacedTapeGasketHighlighter, kTapeGasketHeight,
                          1500);
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO11);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

void M13_S1_InstallingMainAndSecondaryBeam::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                   CompleteStepArgs args) {
    // Indices count from 0 in the order of SUB_STEPS, so 1 is AutoplacedSecondaryBeams, which
    // plays no chime itself. A sub-step inserted before it shifts the number.
    if (args.CompletedStepIndex == 1) Play(ChimeSound());
}

void M13_S2_InstallingFilterTrayPanels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

Routine M13_S2_InstallingFilterTrayPanels::FilterTraypanelInstallation() {
    const Module13_Sound& clips = *sim->soundDataM13;
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO12, 1000);
    co_await Say(clips.Top_Filter_VO13);
    // The panels by hand are among those that appear over the tray.
    for (const Ref<Object>& panel : sim->FilterTrayPanel) SpawnAnimation(panel);
    // These two grew in with the whole list instead of through ShowPieces, so their grab is
    // switched off here by hand. It must stay off until Offer, after the request has been spoken.
    SetGrab(sim->FilterTrayLeft, false);
    SetGrab(sim->FilterTrayRight, false);
    Play(SpawnSound());
    co_await Wait(2000);
    co_await AskUntilDone(clips.Top_Filter_VO14);
    Offer({Piece(sim->FilterTrayLeft, sim->FilterTrayLeftSnapzone, sim->FilterTrayLeftHighlighter),
           Piece(sim->FilterTrayRight, sim->FilterTaryRightSnapzone, sim->FilterTrayRightHighlighter)});
}

// Does what DropToHeight does, but for a list: the panels glow and drop together to one height,
// while a single highlighter marks all their places. They are not grown in here, so the routine
// goes straight to the glow.
Routine M13_S2_InstallingFilterTrayPanels::AutoplacedFilterTray() {
    const std::vector<Ref<Object>>& panels = sim->AutoplacedFilterTray;
    co_await Wait(1000);
    // Not awaited: the glow begins a second later, whether or not the line has ended.
    PlayAudio(sim->sounds->DoRestVO);
    co_await Wait(1000);
    Play(PulseSound());
    for (const Ref<Object>& panel : panels) Pulse(GlowOf(panel));
    co_await Wait(1500);
    StopGlow(panels);
    ShowPulsing({sim->AutoplacedFilterTrayHighlighter});
    MoveEach(panels, Axis::Y, kFilterTrayHeight, 2.5f);
    // 1700 ms here and 1000 ms after the sound make 2700 ms, just past the 2500 ms move, so the
    // panels are at rest when the sub-step completes.
    co_await Wait(1700);
    Play(PlacementSound());
    StopAndHide({sim->AutoplacedFilterTrayHighlighter});
    co_await Wait(1000);
    CompleteInternalStep();
}

Routine M13_S2_InstallingFilterTrayPanels::AutoplacedFilterTrayPanels() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM13->Top_Filter_VO15);
    co_await DropToHeight(sim->AutoplacedFilterTrayPanels, sim->AutoplacedFilterTrayPanelHighlighter,
                          kFilterTrayPanelsHeight, 1700);
    co_await Wait(1000);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

// Follows the pattern of ShowAndOffer with a longer pause and one difference: the request is
// spoken through Say, not AskUntilDone, so it is not repeated while the panel waits to be placed.
// Offer completes the sub-step.
Routine M13_S2_InstallingFilterTrayPanels::CentreFilterPanelInstallation() {
    const Module13_Sound& clips = *sim->soundDataM13;
    const HandPiece centre = Piece(sim->CenterFilterTrayPanel, sim->CenterFilterTrayPanelSnapzone,
                                   sim->CenterFilterTrayPanelHighlighter);
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO15_1);
    ShowPieces({centre});
    co_await Wait(2500);
    co_await Say(clips.Top_Filter_VO15_2);
    // Its place shows and glows while it may be placed, and goes once it is in.
    Offer({centre});
}

Routine M13_S2_InstallingFilterTrayPanels::Outro() {
    Play(ChimeSound());
    co_await Wait(1500);
    co_await Say(sim->soundDataM13->Top_Filter_VO16);
    CompleteInternalStep();
}

}  // namespace tavik
