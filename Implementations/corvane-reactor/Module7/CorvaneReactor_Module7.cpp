/*
 * Takes the local rig and its teleporter once at start, and switches the colliders under a given
 * object; the two switches are static and keep no state, so steps call them without an instance.
 */
#include "Implementations/corvane-reactor/Module7/CorvaneReactor_Module7.h"

#include "Engine/Physics/Collider.h"
#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module7::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

void CorvaneReactor_Module7::CheckColliderON(ObjectRef on) {
    for (const Ref<Collider>& collider : on->GetAllInChildren<Collider>()) collider->SetEnabled(true);
}

void CorvaneReactor_Module7::CheckColliderOFF(ObjectRef off) {
    for (const Ref<Collider>& collider : off->GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

}  // namespace tavik
