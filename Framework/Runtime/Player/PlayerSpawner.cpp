/*
 * Chooses the local player's rig at creation and publishes it to the world. A rig kept by the
 * platform comes first; otherwise one is instantiated locally, or spawned through the room when
 * the platform is in a shared room and connected. The chosen rig goes through `Provide`, which
 * records it and publishes it under the template's name.
 */
#include "Framework/Runtime/Player/PlayerSpawner.h"

#include "Engine/Core/World.h"
#include "Engine/Rooms/RoomClient.h"
#include "Framework/Runtime/PlatformLink.h"
#include "Framework/Runtime/Player/MyPlayerActivator.h"
#include "Framework/Runtime/Player/PlayerRig.h"

namespace tavik {
namespace {

const Template kRig{"PlayerRig"};

}  // namespace

void PlayerSpawner::OnCreate() {
    // Set before the early returns, so others can reach the spawner even when it ends up without a
    // rig.
    Instance() = this;
    PlatformLink* const platform = PlatformLink::Get();
    if (platform) {
        // A kept rig that is about to be destroyed is passed over as if there were none.
        if (const Ref<Object> kept = platform->LastingRig(); kept && !kept->IsDoomed()) {
            localPlayer = kept;
            if (const Ref<PlayerRig> rig = kept->Get<PlayerRig>())
                rig->RightStraightPointer->SetActive(false);
            Provide(kept);
            return;
        }
    }
    if (!platform) {
        Provide(CreateRig());
        return;
    }
    if (platform->IsSharedRoom()) {
        const bool connected = RoomClient::Current().InRoom();
        Log::Error("Connected to the room: {}", connected ? "True" : "False");
        // When not connected, no rig is made and nothing is published.
        if (connected) Spawn();
        return;
    }
    Log::Error("Multiplayer is not enabled in platorm!!");
    const Ref<Object> rig = CreateRig();
    if (!rig) return;
    if (const Ref<PlayerRig> parts = rig->Get<PlayerRig>()) {
        // The body goes off before `Provide`, so whoever receives the rig finds it in that state.
        Object& body = parts->pseudoBodyFacade->GetObject();
        body.SetActive(false);
        Log::Info("{}", body.name);
    }
    if (const Ref<MyPlayerActivator> activator = rig->Get<MyPlayerActivator>()) activator->SetEnabled(false);
    Provide(rig);
}

void PlayerSpawner::Upcoming(std::vector<Template>& templates) const {
    // In a shared room the rig comes through the room once this member is in, and the room's messages
    // during a load longer by the rig's would come before it is ready for them.
    const PlatformLink* const platform = PlatformLink::Get();
    if (platform && platform->IsSharedRoom()) return;
    templates.push_back(kRig);
}

Ref<Object> PlayerSpawner::CreateRig() {
    return GetWorld().Instantiate(kRig, {.pose = GetObject().GetPose()});
}

void PlayerSpawner::Spawn() {
    Log::Info("Player Spawned");
    const Ref<Object> rig = RoomClient::Current().Spawn(kRig, GetObject().GetPose());
    if (!rig) return;
    if (const Ref<PlayerRig> parts = rig->Get<PlayerRig>()) parts->pseudoBodyFacade->SetActive(true);
    // Only the rig spawned in a room is handed to the platform to keep; one from `CreateRig` is
    // not.
    if (PlatformLink* const platform = PlatformLink::Get()) platform->KeepRig(rig);
    Provide(rig);
}

void PlayerSpawner::Provide(Ref<Object> rig) {
    localPlayer = rig;
    // An empty rig clears `localPlayer` but publishes nothing.
    if (rig) GetWorld().Publish(kRig.name, rig);
}

}  // namespace tavik
