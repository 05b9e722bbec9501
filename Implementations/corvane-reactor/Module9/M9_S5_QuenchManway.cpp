// The quench manway: its halves put together on the pre-cut gasket, lowered as one into the tray, and
// locked with wedge stays, split keys, the swirl and the locking bar.

#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

/// Where the pre-cut gasket lies between the halves, along its parent's X.
constexpr float kManwayGasketX = -0.412f;

void M9_S5_Installing_QuenchManway::OnEnter() {
    StartSubSteps();
}

// Chimes for the sub-steps that do not do so themselves, and changes the scene after two of them.
// Indices 0, 3, 6 and those from 10 on fall to the default and pass in silence.
void M9_S5_Installing_QuenchManway::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    switch (args.CompletedStepIndex) {
    case 1:
        // The halves, bolted on their gasket, are one manway from now on.
        sim->QuenchManwayLeft->Hide();
        sim->QuenchManwayRight->Hide();
        // The combined manway takes the place of the two halves, which are hidden just before; it
        // is the piece that LowerQuenchmanwayCombined offers to the hand.
        sim->QuenchManwayCombinedInteractable->Show();
        ChimeAfter(1000);
        break;
    case 8:
        // Once the bar is in, its place keeps no active colliders; the place itself is not hidden
        // here.
        SetColliders(sim->LockingBarSnapzone->GetObject(), false);
        ChimeAfter(1000);
        break;
    case 2:
    case 4:
    case 5:
    case 7:
    case 9: ChimeAfter(1000); break;
    default: break;
    }
}

// Speaks and completes, without moving anything. The manway's tape gasket is set by
// AutoPlacedTapeGasket in the beams' step.
Routine M9_S5_Installing_QuenchManway::AutoplaceTapeGasketManwayPanel() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO30, 1000);
    CompleteInternalStep();
}

// The halves are shown early but offered last, after the gasket has slid in between them and the
// reminder has been awaited, so they cannot be joined before the gasket lies in its place.
Routine M9_S5_Installing_QuenchManway::QuenchManwayPreAssembly() {
    // The halves' places are part of the stand they are put together on, and glow with it.
    const std::vector<HandPiece> halves{
        {sim->QuenchManwayLeft, sim->QuenchManwayLeftSnapzone, OwnGlow(sim->QuenchManwayLeft->GetObject()),
         sim->QuenchManwayLeftHighlighter},
        {sim->QuenchManwayRight, sim->QuenchManwayRightSnapzone, OwnGlow(sim->QuenchManwayRight->GetObject()),
         sim->QuenchManwayRightHighlighter}};
    const Ref<Object> gasket = sim->PrecutGasketManway;
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO32new);
    ShowPieces(halves);
    co_await Wait(2500);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO32_1);
    Appear({gasket});
    co_await Wait(2500);
    Pulse(GlowOf(gasket));
    MoveLocalTo(gasket, Axis::X, kManwayGasketX, Seconds{2.5f});
    // As long as the slide, so the glow stops when the gasket has arrived.
    co_await Wait(2500);
    GlowOf(gasket)->StopPulse();
    co_await Wait(500);
    co_await Remind(Reminder{.clip = sim->soundDataM9->Standard_Quench_Tray_VO33});
    OfferSet(halves);
}

// The manway has two glows and two marks, while a HandPiece holds one of each. The first pair goes
// with the offer; the second is started by hand below, and the callback ends both pairs together.
Routine M9_S5_Installing_QuenchManway::LowerQuenchmanwayCombined() {
    const Ref<InteractableEventSync> manway = sim->QuenchManwayCombinedInteractable;
    const std::vector<Ref<ObjectHighlighter>> glows{sim->QuenchManwayObjCombinedHighlighter1,
                                                    sim->QuenchManwayObjCombinedHighlighter2};
    const std::vector<Ref<ObjectHighlighter>> marks{sim->QuechManwayCombinedHighlighter1,
                                                    sim->QuechManwayCombinedHighlighter2};
    co_await Wait(1000);
    // Out of reach until it has been asked for once.
    sim->QuenchManwayCombinedCollider->SetEnabled(false);
    co_await Remind(Reminder{.clip = sim->soundDataM9->Standard_Quench_Tray_VO34});
    OfferPieces({{manway, sim->QuenchManwayCombinedSnapzone, glows.at(0), marks.at(0)}},
                [this, glows, marks] {
                    StopEach(glows);
                    StopAndHide(marks);
                    CompleteAfter(1000);
                });
    Pulse(glows.at(1));
    ShowPulsing({marks.at(1)});
    // Enabled last, when the offer is made and both pairs glow, so that the manway cannot be taken
    // before there is a callback to answer it.
    sim->QuenchManwayCombinedCollider->SetEnabled(true);
}

// The stays are held by their highlighters, and ObjectsOf gives the objects to show. Nothing is
// asked of the hand: they appear, glow for 2 s, and the sub-step completes.
Routine M9_S5_Installing_QuenchManway::WedgeStayInstallationBtwTheBody() {
    const std::vector<Ref<ObjectHighlighter>> stays{sim->WedgeStay1Highlighter, sim->WedgeStay2Highlighter};
    co_await Wait(2000);
    PlayAudio(sim->sounds->DoRestVO);
    Appear(ObjectsOf(stays));
    PulseEach(stays);
    co_await Wait(2000);
    StopEach(stays);
    CompleteInternalStep();
}

