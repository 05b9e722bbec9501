#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Framework/Platform/Panels/PanelScript.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// What the trainer says at the cooler, grouped by the work it is named for. Only the permit's words are
/// spoken: the access control, isolation and cleaning themselves are taught on the permit's pages and in
/// the quiz, and their clips may be left out.
class SD_Sim_Pyro_Snowman_Cleaning_Safety : public KalmorSoundData {
public:
    // The permit to work: introduction, hand-over, closing.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step1_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step1_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step1_3);
    // The cooler's access control area.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step2_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step2_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step2_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step2_4);
    // Energy isolation.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_5);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_6);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_7);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_8);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_9);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_10);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step3_11);
    // The snowman cleaning.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_5);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_6);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_7);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_8);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_9);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_10);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_11);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_12);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_13);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_14);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_15);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_16);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step4_17);
    // After the cleaning.
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Step5_5);
};

/// Cleaning the snowman out of the pyro section's cooler safely: after the kit a colleague issues the work
/// permit, whose pages say how the cooler's area is closed off, its energy isolated, the build-up cleared
/// and the cooler handed back, and the quiz follows.
class Sim_Pyro_Snowman_Cleaning_Safety : public SkippingPlantSim<> {
public:
    FIELD(Asset<SD_Sim_Pyro_Snowman_Cleaning_Safety>, sounds);
    FIELD(Ref<PulseHelper>, PulseHelper);
    /// The permit's pages.
    FIELD(Ref<PanelScript>, Panel);
    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);
    FIELD(Ref<Object>, DisclaimerPanel);
    FIELD(Ref<MyVRButtonKL>, Disclaimer);
    FIELD(Ref<Object>, PPE_WrapPoint);
    /// Where the permit is issued, facing the colleague; the quiz is taken here too.
    FIELD(Ref<Object>, S1_WarpPoint);
    /// The colleague who hands the permit over, with the clip "Giving".
    FIELD(Ref<AnimationPlayer>, NPCAnims);
    /// The permit, held up before the eyes as it is handed over.
    FIELD(Ref<Object>, PTW);
};

}  // namespace tavik
