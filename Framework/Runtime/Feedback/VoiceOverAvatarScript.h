#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

/// A narrator shown as an avatar: plays a clip from its own audio source and lights its activity
/// indicator while the voice is loud.
class VoiceOverAvatarScript : public Component {
public:
    OPTIONAL_FIELD(Ref<Image>, activityIndicator);
    /// The audio source of its own object, taken at creation.
    Ref<AudioSource> audioSource;
    /// The indicator's colours while the voice is loud, and otherwise.
    FIELD(Color, Active, Color{0.2f, 0.9f, 0.3f, 1});
    FIELD(Color, Inactive, Color{0.35f, 0.35f, 0.35f, 1});
    /// Already set while waiting to start.
    bool isPlaying = false;
    TimedRoutine soundActivity, delaySound, playing;
    /// How loud the present clip is in each window: the sum of its samples' sizes.
    std::vector<float> resultSampleArray;
    /// Windows of the loudness, and checks of the end, each second.
    FIELD(int, samplesPerSecond, 30);
    /// The clip has played to its end.
    EVENT(OnFinished);

    void PlayDelayed(Asset<const AudioClip> clip, float duration);
    void PlaySound(Asset<const AudioClip> clip);
    void StopSound();
    void ResetAudioPlayer();

    void OnCreate() override { audioSource = Get<AudioSource>(); }

private:
    TimedRoutine DelayedStart(Asset<const AudioClip> clip, float duration);
    TimedRoutine WatchForTheEnd();
    TimedRoutine ShowActivity();
    void ShowIndicator(bool active);
    Seconds Interval() const;
};

/// The loudness of the clip's samples in `windowsPerSecond` windows a second, each the sum of absolute
/// values. A clip shorter than one window has none.
std::vector<float> LoudnessEnvelope(const AudioClip& clip, int windowsPerSecond);

}  // namespace tavik
