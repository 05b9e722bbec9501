// The panels secured with wedge plates and split keys, the dirty panels wiped, the filter elements and
// their keys, and the end of the module.

#include "Implementations/corvane-reactor/Module13/Steps.h"

namespace tavik {

void M13_S3_SecuringFilterTrayPanels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

// The gasket has no highlighter for its place and keeps its own glow during the drop, so the
// sequence is written out here instead of going through DropToHeight, which stops the glow before
// the move.
Routine M13_S3_SecuringFilterTrayPanels::AutoplacedWedgeStay() {
    const Module13_Sound& clips = *sim->soundDataM13;
    const Ref<Object> gasket = sim->AutoplacdWPGasket;
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO17);
    co_await Say(clips.Top_Filter_VO17_1);
    Play(SpawnSound());
    SpawnAnimation(gasket);
    co_await Wait(2000);
    Play(PulseSound());
    // It glows on through its drop, until it is heard placed.
    Pulse(GlowOf(gasket));
    co_await Wait(1500);
    // The target of 23.8465 m is half a millimetre above the 23.846 m of the filter tray panels,
    // so rounding the constant to fewer decimals would change how the two lie.
    MoveTo(gasket, Axis::Y, kWedgePlateGasketHeight, Seconds{2.5f});
    co_await Wait(1700);
    Play(PlacementSound());
    GlowOf(gasket)->StopPulse();
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO17_2, 1000);
    // Starts after the gasket has come to rest: 1700 ms and 1000 ms outlast its 2500 ms move. The
    // call returns once the plates are heard placed.
    co_await BuildUpInPlace(sim->AutoplacedWedgePlate, sim->WedgePlate);
    co_await Wait(1000);
    CompleteInternalStep();
}

// Completion is left to the Offer at the end of ShowAndOffer: a second after both keys are in, the
// remaining keys follow in AutoPlacedSK.
Routine M13_S3_SecuringFilterTrayPanels::SplitKeyInstallation() {
    const Module13_Sound& clips = *sim->soundDataM13;
    const std::vector<HandPiece> keys{
        Piece(sim->SKLeftFilterTray, sim->SKLeftFilterTraySnapzone, sim->SKLeftFilterTrayHighlighter),
        Piece(sim->SKRightFilterTray, sim->SKRightFilterTraySnapzone, sim->SKRightFilterTrayHighlighter)};
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO18);
    co_await ShowAndOffer(keys, clips.Top_Filter_VO19);
}

Routine M13_S3_SecuringFilterTrayPanels::AutoPlacedSK() {
    const Module13_Sound& clips = *sim->soundDataM13;
    co_await Wait(1000);
    PlayAudio(sim->sounds->DoRestVO);
    co_await Wait(1000);
    co_await BuildUpInPlace(sim->AutoplacedSkiltKeysFilterTray, sim->SKFilterTray);
    co_await Wait(1500);
    co_await Say(clips.Top_Filter_VO20, 1000);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

// Built anew from the scene's fields at each call, so GrabCloth, CleanDirt and the completion
// handler all name the same cloth, dirt and cleaner. Progress made between those calls cannot live
// in this value.
Wipe M13_S4_InstallingFilterElements::TheWipe() const {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtPanelM13,
            .cleaner = sim->dirtHandler,
            .progress = sim->progressCircle,
            .glowsWhileWiping = false,
            .dirtStopsGlowing = true};
}

void M13_S4_InstallingFilterElements::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

// Nothing here completes the sub-step directly; that is left to what HandOverCloth sets up, and
// the spoken request repeats until then.
Routine M13_S4_InstallingFilterElements::GrabCloth() {
    const Module13_Sound& clips = *sim->soundDataM13;
    const Wipe wipe = TheWipe();
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO21, 1000);
    co_await Say(clips.Top_Filter_VO22);
    ShowCloth(wipe);
    co_await AskUntilDone(clips.Top_Filter_VO23);
    co_await Wait(1000);
    // The dirt is the cleaner's before the cloth may be taken: no wipe counts without fading it.
    ShowCleaner(wipe);
    HandOverCloth(wipe);
}

