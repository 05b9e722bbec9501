#pragma once

#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"

namespace tavik {

/// What the belt maintenance module says, step by step.
class SD_ConveyorBeltMaintenanceVCS : public KalmorSoundData {
public:
    // Nobody at the belt.
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_TaskFinish);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Outro);
    // Nothing on the belt.
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_TaskFinish);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Outro);
    // The permit.
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Confirmation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_ExtraInfo);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Outro);
    // The isolation kit.
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_PermitExplanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Outro);
    // The electrical panel, looked at and then locked.
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Isolator1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Isolator2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Outro);
    // The VCS box and its question.
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Question);
    /// Nothing says it: the question waits in silence.
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_QuestionReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Answer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Outro);
    // The off button and the VCS lever.
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_TurnOffVCS);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Outro);
    // The padlock on the VCS, and the tail end.
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_TakeBackLock);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_LockOutro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_TailEndExplanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Outro);
};

}  // namespace tavik
