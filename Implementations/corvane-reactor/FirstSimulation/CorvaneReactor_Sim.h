#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/UI/Slider.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Mechanics/CleaningFunctionality.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CleaningTimers.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The first reactor simulation: the bottom basket, then the tray, in a tall vessel reached from a lobby.
/// It lists what its scene provides; the steps that the scene's list names do the work.
class CorvaneReactor_Sim : public SimScript {
public:
    /// The local rig, whose screen fades around each teleport; taken at the first frame.
    Ref<PlayerRig> playerRig;
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    /// The dirt on the vessel's bottom, shown until the cloth first touches it.
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, DirtPreview);
    FIELD(std::vector<Ref<Object>>, SpawnPointsForLobby);
    FIELD(std::vector<Ref<Object>>, SpawnPointsForReactor1);
    OPTIONAL_FIELD(std::vector<Ref<Object>>, SpawnPointsForReactor2);
    /// Where one who trains alone works; hidden as the work begins, like the trainer's marker.
    FIELD(Ref<Object>, BB_TraineePos1);
    FIELD(Ref<Object>, BB_TrainerPos1);
    OPTIONAL_FIELD(Ref<Object>, BB_TrainerPos2);
    FIELD(Ref<Object>, TrainerLobbySpawnTansform);
    /// Where the safety-guideline menu stands: in the lobby, and inside the vessel.
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);

    // The basket: two halves, then the whole.
    OPTIONAL_FIELD(Ref<InteractableEventSync>, Interactable_BB_Left);
    OPTIONAL_FIELD(Ref<InteractableEventSync>, Interactable_BB_Right);
    OPTIONAL_FIELD(Ref<InteractableEventSync>, Interactable_BB_Full);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SnapZone_BB_Left);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SnapZone_BB_Right);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SnapZone_BB_Full);
    OPTIONAL_FIELD(Ref<Object>, GO_LocatingCross);
    OPTIONAL_FIELD(Ref<Object>, GO_MeasuringTape);
    OPTIONAL_FIELD(Ref<Object>, GO_Arrow);
    /// The parent of the glow on the nozzle where the basket goes.
    OPTIONAL_FIELD(Ref<Object>, BBHighlighterParent);
    OPTIONAL_FIELD(Ref<Object>, progressCircle);
    OPTIONAL_FIELD(Ref<Object>, dirtHandler);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_BB_Left);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_BB_Right);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_BB_Full);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_BB_FeelerGuage);
    OPTIONAL_FIELD(std::vector<Ref<ObjectHighlighter>>, OH_BB_FullAssembly_Nozzle);
    OPTIONAL_FIELD(Ref<InteractableEventSync>, cleaningCloth);
    OPTIONAL_FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHiglighterM2);
    FIELD(Ref<BlendShapes>, bs);
    /// The timed wipe of the vessel's bottom, and of the basket.
    OPTIONAL_FIELD(Ref<CleaningFunctionality>, cleaninganim);
    OPTIONAL_FIELD(Ref<CleaningBB>, BBDirt);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    /// The panel beside the cloth that shows how far the wipe has come.
    OPTIONAL_FIELD(Ref<Object>, ClothInteractionUIFill);
    OPTIONAL_FIELD(Ref<Object>, ClothObj);
    OPTIONAL_FIELD(Ref<Object>, BB_BoltsObj);
    OPTIONAL_FIELD(Ref<Object>, BB_Bolts_NutsGO);
    /// The object whose zone takes the basket on the nozzle.
    OPTIONAL_FIELD(Ref<Object>, BB_AssemblySnapZone);
    OPTIONAL_FIELD(Ref<Object>, FeerlerGaugeGameObj);
    /// Put away when the first cloth is taken.
    OPTIONAL_FIELD(Ref<Object>, SnapZoneforFeller);

    // The tray.
    OPTIONAL_FIELD(Ref<Object>, ThermoCouple);
    /// The thermocouple's passage; its first child is the sleeve and flange, shown first.
    OPTIONAL_FIELD(Ref<Object>, VQ_ThermoCoupleAssembly);
    OPTIONAL_FIELD(Ref<Object>, TCPNuts_VQ);
    OPTIONAL_FIELD(Ref<Object>, TCPBolts_VQ);
    /// What one stands on: on the tray, and below it.
    OPTIONAL_FIELD(Ref<Object>, SurfaceColliderOne);
    OPTIONAL_FIELD(Ref<Object>, SurfaceColliderTwo);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SplitKeysSnapZoneOne);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SplitKeysSnapZoneTwo);
    // Pieces that build themselves up by a blend shape.
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_ClosingGates);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_TapeGasket);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_VQPanels);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_VQ_PreCutGasketParts);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_Pre_Cut_Gasket_All);
    OPTIONAL_FIELD(Ref<MeshRenderer>, SM_RopeCutGasket);
    // Placed by hand, two of each, and where they go.
    OPTIONAL_FIELD(std::vector<Ref<InteractableEventSync>>, Interactable_MainBeams);
    OPTIONAL_FIELD(std::vector<Ref<InteractableEventSync>>, Interactable_VQPanels);
    OPTIONAL_FIELD(std::vector<Ref<InteractableEventSync>>, Interactable_WedgeStay);
    OPTIONAL_FIELD(std::vector<Ref<InteractableEventSync>>, Interactable_SplitKeys_BetweenVQPanels);
    OPTIONAL_FIELD(std::vector<Ref<InteractableEventSync>>, Interactable_SplitKeys_AlongVQPanels);
    OPTIONAL_FIELD(std::vector<Ref<InteractableEventSync>>, Interactable_SplitKeys_AtSupportRing);
    OPTIONAL_FIELD(std::vector<Ref<SnapZoneSync>>, SnapZone_MainBeams);
    OPTIONAL_FIELD(std::vector<Ref<SnapZoneSync>>, SnapZone_VQPanels);
    OPTIONAL_FIELD(std::vector<Ref<SnapZoneSync>>, SnapZone_WedgeStay);
    OPTIONAL_FIELD(std::vector<Ref<SnapZoneSync>>, SnapZone_SplitKeys_BetweenVQPanels);
    OPTIONAL_FIELD(std::vector<Ref<SnapZoneSync>>, SnapZone_SplitKeys_AlongVQPanels);
    OPTIONAL_FIELD(std::vector<Ref<SnapZoneSync>>, SnapZone_SplitKeys_AtSupportRing);
    /// The panels that lay themselves, and the groups of what follows the first ones by hand.
    OPTIONAL_FIELD(std::vector<Ref<Object>>, GO_VQPanels);
    OPTIONAL_FIELD(Ref<Object>, GO_WedgeStayAll);
    OPTIONAL_FIELD(Ref<Object>, GO_SplitKeysSupportRing);
    OPTIONAL_FIELD(Ref<Object>, GO_SplitKeysBetweenPanels);
    OPTIONAL_FIELD(Ref<Object>, GO_SplitKeysAlongPanels);
    OPTIONAL_FIELD(Ref<Object>, GO_Scaffold);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_MainBeam1);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_MainBeam2);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_ClosingPlates);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_TapeGasket);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_VQPanels);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_PrecutGasketOuter);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_PrecutGasketOther);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_VQPanel1);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_VQPanel2);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_VQPanel3);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_VQPanel4);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_RopeCutGasket);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_WedgeStaay1);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_WedgeStaay2);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_WedgeStaayAll);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_SplitKeys_BetweenVQPanelsAll);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, OH_SplitKeys_AlongVQPanelsAll);
    OPTIONAL_FIELD(std::vector<Ref<ObjectHighlighter>>, OH_SplitKeys_BetweenVQPanels);
    OPTIONAL_FIELD(std::vector<Ref<ObjectHighlighter>>, OH_SplitKeys_AlongVQPanels);
    OPTIONAL_FIELD(std::vector<Ref<ObjectHighlighter>>, OH_SplitKeys_AtSupportRing);
    /// The tray's steel, solid, and as a panel looks before it is laid.
    OPTIONAL_FIELD(Asset<Material>, Mat_VQTray);
    OPTIONAL_FIELD(Asset<Material>, Mat_VQTray_Trasparent);

    /// The bottom basket's cloth: its glow, and the piece itself.
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, Cloth);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_Thermocouple);
    /// The local rig's teleporter; taken at the first frame.
    Ref<tavik::Teleporter> teleporter;
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    OPTIONAL_FIELD(Ref<InteractableEventSync>, cloth);
    OPTIONAL_FIELD(Ref<InteractableEventSync>, Gauge);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, BB_Feeler);
    /// Pieces that build themselves up by a blend shape.
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_Cloth);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_FeelerGauge);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_Bolts_Movement);
    OPTIONAL_FIELD(Ref<MeshRenderer>, BB_Bolts_Nuts);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, FeelerGaugeAnim);
    /// The vessel's bottom, whose material the first cloth cleans.
    OPTIONAL_FIELD(Ref<MeshRenderer>, Reactor);
    Asset<Material> ReactorMat;
    OPTIONAL_FIELD(Ref<Slider>, DirtSlider);

    /// Does nothing: the steps call it as they begin.
    void UngrabFromBothHands() {}

    void OnStart() override;
};

/// The same simulation in the scene of the tray.
class Bathtub_VQ_Tray_Sim : public CorvaneReactor_Sim {};

/// Markers that the basket halves may carry.
class BB_Left_Interactable : public Component {};
class BB_Right_Interactable : public Component {};

}  // namespace tavik
