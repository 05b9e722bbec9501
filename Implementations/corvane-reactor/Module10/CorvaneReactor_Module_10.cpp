/*
 * Caches the local player's rig and teleporter as the scene starts, and switches the colliders of
 * a whole object tree on or off.
 */
#include "Implementations/corvane-reactor/Module10/CorvaneReactor_Module_10.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module_10::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    // Reached through the rig, so the line above has to run first.
    teleporter = playerRig->GetTeleporter();
}

void CorvaneReactor_Module_10::CheckColliderON(ObjectRef on) {
    for (const Ref<Collider>& collider : on->GetAllInChildren<Collider>()) collider->SetEnabled(true);
}

void CorvaneReactor_Module_10::CheckColliderOFF(ObjectRef off) {
    for (const Ref<Collider>& collider : off->GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

}  // namespace tavik
