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
    FIELD(Ref<ObjectHighlighter>, DirtPreview);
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
    FIELD(Ref<InteractableEventSync>, Interactable_BB_Left);
    FIELD(Ref<InteractableEventSync>, Interactable_BB_Right);
    FIELD(Ref<InteractableEventSync>, Interactable_BB_Full);
    FIELD(Ref<SnapZoneSync>, SnapZone_BB_Left);
    FIELD(Ref<SnapZoneSync>, SnapZone_BB_Right);
    FIELD(Ref<SnapZoneSync>, SnapZone_BB_Full);
    FIELD(Ref<Object>, GO_LocatingCross);
    FIELD(Ref<Object>, GO_MeasuringTape);
    FIELD(Ref<Object>, GO_Arrow);
    /// The parent of the glow on the nozzle where the basket goes.
    FIELD(Ref<Object>, BBHighlighterParent);
    OPTIONAL_FIELD(Ref<Object>, progressCircle);
    OPTIONAL_FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<ObjectHighlighter>, OH_BB_Left);
    FIELD(Ref<ObjectHighlighter>, OH_BB_Right);
    FIELD(Ref<ObjectHighlighter>, OH_BB_Full);
    FIELD(Ref<ObjectHighlighter>, OH_BB_FeelerGuage);
    FIELD(std::vector<Ref<ObjectHighlighter>>, OH_BB_FullAssembly_Nozzle);
    OPTIONAL_FIELD(Ref<InteractableEventSync>, cleaningCloth);
    OPTIONAL_FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHiglighterM2);
    FIELD(Ref<BlendShapes>, bs);
    /// The timed wipe of the vessel's bottom, and of the basket.
    FIELD(Ref<CleaningFunctionality>, cleaninganim);
    FIELD(Ref<CleaningBB>, BBDirt);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    /// The panel beside the cloth that shows how far the wipe has come.
    FIELD(Ref<Object>, ClothInteractionUIFill);
    FIELD(Ref<Object>, ClothObj);
    FIELD(Ref<Object>, BB_BoltsObj);
    FIELD(Ref<Object>, BB_Bolts_NutsGO);
    /// The object whose zone takes the basket on the nozzle.
    FIELD(Ref<Object>, BB_AssemblySnapZone);
    FIELD(Ref<Object>, FeerlerGaugeGameObj);
    /// Put away when the first cloth is taken.
    FIELD(Ref<Object>, SnapZoneforFeller);

    // The tray.
    OPTIONAL_FIELD(Ref<Object>, ThermoCouple);
    OPTIONAL_FIELD(Ref<Object>, VQ_ThermoCoupleAssembly);
    OPTIONAL_FIELD(Ref<Object>, TCPNuts_VQ);
    OPTIONAL_FIELD(Ref<Object>, TCPBolts_VQ);
    OPTIONAL_FIELD(Ref<Object>, SurfaceColliderOne);
    OPTIONAL_FIELD(Ref<Object>, SurfaceColliderTwo);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SplitKeysSnapZoneOne);
    OPTIONAL_FIELD(Ref<SnapZoneSync>, SplitKeysSnapZoneTwo);

    /// The bottom basket's cloth: its glow, and the piece itself.
    FIELD(Ref<ObjectHighlighter>, Cloth);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, VQ_Thermocouple);
    /// The local rig's teleporter; taken at the first frame.
    Ref<tavik::Teleporter> teleporter;
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    FIELD(Ref<InteractableEventSync>, cloth);
    FIELD(Ref<InteractableEventSync>, Gauge);
    FIELD(Ref<SnapZoneSync>, BB_Feeler);
    /// Pieces that build themselves up by a blend shape.
    FIELD(Ref<MeshRenderer>, BB_Cloth);
    FIELD(Ref<MeshRenderer>, BB_FeelerGauge);
    FIELD(Ref<MeshRenderer>, BB_Bolts_Movement);
    FIELD(Ref<MeshRenderer>, BB_Bolts_Nuts);
    FIELD(Ref<AnimationPlayer>, FeelerGaugeAnim);
    /// The vessel's bottom, whose material the first cloth cleans.
    FIELD(Ref<MeshRenderer>, Reactor);
    Asset<Material> ReactorMat;
    FIELD(Ref<Slider>, DirtSlider);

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
