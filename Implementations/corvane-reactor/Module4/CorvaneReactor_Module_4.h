#pragma once

#include "Engine/Audio/VideoPlayer.h"
#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/ClipSet.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/AngularDriveFacadeSync.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The trainer's lines while the manway insert is put into the tray's manway.
class Module4_Sound : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO1);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO2);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO3);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO4);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO5);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO6);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO7);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO8);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO9);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO10);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO11);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO12);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO12_Extra);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO13);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO14);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO15);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO16);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO17);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO18);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO19);
    FIELD(Asset<const AudioClip>, Bathtub_Manway_Insert_VO20);
    FIELD(Asset<const AudioClip>, Teleport_VO);
};

/// The manway insert: its two halves bolted together over a gasket on a stand, the closing plates and the
/// ring gasket in the manway, the insert lowered into it, and its six locking bars turned and keyed.
class CorvaneReactor_Module_4 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);

    /// Where the menu stands: in the lobby, on the tray, and beside the instruction video.
    FIELD(Ref<Object>, MenuPositionTop);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);
    FIELD(Ref<Object>, BB_TrainerPos1);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForLobby);
    /// Where one who trains alone is put at once: at the work, since the introduction moves nobody alone.
    FIELD(Ref<Object>, OnTopOfBathTubTrainee);
    FIELD(Ref<Object>, OnTopOfBathTubTrainer);
    FIELD(std::vector<Ref<Object>>, OnTopOfBathTubTraineePoints);
    FIELD(Ref<Object>, ToSeeUIVideoTrainer);
    FIELD(std::vector<Ref<Object>>, ToSeeUIVideoTraineePoints);

    FIELD(Ref<InteractableEventSync>, ManWayInsertLeft);
    FIELD(Ref<InteractableEventSync>, ManWayInsertRight);
    FIELD(Ref<InteractableEventSync>, ManWayInsertCombined);
    FIELD(Ref<InteractableEventSync>, LockingBarMovableNetworkedInteractable1);
    FIELD(Ref<InteractableEventSync>, LockingBarMovableNetworkedInteractable2);
    FIELD(Ref<InteractableEventSync>, LockingBarMovableNetworkedInteractable3);
    FIELD(Ref<InteractableEventSync>, SKForLockingBarLeft);
    FIELD(Ref<InteractableEventSync>, SKForLockingBarRight);
    FIELD(Ref<InteractableEventSync>, cleaningCloth);

    FIELD(Ref<SnapZoneSync>, ManWayInsertLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, ManWayInsertRightSnapzone);
    FIELD(Ref<SnapZoneSync>, ManwayInsertCombinedSnapzone);
    FIELD(Ref<SnapZoneSync>, SKForLockingBarLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, SKForLockingBarRightSnapzone);

    /// The drives of the three bars turned by touch; the steps only switch their colliders.
    FIELD(Ref<AngularDriveFacadeSync>, LockingBarMovable1);
    FIELD(Ref<AngularDriveFacadeSync>, LockingBarMovable2);
    FIELD(Ref<AngularDriveFacadeSync>, LockingBarMovable3);

    FIELD(Ref<ObjectHighlighter>, ManWayInsertLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, ManWayInsertRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, ManWayInsertCombinedHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKForLockingBarLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKForLockingBarRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, PrecutGasketStaticHighlighter);
    FIELD(Ref<ObjectHighlighter>, AutoplacedBoltsHighlighter);
    FIELD(Ref<ObjectHighlighter>, AutoplacedNutsHighlighter);
    FIELD(Ref<ObjectHighlighter>, ClosingPlateStaticHighlighter);
    FIELD(Ref<ObjectHighlighter>, TapeGasketStaticHighlighter);
    /// The six locking bars; the first three are those turned for the trainee.
    FIELD(Ref<ObjectHighlighter>, LockingBar1);
    FIELD(Ref<ObjectHighlighter>, LockingBar2);
    FIELD(Ref<ObjectHighlighter>, LockingBar3);
    FIELD(Ref<ObjectHighlighter>, LockingBar4);
    FIELD(Ref<ObjectHighlighter>, LockingBar5);
    FIELD(Ref<ObjectHighlighter>, LockingBar6);
    FIELD(Ref<ObjectHighlighter>, AutoplacedSKLockingbarHighlighter);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtPanelM4);

    FIELD(Ref<Object>, AutoPlacedPreCutGasketMod4);
    /// Parents of the single bolts and nuts.
    FIELD(Ref<Object>, AutoPlacedBolts);
    FIELD(Ref<Object>, AutoPlacedNuts);
    FIELD(Ref<Object>, AutoPlacedClosingPlatesMod4);
    FIELD(Ref<Object>, AutoPlacedRingGasketMod4);
    /// Parent of the split keys that set themselves.
    FIELD(Ref<Object>, AutoPlacedSKForLockingBar);
    FIELD(Ref<Object>, AutoplacedSK1);
    FIELD(Ref<Object>, AutoplacedSK2);
    FIELD(Ref<Object>, AutoplacedSK3);
    FIELD(Ref<Object>, AutoplacedSK4);

    FIELD(Ref<Object>, Arrow);
    FIELD(Ref<Object>, CurvedArrowS3);
    FIELD(Ref<Object>, LittleArrowS3);
    FIELD(std::vector<Ref<Object>>, CurvedArrows);
    /// The still bars in the places of those turned by touch, until those are shown.
    FIELD(Ref<Object>, GO_LockingBarMovable1);
    FIELD(Ref<Object>, GO_LockingBarMovable2);
    FIELD(Ref<Object>, GO_LockingBarMovable3);
    FIELD(Ref<Collider>, ManywayCombinedCollider);
    /// What one stands on: by the stand, and by the manway.
    FIELD(Ref<Object>, SurfaceColliderOne);
    FIELD(Ref<Object>, SurfaceColliderTwo);
    FIELD(Ref<Object>, VideoPlayer);
    FIELD(Ref<tavik::VideoPlayer>, UIVideoLB);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Asset<Material>, dirtMaterial);

    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    FIELD(Asset<Module4_Sound>, sounddataM4);

    void OnStart() override;
};

}  // namespace tavik
