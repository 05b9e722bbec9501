// The last wipe of the tray, and the end of the tray.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

Wipe QK_Step6::Tray() const {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtHiglighterM2,
            .cleaner = sim->dirtHandler,
            .progress = sim->progressCircle};
}

Routine QK_Step6::GrabCloth() {
    co_await Wait(1000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO31);
    ShowCloth(Tray());
    co_await Wait(3000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO32);
    RemindLater(sim->sounds->Bathtub_VQ_Tray_VO32);
    HandOverCloth(Tray());
}

Routine QK_Step6::CleanDirt() {
    PulseDirt(Tray());
    co_await Wait(2000);
    ShowCleaner(Tray());
    WhenWiped(Tray());
}

void QK_Step6::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 1) Finish();
}

Routine QK_Step6::Finish() {
    co_await PutAwayCloth(Tray());
    co_await SayAroundCompletion({.before = {sim->sounds->Bathtub_VQ_Tray_VO33}});
}

}  // namespace tavik
