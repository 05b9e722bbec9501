// The tray's panels: shown raised with their pre-cut gaskets laid on, then two corner panels by hand and
// the rest, the gaskets with them, lowered onto the beams and the ring; last the rope gasket at the rim.

#include "Implementations/corvane-reactor/Module7/Steps.h"

namespace tavik {

/// Where the pre-cut gaskets are laid onto the raised panels, and the world heights at which the corner
/// panels, the panel group and the rope gasket rest once lowered.
constexpr Vec3 kGasketsOnPanels{-0.009f, 17.452f, -0.013f};
constexpr float kCornerPanelsHeight = 16.364f;
constexpr float kPanelGroupHeight = 16.398f;
constexpr float kRopeGasketHeight = 16.219f;

void M7_S2_Gasketing_VQPanels::OnEnter() {
    StartSubSteps();
    sim->SurfaceColliderOne->Show();
    sim->PersistentMenu->GetObject().SetPose(sim->MenuPositionTwo->GetPose());
}

Routine M7_S2_Gasketing_VQPanels::Gasketing_VQPanels() {
    const Ref<Object> gaskets = sim->AutoPlacedPreCutGasket;
    const Ref<ObjectHighlighter> mark = sim->AutoplacedGasketHighlighter;
    co_await Wait(1000);
    co_await Say(sim->sounds->Teleport_SE);
    co_await Wait(500);
    MultiplayerTeleporter(sim->ToSeeGasketAndPanelInteractionTrainer, sim->GasketInteractionLocForTranee);
    co_await Wait(2500);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO9);

    // The panels appear raised over their places; the two corner panels are not yet to be touched.
    sim->VQPanels->Show();
    for (const Ref<InteractableEventSync>& corner : {sim->LeftCornerVQPanel, sim->RightCornerVQPanel}) {
        SetGrab(corner, false);
        CorvaneReactor_Module7::CheckColliderOFF(corner->GetObject());
    }
    Play(SpawnSound());
    for (const Ref<Object>& panel : ChildrenOf(sim->VQPanels)) SpawnAnimation(panel);
    co_await Wait(2000);
    co_await Wait(1000);

    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO10);
    gaskets->Show();
    Play(SpawnSound());
    const std::vector<Ref<Object>> pieces = ChildrenOf(gaskets);
    for (const Ref<Object>& piece : pieces) SpawnAnimation(piece);
    co_await Wait(2000);
    Play(PulseSound());
    for (const Ref<Object>& piece : pieces) Pulse(GlowOf(piece));
    ShowPulsing({mark});
    co_await Wait(1500);
    MoveTo(gaskets, kGasketsOnPanels, Seconds{2.5f});
    co_await Wait(2500);
    Play(PlacementSound());
    mark->StopPulse();
    StopGlow(pieces);
    mark->Hide();
    co_await Wait(1000);
    Play(ChimeSound());
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO11);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

void M7_S3_Install_VQPanels::OnEnter() {
    StartSubSteps();
    sim->PersistentMenu->GetObject().SetPose(sim->MenuPositionOne->GetPose());
}

Routine M7_S3_Install_VQPanels::InstallingVQpanel() {
    const std::vector<HandPiece> corners{{sim->LeftCornerVQPanel, sim->LeftCornerVQPanelSnapzone,
                                          sim->LeftCornerVQPanelOH, sim->CornerPanel1Highlighter},
                                         {sim->RightCornerVQPanel, sim->RightCornerVQPanelSnapzone,
                                          sim->RightCornerVQPanelOH, sim->CornerPanel3Highlighter}};
    co_await Wait(1000);
    co_await MoveOn(sim->ScaffoldingRestCSGPanelTrainer, sim->InsideReactorLocForTrainee,
                    [this] { sim->SurfaceColliderOne->Hide(); });
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO12, 1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO13);

    // The panels and their places glow while the line that asks for them is said; only then may they be
    // taken.
    Play(PulseSound());
    for (const HandPiece& corner : corners) Pulse(corner.glow);
    ShowPulsing({sim->CornerPanel1Highlighter, sim->CornerPanel3Highlighter});
    co_await Remind({.clip = sim->sounddataM7->Standard_VQ_Tray_VO14, .until = Reminder::Until::SubStepEnd});
    co_await Wait(1000);
    for (const HandPiece& corner : corners) CorvaneReactor_Module7::CheckColliderON(corner.part->GetObject());
    effects.pulse = Sound{};
    OfferPieces(corners, [this] { CornersPlaced(); });
    effects.pulse.reset();
}

Routine M7_S3_Install_VQPanels::CornersPlaced() {
    co_await Wait(1000);
    CompleteInternalStep();
}

void M7_S3_Install_VQPanels::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 0) ChimeAfter(1000);
}

Routine M7_S3_Install_VQPanels::AutoPlacedVQPanels() {
    const Ref<Object> corners = sim->AutoPLacedVQPanelsCorners;
    const Ref<Object> panels = sim->AutoPlacedVQPanels;
    const Ref<Object> rope = sim->AutoplacedRopeGasket;
    const std::vector<Ref<ObjectHighlighter>> cornerGlows{sim->LeftCornerVQPanel2OH,
                                                          sim->RightCornerVQPanel2OH};
    co_await Wait(1000);
    co_await Say(sim->sounds->DoRestVO);

    // The other corner panels.
    Play(PulseSound());
    PulseEach(cornerGlows);
    co_await Wait(1500);
    ShowPulsing({sim->AutoplacedCornerVQPanelHighlighter});
    co_await Wait(1500);
    MoveTo(corners, Axis::Y, kCornerPanelsHeight, Seconds{2.5f});
    co_await Wait(1200);
    StopEach(cornerGlows);
    Play(PlacementSound());
    StopAndHide({sim->AutoplacedCornerVQPanelHighlighter});
    co_await Wait(2000);

    // The panel group, and the gaskets laid on it go down with it.
    sim->AutoPlacedPreCutGasket->SetParent(panels);
    Play(PulseSound());
    Pulse(GlowOf(panels));
    co_await Wait(1200);
    GlowOf(panels)->StopPulse();
    ShowPulsing({sim->AutoplacedVQPanelsHighlighter});
    MoveTo(panels, Axis::Y, kPanelGroupHeight, Seconds{2.7f});
    co_await Wait(1200);
    Play(PlacementSound());
    StopAndHide({sim->AutoplacedVQPanelsHighlighter});
    co_await Wait(1000);
    Play(ChimeSound());
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO15);

    // The rope gasket, shown flat, rises to its full height and settles at the rim.
    rope->SetLocalScale({1, 0, 1});
    rope->Show();
    Play(SpawnSound());
    ScaleTo(rope, Axis::Y, 1, Seconds{2.5f});
    co_await Wait(2000);
    co_await Say(sim->sounds->LetMeTheRest);
    Play(PulseSound());
    Pulse(GlowOf(rope));
    ShowPulsing({sim->RopeGasketStaticMod7Highlighter});
    co_await Wait(1500);
    MoveTo(rope, Axis::Y, kRopeGasketHeight, Seconds{2.5f});
    co_await Wait(2500);
    Play(PlacementSound());
    sim->RopeGasketStaticMod7Highlighter->StopPulse();
    GlowOf(rope)->StopPulse();
    co_await Wait(1000);
    sim->RopeGasketStaticMod7Highlighter->Hide();
    co_await Wait(1000);
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO16);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
