/*
 * Adds the room and voice classes to the registry that the caller passes in.
 */
#include "Engine/Rooms/Classes.h"

#include "Engine/Core/Registry.h"
#include "Engine/Rooms/NetworkView.h"
#include "Engine/Rooms/Voice/VoiceView.h"

namespace tavik {

void RegisterRooms(Registry& registry) {
    registry.Add<NetworkView, VoiceRecorder, VoiceSpeaker, VoiceView>();
}

}  // namespace tavik
