#pragma once

#include "Engine/Interaction/Interactable.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Platform/Panels/PanelScript.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// What the trainer says at the scaffold, step by step, and the wind heard in the rain.
class SD_ScaffoldingErectorAndDismantlingSafety : public KalmorSoundData {
public:
    OPTIONAL_FIELD(Asset<const AudioClip>, sfx_wind);
    OPTIONAL_FIELD(Asset<const AudioClip>, S0_Intro);
    // Putting up the scaffold, part by part.
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_0);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_0_Fin);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_1_breif);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_1_Fin);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_2_Fin);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_3_Fin);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Task_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_Outro);
    // The parts of the scaffold put up, and the spirit level.
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Explanation_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Explanation_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Explanation_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Explanation_4);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Explanation_5);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Explanation_6);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Explanation_7);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_Outro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_SpiritLevel_Exp);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_SpiritLevel_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_SpiritLevel_Fin);
    // Taking it down from the top.
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explanation_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Task_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Explanation_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Task_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_PreOutro_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_PreOutro_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_Outro);
    // When a scaffold may be put up or taken down.
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_PreOutro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_Outro);
    // Barricades and the tags at the ladder.
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Explanation_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Explanation_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_Task);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_GreenTagPlaced);
    OPTIONAL_FIELD(Asset<const AudioClip>, S6_WrongAction);
    // Falls, the harness and falling objects.
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Intro_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Intro_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Task_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Task_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Outro_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S7_Outro_2);
    // The ground under it.
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Task_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Task_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Task_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S8_Outro);
    // Its material, its drawing and what it stands on.
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Explanation);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Task_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Task_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Task_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Outro_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S9_Outro_2);
    // Rain, wind and the power line.
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_Intro);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_Explanation_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_Explanation_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_Explanation_3);
    OPTIONAL_FIELD(Asset<const AudioClip>, S10_Outro);
};

/// The scaffold's pulse helper for the kit: the reminder after the delay, the pulse once it has been said,
/// and a stop silences the voice.
class M6_HighlightHelper : public PlantPulseHelper {};

