/*
 * Takes the local rig and its teleporter as the module starts, the rig first because the
 * teleporter comes from it, and switches the colliders below an object on or off together.
 */
#include "Implementations/corvane-reactor/Module8/CorvaneReactor_Module8.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module8::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

void CorvaneReactor_Module8::CheckColliderON(ObjectRef on) {
    for (const Ref<Collider>& collider : on->GetAllInChildren<Collider>()) collider->SetEnabled(true);
}

void CorvaneReactor_Module8::CheckColliderOFF(ObjectRef off) {
    for (const Ref<Collider>& collider : off->GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

}  // namespace tavik
