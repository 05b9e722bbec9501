/*
 * Runs the base class's start first, then takes the local rig and, from that rig, its teleporter.
 */
#include "Implementations/corvane-reactor/Module5/CorvaneReactor_Module5.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module5::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

}  // namespace tavik
