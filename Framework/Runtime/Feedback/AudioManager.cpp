/*
 * Plays a module's sounds through two sources that it adds to its own object at the start, so no
 * sound can be played before then. Voice-over and reminders share the first source and its clip,
 * so the clip set last is the one that a reminder repeats.
 */
#include "Framework/Runtime/Feedback/AudioManager.h"

namespace tavik {

void AudioManager::OnStart() {
    audioSource = GetObject().Add<AudioSource>();
    sfxAudioSource = GetObject().Add<AudioSource>();
}

void AudioManager::OnFrame() {
    if (!stopreminder) return;
    stopreminder = false;
    StopRepeatingReminder();
}

void AudioManager::PlayAudio(Asset<const AudioClip> sound) {
    Log::Info("Play");
    if (!sound) return Log::Warning("Sound not found");
    audioSource->clip = sound;
    audioSource->Play();
    audioPlaying = true;
}

void AudioManager::PlaySFXAudio(Asset<const AudioClip> sfxSound) {
    Log::Info("SfxPlay");
    if (!sfxSound) return Log::Warning("Sound not found");
    sfxAudioSource->clip = sfxSound;
    sfxAudioSource->Play();
}

void AudioManager::PlayRepeatingReminder(Asset<const AudioClip> sound, float startTime, float repeatRate) {
    Log::Info("Play Reminder");
    if (!sound) return Log::Warning("Sound not found");
    // A schedule without a pause would start the clip again every frame.
    if (!(repeatRate > 0)) return Log::Warning("A reminder needs a positive repeat rate, not {}", repeatRate);
    audioSource->clip = sound;
    // Drops only the schedules that have ended, so the list does not grow without end. Those still
    // running stay, and a new reminder joins them.
    std::erase_if(reminders_, [](const Routine& reminder) { return !reminder.IsRunning(); });
    // With a start of 5 and a rate of 10, the clip plays at 5, 15 and 25 seconds. A negative start
    // counts as zero.
    reminders_.push_back(CallEvery(this, Seconds{std::max(startTime, 0.0f)}, Seconds{repeatRate},
                                   [this] { RepeatingReminder(); }));
    reminderPlaying = true;
}

void AudioManager::RepeatingReminder() {
    audioSource->Play();
}

void AudioManager::StopRepeatingReminder() {
    if (!reminderPlaying) return;
    Log::Info("Stop Reminder");
    if (!audioSource->clip) return;
    audioSource->Stop();
    reminderPlaying = false;
    for (const Routine& reminder : std::exchange(reminders_, {})) reminder.Stop();
}

void AudioManager::StopAudio(Asset<const AudioClip> sound) {
    // The flag stays set when a clip ends by itself. `sound` is only tested for being set, not
    // compared with the clip on the source.
    if (!audioPlaying) return;
    Log::Info("Stop");
    if (!sound) return Log::Warning("Sound: {} not found", GetObject().name);
    audioSource->Stop();
    audioPlaying = false;
}

}  // namespace tavik
