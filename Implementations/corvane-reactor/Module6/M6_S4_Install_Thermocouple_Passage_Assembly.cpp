// The thermocouple passage, shown part by part as it is built, and its four split keys.

#include "Implementations/corvane-reactor/Module6/Steps.h"

namespace tavik {

namespace {

std::vector<Ref<ObjectHighlighter>> Glows(const std::vector<Ref<Object>>& parts) {
    std::vector<Ref<ObjectHighlighter>> glows;
    for (const Ref<Object>& part : parts) glows.push_back(part->Get<ObjectHighlighter>());
    return glows;
}

/// The nuts' seat, turned half round about the vertical.
constexpr Vec3 kNutSeat{0, 180, 0};
/// Where the keys that set themselves go in, beside the passage.
constexpr Vec3 kAutoKey1{-1.322f, 11.6734f, 0.1508f};
constexpr Vec3 kAutoKey2{-1.317f, 11.6735f, -0.131f};

}  // namespace

void M6_S4_Install_Thermocouple_Passage_Assembly::OnEnter() {
    StartSubSteps();
    sim->dirtMaterial2->SetFloat("_Transtion1", 0);
}

Routine M6_S4_Install_Thermocouple_Passage_Assembly::ThermocoupleFix() {
    const Module6_Sound& lines = *sim->soundDataM6;
    const CorvaneReactor_Module_6& m = *sim;
    co_await Wait(2000);
    co_await Say(lines.Bathtub_CSG_VO23);
    co_await Wait(1000);
    co_await Say(lines.Bathtub_CSG_VO24_1);

    co_await SetIn({m.ThermocouplePassageBlock}, {.height = 11.9953f, .glowsOn = true});
    co_await Say(lines.Bathtub_CSG_VO24);

    // The gasket sets, square then C, lower then upper.
    co_await GasketSet(m.SquareGasketSetLower, m.SquareLowerSet, Vec3{1}, 0);
    co_await GasketSet(m.SquareGasketSetTop, m.SquareUpperSet, Vec3{1}, 500);
    co_await GasketSet(m.CGasketSetLower, m.CLowerSet, {1.25f, 0.65f, 1.25f}, 0);
    co_await GasketSet(m.CGasketSetTop, m.CUpperSet, {1.25f, 0.65f, 1.25f}, 0);
    co_await Say(lines.Bathtub_CSG_VO25, 500);

    // The block plate over them, the studs through both, the nuts turned down onto them, and the two C
    // panels round the sleeve.
    co_await SetIn({m.BlockPlate},
                   {.height = 12.0601f, .grownMs = 2500, .pulseSound = false, .glowsOn = true});
    co_await SetIn(m.ThermocoupleBolts, {.height = 12.0197f, .beforeMoveMs = 1000});
    co_await SetIn(m.ThermocoupleNuts,
                   {.height = 12.0847f, .beforeMoveMs = 1000, .turn = true, .afterMs = 2000});
    co_await SetIn({m.ThermocoupleCPanle1, m.ThermocoupleCPanle2}, {.height = 11.648f});

    // Two split keys by hand. They may not be taken while they grow in, nor while the line that asks for
    // them is first said; it comes again until both are in.
    const std::vector<HandPiece> keys{{m.SplitKey1Interactable, m.SplitKey1Snapzone,
                                       GlowOf(m.SplitKey1Interactable->GetObject()), m.SplitKey1Highlighter},
                                      {m.SplitKey2Interactable, m.SplitKey2Snapzone,
                                       GlowOf(m.SplitKey2Interactable->GetObject()), m.SplitKey2Highlighter}};
    ShowPieces(keys);
    co_await Wait(1500);
    co_await Remind({.clip = lines.Bathtub_CSG_VO26, .until = Reminder::Until::SubStepEnd});
    OfferPieces(keys, [this] { CompleteAfter(1000); });
}

Routine M6_S4_Install_Thermocouple_Passage_Assembly::GasketSet(Ref<Object> set,
                                                               std::vector<Ref<Object>> gaskets, Vec3 size,
                                                               float afterMs) {
    Play(SpawnSound());
    set->Show();
    GrowIn(gaskets, {.to = size});
    co_await Wait(2000);
    Play(PulseSound());
    PulseEach(Glows(gaskets));
    MoveTo(set, Axis::Y, 0, Seconds{2.5f});
    co_await Wait(2500);
    StopEach(Glows(gaskets));
    if (afterMs > 0) co_await Wait(afterMs);
}

Routine M6_S4_Install_Thermocouple_Passage_Assembly::SetIn(std::vector<Ref<Object>> parts, Stage stage) {
    const std::vector<Ref<ObjectHighlighter>> glows = Glows(parts);
    Play(SpawnSound());
    GrowIn(parts, Growth{});
    co_await Wait(stage.grownMs);
    if (stage.pulseSound) Play(PulseSound());
    PulseEach(glows);
    if (stage.beforeMoveMs > 0) co_await Wait(stage.beforeMoveMs);
    MoveEach(parts, Axis::Y, stage.height, 2.5f);
    if (stage.turn) TurnEach(parts, kNutSeat, 2.5f);
    co_await Wait(2000);
    if (!stage.glowsOn) StopEach(glows);
    // With nothing to set in, there is nothing to hear being placed.
    if (!parts.empty()) Play(PlacementSound());
    if (stage.glowsOn) {
        co_await Wait(1000);
        StopEach(glows);
        stage.afterMs -= 1000;
    }
    co_await Wait(stage.afterMs);
}

Routine M6_S4_Install_Thermocouple_Passage_Assembly::Autoplaced_Spitkeys() {
    const std::vector<Ref<Object>> keys{sim->ThermocoupleSplitKeySet.at(0),
                                        sim->ThermocoupleSplitKeySet.at(1)};
    co_await Wait(1000);
    co_await Say(sim->autoplce_vo, 1000);
    Play(SpawnSound());
    GrowIn(keys, Growth{});
    co_await Wait(2000);
    Play(PulseSound());
    PulseEach(Glows(keys));
    co_await Wait(2000);
    MoveTo(keys[0], kAutoKey1, Seconds{2.5f});
    MoveTo(keys[1], kAutoKey2, Seconds{2.5f});
    co_await Wait(2000);
    StopEach(Glows(keys));
    Play(PlacementSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

Routine M6_S4_Install_Thermocouple_Passage_Assembly::End() {
    co_await Wait(1000);
    Play(ChimeSound());
    co_await Say(sim->soundDataM6->Bathtub_CSG_VO27);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

void M6_S4_Install_Thermocouple_Passage_Assembly::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                         CompleteStepArgs args) {
    if (args.CompletedStepIndex == 0) ChimeAfter(1000);
}

}  // namespace tavik
