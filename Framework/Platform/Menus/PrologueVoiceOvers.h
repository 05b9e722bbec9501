#pragma once

#include "Engine/Audio/AudioSource.h"

namespace tavik {

/// The welcome that the menu speaks once a run, after the first sign-in.
class PrologueVoiceOvers : public Component {
public:
    FIELD(std::vector<Asset<const AudioClip>>, clips);
    FIELD(bool, isEnabled, true);

    Ref<AudioSource> audioSource;
    bool cancellationRequest = false;
    /// Never cleared: the welcome is heard at most once a run.
    bool hasPlayed = false;

    void OnCreate() override { audioSource = Get<AudioSource>(); }
    Routine PlayVoiceOverSet();
    void StopVoiceOverSet();
    OPERATION(StopVoiceOverSet);
};

}  // namespace tavik
