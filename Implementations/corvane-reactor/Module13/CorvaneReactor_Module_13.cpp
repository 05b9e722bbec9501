/*
 * Runs the base start-up, then takes the local rig before asking it for its teleporter, and plays
 * the grab clip.
 */
#include "Implementations/corvane-reactor/Module13/CorvaneReactor_Module_13.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module_13::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

void CorvaneReactor_Module_13::PlayGrabSFX(Ref<Interactor>) {
    audioManager->PlaySFXAudio(grabbed_sfx);
}

}  // namespace tavik
