#pragma once

#include "Engine/UI/Graphic.h"
#include "Framework/Platform/Panels/PanelScript.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// What the trainer says while the trainee keeps the fire watch over a welding job.
class SD_FireWatcher : public KalmorSoundData {
public:
    // The hot-work permit.
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Explain);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_Outro);
    // The barricade round the work.
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Explain);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_WrongAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_CorrectAnswer);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Explain2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Outro);
    // The bystanders sent away.
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Outro);
    // Inflammables, falling sparks, the fire and its alarm, the silo.
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explain);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explain2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_ExplainA);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_ExplainB);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_TaskA);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_ExplainC);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_ExplainD);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explain3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explain4);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Task2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explain5);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Task3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explain6);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Task4);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explain7);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Outro);
    // The extinguishers.
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Explain);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Explain2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Outro);
    // The watch kept after the work, and its precautions.
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_ClockIntro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_ClockOutro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Explain);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Explain2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Explain3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Outro);
};

/// Keeping the fire watch over hot work: after the kit the trainee takes the hot-work permit from a
/// colleague, barricades the work, sends the bystanders away, clears the inflammables from round a welder,
/// raises the alarm when his sparks set a fire, is shown a silo nearby and the extinguishers, and keeps the
/// watch for thirty minutes after the work. Nothing is asked at the end.
///
/// A skipped voice-over still waits its extra seconds and a tick, so that what follows comes later.
class Sim_FireWatcher : public SkippingPlantSim<SkippedClip::TakesItsExtraSecondsAndATick> {
public:
    /// The component on which the watch's count runs.
    FIELD(Ref<SimScript>, MonoScript);
    FIELD(Asset<SD_FireWatcher>, sounds);
    FIELD(Ref<Questions::QuestionHandler>, questionHandler);
    /// Kept out of sight: no step asks a quiz.
    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);
    FIELD(Ref<PanelScript>, Panel);
    FIELD(Ref<tavik::PulseHelper>, PulseHelper);

    FIELD(Ref<Object>, PPEWarpPoint);
    FIELD(Ref<Object>, DisclaimerPanel);

    // The permit handed over by a colleague.
    FIELD(Ref<Object>, S1_WarpPoint);
    FIELD(Ref<Object>, S1_NPCWarpPoint);
    OPTIONAL_FIELD(Ref<Object>, S1_PermitWarpPoint);
    FIELD(Ref<Object>, S1_NPC);
    FIELD(Ref<Object>, S1_PermitWithNPC);
    FIELD(Ref<Object>, S1_Permit);

    FIELD(Ref<Object>, S2_WarpPoint);
    OPTIONAL_FIELD(Ref<Object>, S2_Barricade);

    FIELD(Ref<Object>, S3_WarpPoint);
    FIELD(Ref<Object>, S3_NPCs);

    // The welding job.
    FIELD(Ref<Object>, S4_WarpPoint);
    FIELD(Ref<Object>, S4_SiloWarpPoint);
    FIELD(Ref<Object>, S4_FireSwitchWarpPoint);
    FIELD(Ref<Object>, S4_FallingSparksWarpPoint);
    /// The welder.
    FIELD(Ref<Object>, S4_NPC);
    FIELD(Ref<Object>, S4_FireBlanket);
    /// The inflammable material round the job.
    FIELD(Ref<Object>, S4_Objects);
    FIELD(Ref<Object>, S4_Smoke);
    FIELD(Ref<Object>, S4_Fire);
    FIELD(Ref<Object>, S4_SiloArrow);
    FIELD(Ref<Object>, S4_WeldingSparks);
    FIELD(Ref<Object>, S4_FallingSparks);
    /// Added to the silo when the module is created.
    Ref<ObjectHighlighter> S4_SiloHighlighter;
    FIELD(Ref<CustomBoxCollider>, S4_FireSwitchCollider);

    FIELD(Ref<Object>, S5_WarpPoint);
    /// Every highlighter below it pulses.
    FIELD(Ref<Object>, S5_Extinguishers);

    FIELD(Ref<Text>, Countdown);
    OPTIONAL_FIELD(Ref<Object>, S6_WarpPoint);
    FIELD(Ref<Object>, S6_Clock);
    OPTIONAL_FIELD(Ref<Object>, M7_EvaluationWarpPoint);

    void OnCreate() override;
};

}  // namespace tavik
