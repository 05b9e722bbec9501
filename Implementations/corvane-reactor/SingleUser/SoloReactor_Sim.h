#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Audio/VideoPlayer.h"
#include "Engine/Interaction/BooleanAction.h"
#include "Engine/Interaction/Drive.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Feedback/Lerp.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Mechanics/CleaningFunctionality.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/PointerEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CleaningTimers.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The first reactor simulation for one who trains alone: each assembly is one step, in a scene of its own.
/// The trainee points the straight ray at a part and selects it, and the part builds itself into place; a
/// few tools are handled. It lists what the scenes provide; what only one assembly uses may be missing
/// from the others.
class SoloReactor_Sim : public SimScript {
public:
    /// The local rig, taken at the first frame, with its teleporter.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    FIELD(Ref<BlendShapes>, bs);

    // The ray: switched on and off by the steps, its selections mirrored. At the start it follows the
    // rig's right straight ray.
    FIELD(Ref<BooleanAction>, activateRay);
    FIELD(Ref<PointerEventSync>, straightPointer);

    // Fixed places, in the order the work reaches them.
    OPTIONAL_FIELD(Ref<Object>, Trainee_SpawnPosition);
    OPTIONAL_FIELD(Ref<Object>, firstPosition);
    OPTIONAL_FIELD(Ref<Object>, SecondPosition);
    OPTIONAL_FIELD(Ref<Object>, ThirdPosition);
    OPTIONAL_FIELD(Ref<Object>, FourthPosition);
    OPTIONAL_FIELD(Ref<Object>, FifthPosition);
    OPTIONAL_FIELD(Ref<Object>, SixthPosition);
    OPTIONAL_FIELD(Ref<Object>, SeventhPOs);
    /// The stick movement and the body; the steps switch them off once the trainee is at the work.
    /// Unset, they are the rig's own, and come back when the module ends.
    OPTIONAL_FIELD(Ref<Object>, AxisMovemovement);
    OPTIONAL_FIELD(Ref<Object>, PsuedoBodyGO);

    // Start panels.
    OPTIONAL_FIELD(Ref<Button>, startButton);
    OPTIONAL_FIELD(Ref<Object>, SceneUI_Start);
    OPTIONAL_FIELD(Ref<Button>, BB_startbutton);
    OPTIONAL_FIELD(Ref<Object>, BB_start_UI);
    OPTIONAL_FIELD(Ref<Object>, VQ_tray_StartUI);
    OPTIONAL_FIELD(Ref<Object>, Instriction_Vq_Tray_UI);

    // Movers.
    OPTIONAL_FIELD(Ref<LerpPos>, lerPing);
    OPTIONAL_FIELD(Ref<LerpPos>, BB_RightLerp);
    OPTIONAL_FIELD(Ref<LerpPos>, BB_LeftLerp);
    OPTIONAL_FIELD(Ref<LerpScale>, Scaling1);