/// The six things that make a loose part of the erection: its root, the handle the hand takes, the mesh
/// that pulses and is taken by, its ghost at the place it goes, that place's zone and the zone's area.
#define M6_LOOSE_PART(P, Zone)                  \
    FIELD(Ref<Object>, P);                      \
    FIELD(Ref<Interactable>, P##_Interactable); \
    FIELD(Ref<Object>, P##_Master);             \
    FIELD(Ref<Object>, P##_Ghost);              \
    FIELD(Ref<SnapZone>, Zone);                 \
    FIELD(Ref<Collider>, P##_CollisionArea)

/// A loose part of the erection, as the steps take it from the module.
struct LoosePart {
    Ref<Object> root;
    Ref<Interactable> interactable;
    Ref<Object> master;
    Ref<Object> ghost;
    Ref<SnapZone> zone;
    Ref<Collider> area;
};

/// Putting up and taking down a scaffold safely: after the kit the trainee builds up a scaffold's foot from
/// seven loose parts, is shown its parts and checks it with a spirit level, takes parts off its top, reads
/// when a scaffold may be put up, tags its ladder, sees a fall and a plank fall, is shown the ground, the
/// material and the drawing it stands on, and the rain, wind and power line that stop the work; then the
/// quiz. The steps speak through their own helpers: nothing is skipped.
class Sim_ScaffoldingErectorAndDismantlingSafety : public PlantSim {
public:
    FIELD(Asset<SD_ScaffoldingErectorAndDismantlingSafety>, sounds);
    FIELD(Ref<M6_HighlightHelper>, HighlightHelper);
    FIELD(Ref<PanelScript>, Panel);
    /// The scaffold put up, and the top of it set up to be taken down.
    FIELD(Ref<Object>, Scaffolding);
    FIELD(Ref<MyVRButtonKL>, Disclaimer);
    FIELD(Ref<Object>, DisclaimerPanel);
    FIELD(Ref<Object>, ScaffoldingParts);

    M6_LOOSE_PART(RedTag, RedTagFacade);
    M6_LOOSE_PART(WoodenBoard, WoodenBoardFacade);
    M6_LOOSE_PART(SteelPlate, SteelPlateFacade);
    M6_LOOSE_PART(ScaffoldPipe_1, ScaffoldPipe_1_Facade);
    M6_LOOSE_PART(ScaffoldPipe_2, ScaffoldPipe_2_Facade);
    M6_LOOSE_PART(ScaffoldPipe_3, ScaffoldPipe_3_Facade);
    M6_LOOSE_PART(Clamp, ClampFacade);

    // The parts as they stand in the scaffold, each with its pulse.
    FIELD(Ref<Object>, WoodenBoard_Pulse);
    FIELD(Ref<Object>, BasePlate_Pulse);
    FIELD(Ref<Object>, ScaffoldPipes_Pulse);
    FIELD(Ref<Object>, Clamp_Pulse);
    FIELD(Ref<Object>, Platform_Pulse);
    FIELD(Ref<Object>, ToeBoard_Pulse);
    FIELD(Ref<Object>, Stair_Pulse);

    FIELD(Ref<Object>, SpiritLevel);
    FIELD(Ref<ObjectHighlighter>, SpiritLevel_Highlighter);
    FIELD(Ref<Object>, SpiritLevel_Ghost);
    FIELD(Ref<SnapZone>, SpiritLevel_Facade);
    FIELD(Ref<Collider>, SpiritLevel_CollisionArea);

    // What is taken off the top.
    FIELD(Ref<Interactable>, PipeClamp_Dismantle);
    FIELD(Ref<Collider>, PipeClamp_Collider);
    FIELD(Ref<ObjectHighlighter>, PipeClamp_Highlighter);
    FIELD(Ref<Interactable>, ScaffoldPipes_Dismantle);
    FIELD(Ref<Collider>, ScaffoldPipes_Collider);
    FIELD(Ref<ObjectHighlighter>, ScaffoldPipes_Highlighter);

    FIELD(Ref<Object>, WrenchNPC);

    // The tags at the ladder: the green one to hang, the red one that is the wrong choice.
    FIELD(Ref<Object>, DangerTag_Green);
    FIELD(Ref<Collider>, DangerTag_Green_Collider);
    FIELD(Ref<Object>, DangerTag_Green_Ghost);
    FIELD(Ref<SnapZone>, DangerTag_Green_Facade);
    FIELD(Ref<Collider>, DangerTag_Green_CollisionArea);
    FIELD(Ref<Object>, DangerTag_Red);
    FIELD(Ref<Collider>, DangerTag_Red_Collider);

    /// The worker who falls, with the clips "Falling" and "NPCDyingInjury".
    FIELD(Ref<Object>, NPC_Worker);
    /// The plank that falls on him, with the clip "FallenPlank".
    FIELD(Ref<Object>, FallingPlank);
    FIELD(Ref<Object>, Harness);

    FIELD(Ref<Object>, Img_1);
    FIELD(Ref<MyVRButtonKL>, Img_1_Button);
    FIELD(Ref<Object>, Img_2);
    FIELD(Ref<MyVRButtonKL>, Img_2_Button);
    FIELD(Ref<ObjectHighlighter>, Soil);
    FIELD(Ref<Object>, SupportingStructure_Pulse);
    FIELD(Ref<Object>, Pipe_Pulse);
    FIELD(Ref<Object>, BlueprintPanel);
    FIELD(Ref<MyVRButtonKL>, BlueprintPanel_Button);
    FIELD(Ref<ObjectHighlighter>, PowerLine);
    FIELD(Ref<Object>, Arrow);
    FIELD(Ref<Object>, Rain);

    FIELD(Ref<Object>, PPERoom_WP);
    FIELD(Ref<Object>, ScaffoldLeg_WP);
    FIELD(Ref<Object>, Spawn_WP);
    FIELD(Ref<Object>, ScaffoldTop_WP);
    FIELD(Ref<Object>, ClimbingArea_WP);
    FIELD(Ref<Object>, FallHazard_WP);
    FIELD(Ref<Object>, RedTagRailing_WP);
    FIELD(Ref<Object>, ScaffoldView_WP);
    FIELD(Ref<Object>, SpiritLevel_WP);
    FIELD(Ref<Object>, Harness_WP);
    /// Where the worker lies after the plank: only its position is taken.
    FIELD(Ref<Object>, NPC_Death_WP);

    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);
};

#undef M6_LOOSE_PART

}  // namespace tavik
