/*
 * Runs the base start first, then takes the local rig and, from it, the teleporter.
 */
#include "Implementations/corvane-reactor/FirstSimulation/CorvaneReactor_Sim.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Sim::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

}  // namespace tavik
