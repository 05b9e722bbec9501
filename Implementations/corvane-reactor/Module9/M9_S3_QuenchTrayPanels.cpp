// The quench tray's panels: the two outer ones by hand, then the others, the wedge-plate gaskets and the
// wedge plates, which are lowered onto the tray by themselves.

#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

/// The world heights of the panels', the gaskets' and the plates' origins when they lie in place.
constexpr float kPanelHeight = 17.247f;
// The gaskets' origins lie 0.027 below those of the plates that cover them. These are heights of
// origins, not of surfaces, so a model with another origin needs another value.
constexpr float kWedgePlateGasketHeight = 17.209f;
constexpr float kWedgePlateHeight = 17.236f;

void M9_S3_Installation_QuenchTrayPanels::OnEnter() {
    StartSubSteps();
}

void M9_S3_Installation_QuenchTrayPanels::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                 CompleteStepArgs args) {
    // The other two routines play their own chime before they complete.
    if (args.CompletedStepIndex == 0) ChimeAfter(1000);
}

Routine M9_S3_Installation_QuenchTrayPanels::QuenchTrayInstallation() {
    const std::vector<HandPiece> panels{
        {sim->OuterQuenchLeft, sim->OuterQuenchLeftSnapzone, OwnGlow(sim->OuterQuenchLeft->GetObject()),
         sim->OuterQuench1Highlighter},
        {sim->OuterQuenchRight, sim->OuterQuenchRightSnapzone, OwnGlow(sim->OuterQuenchRight->GetObject()),
         sim->OuterQuench2Highlighter}};
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO22, 1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO23);
    ShowPieces(panels);
    co_await Wait(2000);
    co_await Remind(Reminder{.clip = sim->soundDataM9->Standard_Quench_Tray_VO24});
    OfferSet(panels);
}

Routine M9_S3_Installation_QuenchTrayPanels::AutoPlacedQuenchTray() {
    // A reference to the simulation's own list, held across every wait below, so that list must
    // not be changed while this routine runs.
    const std::vector<Ref<Object>>& panels = sim->AutoPlacedQuenchPanel;
    const std::vector<Ref<ObjectHighlighter>> marks = GlowsOf(sim->AutoplacedQuenchPanelHighlighter);
    co_await Wait(2000);
    PlayAudio(sim->sounds->DoRestVO);
    Appear(panels);
    co_await Wait(2000);
    PulseEach(GlowsOf(panels));
    ShowPulsing(marks);
    co_await Wait(1200);
    StopEach(GlowsOf(panels));
    MoveEach(panels, Axis::Y, kPanelHeight, 2.5f);
    // This wait and the one of a second after the marks go out add up to the 2.5 s of the move, so
    // the chime falls as the panels land.
    co_await Wait(1500);
    StopAndHide(marks);
    co_await Wait(1000);
    Play(ChimeSound());
    CompleteInternalStep();
}

// The order is that of the layers: the panel, then the gaskets, then the wedge plates. Each is
// awaited, so no layer starts down before the one beneath it has been set.
Routine M9_S3_Installation_QuenchTrayPanels::AutoPlacedQuenchPanel() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO25);
    co_await SetInPlace({.piece = sim->AutoPlacedQuenchPanelMod9,
                         .mark = sim->AutoplacedQuenchPanelMod9Highlighter,
                         .height = kPanelHeight});
    co_await Wait(500);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO25_1);
    co_await LowerOnto(sim->WedgePlateGaskets, kWedgePlateGasketHeight);
    co_await Wait(500);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO25_2);
    co_await LowerOnto(sim->WedgePlates, kWedgePlateHeight);
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO26);
    Play(ChimeSound());
    CompleteInternalStep();
}

// Shows the piece where it stands, then lowers it to a world height while it glows. The last wait
// is as long as the move, so the piece is down when the routine returns after 5 s, and the caller
// can go straight on to the next layer. Shortening that wait alone would let the glow stop in
// mid-air.
Routine M9_S3_Installation_QuenchTrayPanels::LowerOnto(Ref<Object> piece, float height) {
    Appear({piece});
    co_await Wait(2500);
    Play(PulseSound());
    Pulse(GlowOf(piece));
    MoveTo(piece, Axis::Y, height, Seconds{2.5f});
    co_await Wait(2500);
    GlowOf(piece)->StopPulse();
}

}  // namespace tavik
