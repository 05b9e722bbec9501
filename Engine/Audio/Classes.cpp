/*
 * Makes the audio and video components known to the registry in a single call.
 */
#include "Engine/Audio/Classes.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/VideoPlayer.h"
#include "Engine/Core/Registry.h"

namespace tavik {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource, AudioListener, VideoPlayer>();
}

}  // namespace tavik
