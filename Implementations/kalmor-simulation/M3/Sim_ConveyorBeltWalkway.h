#pragma once

#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// What the trainer says on the belt's walkway, place by place.
class SD_ConveyorBeltWalkway : public KalmorSoundData {
public:
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_RemoveGlasses);
    // The worker asleep beside the belt.
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Intro_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Intro_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_WrongAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_RightAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Outro);
    // The clinker spill.
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_WrongAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_RightAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Outro);
    // The belt guard's railing.
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Task_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_WrongAction);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_RightAction);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Outro);
    // The deck plate: only the task and the outro are said.
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_WrongAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_RightAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Outro);
    // The loose pull cord.
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_WrongAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_RightAns);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Outro);
    // The foot bridge, the belt end and the tail-end guard.
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Outro_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Outro_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, PPE_Disclaimer);
};

/// The walkway's pulse helper: the reminder after the delay, the pulse once it has been said, and a stop
/// silences the voice.
class ObjectHighlightHelperWalkway : public PlantPulseHelper {};

/// Walking a conveyor's walkway: after the kit the trainee is taken along the belt to a worker asleep beside
/// it, a clinker spill, the belt guard's railing and its deck plate and a loose pull cord, and answers a
/// question at each; then watches a worker climb over the belt and another walk along it, hears about the
/// tail-end guard, and takes the quiz.
class Sim_ConveyorBeltWalkway : public PlantSim {
public:
    FIELD(Asset<SD_ConveyorBeltWalkway>, sounds);
    FIELD(Ref<ObjectHighlightHelperWalkway>, HighlightHelper);
    /// The changing room's walls, for the scene.
    OPTIONAL_FIELD(Asset<Material>, PPERoomMaterial);
    FIELD(Ref<Object>, PPEStepWarpPoint);
    FIELD(Ref<VRButtonNet>, Disclaimer);
    FIELD(Ref<Object>, PPEPanel);

    // Where the trainee is put along the walkway; the first is also where the quiz is taken.
    FIELD(Ref<Object>, SpawnLocation);
    FIELD(Ref<Object>, ClinkerLocation);
    FIELD(Ref<Object>, BeltGuardingLocation);
    FIELD(Ref<Object>, LooseCordLocation);
    FIELD(Ref<Object>, FootBridgeLocation);
    FIELD(Ref<Object>, BeltEndLocation);
    FIELD(Ref<Object>, PratibandhLocation);

    FIELD(Ref<Questions::QuestionHandler>, quesitonHandler);

    /// Its third child marks the sleeper while the question is open.
    FIELD(Ref<Object>, SleepingWorker);
    FIELD(Ref<Object>, ClimberWorker);
    FIELD(Ref<Object>, WalkingWorker);
    /// The spill, whose children are its mark during the question, the heap at the foot bridge and the
    /// loose lumps cleared with it.
    FIELD(Ref<Object>, Clinkers);
    FIELD(Ref<Object>, Railing);
    FIELD(Ref<Object>, DeckPlate);
    FIELD(Ref<Object>, LooseCord);
    FIELD(Ref<Object>, StraightCord);
    FIELD(Ref<Object>, Prohibition);
    FIELD(Ref<Object>, TailEndGuard);
    FIELD(Ref<Object>, TailEndGuardWarning);

    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);
};

}  // namespace tavik
