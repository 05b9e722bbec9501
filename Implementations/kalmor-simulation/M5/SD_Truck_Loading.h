#pragma once

#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"

namespace tavik {

/// What the trainer says at the loading bay, step by step. Reminders are kept for a scene that wants them;
/// the steps do not play them.
class SD_Truck_Loading : public KalmorSoundData {
public:
    // The truck arrives; the wheel chocks.
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_1_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_1_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_1_Outro);
    // The engine.
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_1_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_1_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_1_Outro);
    // The keys into the key box, and the man at the truck.
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_2_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_2_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_2_TaskFinish);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_3_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_3_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_3_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_3_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_3_Outro);
    // The tongue plate.
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_1_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_1_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_1_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_1_Outro);
    // The machine guards.
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_1_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_1_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_1_Outro);
    // The emergency stops; both questions answer with the first ones' words.
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_1_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_1_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_2_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_2_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_2_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_2_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_2_Outro);
    // The pull cord.
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_1_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_1_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_1_Outro);
    // The loader's position, and the bags falling.
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_1_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_1_Outro);
    // The bag jam.
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_1_Outro);
    // The keys back, and the chocks away.
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_1_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_2_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_2_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_3_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_3_TaskReminder);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_3_Outro);
};

}  // namespace tavik
