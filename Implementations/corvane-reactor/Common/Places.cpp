/*
 * Works out a member's place in the room and picks the matching standing position, using the
 * network manager's number where there is one and the room's member list otherwise.
 */
#include "Implementations/corvane-reactor/Common/Places.h"

#include "Engine/Core/World.h"
#include "Engine/Rooms/RoomClient.h"
#include "Framework/Platform/Rooms/NetworkManager.h"
#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

int PlaceInRoom() {
    if (const Ref<NetworkManager> manager = NetworkManager::Instance()) return manager->playerNo();
    // A room without the menu's manager: the same count, from the room itself.
    const RoomClient& room = World::Current().Get<RoomClient>();
    const auto& members = room.Members();
    const auto found = std::ranges::find(members, room.LocalActor(), &RoomMember::actor);
    // A member not in the list counts as 0, like the trainer.
    return found == members.end() ? 0 : static_cast<int>(found - members.begin());
}

Ref<Object> PlaceByRole(Ref<Object> trainer, const std::vector<Ref<Object>>& trainees) {
    if (!InSharedRoom() || LocalRole() != e_UserRole::trainee) return trainer;
    const int place = PlaceInRoom();
    if (place < 1) return trainer;
    // Places 1, 2 and 3 take entries 0, 1 and 2; place 4 shares entry 0.
    const size_t entry = static_cast<size_t>((place - 1) % 3);
    return entry < trainees.size() && trainees[entry] ? trainees[entry] : trainer;
}

}  // namespace tavik
