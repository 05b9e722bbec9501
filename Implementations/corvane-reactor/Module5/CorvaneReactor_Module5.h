/*
 * Holds the scene references that the module's steps share; the steps keep the sequence, and this
 * script only the parts they show, move, colour and hide. A part placed by hand usually comes as a
 * set: the interactable that is carried, the snap zone that receives it, a highlighter that marks
 * the destination and another that glows on the part itself. Assemblies are exchanged rather than
 * joined: the loose pieces are hidden and one whole object is shown in their place. Numbered
 * fields belong together by number, and the steps put them into lists in that order.
 */
#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"
#include "Implementations/corvane-reactor/Module5/Module5_Sound.h"

namespace tavik {

/// The quench ring set and installed above the tray, then the quench insert on the vessel's axis: its body
/// with locking bars and split keys, and its swirl. Two working levels: boards over the tray for the ring,
/// and the tray itself beside the insert for the lower locking bars.
class CorvaneReactor_Module5 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    // Menu and places.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    // Moved to the pose of MenuPosition by the introduction, both on entering and again when the
    // checklist begins.
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<Object>, MenuPositionLobbySpawnTansform);
    FIELD(Ref<Object>, MenuPosition);
    FIELD(Ref<Object>, TraineePositionOne);
    FIELD(Ref<Object>, TrainerLobbySpawnTansform);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForLobby);
    // Used twice with TraineeSpawnPointsForReactor1: on going into the vessel in a shared room,
    // and on coming back up after the lower locking bars and the upper gasket.
    FIELD(Ref<Object>, TrainerPositionOne);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForReactor1);
    /// Beside the insert, on the level below the boards; the first is also the trainer's.
    FIELD(std::vector<Ref<Object>>, slightlyBelowCenterOfBathtub);
    // Works in turn with ReactorMiddlleSlightlyBelow: this one is enabled at the upper level and
    // the other during the work on the lower bars. Whoever switches one has to switch the other in
    // the same place.
    FIELD(Ref<BoxCollider>, ReactorMiddlle);
    FIELD(Ref<BoxCollider>, ReactorMiddlleSlightlyBelow);

    // The quench ring: four segments, flanges, bolts and nuts, then the whole ring and its U-bolts.
    FIELD(Ref<InteractableEventSync>, quenchRing1);
    FIELD(Ref<InteractableEventSync>, quenchRing2);
    FIELD(Ref<InteractableEventSync>, quenchRing3);
    FIELD(Ref<InteractableEventSync>, quenchRing4);
    // The zones are put away once all four segments are in, not one by one as each is filled.
    FIELD(Ref<SnapZoneSync>, quenchRing1SnapZone);
    FIELD(Ref<SnapZoneSync>, quenchRing2SnapZone);
    FIELD(Ref<SnapZoneSync>, quenchRing3SnapZone);
    FIELD(Ref<SnapZoneSync>, quenchRing4SnapZone);
    // These mark the segments' destinations and are hidden as each segment lands.
    FIELD(Ref<ObjectHighlighter>, quenchRing1Highlighter);
    FIELD(Ref<ObjectHighlighter>, quenchRing2Highlighter);
    FIELD(Ref<ObjectHighlighter>, quenchRing3Highlighter);
    FIELD(Ref<ObjectHighlighter>, quenchRing4Highlighter);
    /// One for each segment, in segment order, beside the segment's own glow.
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5quenchRingObjHighlighters);
    // The flanges are lowered as one object to local height 0, so the origin of its parent sets
    // where they end.
    FIELD(Ref<Object>, flanges);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5FlangesObjHighlighters);
    // Shown only while the flanges come down, then hidden with their objects.
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5FlangeDestinationHighlighters);
    // Each entry travels to local zero, so its parent has to stand exactly where the bolts should
    // end. The nuts work the same way.
    FIELD(std::vector<Ref<Object>>, quenchRingBolts);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5QuenchBoltObjHighlighters);
    FIELD(std::vector<Ref<Object>>, quenchRingNuts);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5QuenchNutsObjHighlighters);
    // Hidden whole, together with Nuts_Parent and the flanges, when the assembled ring takes the
    // place of its pieces.
    FIELD(Ref<Object>, Bolts_Parent);
    FIELD(Ref<Object>, Nuts_Parent);
    // The ring as it is carried by hand. On snapping it is hidden and M5CombinedParentRing, the
    // fixed ring, is shown instead.
    FIELD(Ref<InteractableEventSync>, parentRing);
    FIELD(Ref<SnapZoneSync>, parentRingSnapZone);
    FIELD(std::vector<Ref<ObjectHighlighter>>, parentRingHighlighters);
    // Carries the box collider that is enabled when the ring's installation begins, as the
    // segments' own colliders go off.
    FIELD(Ref<Object>, parentRingColliderObject);
    FIELD(Ref<Object>, M5CombinedParentRing);
    FIELD(Ref<InteractableEventSync>, ubolt1);
    FIELD(Ref<InteractableEventSync>, ubolt2);
    FIELD(Ref<SnapZoneSync>, ubolt1SnapZone);
    FIELD(Ref<SnapZoneSync>, ubolt2SnapZone);
    // The U-bolts' destination marks, hidden when filled; M5ubolt1ObjHighlighter and its pair are
    // only stopped from pulsing.
    FIELD(Ref<ObjectHighlighter>, ubolt1Highlighter);
    FIELD(Ref<ObjectHighlighter>, ubolt2Highlighter);
    FIELD(Ref<ObjectHighlighter>, M5ubolt1ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, M5ubolt2ObjHighlighter);
    // Shown without any animation once both U-bolts are in place.
    FIELD(Ref<Object>, uboltNuts);

    // The quench insert's body.
    FIELD(Ref<Object>, M5ArrowPointer);
    // Grows to full size first and is then lowered onto the support ring, while
    // M5innerGasketObjHighlight shows where it will lie.
    FIELD(Ref<Object>, lowerGasket);
    FIELD(Ref<ObjectHighlighter>, M5lowerGasket);
    FIELD(Ref<ObjectHighlighter>, M5innerGasketObjHighlight);
    // The two loose halves. They are hidden when M5QuenchInsertParentInteractable, the joined
    // body, appears for the bolting.
    FIELD(Ref<InteractableEventSync>, M5QuenchInsertInteractable1);
    FIELD(Ref<InteractableEventSync>, M5QuenchInsertInteractable2);
    FIELD(Ref<SnapZoneSync>, M5QuenchInsertSnapzone1);
    FIELD(Ref<SnapZoneSync>, M5QuenchInsertSnapzone2);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertHighlighter2);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertObjHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertObjHighlighter2);
    // Both gaskets move together to local zero, so the parent's origin is their final place.
    FIELD(Ref<Object>, M5QuenchInsertGaskets);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertGasketHighlighter);
    FIELD(Ref<Object>, M5ArrowPointerNutBolt);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5BodyWashers);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5BodyBolts);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5BodyNuts);
    // The bolts glow one by one through M5BodyBolts but travel together as this object; the nuts
    // are split in the same way.
    FIELD(Ref<Object>, M5BodyBoltsObject);
    FIELD(Ref<Object>, M5BodyNutsObject);
    FIELD(Ref<InteractableEventSync>, M5QuenchInsertParentInteractable);
    FIELD(Ref<SnapZoneSync>, M5QuenchInsertParentSnapzone);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentHighlighter2);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentObjHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertParentObjHighlighter2);
    // The two renderers get the same material in one call of BodyMaterial: transparent during the
    // work on the lower bars, the original again afterwards.
    FIELD(Ref<Object>, M5quenchInsertParentRenderer1);
    FIELD(Ref<Object>, M5quenchInsertParentRenderer2);
    FIELD(Asset<Material>, quenchInsertOriginal);
    FIELD(Asset<Material>, quenchInsertTransparent);
    // Its box colliders are switched off before the locking bar is to be touched, so that the body
    // does not stand in the way of the hand.
    FIELD(Ref<Object>, quenchInsertBody);

    // The lower locking bars and split keys.
    FIELD(Ref<InteractableEventSync>, M5InnerlockingBarDrive);
    // Bars 1, 3 and 4 turn by themselves. The bar turned by touch is M5InnerlockingBarDrive.
    FIELD(Ref<Object>, M5LowerBar1);
    FIELD(Ref<Object>, M5LowerBar3);
    FIELD(Ref<Object>, M5LowerBar4);
    // These pulse while the bars are turned; the M5QuenchInsertLockbarHighligter set pulses
    // earlier, to show the bars standing open before the body goes down.
    FIELD(Ref<ObjectHighlighter>, lowerBar1Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerBar2Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerBar3Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerBar4Highlighter);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertLockbarHighligter1);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertLockbarHighligter3);
    FIELD(Ref<ObjectHighlighter>, M5QuenchInsertLockbarHighligter4);
    FIELD(Ref<Object>, M5LowerLockingBarOpenIndicator);
    FIELD(Ref<Object>, M5LowerLockingBarDirection);
    // Shown before the bar is touched and hidden once the other three have turned.
    FIELD(Ref<Object>, UIPanelVideo);
    // Off while the bars are turned and on again afterwards, before the split keys are to be
    // placed.
    FIELD(std::vector<Ref<Object>>, M5LowerSplitKeyColliders);
    // Split keys 1 and 3 are set by hand; 2 and 4 are the Autolower objects, which move by
    // themselves.
    FIELD(Ref<InteractableEventSync>, M5LowerSplitKeyInteractable1);
    FIELD(Ref<InteractableEventSync>, M5LowerSplitKeyInteractable3);
    FIELD(Ref<SnapZoneSync>, M5LowerSplitKeySnapzone1);
    FIELD(Ref<SnapZoneSync>, M5LowerSplitKeySnapzone3);
    FIELD(Ref<ObjectHighlighter>, M5LowerSplitKeyHighlighter1);
    FIELD(Ref<ObjectHighlighter>, M5LowerSplitKeyHighlighter3);
    FIELD(Ref<Object>, AutolowerSplitKey2);
    FIELD(Ref<Object>, AutolowerSplitKey4);
    FIELD(Ref<ObjectHighlighter>, lowerSplitKey2Highlighter);
    FIELD(Ref<ObjectHighlighter>, lowerSplitKey4Highlighter);
    FIELD(Ref<Object>, upperGasket);

    // The swirl, its upper locking bars and split keys.
    FIELD(Ref<InteractableEventSync>, swirl1);
    FIELD(Ref<InteractableEventSync>, swirl2);
    FIELD(Ref<InteractableEventSync>, parentSwirl);
    FIELD(Ref<InteractableEventSync>, upperKey1);
    FIELD(Ref<InteractableEventSync>, upperKey2);
    FIELD(Ref<SnapZoneSync>, swirl1SnapZone);
    FIELD(Ref<SnapZoneSync>, swirl2SnapZone);
    FIELD(Ref<SnapZoneSync>, parentSwirlSnapZone);
    FIELD(Ref<SnapZoneSync>, upperKey1SnapZone);
    FIELD(Ref<SnapZoneSync>, upperKey2SnapZone);
    FIELD(Ref<ObjectHighlighter>, swirl1Highlighter);
    FIELD(Ref<ObjectHighlighter>, swirl2Highlighter);
    FIELD(Ref<ObjectHighlighter>, parentSwirl1Highlighter);
    FIELD(Ref<ObjectHighlighter>, parentSwirl2Highlighter);
    FIELD(Ref<ObjectHighlighter>, upperKey1Highlighter);
    FIELD(Ref<ObjectHighlighter>, upperKey2Highlighter);
    FIELD(Ref<ObjectHighlighter>, M5swirl1ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, M5swirl2ObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, M5swirl1ParentObjHighlighter);
    FIELD(Ref<ObjectHighlighter>, M5swirl2ParentObjHighlighter);
    FIELD(Ref<InteractableEventSync>, lockingBarDrive);
    FIELD(std::vector<Ref<ObjectHighlighter>>, upperBarHighlighters);
    FIELD(std::vector<Ref<Object>>, upperAutoMoveBars);
    FIELD(std::vector<Ref<Object>>, upperAutoMoveKeys);
    FIELD(Ref<Object>, M5UpperLockingBarDirection);
    FIELD(Ref<Object>, M5UpperLockingBarOpenIndicator);

    // Cleaning.
    FIELD(Asset<Material>, dirtMaterial);
    FIELD(Ref<InteractableEventSync>, NetworkedcleaningCloth);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(Ref<Object>, progressCircle);
    FIELD(std::vector<Ref<ObjectHighlighter>>, M5DirtHighligters);

    FIELD(Asset<CorvaneReactor_Sounds>, sounds);
    FIELD(Asset<Module5_Sound>, soundDataM5);
    // Handed to each placing call of the steps that set the ring and the insert's body.
    FIELD(Asset<const AudioClip>, grabbed_sfx);

    void OnStart() override;
};

}  // namespace tavik
