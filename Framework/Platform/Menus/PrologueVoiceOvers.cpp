#include "Framework/Platform/Menus/PrologueVoiceOvers.h"

namespace tavik {

Routine PrologueVoiceOvers::PlayVoiceOverSet() {
    if (!isEnabled || hasPlayed || clips.empty() || !audioSource) co_return;
    cancellationRequest = false;
    hasPlayed = true;
    audioSource->clip = clips.front();
    co_await Wait(0.5s);
    if (!cancellationRequest) audioSource->Play();
}

void PrologueVoiceOvers::StopVoiceOverSet() {
    // A stop before the half second has passed keeps the welcome from starting at all.
    cancellationRequest = true;
    if (audioSource) audioSource->Stop();
}

}  // namespace tavik
