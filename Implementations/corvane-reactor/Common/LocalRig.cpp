/*
 * Finds the local player's rig through the spawner singleton, with a separate error for each link
 * of the chain that can be absent.
 */
#include "Implementations/corvane-reactor/Common/LocalRig.h"

#include "Framework/Runtime/Player/PlayerSpawner.h"

namespace tavik {

Ref<PlayerRig> LocalRig() {
    const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    if (!spawner || !spawner->localPlayer) throw std::runtime_error{"there is no local player to train"};
    const Ref<PlayerRig> rig = spawner->localPlayer->Get<PlayerRig>();
    if (!rig) throw std::runtime_error{"the local player has no rig"};
    return rig;
}

}  // namespace tavik
