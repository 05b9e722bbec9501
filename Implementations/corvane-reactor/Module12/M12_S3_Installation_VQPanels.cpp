// The outer panels by hand, the others set by themselves, the raised assembly lowered into place as one
// with the normal look of the tray, and the rope gaskets laid.

#include "Implementations/corvane-reactor/Module12/Steps.h"

namespace tavik {

/// How a panel or the rope gaskets that set themselves come in: a metre over their place, growing, and
/// then settling into it.
constexpr Module12Step::Appearance kSetsItself{.growSeconds = 2, .lift = 1, .settleSeconds = 2};
/// Where the assembly's holder goes to lay the raised panels and their gaskets in, and how long it takes.
constexpr Vec3 kAssemblyLaidIn{0};
constexpr float kLoweringSeconds = 2.5f;

void M12_S3_Installation_VQPanels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

Routine M12_S3_Installation_VQPanels::Installing_VQPanels() {
    const Module12_Sound& clips = *sim->m12sounds;
    const std::vector<HandPiece> panels =
        Pair(sim->outer_vq_panels, sim->outer_vqpanel_snapzones, sim->outer_vqpanel_snapzone_highlighters);
    co_await Say(clips.Standard_VQ_Tray_VO12, 1000);
    co_await Say(clips.Standard_VQ_Tray_VO13, 1000);
    ShowPieces(panels, {.seconds = 2});
    // Said at once and every 10 s until the first panel is in.
    co_await Remind({.clip = clips.Standard_VQ_Tray_VO14, .everySeconds = 10});
    co_await Wait(1000);
    OfferPair(panels, First::Together);
}

Routine M12_S3_Installation_VQPanels::Autoplace_OuterVQPanels() {
    co_await Wait(1000);
    co_await Say(sim->m12sounds->autoplace_vo);
    AutoPlacePanels();
}

Routine M12_S3_Installation_VQPanels::AutoPlacePanels() {
    const std::vector<Ref<Object>> panels = sim->outer_vqpanel_autoplaced;
    Play(SpawnSound());
    for (const Ref<Object>& panel : panels) {
        Appear(panel, kSetsItself);
        Pulse(GlowOf(panel));
    }
    co_await Wait(4000);
    StopGlow(panels);
    CompleteInternalStep();
}

Routine M12_S3_Installation_VQPanels::Autoplace_VQPanels() {
    const Ref<Object> panels = sim->vq_panels_parent;
    LowerAsOne(sim->vq_panel_parent, {panels, sim->precut_gaskets_parent}, kAssemblyLaidIn, kLoweringSeconds);
    co_await Wait(3000);
    SetMaterial(panels, sim->mat_VQTray);
    CompleteInternalStep();
}

Routine M12_S3_Installation_VQPanels::Autoplce_RopeGaskets() {
    const Module12_Sound& clips = *sim->m12sounds;
    co_await Wait(1000);
    co_await Say(clips.Standard_VQ_Tray_VO15, 1000);
    AutoPlaceRopeGaskets();
    co_await Wait(3000);
    co_await Say(clips.Standard_VQ_Tray_VO16, 1000);
    CompleteInternalStep();
}

Routine M12_S3_Installation_VQPanels::AutoPlaceRopeGaskets() {
    const Ref<Object> gaskets = sim->rope_gaskets_autoplaced;
    Play(SpawnSound());
    gaskets->Show();
    const Ref<ObjectHighlighter> glow = GlowOf(gaskets);
    Pulse(glow);
    Appear(gaskets, kSetsItself);
    // The glow ends a second before they have settled.
    co_await Wait(3000);
    glow->StopPulse();
}

void M12_S3_Installation_VQPanels::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    ChimeAt(args, {0, 1, 3});
}

}  // namespace tavik
