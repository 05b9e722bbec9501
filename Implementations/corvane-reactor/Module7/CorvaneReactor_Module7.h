#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Engine/Visuals/Material.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The lines of the standard VQ tray.
class Module7_Sound : public ClipSet {
public:
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO5);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO6);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO7);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO8);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO9);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO10);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO11);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO12);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO13);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO14);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO15);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO16);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO17);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO18);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO19);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO20);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO21);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO22);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO23);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO24);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO25);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO26);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO27);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO28);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO29);
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO30);
};

/// The standard VQ tray built inside the vessel: the main beams by hand, the closing plates and the tape
/// gasket set by themselves, the panels gasketed and laid, then wedged and keyed, and the tray wiped clean.
/// It lists what its scene provides; the steps that the scene's list names do the work.
class CorvaneReactor_Module7 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    // The menus and the start.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    FIELD(Ref<Object>, MenuPositionTop);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);

    // Where everyone stands: a trainer's place, or a trainee's by their place in the room.
    FIELD(Ref<Object>, SpawnLocTrainer);
    /// Where one who trains alone stands: on the boards at the work.
    FIELD(Ref<Object>, SoloTraineePos1);
    FIELD(std::vector<Ref<Object>>, LobbySpawnLocForTrainee);
    FIELD(Ref<Object>, ScaffoldingRestCSGPanelTrainer);
    FIELD(std::vector<Ref<Object>>, InsideReactorLocForTrainee);
    FIELD(Ref<Object>, ToSeeGasketAndPanelInteractionTrainer);
    FIELD(std::vector<Ref<Object>>, GasketInteractionLocForTranee);
    FIELD(Ref<Object>, InstallaingSKForSupportingRingTrainer);
    FIELD(std::vector<Ref<Object>>, SKInteractionLocForTrainee);

    // What one stands on, and the last wipe.
    FIELD(Ref<Object>, SurfaceColliderOne);
    FIELD(Ref<Object>, SurfaceColliderTwo);
    FIELD(Ref<Object>, Scaffolding);
    FIELD(Asset<Material>, dirtMaterial);
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<Object>, progressCircle);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtPanelM7);

    // The main beams by hand; the closing plates and the tape gasket by themselves.
    FIELD(Ref<InteractableEventSync>, MainBeamLeft);
    FIELD(Ref<InteractableEventSync>, MainBeamRight);
    FIELD(Ref<SnapZoneSync>, MainBeamLeftSnapZone);
    FIELD(Ref<SnapZoneSync>, MainBeamRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, MainBeamLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, MainBeamRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, MainBeamLeftOH);
    FIELD(Ref<ObjectHighlighter>, MainBeamRightOH);
    FIELD(Ref<Object>, AutoPlacedClosingPlates);
    FIELD(Ref<Object>, AutoPlacedTapegasket);
    FIELD(Ref<ObjectHighlighter>, ClosingPlateMod7StaticHighlighter);
    FIELD(Ref<ObjectHighlighter>, PrecutgasketMod7Highlighter);

    // The panels and their gaskets.
    FIELD(Ref<Object>, VQPanels);
    FIELD(Ref<InteractableEventSync>, LeftCornerVQPanel);
    FIELD(Ref<InteractableEventSync>, RightCornerVQPanel);
    FIELD(Ref<Object>, AutoPlacedPreCutGasket);
    FIELD(Ref<ObjectHighlighter>, AutoplacedGasketHighlighter);
    FIELD(Ref<SnapZoneSync>, LeftCornerVQPanelSnapzone);
    FIELD(Ref<SnapZoneSync>, RightCornerVQPanelSnapzone);
    FIELD(Ref<ObjectHighlighter>, CornerPanel1Highlighter);
    FIELD(Ref<ObjectHighlighter>, CornerPanel3Highlighter);
    FIELD(Ref<ObjectHighlighter>, LeftCornerVQPanelOH);
    FIELD(Ref<ObjectHighlighter>, RightCornerVQPanelOH);
    FIELD(Ref<ObjectHighlighter>, LeftCornerVQPanel2OH);
    FIELD(Ref<ObjectHighlighter>, RightCornerVQPanel2OH);
    FIELD(Ref<Object>, AutoPLacedVQPanelsCorners);
    FIELD(Ref<Object>, AutoPlacedVQPanels);
    FIELD(Ref<Object>, AutoplacedRopeGasket);
    FIELD(Ref<ObjectHighlighter>, AutoplacedCornerVQPanelHighlighter);
    FIELD(Ref<ObjectHighlighter>, AutoplacedVQPanelsHighlighter);
    FIELD(Ref<ObjectHighlighter>, RopeGasketStaticMod7Highlighter);

    // The wedge stays.
    FIELD(Ref<InteractableEventSync>, WedgeStayLeft);
    FIELD(Ref<InteractableEventSync>, WedgeStayRight);
    FIELD(Ref<SnapZoneSync>, WedgeStayLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, WedgeStayRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, LeftWedgeStayHighlighter);
    FIELD(Ref<ObjectHighlighter>, RightWedgeStayHighlighter);
    FIELD(Ref<ObjectHighlighter>, WedgeStayLeftOH);
    FIELD(Ref<ObjectHighlighter>, WedgeSatyRightOH);
    FIELD(Ref<Object>, WedgeStay);
    FIELD(Ref<ObjectHighlighter>, AutoplacedWedgeStayHighlighter);

    // The split keys between the panels.
    FIELD(Ref<InteractableEventSync>, SPVQPanelsLeft);
    FIELD(Ref<InteractableEventSync>, SPVQPanelSRight);
    FIELD(Ref<SnapZoneSync>, SPVQPanelLeftSnapZone);
    FIELD(Ref<SnapZoneSync>, SPVQPanelRightSnapZone);
    FIELD(Ref<ObjectHighlighter>, LeftSPVQPanelHighlighter);
    FIELD(Ref<ObjectHighlighter>, RightSPVQPanelHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKBtwVQPanelLeftOH);
    FIELD(Ref<ObjectHighlighter>, SKBtwVQPanelRightOH);
    FIELD(std::vector<Ref<Object>>, AutoPlacedSplitkeysVQPanel);
    FIELD(Ref<Object>, SpiltkeyBtwVQPanel);
    FIELD(Ref<ObjectHighlighter>, AutoplacedSKBtwVQPanelHighlighter);

    // The split keys between the main beams.
    FIELD(Ref<InteractableEventSync>, SPMainBeamLeft);
    FIELD(Ref<InteractableEventSync>, SPMainBeamRight);
    FIELD(Ref<SnapZoneSync>, SPMainBeamLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, SPMainBeamRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, LeftSPMainBeamHighlighter);
    FIELD(Ref<ObjectHighlighter>, RightSPMainBeamHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKBtwMainBeamLeftOH);
    FIELD(Ref<ObjectHighlighter>, SKBtwMainBeamRightOH);
    FIELD(std::vector<Ref<Object>>, AutoPlacedSplitkeyMainBeam);
    FIELD(std::vector<Ref<Object>>, SplitKeyMainBeamLeftPlacement);
    FIELD(std::vector<Ref<Object>>, SplitKeyMainBeamRightPlacement);
    FIELD(Ref<ObjectHighlighter>, AutoplacedSKBtwMainBeamHighlighter);

    // The split keys between the support rings.
    FIELD(Ref<InteractableEventSync>, SPSupportRingLeft);
    FIELD(Ref<InteractableEventSync>, SPSupportRingRight);
    FIELD(Ref<SnapZoneSync>, SPSupportRingLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, SPSupportRingRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, LeftSPSupportrRingHighlighter);
    FIELD(Ref<ObjectHighlighter>, RightSPSupportRingHIghlighter);
    FIELD(Ref<ObjectHighlighter>, SKBtwSupportRingLeftOH);
    FIELD(Ref<ObjectHighlighter>, SKBtwSupportRingRightOH);
    FIELD(std::vector<Ref<Object>>, AutoPlacedSplitkeySupportRing);
    FIELD(Ref<Object>, SplitkeySupportRing);
    FIELD(Ref<ObjectHighlighter>, AutoplacedSKBtwSupportRingHighlighter);

    FIELD(Asset<Module7_Sound>, sounddataM7);
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);

    /// Switches every collider of `object` and of its active descendants: a piece untouchable while it
    /// grows in or once it is placed, and touchable again when it is to be taken.
    static void CheckColliderON(ObjectRef on);
    static void CheckColliderOFF(ObjectRef off);

    void OnStart() override;
};

}  // namespace tavik
