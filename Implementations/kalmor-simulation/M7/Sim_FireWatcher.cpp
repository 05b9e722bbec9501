/*
 * Sets the opening scene: the welding job's props and the clock start hidden, and the silo gets
 * the highlighter that the welding step pulses.
 */
#include "Implementations/kalmor-simulation/M7/Sim_FireWatcher.h"

#include "Engine/Core/World.h"

namespace tavik {

void Sim_FireWatcher::OnCreate() {
    PlantSim::OnCreate();
    for (const Ref<Object>& shown : {S4_NPC, S4_Objects, S4_Smoke, S4_Fire, S4_WeldingSparks,
                                     S4_FallingSparks, S4_FireBlanket, S4_SiloArrow, S6_Clock}) {
        shown->Hide();
    }
    S4_SiloHighlighter = plant::AddHighlighter(GetWorld(), "S_Silo");
}

}  // namespace tavik
