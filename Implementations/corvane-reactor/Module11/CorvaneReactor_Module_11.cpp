/*
 * Caches the local rig and teleporter at the start, and gives grabs their shared sound.
 */
#include "Implementations/corvane-reactor/Module11/CorvaneReactor_Module_11.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module_11::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    // Read from `playerRig`, which must be set by then.
    teleporter = playerRig->GetTeleporter();
}

void CorvaneReactor_Module_11::PlayGrabSFX(Ref<Interactor>) {
    audioManager->PlaySFXAudio(grabbed_sfx);
}

}  // namespace tavik
