#pragma once

#include "Framework/Runtime/Feedback/ClipSet.h"

namespace tavik {

/// The clips that every plant module has: the effects, the kit and the end-of-module quiz. Each module's
/// own set adds its steps' clips after these.
class KalmorSoundData : public ClipSet {
public:
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxConfirmation);
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxError);
    /// A wrong answer.
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxBuzzer);
    /// Something done: the notice agreed to, an item worn, a right answer.
    OPTIONAL_FIELD(Asset<const AudioClip>, sfxChime);
    OPTIONAL_FIELD(Asset<const AudioClip>, Disclaimer);
    OPTIONAL_FIELD(Asset<const AudioClip>, PPE_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, PPE_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, PPE_Explanation2);
    /// What the pulse helper says when the kit is still not on.
    OPTIONAL_FIELD(Asset<const AudioClip>, PPE_Reminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, PPE_Outro);
    OPTIONAL_FIELD(Asset<const AudioClip>, Q_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, Q_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, Q_Confirmation);
    OPTIONAL_FIELD(Asset<const AudioClip>, Q_EndModule);
};

}  // namespace tavik
