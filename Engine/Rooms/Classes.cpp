#include "Engine/Rooms/Classes.h"

#include "Engine/Core/Registry.h"
#include "Engine/Rooms/NetworkView.h"

namespace tavik {

void RegisterRooms(Registry& registry) {
    registry.Add<NetworkView>();
}

}  // namespace tavik
