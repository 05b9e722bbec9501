// The panels secured: the wedge stays over the beams, the split keys on the seams between the panels,
// those along the main beams and those under the rim at the support ring. Each time two are placed by
// hand and the rest set themselves.

#include "Implementations/corvane-reactor/Module7/Steps.h"

namespace tavik {

/// The world heights and positions at which the pieces that set themselves come to rest.
constexpr float kWedgeStaysAndKeysHeight = 16.29f;
constexpr float kWedgeStayRowX = -0.083f;
constexpr float kKeysBetweenPanelsZ = 0.112f;
constexpr float kMainBeamKeysHeight = 16.233f;
constexpr float kMainBeamKeysZ = 0.59f;
/// Where the scaffolding stands while the keys under the rim go in: lowered out of the way.
constexpr Vec3 kScaffoldingLowered{0, 8.51f, 0};

M7_S4_Securing_VQPanels::Pair M7_S4_Securing_VQPanels::WedgeStays() const {
    return {{{sim->WedgeStayLeft, sim->WedgeStayLeftSnapzone, sim->WedgeStayLeftOH,
              sim->LeftWedgeStayHighlighter},
             {sim->WedgeStayRight, sim->WedgeStayRightSnapzone, sim->WedgeSatyRightOH,
              sim->RightWedgeStayHighlighter}},
            sim->sounddataM7->Standard_VQ_Tray_VO19};
}

M7_S4_Securing_VQPanels::Pair M7_S4_Securing_VQPanels::KeysBetweenPanels() const {
    return {{{sim->SPVQPanelsLeft, sim->SPVQPanelLeftSnapZone, sim->SKBtwVQPanelLeftOH,
              sim->LeftSPVQPanelHighlighter},
             {sim->SPVQPanelSRight, sim->SPVQPanelRightSnapZone, sim->SKBtwVQPanelRightOH,
              sim->RightSPVQPanelHighlighter}},
            sim->sounddataM7->Standard_VQ_Tray_VO21};
}

M7_S4_Securing_VQPanels::Pair M7_S4_Securing_VQPanels::KeysBetweenMainBeams() const {
    return {{{sim->SPMainBeamLeft, sim->SPMainBeamLeftSnapzone, sim->SKBtwMainBeamLeftOH,
              sim->LeftSPMainBeamHighlighter},
             {sim->SPMainBeamRight, sim->SPMainBeamRightSnapzone, sim->SKBtwMainBeamRightOH,
              sim->RightSPMainBeamHighlighter}},
            sim->sounddataM7->Standard_VQ_Tray_VO23};
}

M7_S4_Securing_VQPanels::Pair M7_S4_Securing_VQPanels::KeysBetweenSupportRings() const {
    return {{{sim->SPSupportRingLeft, sim->SPSupportRingLeftSnapzone, sim->SKBtwSupportRingLeftOH,
              sim->LeftSPSupportrRingHighlighter},
             {sim->SPSupportRingRight, sim->SPSupportRingRightSnapzone, sim->SKBtwSupportRingRightOH,
              sim->RightSPSupportRingHIghlighter}},
            sim->sounddataM7->Standard_VQ_Tray_VO25};
}

Routine M7_S4_Securing_VQPanels::ByHand(Pair pair) {
    ShowPieces(pair.pieces);
    co_await Wait(2000);
    // Out of reach while the line that asks for them is first said; it comes again until both are placed.
    for (const HandPiece& piece : pair.pieces)
        CorvaneReactor_Module7::CheckColliderOFF(piece.part->GetObject());
    co_await Remind({.clip = pair.reminder, .until = Reminder::Until::SubStepEnd});
    for (const HandPiece& piece : pair.pieces)
        CorvaneReactor_Module7::CheckColliderON(piece.part->GetObject());
    OfferPieces(pair.pieces, [this] { BothPlaced(); });
}

Routine M7_S4_Securing_VQPanels::BothPlaced() {
    co_await Wait(1000);
    CompleteInternalStep();
}

void M7_S4_Securing_VQPanels::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    switch (args.CompletedStepIndex) {
    case 0: ChimeAfter(0); break;
    case 2:
    case 4:
    case 6: ChimeAfter(1000); break;
    default: break;
    }
}

Routine M7_S4_Securing_VQPanels::InstallWedgeStay() {
    co_await Wait(2000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO17);
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO18);
    co_await ByHand(WedgeStays());
}

