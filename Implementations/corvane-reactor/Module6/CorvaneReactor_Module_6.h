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
#include "Implementations/corvane-reactor/Module6/Module6_Sound.h"

namespace tavik {

/// The interbed catalyst support grid, worked from a deck below it: outer and inner panels by hand and the
/// rest set by themselves, the rope gaskets after a wipe, the thermocouple passage and its split keys, and
/// the last wipe.
class CorvaneReactor_Module_6 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    // Menu, start and places.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<Object>, MenuPositionLobbySpawnTansform);
    FIELD(Ref<Object>, TrainerLobbySpawnTansform);
    FIELD(Ref<Object>, TraineePositionOne);
    FIELD(Ref<Object>, MenuPosition);
    FIELD(Ref<Object>, TrainerPositionOne);
    FIELD(std::vector<Ref<Object>>, TraineePositionsLobby);
    FIELD(std::vector<Ref<Object>>, TraineePositionsReactor);

    // The support-grid panels: two outer and two inner by hand, the rest of each ring as one group.
    FIELD(Ref<InteractableEventSync>, outerCSGPanelLeft);
    FIELD(Ref<InteractableEventSync>, outerCSGPanelRight);
    FIELD(Ref<InteractableEventSync>, innerCSGPanelLeft);
    FIELD(Ref<InteractableEventSync>, innerCSGPanelRight);
    FIELD(Ref<SnapZoneSync>, outerCSGPanelLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, outerCSGPanelRightSnapZone);
    FIELD(Ref<SnapZoneSync>, innerCSGPanelLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, innerCSGPanelRightSnapZone);
    /// The marks of the panels' places.
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelRightHighlighter);
    /// The panels' own glows.
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelLeftObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, outerCSGPanelRightObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelLeftObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, innerCSGPanelRightObjHighlighter);
    /// Lowered as a whole to its place, with its origin at Y = 0 once installed.
    FIELD(Ref<Object>, autoPlacedOuterCSGPanels);
    FIELD(Ref<Object>, autoPlacedInnerCSGPanels);
    FIELD(std::vector<Ref<Object>>, AutoPlacedOuterCSGPanelObjects);
    FIELD(std::vector<Ref<Object>>, autoplacedInnerCSGPanelObjects);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGOuterSourceHighlight);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGOuterTargetHighlight);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGInnerSourceHighlight);
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoCSGInnerTargetHighlight);
    /// The regions pointed out once the panels are in.
    FIELD(Ref<ObjectHighlighter>, M6ThermocouplePassageHighlighter);
    FIELD(Ref<ObjectHighlighter>, M6ReactorWallClearanceHighlighter);
    FIELD(Ref<ObjectHighlighter>, M6CSGClearanceHighlighter);
    FIELD(Ref<ObjectHighlighter>, M6ManwayClearanceHighlighter);

    // Two wipes, each with its cloth, dirt, cleaner and progress: before the gaskets, and at the end.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<InteractableEventSync>, cleaningCloth2);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<Object>, progressCircle2);
    FIELD(Ref<Object>, dirtHandler2);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M6DirtHighligters);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M6DirtHighligters2);
    FIELD(Asset<Material>, dirtMaterial);
    FIELD(Asset<Material>, dirtMaterial2);

    // The rope gaskets, two at each of four places; each stands at its place's X and Z, above it.
    FIELD(Ref<Object>, RopeGasketsReactorWall1);
    FIELD(Ref<Object>, RopeGasketsReactorWall2);
    FIELD(Ref<Object>, RopeGasketsMiddle1);
    FIELD(Ref<Object>, RopeGasketsMiddle2);
    FIELD(Ref<Object>, RopeGasketsManway1);
    FIELD(Ref<Object>, RopeGasketsManway2);
    FIELD(Ref<Object>, RopeGasketsCSG1);
    FIELD(Ref<Object>, RopeGasketsCSG2);
    /// One glow for each gasket: the wall's, the middle's, the manway's and the grid's, two of each.
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoGasketsSourceHighlight);
    /// The four places' marks, in the same order.
    FIELD(std::vector<Ref<ObjectHighlighter>>, AutoGasketsTargetHighlight);

    // The thermocouple passage; each part carries its own glow.
    FIELD(Ref<Object>, ThermocouplePassageBlock);
    FIELD(Ref<Object>, BlockPlate);
    FIELD(Ref<Object>, ThermocoupleCPanle1);
    FIELD(Ref<Object>, ThermocoupleCPanle2);
    /// The gasket sets, each lowered as a whole to its place, with its origin at Y = 0 once installed.
    FIELD(Ref<Object>, SquareGasketSetLower);
    FIELD(Ref<Object>, SquareGasketSetTop);
    FIELD(Ref<Object>, CGasketSetLower);
    FIELD(Ref<Object>, CGasketSetTop);
    FIELD(std::vector<Ref<Object>>, SquareLowerSet);
    FIELD(std::vector<Ref<Object>>, SquareUpperSet);
    FIELD(std::vector<Ref<Object>>, CLowerSet);
    FIELD(std::vector<Ref<Object>>, CUpperSet);
    FIELD(std::vector<Ref<Object>>, ThermocoupleBolts);
    FIELD(std::vector<Ref<Object>>, ThermocoupleNuts);
    /// The first two are the keys that set themselves.
    FIELD(std::vector<Ref<Object>>, ThermocoupleSplitKeySet);
    FIELD(Ref<InteractableEventSync>, SplitKey1Interactable);
    FIELD(Ref<InteractableEventSync>, SplitKey2Interactable);
    FIELD(Ref<SnapZoneSync>, SplitKey1Snapzone);
    FIELD(Ref<SnapZoneSync>, SplitKey2Snapzone);
    FIELD(Ref<ObjectHighlighter>, SplitKey1Highlighter);
    FIELD(Ref<ObjectHighlighter>, SplitKey2Highlighter);

    // Sounds: the shared effects, the trainer's lines, and the module's own effects.
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    FIELD(Asset<Module6_Sound>, soundDataM6);
    FIELD(Asset<const AudioClip>, Blink);
    FIELD(Asset<const AudioClip>, Spawn);
    FIELD(Asset<const AudioClip>, Placement);
    FIELD(Asset<const AudioClip>, autoplce_vo);

    void OnStart() override;

    /// Switches every collider of `on` or `off` and of its active descendants; those under an inactive
    /// child stay as they are.
    static void CheckColliderON(ObjectRef on);
    static void CheckColliderOFF(ObjectRef off);
};

}  // namespace tavik
