#include "Implementations/corvane-reactor/FirstSimulation/CorvaneReactor_Sim.h"

#include "Framework/Runtime/Player/PlayerSpawner.h"

namespace tavik {

void CorvaneReactor_Sim::OnStart() {
    SimScript::OnStart();
    const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    if (!spawner || !spawner->localPlayer) throw std::runtime_error{"there is no local player to train"};
    playerRig = spawner->localPlayer->Get<PlayerRig>();
    if (!playerRig) throw std::runtime_error{"the local player has no rig"};
    teleporter = playerRig->GetTeleporter();
}

}  // namespace tavik
