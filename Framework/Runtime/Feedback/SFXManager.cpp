/*
 * Plays effects through a single audio source, so each request replaces the clip before it. The
 * stock effects and PlaySFXAudio meet in Play.
 */
#include "Framework/Runtime/Feedback/SFXManager.h"

namespace tavik {

void SFXManager::OnCreate() {
    sfxAudioSource = Get<AudioSource>();
    if (!sfxAudioSource)
        Log::Error("The effect player on '{}' has no audio source beside it", GetObject().Path());
}

void SFXManager::PlaySFXAudio(Asset<const AudioClip> sfxSound) {
    Log::Info("SfxPlay");
    // A missing clip leaves the source as it was.
    if (!sfxSound) return Log::Warning("Sound not found");
    Play(sfxSound);
}

void SFXManager::Play(const Asset<const AudioClip>& clip) {
    sfxAudioSource->clip = clip;
    sfxAudioSource->Play();
}

}  // namespace tavik
