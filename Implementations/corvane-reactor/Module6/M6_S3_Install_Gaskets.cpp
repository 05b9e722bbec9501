// A wipe where the gaskets go, and the eight rope gaskets laid by themselves.

#include "Implementations/corvane-reactor/Module6/Steps.h"

namespace tavik {

// Built afresh from the same script fields at each call, so the sub-steps and the completion
// handler all describe the same wipe without keeping it between them.
Wipe M6_S3_Install_Gaskets::TheWipe() const {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->M6DirtHighligters,
            .cleaner = sim->dirtHandler,
            .progress = sim->progressCircle,
            .glowsWhileWiping = true};
}

// This routine does not call CompleteInternalStep itself, unlike the two sub-steps after it.
Routine M6_S3_Install_Gaskets::ClothGrab() {
    co_await Wait(2000);
    co_await Say(sim->soundDataM6->Bathtub_CSG_VO14);
    co_await Wait(1000);
    // The reminder says whatever was said last: once the next line has been said, that is what it repeats.
    co_await Remind({.clip = sim->soundDataM6->Bathtub_CSG_VO15, .until = Reminder::Until::SubStepEnd});
    ShowCloth(TheWipe());
    co_await Say(sim->soundDataM6->Bathtub_CSG_VO16);
    // Set only now, so that it is in force for the hand-over but not for ShowCloth above; Cleaning
    // clears it again.
    effects.pulse = Sound{sim->Blink};
    HandOverCloth(TheWipe());
}

Routine M6_S3_Install_Gaskets::Cleaning() {
    // Drops the pulse effect set in ClothGrab before the dirt starts to pulse.
    effects = {};
    for (const Ref<ObjectHighlighter>& dirt : sim->M6DirtHighligters) Pulse(dirt, true);
    co_await Wait(1000);
    ShowCleaner(TheWipe());
    // The wipe's end stops the dirt's glows too: cleaned, it no longer flashes as if it were dirty.
    WhenWiped(TheWipe(), [this] {
        // Grabbing is switched off before the sub-step completes, because its completion is what
        // has the cloth put away.
        SetGrab(sim->cleaningCloth, false);
        CompleteInternalStep();
    });
}

// The indices follow SUB_STEPS: 0 is ClothGrab, which needs nothing here, 1 Cleaning and 2
// Autoplacement.
void M6_S3_Install_Gaskets::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    // Out of the hand, a second where it came to rest so that the room sees it there, and away.
    if (args.CompletedStepIndex == 1) PutAwayCloth(TheWipe());
    if (args.CompletedStepIndex == 2) Play(ChimeSound());
}

// The table sets the order: one gasket at each of the four places, then a second round that ends
// slightly higher at each, such as 11.623 and then 11.642 at the wall. The rounds must not be
// mixed, since the first shows a place's mark and the second hides it. A glow's index is twice the
// place, plus one in the second round: the second middle gasket, at place 1, has glow 3.
Routine M6_S3_Install_Gaskets::Autoplacement() {
    const Module6_Sound& lines = *sim->soundDataM6;
    const CorvaneReactor_Module_6& m = *sim;
    // Only the two middle gaskets grow to this size; the others keep the default of 1 on each
    // axis.
    const Vec3 spread{2.5f, 1, 2.5f};
    co_await Wait(1000);
    co_await Say(lines.Bathtub_CSG_VO17);
    co_await Wait(1000);
    co_await Say(lines.Bathtub_CSG_VO18);
    // Places: the wall 0, the seam between the rings 1, the bay's sides 2, its ledges 3.
    const std::vector<Gasket> gaskets{{.gasket = m.RopeGasketsReactorWall1,
                                       .glow = 0,
                                       .height = 11.623f,
                                       .place = 0,
                                       .line = lines.Bathtub_CSG_VO19},
                                      {.gasket = m.RopeGasketsMiddle1,
                                       .size = spread,
                                       .glow = 2,
                                       .height = 11.613f,
                                       .place = 1,
                                       .line = lines.Bathtub_CSG_VO20},
                                      {.gasket = m.RopeGasketsManway1,
                                       .glow = 4,
                                       .height = 11.613f,
                                       .place = 2,
                                       .line = lines.Bathtub_CSG_VO21},
                                      {.gasket = m.RopeGasketsCSG1, .glow = 6, .height = 11.56f, .place = 3},
                                      {.gasket = m.RopeGasketsReactorWall2,
                                       .glow = 1,
                                       .height = 11.642f,
                                       .place = 0,
                                       .first = false,
                                       .markMs = 3000},
                                      {.gasket = m.RopeGasketsMiddle2,
                                       .size = spread,
                                       .glow = 3,
                                       .height = 11.63f,
                                       .place = 1,
                                       .first = false,
                                       .markMs = 3500,
                                       .endMs = 5000},
                                      {.gasket = m.RopeGasketsManway2,
                                       .glow = 5,
                                       .height = 11.629f,
                                       .place = 2,
                                       .first = false,
                                       .markMs = 2500},
                                      {.gasket = m.RopeGasketsCSG2,
                                       .glow = 7,
                                       .height = 11.588f,
                                       .place = 3,
                                       .first = false,
                                       .markMs = 3500,
                                       .endMs = 5000}};
    // Each gasket is awaited before the next begins. Without the spoken lines the eight take 47 s:
    // 2 s of growth each, plus six times 3500 ms and twice 5000 ms.
    for (const Gasket& gasket : gaskets) co_await Lay(gasket);
    co_await Say(lines.Bathtub_CSG_VO22);
    CompleteInternalStep();
}

// The gasket is taken by value, so the coroutine holds its own copy across its waits.
Routine M6_S3_Install_Gaskets::Lay(Gasket g) {
    g.gasket->Show();
    Play(SpawnSound());
    GrowIn(g.gasket, {.to = g.size});
    co_await Wait(2000);
    Play(PulseSound());
    // at() throws if the list is too short, so the scene has to supply eight glows, in the order
    // the table's indices expect.
    const Ref<ObjectHighlighter> glow = sim->AutoGasketsSourceHighlight.at(g.glow);
    Pulse(glow);
    MoveTo(g.gasket, Axis::Y, g.height, Seconds{3});
    // Not awaited, so the mark changes while the gasket is moving or shortly after. Every markMs
    // in the table is below its endMs, which lets the change fall before the next gasket: the
    // second middle one hides its mark at 3500 of 5000 ms.
    MarkAfter(g.place, g.first, g.markMs);
    co_await Wait(3000);
    glow->StopPulse();
    Play(PlacementSound());
    // endMs counts from the start of the move, 3000 ms of which have passed: 3500 leaves 500 ms
    // and 5000 leaves 2000. It must not be less than 3000, or the wait would be negative.
    co_await Wait(g.endMs - 3000);
    // Only the first three gaskets carry a line; for the other five this is skipped.
    if (g.line) co_await Say(g.line);
}

// Shows or hides the whole object that carries the mark, not just its glow; the list needs four
// entries, one for each place.
Routine M6_S3_Install_Gaskets::MarkAfter(int place, bool shown, float ms) {
    co_await Wait(ms);
    sim->AutoGasketsTargetHighlight.at(place)->GetObject().SetActive(shown);
}

}  // namespace tavik