    // The cloth and the wipes.
    OPTIONAL_FIELD(Ref<InteractableEventSync>, cloth);
    OPTIONAL_FIELD(Ref<Object>, ClothObj);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Cloth);
    OPTIONAL_FIELD(Ref<Object>, ClothInteractionUIFill);
    OPTIONAL_FIELD(Ref<Slider>, DirtSlider);
    OPTIONAL_FIELD(Ref<Object>, SliderGO);
    OPTIONAL_FIELD(Ref<CleaningFunctionality>, cleaninganim);
    OPTIONAL_FIELD(Ref<CleaningBB>, BBDirt);
    OPTIONAL_FIELD(Ref<CleaningVQMainBeams>, VqPanelDirt);
    /// The reactor bottom, whose material the first wipe cleans.
    OPTIONAL_FIELD(Ref<MeshRenderer>, Reactor);
    Asset<Material> ReactorMat;
    Asset<Material> Vq_matMainBeam;

    // The bottom basket.
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Reactor_BB);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Half_BB_Right);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Half_BB_Left);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_LocatingCross);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Bolts);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Nuts);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, BB);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, FeelerGauge);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, SnapZoneHightlighter);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_Cloth);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_RightAssembly);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_LeftAssembly);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_LocatingCross);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_Bolts_Scaling);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_Bolts_Movement);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_Bolts_Nuts);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_FeelerGauge);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, BB_Left);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, BB_Right);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, FeelerGaugeAnim);
    OPTIONAL_FIELD(Ref<Object>, BB_Assembly);
    OPTIONAL_FIELD(Ref<Object>, BB_AssemblyRight);
    OPTIONAL_FIELD(Ref<Object>, BB_AssemblyLeft);
    OPTIONAL_FIELD(Ref<Object>, Locating_Cross);
    OPTIONAL_FIELD(Ref<Object>, BB_BoltsObj);
    OPTIONAL_FIELD(Ref<Object>, BB_Bolts_NutsGO);
    OPTIONAL_FIELD(Ref<Object>, FeerlerGaugeGameObj);
    OPTIONAL_FIELD(Ref<Object>, SnapZoneforFeller);
    OPTIONAL_FIELD(Ref<Object>, HighlightMeshContainerforGauge);
    OPTIONAL_FIELD(Ref<InteractableEventSync>, Gauge);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, Feeler);

    // The tray.
    OPTIONAL_FIELD(Ref<Object>, Main_Beams);
    OPTIONAL_FIELD(Ref<Object>, ClosingPlates);
    OPTIONAL_FIELD(Ref<Object>, VQ_Panels_Parts);
    OPTIONAL_FIELD(Ref<Object>, SplitSets_VQPanel);
    OPTIONAL_FIELD(Ref<Object>, Splitset_MainBeam);
    OPTIONAL_FIELD(Ref<Object>, Splitset_supportingRing);
    OPTIONAL_FIELD(Ref<Object>, Vq_Scaffolding);
    OPTIONAL_FIELD(Ref<Object>, VQ_Scaffolding2);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_MainBeams);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_ClosingGates);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_GlueTapeGasket);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_VQPanels);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_PanelsAll);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_PreCutGasketParts);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_Pre_Cut_Gasket_All);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_RopeCutGasket);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_Thermocouple);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_Manway);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_WedgeStayForPAnel);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_SpitSetsForPanel);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_SplitForMainBeam);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_SplitforSupportingRing);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_MainBeam);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_ClosingPlates);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_GlueCutGasket);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_PanelsParts);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_PrecutGasket);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_PreCutGAsketAll);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_RopeGasket);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_Thermocouple);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_ManWay);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_WedgeStay);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_SpitSetsForPanel);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Vq_SplitSetForMainBeam);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Vq_SplitsetForSupportingRing);

    // The manway insert.
    OPTIONAL_FIELD(Ref<Object>, ManwayInsert1);
    OPTIONAL_FIELD(Ref<Object>, ManwayInsert2);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHMaywayInsert1);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHManwayInsert2);
    OPTIONAL_FIELD(Ref<Object>, HMCManWayInsert1);
    OPTIONAL_FIELD(Ref<Object>, HMCManWayInsert2);
    OPTIONAL_FIELD(Ref<Object>, SZManwayInsert1Mod4);
    OPTIONAL_FIELD(Ref<Object>, SZManwayInsert2Mod4);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SZManwayInsert1);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SZManwayInsert2);
    OPTIONAL_FIELD(Ref<Object>, PreCutGasketMod4);
    OPTIONAL_FIELD(Ref<Object>, BoltsGo);
    OPTIONAL_FIELD(Ref<Object>, NUtsMod4GO);
    OPTIONAL_FIELD(std::vector<Ref<Object>>, NutsMod4);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, PreCutGasketMod4Anim);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, BoltsAnimMod4);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, NutsAnimMods4);
    OPTIONAL_FIELD(Ref<Object>, ClosingPlatesGoMod4);
    OPTIONAL_FIELD(Ref<Object>, RingGAsketGOMod4);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHClosingPlatesMod4);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHRingGasketMOd4);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, ClosingPlateMod4Anim);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, RingGasketMod4Anim);
    OPTIONAL_FIELD(Ref<Object>, ArrowHead);
    /// The assembled insert; its first child carries the parts.
    OPTIONAL_FIELD(Ref<Object>, ManwayINsertGO);
    OPTIONAL_FIELD(Ref<Object>, SnapZoneOfManwayInsertWhole);
    OPTIONAL_FIELD(Ref<Object>, HMCSZManywayComplete);
    OPTIONAL_FIELD(Ref<Object>, ManWayInsertWhole_Cube);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHCompleteManwayInsert);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SZManwayInsertComplete);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, ManywayLerpDownAnim);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHLockingBar1);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHLockingBar2);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHLockingBar3);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHLockingBar4);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHLockingBar5);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHLockingBar6);
    OPTIONAL_FIELD(Ref<Object>, LockingBarJoint);
    OPTIONAL_FIELD(Ref<Drive>, LockingBarMovable1);
    OPTIONAL_FIELD(Ref<Interactable>, LockingBarIF);
    /// The other locking bars, which turn by themselves.
    OPTIONAL_FIELD(Ref<AnimationPlayer>, LB1Anim);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, LB2Anim);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, LB3Anim);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, LB4Anim);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, LB5Anim);
    OPTIONAL_FIELD(Ref<Object>, UIVideoPanelMOD4);
    OPTIONAL_FIELD(Ref<VideoPlayer>, UIVideoLB);
    OPTIONAL_FIELD(Ref<Object>, SplitKey1II);
    OPTIONAL_FIELD(Ref<Object>, Splitkey2II);
    OPTIONAL_FIELD(Ref<Object>, SZSP1);
    OPTIONAL_FIELD(Ref<Object>, SZSP2);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SZSplitkey1);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SZSplitkey2);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHSP1);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OHSP2);
    OPTIONAL_FIELD(Ref<Object>, HMCSP1);
    OPTIONAL_FIELD(Ref<Object>, HMCSP2);
    /// The placed split keys, which grow in when both are placed.
    OPTIONAL_FIELD(std::vector<Ref<Object>>, GOSP);

    void OnStart() override;
    /// Gives the rig back as it was: the ray off, the stick movement and the body on.
    void OnDestroy() override;

private:
    bool fromRig_ = false;
};

}  // namespace tavik
