/*
 * Holds what the tray module's scene hands to its steps: pieces, places, glows, self-setting parts
 * and voice clips. The steps read these fields through `sim` and decide when each is shown,
 * offered or moved. A piece placed by hand is spread over four fields, its interactable, its snap
 * zone, the glow on the piece and the glow on its place, which a step joins by position in a
 * `HandPiece`. Renaming one of the four means changing the step that lists it as well.
 */
#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The lines of the tray's panels, its clamps and its keys.
class Module3_Sound : public ClipSet {
public:
    // Said before both lists of keys set themselves, between the panels and by the clamps; the
    // self-setting clamps have a line of their own, `Bathtub_ZW_Tray_VO10`.
    OPTIONAL_FIELD(Asset<const AudioClip>, autoplace_vo);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO2);
    // Said once the outer panels have been on show for three seconds, then passed to `OfferPieces`
    // as well. VO5, VO9, VO13 and VO15 serve their own pieces in the same way.
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO5);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO6);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO7);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO8);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO9);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO10);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO11);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO12);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO13);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO14);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO15);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO16);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO17);
    OPTIONAL_FIELD(Asset<const AudioClip>, Bathtub_ZW_Tray_VO18);
};

/// The tray's panels laid by hand, the manway insert's diameter measured, the panels clamped and keyed,
/// and the tray wiped clean. It lists what its scene provides; the steps that the scene's list names do
/// the work.
class CorvaneReactor_Module_3 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);
    FIELD(Ref<Object>, TrainerPos1);
    /// Where one who trains alone stands: at the work on the tray.
    FIELD(Ref<Object>, SoloTraineePos1);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForLobby);
    FIELD(Ref<Object>, TrainerPos2);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForReactor);

    // Placed by hand, and where they go.
    FIELD(Ref<InteractableEventSync>, outerVQPanelLeft);
    FIELD(Ref<InteractableEventSync>, outerVQPanelRight);
    FIELD(Ref<InteractableEventSync>, innerVQPanelLeft);
    FIELD(Ref<InteractableEventSync>, innerVQPanelRight);
    // These three clamps are offered to the hand; `autoPlacedClamps` holds the ones that set
    // themselves.
    FIELD(Ref<InteractableEventSync>, innerLeftClamp);
    FIELD(Ref<InteractableEventSync>, innerRightClamp);
    FIELD(Ref<InteractableEventSync>, outerLeftClamp);
    // This key, `centerKey` and `rightKey` go between the panels and are offered together, after
    // the wedge stays have glowed.
    FIELD(Ref<InteractableEventSync>, leftKey);
    FIELD(Ref<InteractableEventSync>, centerKey);
    FIELD(Ref<InteractableEventSync>, rightKey);
    FIELD(Ref<InteractableEventSync>, innerLeftKey);
    FIELD(Ref<InteractableEventSync>, innerRightKey);
    FIELD(Ref<InteractableEventSync>, outerLeftKey);
    // The cloth is the one interactable here without a snap zone; the thirteen others have one
    // each below.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<SnapZoneSync>, outerVQPanelLeftSnapZone);
    FIELD(Ref<SnapZoneSync>, outerVQPanelRightSnapZone);
    FIELD(Ref<SnapZoneSync>, innerVQPanelLeftSnapZone);
    FIELD(Ref<SnapZoneSync>, innerVQPanelRightSnapZone);
    FIELD(Ref<SnapZoneSync>, innerLeftClampSnapZone);
    FIELD(Ref<SnapZoneSync>, innerRightClampSnapZone);
    FIELD(Ref<SnapZoneSync>, outerLeftClampSnapZone);
    FIELD(Ref<SnapZoneSync>, leftKeySnapZone);
    FIELD(Ref<SnapZoneSync>, centerKeySnapZone);
    FIELD(Ref<SnapZoneSync>, rightKeySnapZone);
    FIELD(Ref<SnapZoneSync>, innerLeftKeySnapZone);
    FIELD(Ref<SnapZoneSync>, innerRightKeySnapZone);
    FIELD(Ref<SnapZoneSync>, outerLeftKeySnapZone);

    // The glow on each piece, and on its place.
    FIELD(Ref<ObjectHighlighter>, outerVQPanelLeftHighlighter);
    // The glows come in pairs, the piece's first and its place's second, so this one is on the
    // place. The piece's glow has `VQ` in its name for the panels and `Int` for the clamps and
    // keys.
    FIELD(Ref<ObjectHighlighter>, outerPanelLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerVQPanelRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerPanelRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerVQPanelLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerPanelLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerVQPanelRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerPanelRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerLeftClampIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerLeftClampHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerRightClampIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerRightClampHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerLeftClampIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerLeftClampHighlighter);
    FIELD(Ref<ObjectHighlighter>, leftKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, leftKeyHighlighter);
    FIELD(Ref<ObjectHighlighter>, centreKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, centerKeyHighlighter);
    FIELD(Ref<ObjectHighlighter>, rightKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, rightKeyHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerLeftKeyIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerLeftKeyHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerRightIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerRightKeyHighlighter);
    // Despite its name, this is the glow on `outerLeftKey`; `PlaceNearClamps` pairs it with
    // `outerLeftKeyHighlighter`.
    FIELD(Ref<ObjectHighlighter>, innerCenterIntHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerLeftKeyHighlighter);
    FIELD(Ref<ObjectHighlighter>, manwayInsertDiameterHighlighter);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHiglighterM3);

    // What sets itself, and what is only shown.
    FIELD(std::vector<Ref<Object>>, autoPlacedClamps);
    // They glow before the keys between the panels are shown; their step gives them no drive of
    // their own afterwards, as it does the keys.
    OPTIONAL_FIELD(std::vector<Ref<Object>>, wedge_stays);
    FIELD(std::vector<Ref<Object>>, autoPlacedKeysBetweenPanels);
    // Driven 0.15 along negative Z, while the opposite list goes 0.15 along positive Z, so a key
    // put in the wrong list moves the wrong way.
    FIELD(std::vector<Ref<Object>>, autoPlacedKeysNearClamps);
    FIELD(std::vector<Ref<Object>>, autoPlacedKeysNearClampsOpposite);
    FIELD(Ref<Object>, measureTape);
    // Each arrow needs an `ObjectHighlighter` of its own, since the measuring step gets it from
    // the arrow itself to pulse it.
    FIELD(Ref<Object>, arrow_left);
    FIELD(Ref<Object>, arrow_right);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);

    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    FIELD(Asset<Module3_Sound>, soundDataM3);

    /// Switches every collider of `object` and of its active descendants.
    static void CheckColliderON(ObjectRef on);
    static void CheckColliderOFF(ObjectRef off);

    void OnStart() override;
};

}  // namespace tavik