Routine M7_S4_Securing_VQPanels::SetTheRest(TheRest rest) {
    co_await Wait(1000);
    co_await Say(sim->sounds->DoRestVO);
    co_await Wait(1000);
    co_await AutoPlace(rest.pieces, 2000);
    co_await Wait(rest.glowMs);
    StopGlow(rest.pieces);
    ShowPulsing({rest.mark});
    if (rest.dropAfterMs > 0) co_await Wait(rest.dropAfterMs);
    MoveEach(rest.pieces, Axis::Y, rest.height, 2.5f);
    co_await Wait(2000);
    StopAndHide({rest.mark});
    rest.driveHome();
    co_await Wait(2000);
    co_await Closing();
}

Routine M7_S4_Securing_VQPanels::Closing() {
    Play(PlacementSound());
    co_await Wait(1000);
    Play(ChimeSound());
    co_await Wait(1000);
}

Routine M7_S4_Securing_VQPanels::AutoPlacedWedgeStay() {
    co_await SetTheRest(
        {.pieces = ChildrenOf(sim->WedgeStay),
         .mark = sim->AutoplacedWedgeStayHighlighter,
         .glowMs = 1000,
         .dropAfterMs = 1500,
         .height = kWedgeStaysAndKeysHeight,
         .driveHome = [this] { MoveTo(sim->WedgeStay, Axis::X, kWedgeStayRowX, Seconds{2.5f}); }});
    CompleteInternalStep();
}

Routine M7_S4_Securing_VQPanels::SplitKeysBtwVQPaneld() {
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO20);
    co_await ByHand(KeysBetweenPanels());
}

Routine M7_S4_Securing_VQPanels::AutoPlacedSPBtwVQPAnel() {
    co_await SetTheRest({.pieces = sim->AutoPlacedSplitkeysVQPanel,
                         .mark = sim->AutoplacedSKBtwVQPanelHighlighter,
                         .glowMs = 1500,
                         .dropAfterMs = 1500,
                         .height = kWedgeStaysAndKeysHeight,
                         .driveHome = [this] {
                             MoveTo(sim->SpiltkeyBtwVQPanel, Axis::Z, kKeysBetweenPanelsZ, Seconds{2.5f});
                         }});
    CompleteInternalStep();
}

Routine M7_S4_Securing_VQPanels::SplitKeysBtwMainBeam() {
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO22);
    co_await ByHand(KeysBetweenMainBeams());
}

Routine M7_S4_Securing_VQPanels::AutoPlacedSPBtwMainBeam() {
    // The keys sink as their place begins to glow, and are then driven against the beams, the left row to
    // one side and the right row to the other.
    co_await SetTheRest({.pieces = sim->AutoPlacedSplitkeyMainBeam,
                         .mark = sim->AutoplacedSKBtwMainBeamHighlighter,
                         .glowMs = 1500,
                         .dropAfterMs = 0,
                         .height = kMainBeamKeysHeight,
                         .driveHome = [this] {
                             MoveEach(sim->SplitKeyMainBeamLeftPlacement, Axis::Z, kMainBeamKeysZ, 2.5f);
                             MoveEach(sim->SplitKeyMainBeamRightPlacement, Axis::Z, -kMainBeamKeysZ, 2.5f);
                         }});
    CompleteInternalStep();
}

Routine M7_S4_Securing_VQPanels::splitKeysBtwSupportRings() {
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO24);
    sim->Scaffolding->SetPosition(kScaffoldingLowered);
    co_await Wait(500);
    co_await MoveOn(sim->InstallaingSKForSupportingRingTrainer, sim->SKInteractionLocForTrainee,
                    [this] { sim->SurfaceColliderTwo->Hide(); });
    co_await ByHand(KeysBetweenSupportRings());
}

Routine M7_S4_Securing_VQPanels::AutoPlacedSPBtwSupportRings() {
    const Ref<Object> ring = sim->SplitkeySupportRing;
    const Ref<ObjectHighlighter> mark = sim->AutoplacedSKBtwSupportRingHighlighter;
    co_await Wait(1000);
    co_await Say(sim->sounds->DoRestVO);
    Play(SpawnSound());
    for (const Ref<Object>& key : sim->AutoPlacedSplitkeySupportRing) SpawnAnimation(key);
    co_await Wait(2000);
    Play(PulseSound());
    PulseAll(ring);
    co_await Wait(1500);
    StopAll(ring);
    ShowPulsing({mark});
    co_await Wait(1700);
    StopAndHide({mark});
    // The ring of keys is turned along the rim into its slots.
    TurnEach({ring}, Vec3{0}, 2.5f);
    co_await Wait(2000);
    co_await Closing();
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO26);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
