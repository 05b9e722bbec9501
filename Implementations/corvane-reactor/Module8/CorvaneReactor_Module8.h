#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/ClipSet.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The trainer's lines for the standard tray, in the order they are said.
class Module8_Sound : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO1);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO2);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO3);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO4);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO5);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO6);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO7);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO8);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO9);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO10);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO11);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO12);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO13);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO14);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO15);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO16);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO17);
    FIELD(Asset<const AudioClip>, Standard_ZW_Tray_VO18);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Teleport_VO);
};

/// The standard tray laid on its beams: the two outer panels, the two middle ones and the two by the
/// manway placed by hand, the panels locked with two split keys by hand and the rest set by themselves,
/// and the tray wiped clean. It lists what its scene provides; the steps that the scene's list names do
/// the work.
class CorvaneReactor_Module8 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;
    /// Moves the local rig from one work place to the next without a fade; the scene keeps it switched on.
    FIELD(Ref<tavik::Teleporter>, instantTeleporter);

    // The menu and the start.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);

    // Places. One who trains alone starts where the trainer works inside.
    FIELD(Ref<Object>, TrainerLobbySpawnTansform);
    FIELD(std::vector<Ref<Object>>, LobbySpawnPosForTrainee);
    FIELD(Ref<Object>, BB_TrainerPos1);
    FIELD(std::vector<Ref<Object>>, InsideReactorPosforTrainee);
    FIELD(Ref<Object>, forParallelZWpanels);
    FIELD(Ref<Object>, forAcrossZWpanels);
    FIELD(Ref<Object>, forAcrossZWSplitkeys);

    // Placed by hand: each part, its zone, the glow on its place and the glow on the part.
    FIELD(Ref<InteractableEventSync>, M8OuterZWPanel1Interactable);
    FIELD(Ref<SnapZoneSync>, M8OuterZWPanel1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8OuterZWPanel1Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8OuterZWPanel1ObjHighlighter);
    FIELD(Ref<InteractableEventSync>, M8OuterZWPanel2Interactable);
    FIELD(Ref<SnapZoneSync>, M8OuterZWPanel2Snapzone);
    FIELD(Ref<ObjectHighlighter>, M8OuterZWPanel2Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8OuterZWPanel2ObjHighlighter);
    FIELD(Ref<InteractableEventSync>, M8MiddleZWPanel1Interactable);
    FIELD(Ref<SnapZoneSync>, M8MiddleZWPanel1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8MiddleZWPanel1Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8MiddleZWPanel1ObjHighlighter);
    FIELD(Ref<InteractableEventSync>, M8MiddleZWPanel2Interactable);
    FIELD(Ref<SnapZoneSync>, M8MiddleZWPanel2Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8MiddleZWPanel2Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8MiddleZWPanel2ObjHighlighter);
    FIELD(Ref<InteractableEventSync>, M8ManwayZWPanel1Interactable);
    FIELD(Ref<SnapZoneSync>, M8ManwayZWPanel1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8ManwayZWPanel1Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8ManwayZWPanel1ObjHighlighter);
    FIELD(Ref<InteractableEventSync>, M8ManwayZWPanel2Interactable);
    FIELD(Ref<SnapZoneSync>, M8ManwayZWPanel2Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8ManwayZWPanel2Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8ManwayZWPanel2ObjHighlighter);
    FIELD(Ref<InteractableEventSync>, M8SplitKey1Interactable);
    FIELD(Ref<SnapZoneSync>, M8SplitKey1Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8SplitKey1Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8SplitKey1ObjHighlighter);
    FIELD(Ref<InteractableEventSync>, M8SplitKey2Interactable);
    FIELD(Ref<SnapZoneSync>, M8SplitKey2Sanpzone);
    FIELD(Ref<ObjectHighlighter>, M8SplitKey2Highlighter);
    FIELD(Ref<ObjectHighlighter>, M8SplitKey2ObjHighlighter);

    // The split keys that set themselves: two rows that slide home along X, two along Z, and their glows.
    FIELD(Ref<Object>, AutoPlaceSplitkeyLeft);
    FIELD(Ref<Object>, AutoPlaceSplitkeyRight);
    FIELD(Ref<Object>, AutoPlaceSplitkeyForward);
    FIELD(Ref<Object>, AutoPlaceSplitkeyBackward);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoPlaceSplitkeyObjHighlighters);
    /// Off from the keys on: what would stand in the way of the hands over the finished panels.
    OPTIONAL_FIELD(std::vector<Ref<Collider>>, M8DisableColliders);

    // The last wipe.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<ObjectHighlighter>, cleaningClothHighlighter);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHighligters);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Asset<Material>, dirtMaterial);

    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    FIELD(Asset<Module8_Sound>, soundDataM8);

    /// Switches every collider of `object` and of its active descendants.
    static void CheckColliderON(ObjectRef on);
    static void CheckColliderOFF(ObjectRef off);

    void OnStart() override;
};

}  // namespace tavik
