// The flange face wiped clean with the second cloth, and the end of the module on its completion screen,
// where it stays.

#include "Implementations/corvane-reactor/Module14/Steps.h"

namespace tavik {

Wipe M14_S4_Final_Cleanup::FlangeWipe() const {
    return {.cloth = sim->cleaningCloth2,
            .dirt = sim->DirtHighligters2,
            .cleaner = sim->dirtHandler2,
            .progress = sim->progressCircle2,
            .clothGlow = sim->ClothHighlighter2,
            .glowsWhileWiping = true};
}

// The cleaner counts the flange face's dirt, and no longer the nozzle's, from the moment it shows: a wipe
// here never fades the cleaned nozzle back.
Routine M14_S4_Final_Cleanup::ClothGrab() {
    return OfferCloth(FlangeWipe(), sim->soundDataM14->Top_Inlet_Device_VO14,
                      sim->soundDataM14->Top_Inlet_Device_VO15);
}

Routine M14_S4_Final_Cleanup::Cleaning() {
    for (const Ref<Object>& plane : sim->GasketDirtPlanes) plane->Show();
    return WipeDirt(FlangeWipe());
}

void M14_S4_Final_Cleanup::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 1) PutAwayCloth(FlangeWipe());
}

Routine M14_S4_Final_Cleanup::PersistentMenu() {
    const Module14_Sound& say = *sim->soundDataM14;
    co_await Wait(1000);
    co_await Say(say.Top_Inlet_Device_VO16, 1000);
    sim->PersistentMenu->OpenCompletionScreen();
    // Never completed: the module stays on its completion screen until it is left or begun again.
    co_await Say(say.Top_Inlet_Device_VO17);
}

}  // namespace tavik