Routine M13_S4_InstallingFilterElements::CleanDirt() {
    const Wipe wipe = TheWipe();
    for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) {
        Pulse(dirt);
        Play(PulseSound());
    }
    // A wipe done meanwhile is remembered, and counts once this listens.
    co_await Wait(2000);
    WhenWiped(wipe);
}

Routine M13_S4_InstallingFilterElements::FilterElementGasketInstallation() {
    const Module13_Sound& clips = *sim->soundDataM13;
    co_await Wait(1000);
    co_await Say(clips.Top_Filter_VO24, 1000);
    co_await Say(clips.Top_Filter_VO25, 1000);
    co_await Say(clips.Top_Filter_VO26);
    co_await DropToHeight(sim->AutoplacedFilterGasket, sim->FilterGaketHighlighter, kFilterGasketHeight,
                          1700);
    co_await Wait(1000);
    CompleteInternalStep();
}

// The element passes through three stages: it grows in, turns, and is offered. Its collider is off
// through the first two, and Offer completes the sub-step a second after it is placed.
Routine M13_S4_InstallingFilterElements::FilterElementInstallation() {
    const Module13_Sound& clips = *sim->soundDataM13;
    const HandPiece element =
        Piece(sim->FilterElement, sim->FilterElementSnapzone, sim->FilterElementHighlighter);
    const Ref<Object> body = element.part->GetObject();
    co_await Wait(2000);
    co_await Say(clips.Top_Filter_VO27);
    // Not to be taken while it appears and turns upright.
    SetFirstCollider(body, false);
    ShowPieces({element});
    co_await Wait(2000);
    co_await Say(clips.Top_Filter_VO28);
    // The turn is not awaited. The waits of 1800 ms and 1000 ms, with the request after them,
    // bring the collider back at least 2.8 s after the turn began, past its 2 s.
    TurnEach({body}, {0, 0, -90}, 2);
    co_await Wait(1800);
    Play(PulseSound());
    Pulse(element.glow);
    co_await Wait(1000);
    co_await AskUntilDone(clips.Top_Filter_VO29);
    // Must come back before the offer: an element that cannot be touched could not be placed, and
    // the sub-step would never complete.
    SetFirstCollider(body, true);
    Offer({element});
}

Routine M13_S4_InstallingFilterElements::SkFilterElementInstallation() {
    const Module13_Sound& clips = *sim->soundDataM13;
    const HandPiece key =
        Piece(sim->SKFilterElement, sim->SKFilterElementSnapzone, sim->SKFilterElementHighlighter);
    co_await Wait(2000);
    co_await Say(clips.Top_Filter_VO30);
    co_await ShowAndOffer({key}, clips.Top_Filter_VO31);
}

Routine M13_S4_InstallingFilterElements::AutoplacedFilterElement() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM13->Top_Filter_VO32, 1000);
    // No wait is needed before completing, since AppearInPlace ends with a second of its own.
    co_await AppearInPlace(sim->AutoplacedFilterElements);
    CompleteInternalStep();
}

Routine M13_S4_InstallingFilterElements::AutoplacedSKFilterElements() {
    co_await Wait(1000);
    PlayAudio(sim->sounds->DoRestVO);
    co_await Wait(1000);
    co_await AppearInPlace(sim->AutoplacedSKFilterElemenets);
    co_await Say(sim->soundDataM13->Top_Filter_VO33);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

// Index 1 is CleanDirt, counted from 0 in SUB_STEPS. A sub-step added before it would need the
// number changed, or the cloth would be put away at the wrong moment.
void M13_S4_InstallingFilterElements::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                             CompleteStepArgs args) {
    // The wiped cloth leaves the hand, no longer to be taken, and goes, with the chime.
    if (args.CompletedStepIndex == 1) PutAwayCloth(TheWipe(), 0);
}

// Sets no grab sound, unlike the other steps, because its single sub-step only speaks and offers
// no part.
void M13_S5_FinalCleanup::OnEnter() {
    StartSubSteps();
}

Routine M13_S5_FinalCleanup::FinalCleanup() {
    co_await Wait(2000);
    // The sub-step never completes: the module stays on its completion screen.
    co_await SayAroundCompletion(
        {.before = {sim->soundDataM13->Top_Filter_VO35}, .after = {sim->soundDataM13->Top_Filter_VO36}});
}

}  // namespace tavik
