/*
 * Hands the audio feedback classes, components and clip set alike, to the registry in one call. A
 * new class of this group has to join the template list here to be registered with them.
 */
#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Framework/Runtime/Feedback/SFXManager.h"
#include "Framework/Runtime/Feedback/VOCleaner.h"
#include "Framework/Runtime/Feedback/VoiceChat.h"
#include "Framework/Runtime/Feedback/VoiceOverManager.h"

namespace tavik {

void RegisterAudioFeedback(Registry& registry) {
    registry.Add<AudioManager, SFXManager, VoiceOverList, VoiceOverManager, VoiceOverAvatarScript,
                 VoiceOverTester, ClipSet, VOCleaner, PulseHelper, VoiceManager, VoiceActivatedIcon>();
}

}  // namespace tavik
