#pragma once

#include "Framework/Runtime/Feedback/VoiceOverAvatarScript.h"
#include "Framework/Runtime/Feedback/VoiceOverList.h"

namespace tavik {

/// Plays numbered voice-overs through a narrator avatar, once or again and again after a pause.
class VoiceOverManager : public Component {
public:
    FIELD(Asset<const VoiceOverList>, voiceOverList);
    /// Copied from the list at creation.
    std::vector<Asset<const AudioClip>> audioFiles;
    /// The first narrator on its object or below it, found at creation.
    Ref<VoiceOverAvatarScript> avatar;
    /// What plays for a number without a clip.
    OPTIONAL_FIELD(Asset<const AudioClip>, notFound);
    /// A voice-over has ended, with its number. One that repeats never ends.
    EVENT(OnVoiceOverFinished, int);
    /// The number asked for last.
    int currentlyPlaying = -1;
    bool isRepeating = false;
    /// The pause between repetitions, in seconds.
    float repeatDelay = 0;
    TimedRoutine rDelay;

    void PlayVoiceOver(int index, float delay);
    void PlayRepeatingVoiceOver(int index, float repeatDuration, float playDelay);
    void StopVoiceOver();
    /// Moves to the place and direction of `pos`.
    void SetPosition(Ref<Object> pos);
    OPERATION(PlayVoiceOver);
    OPERATION(PlayRepeatingVoiceOver);
    OPERATION(StopVoiceOver);
    OPERATION(SetPosition);

    void OnCreate() override;

private:
    void OnAvatarReportFinished();
    TimedRoutine RepeatAfterThePause();
};

/// Plays the whole list of its manager in order, three seconds apart, to try the voice-overs out.
class VoiceOverTester : public Component {
public:
    FIELD(Ref<VoiceOverManager>, voManager);

    void OnStart() override { PlayLater(0); }

private:
    TimedRoutine PlayLater(int number);
    void OnDone(int number);
};

}  // namespace tavik
