/*
 * Takes the local rig at the start of the module, and then the teleporter from it.
 */
#include "Implementations/corvane-reactor/Module9/CorvaneReactor_Module_9.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module_9::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

}  // namespace tavik