// PlaceByHand is given the whole exchange, from the opening line to the reminder, so there is no
// offer or completion here. The next routine follows the same pattern with other keys and lines.
Routine M9_S5_Installing_QuenchManway::SKInstallationBtwTheBody() {
    co_await Wait(1000);
    co_await PlaceByHand(
        {.pieces = {{sim->SKForQuenchManwayLeftBody, sim->SKLeftQuenchManwayBodySnapzone,
                     OwnGlow(sim->SKForQuenchManwayLeftBody->GetObject()), sim->SKLeftQuenchBodyHighlighter},
                    {sim->SKForQuenchManwayRightBody, sim->SKRightQuenchManwayBodySnapzone,
                     OwnGlow(sim->SKForQuenchManwayRightBody->GetObject()),
                     sim->SKRightQuenchBodyHighlighter}},
         .opening = sim->soundDataM9->Standard_Quench_Tray_VO35,
         .reminder = sim->soundDataM9->Standard_Quench_Tray_VO36});
}

Routine M9_S5_Installing_QuenchManway::SKInstallationBtwQuenchPanelAndBodyPanel() {
    co_await Wait(1000);
    co_await PlaceByHand({.pieces = {{sim->SKLeftForQuenchBodyPanel, sim->SKLeftQuenchBodyPanelSnapzone,
                                      OwnGlow(sim->SKLeftForQuenchBodyPanel->GetObject()),
                                      sim->SKLeftQuenchBodyPanelHighlighter},
                                     {sim->SKRightQuenchBodyPanel, sim->SKRightQuenchBodyPAnelSnapzone,
                                      OwnGlow(sim->SKRightQuenchBodyPanel->GetObject()),
                                      sim->SKrightQuenchBodyPanelHighlighter}},
                          .opening = sim->soundDataM9->Standard_Quench_Tray_VO37,
                          .reminder = sim->soundDataM9->Standard_Quench_Tray_VO38});
}

// Shows the keys of a group where they already stand, without moving them; a group with no
// children would still take the full 4 s. It does not complete the sub-step, so each caller can
// add its own ending.
Routine M9_S5_Installing_QuenchManway::KeysInPlace(Ref<Object> group) {
    const std::vector<Ref<Object>> keys = ChildrenOf(group);
    co_await Wait(1000);
    PlayAudio(sim->sounds->DoRestVO);
    co_await Wait(1000);
    Appear(keys);
    PulseEach(GlowsOf(keys));
    co_await Wait(2000);
    StopEach(GlowsOf(keys));
}

// Adds a silent second to KeysInPlace, which makes 5 s from start to completion.
Routine M9_S5_Installing_QuenchManway::AutoplacedSKBtwBPAndQP() {
    co_await KeysInPlace(sim->AutoplacedSKForBodyPanel);
    co_await Wait(1000);
    CompleteInternalStep();
}

// The one placement by hand in this step that sets afterOpeningMs; the others leave it at its
// default.
Routine M9_S5_Installing_QuenchManway::SwirlInstallation() {
    co_await Wait(1000);
    co_await PlaceByHand({.pieces = {{sim->Swirl, sim->SwirlSnapzone, OwnGlow(sim->Swirl->GetObject()),
                                      sim->SwirlHighlighter}},
                          .opening = sim->soundDataM9->Standard_Quench_Tray_VO39,
                          .afterOpeningMs = 1000,
                          .reminder = sim->soundDataM9->Standard_Quench_Tray_VO40});
}

// The place used here is the one whose colliders OnInternalStepComplete turns off at index 8.
Routine M9_S5_Installing_QuenchManway::LockingBarInstalattion() {
    co_await Wait(1000);
    co_await PlaceByHand({.pieces = {{sim->LockingBar, sim->LockingBarSnapzone,
                                      OwnGlow(sim->LockingBar->GetObject()), sim->LockingBarHoghlighter}},
                          .opening = sim->soundDataM9->Standard_Quench_Tray_VO41,
                          .reminder = sim->soundDataM9->Standard_Quench_Tray_VO42});
}

Routine M9_S5_Installing_QuenchManway::SKForLockingBar() {
    // A second longer than the pause before the other placements made through PlaceByHand.
    co_await Wait(2000);
    co_await PlaceByHand(
        {.pieces = {{sim->SKLeftLockingBar, sim->SKLeftLockingBarSnapzone,
                     OwnGlow(sim->SKLeftLockingBar->GetObject()), sim->SKLeftLockingBArHighlighter},
                    {sim->SKRightLockingBar, sim->SKRightLockingBarSnapzone,
                     OwnGlow(sim->SKRightLockingBar->GetObject()), sim->SKRightLockingBarHighlighter}},
         .opening = sim->soundDataM9->Standard_Quench_Tray_VO43,
         .reminder = sim->soundDataM9->Standard_Quench_Tray_VO44});
}

// Unlike AutoplacedSKBtwBPAndQP, this plays its own chimes: one as soon as the keys stop glowing,
// and one after the closing line, right before the sub-step completes.
Routine M9_S5_Installing_QuenchManway::AutopLacedSKLockingBar() {
    co_await KeysInPlace(sim->AutoplacedSKLockingBar);
    Play(ChimeSound());
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO45, 1000);
    Play(ChimeSound());
    CompleteInternalStep();
}

}  // namespace tavik
