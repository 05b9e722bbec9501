// The last wipe of the tray, and the end of the module on its completion screen.

#include "Implementations/corvane-reactor/Module8/Steps.h"

namespace tavik {

void M8_S4_Final_Cleanup::OnEnter() {
    effects.spawn = Sound{sim->sounds->PopSFX};
    ModuleCleanup::OnEnter();
}

M8_S4_Final_Cleanup::Script M8_S4_Final_Cleanup::Lines() {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtHighligters,
            .putAwayMs = 0,
            .closing = {sim->soundDataM8->Standard_ZW_Tray_VO17},
            .afterScreen = {sim->soundDataM8->Standard_ZW_Tray_VO18},
            .closingFirstMs = 2000,
            .glowsWhileWiping = true,
            .clothGlow = sim->cleaningClothHighlighter};
}

Routine M8_S4_Final_Cleanup::ClothGrab() {
    const Wipe& wipe = TheWipe();
    const Ref<Object> cloth = wipe.cloth->GetObject();
    co_await Say(sim->soundDataM8->Standard_ZW_Tray_VO15);
    ShowCloth(wipe);
    co_await Wait(2000);
    // Out of the hands' way while it is asked for, the line said at once and again until it is taken.
    SetColliders(cloth, false);
    co_await Remind(Reminder{.clip = sim->soundDataM8->Standard_ZW_Tray_VO16});
    // The cleaning area and its progress show with the cloth, before it is taken.
    ShowCleaner(wipe);
    SetColliders(cloth, true);
    HandOverCloth(wipe);
}

Routine M8_S4_Final_Cleanup::Cleaning() {
    const Wipe& wipe = TheWipe();
    for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) Pulse(dirt, true);
    co_await Wait(1000);
    // The glows' own materials, now that they pulse, are the ones the wipe fades.
    ShowCleaner(wipe);
    WhenWiped(wipe);
}

}  // namespace tavik
