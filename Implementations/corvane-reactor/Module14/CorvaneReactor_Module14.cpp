/*
 * After the base class has started, keeps the local rig and the teleporter taken from it.
 */
#include "Implementations/corvane-reactor/Module14/CorvaneReactor_Module14.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module14::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

}  // namespace tavik
