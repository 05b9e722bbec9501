// The nozzle wiped clean, then measured: a short tape up its bore and a long one down from its rim, while
// an arrow points at what is measured.

#include "Implementations/corvane-reactor/Module14/Steps.h"

namespace tavik {

Wipe M14_S1_Prepare_Nozzle::NozzleWipe() const {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtHighligters1,
            .cleaner = sim->dirtHandler,
            .progress = sim->progressCircle,
            .clothGlow = sim->ClothHighlighter1,
            .glowsWhileWiping = true};
}

void M14_S1_Prepare_Nozzle::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    Module14Step::OnEnter();
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
}

Routine M14_S1_Prepare_Nozzle::GrabCloth() {
    return OfferCloth(NozzleWipe(), sim->soundDataM14->Top_Inlet_Device_VO3,
                      sim->soundDataM14->Top_Inlet_Device_VO4);
}

Routine M14_S1_Prepare_Nozzle::CleanDirt() {
    return WipeDirt(NozzleWipe());
}

void M14_S1_Prepare_Nozzle::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 1) PutAwayCloth(NozzleWipe());
}

Routine M14_S1_Prepare_Nozzle::Measured(Ref<Object> tape, Vec3 size, Ref<Object> alsoGoes) {
    Play(SpawnSound());
    GrowIn(tape, {.seconds = 1.5f, .fromZero = false, .to = size});
    co_await Wait(1500);
    co_await Wait(2000);
    tape->Hide();
    if (alsoGoes) alsoGoes->Hide();
    Play(ChimeSound());
    co_await Wait(1000);
}

Routine M14_S1_Prepare_Nozzle::Measure() {
    const Module14_Sound& say = *sim->soundDataM14;
    co_await Wait(1000);
    co_await Say(say.Top_Inlet_Device_VO5, 1000);
    co_await Say(say.Top_Inlet_Device_VO6);
    sim->PointerArrow->Show();
    co_await Wait(1500);
    co_await Measured(sim->measureTape, Vec3{1});
    co_await Say(say.Top_Inlet_Device_VO7);
    // The long tape is stretched further than it is wide; the arrow goes with it.
    co_await Measured(sim->MeasureTape2, Vec3{2.5f, 2.5f, 2.3f}, sim->PointerArrow);
    co_await Say(say.Top_Inlet_Device_VO8);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
