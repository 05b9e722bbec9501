#pragma once

#include "Engine/Audio/AudioSource.h"

namespace tavik {

/// A stand-alone effect player on the audio source of its own object, with four stock clips for controls
/// in a scene to play.
class SFXManager : public Component {
public:
    /// The audio source of its own object, taken at creation.
    Ref<AudioSource> sfxAudioSource;
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxConfirmation);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxError);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxBuzzer);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxChime);

    void PlaySFXAudio(Asset<const AudioClip> sfxSound);
    void SFXConfirmation() { Play(sfxConfirmation); }
    void SFXError() { Play(sfxError); }
    void SFXBuzzer() { Play(sfxBuzzer); }
    void SFXChime() { Play(sfxChime); }
    OPERATION(PlaySFXAudio);
    OPERATION(SFXConfirmation);
    OPERATION(SFXError);
    OPERATION(SFXBuzzer);
    OPERATION(SFXChime);

    void OnCreate() override;

private:
    void Play(const Asset<const AudioClip>& clip);
};

}  // namespace tavik
