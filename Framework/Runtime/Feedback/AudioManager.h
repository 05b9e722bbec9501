#pragma once

#include "Engine/Audio/AudioSource.h"

namespace tavik {

/// A module's voice and effects: voice-over and the nagging reminder on one source, short effect sounds
/// on another. Steps time their own waits from clip lengths; this only plays and stops.
class AudioManager : public Component {
public:
    /// A reminder schedule is running.
    bool reminderPlaying = false;
    /// Set by `PlayAudio`; `StopAudio` acts only while it is set.
    bool audioPlaying = false;
    /// A switch: when a frame finds it set, it is cleared and the reminder stops.
    FIELD(bool, stopreminder, false);
    /// The voice source and the effects source, made before the first frame.
    Ref<AudioSource> audioSource;
    Ref<AudioSource> sfxAudioSource;
    /// Stock clips, for steps to pass in; the manager never plays them itself.
    OPTIONAL_FIELD(Asset<const AudioClip>, ReminderAudio);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxConfirmation);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxError);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxBuzzer);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxChime);
    CLASS_WIDE(Ref<AudioManager>, instance);

    /// From the start on the voice source, cutting whatever it played, a reminder included.
    void PlayAudio(Asset<const AudioClip> sound);
    void PlaySFXAudio(Asset<const AudioClip> sfxSound);
    /// Puts `sound` on the voice source and plays it after `startTime`, then every `repeatRate` seconds.
    void PlayRepeatingReminder(Asset<const AudioClip> sound, float startTime, float repeatRate);
    /// What the schedule calls: the voice source from the start, with whatever clip it holds then.
    void RepeatingReminder();
    /// Silences the voice source and cancels every reminder schedule.
    void StopRepeatingReminder();
    /// Silences the voice source, whatever it plays, if `PlayAudio` started it.
    void StopAudio(Asset<const AudioClip> sound);
    OPERATION(PlayAudio);
    OPERATION(PlaySFXAudio);
    OPERATION(PlayRepeatingReminder);
    OPERATION(RepeatingReminder);
    OPERATION(StopRepeatingReminder);
    OPERATION(StopAudio);

    void OnStart() override;
    void OnFrame() override;

private:
    /// Every schedule of `RepeatingReminder`: a stop cancels them all.
    std::vector<Routine> reminders_;
};

}  // namespace tavik
