/*
 * Keeps the local player's rig and its teleporter for later use, once the base class has started.
 */
#include "Implementations/corvane-reactor/Module4/CorvaneReactor_Module_4.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module_4::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

}  // namespace tavik
