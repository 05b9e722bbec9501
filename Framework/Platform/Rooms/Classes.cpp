/*
 * Adds the room components to the registry in one call, so that the caller needs none of their
 * headers.
 */
#include "Framework/Platform/Rooms/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Rooms/NetworkManager.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"

namespace tavik {

void RegisterPlatformRooms(Registry& registry) {
    registry.Add<NetworkManager, RoomCommonData>();
}

}  // namespace tavik
