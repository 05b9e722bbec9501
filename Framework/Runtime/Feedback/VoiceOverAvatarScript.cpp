/*
 * Plays a clip, at once or after a delay, and runs two routines beside it: one watches for the
 * end, the other steps through a loudness list to light the indicator. PlaySound always resets
 * first, so a new clip replaces the sound, the routines and any pending start. Both routines tick
 * at the same interval, which also sets the width of a loudness window.
 */
#include "Framework/Runtime/Feedback/VoiceOverAvatarScript.h"

#include <cmath>

namespace tavik {

std::vector<float> LoudnessEnvelope(const AudioClip& clip, int windowsPerSecond) {
    // As many values as the clip has sample frames, taken from the start of the interleaved data.
    const size_t count = clip.channels > 0 ? clip.samples.size() / clip.channels : 0;
    // The product is cut down: 2 s at 30 windows a second gives 60, while 0.02 s gives 0.6 and so
    // none.
    const auto windows = static_cast<size_t>(std::max(clip.Length().count() * windowsPerSecond, 0.0));
    std::vector<float> envelope(windows);
    const size_t perWindow = windows == 0 ? 0 : count / windows;
    size_t next = 0, taken = 0;
    float sum = 0;
    for (size_t i = 0; i < count && next < windows; ++i) {
        if (taken < perWindow) {
            sum += std::abs(clip.samples[i]);
            ++taken;
        } else {
            // The sample at a window's end belongs to no window.
            envelope[next++] = sum;
            taken = 0;
            sum = 0;
        }
    }
    return envelope;
}

Seconds VoiceOverAvatarScript::Interval() const {
    // The lower bound of 1 keeps a rate of zero or less from giving an infinite or negative wait.
    return Seconds{1.0 / std::max(samplesPerSecond, 1)};
}

void VoiceOverAvatarScript::ShowIndicator(bool active) {
    if (activityIndicator) activityIndicator->color = active ? Active : Inactive;
}

void VoiceOverAvatarScript::PlayDelayed(Asset<const AudioClip> clip, float duration) {
    Log::Info("Request Delayed Sound");
    // Set before the wait, so that callers who check isPlaying can also cancel a clip that has not
    // begun.
    isPlaying = true;
    delaySound = DelayedStart(std::move(clip), duration);
}

TimedRoutine VoiceOverAvatarScript::DelayedStart(Asset<const AudioClip> clip, float duration) {
    Log::Info("Delayed Sound Play");
    co_await Wait(Seconds{duration});
    // Keep this as the last step: the reset inside PlaySound stops delaySound, the routine that is
    // running this line.
    PlaySound(clip);
}

void VoiceOverAvatarScript::PlaySound(Asset<const AudioClip> clip) {
    Log::Info("Playing a new sound");
    ResetAudioPlayer();
    // Has to follow the reset, which clears the flag.
    isPlaying = true;
    audioSource->clip = clip;
    // With no clip the list is empty, and the indicator stays at its inactive colour.
    resultSampleArray = clip ? LoudnessEnvelope(*clip, samplesPerSecond) : std::vector<float>{};
    audioSource->Play();
    playing = WatchForTheEnd();
    soundActivity = ShowActivity();
}

void VoiceOverAvatarScript::StopSound() {
    isPlaying = false;
    audioSource->Stop();
    // The reset stops the watching routine as well, so a stopped clip does not raise OnFinished.
    ResetAudioPlayer();
}

void VoiceOverAvatarScript::ResetAudioPlayer() {
    Log::Info("Reset Audio Player");
    soundActivity.Stop();
    ShowIndicator(false);
    isPlaying = false;
    delaySound.Stop();
    playing.Stop();
    if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
}

TimedRoutine VoiceOverAvatarScript::WatchForTheEnd() {
    while (true) {
        co_await Wait(Interval());
        const bool sounding = audioSource->IsPlaying();
        Log::Info("Playing Status: {}", sounding);
        if (!sounding) break;
    }
    Log::Info("Audio Finished Called");
    soundActivity.Stop();
    ShowIndicator(false);
    isPlaying = false;
    // Raised last, since a listener may start the next clip at once, and clearing the state
    // afterwards would undo that.
    OnFinished();
}

TimedRoutine VoiceOverAvatarScript::ShowActivity() {
    for (size_t next = 0; next < resultSampleArray.size(); ++next) {
        // The wait comes first, so window 0 shows one interval into the clip.
        co_await Wait(Interval());
        ShowIndicator(resultSampleArray[next] > 10);
    }
}

}  // namespace tavik
