#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Visuals/Material.h"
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

/// The trainer's lines for the quench ring on its legs, in the order they are said.
class Module10_Sound : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO1);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO2);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO3);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO4);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO5);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO6);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO7);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO8);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO9);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO10);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO11);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO12);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO13);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO14);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO15);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO16);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO17);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO18);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO19);
    FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO20);
    /// Kept for recordings that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_Quench_Ring_VO21);
    OPTIONAL_FIELD(Asset<const AudioClip>, Teleport_VO);
};

/// The quench ring on its support legs: two legs stood up by hand, the ring's three thirds laid on them by
/// hand and the joined ring set in its place, the flanges, gaskets, bolts and nuts set by themselves, the
/// ring held to the legs with two U-bolts by hand, and the ring wiped clean. It lists what its scene
/// provides; the steps that the scene's list names do the work. Left, middle and right only tell the
/// parts of a set apart.
class CorvaneReactor_Module_10 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    // The menu and the start.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    FIELD(Ref<Object>, SafetyGuidelineMenu);

    // Places: the trainees' in the lobby and inside, the trainer's in the lobby, and inside the trainer's
    // and that of one who trains alone.
    FIELD(std::vector<Ref<Object>>, LobbySpawnPosForTrainee);
    FIELD(std::vector<Ref<Object>>, ReactorSpawnPosForTrainee);
    FIELD(Ref<Object>, BB_TrainerPos1);
    FIELD(Ref<Object>, BB_TrainerPos2);

    // The support legs: each leg, its place, the glow on its place and the glow on the leg; the split keys
    // that lock them once both stand.
    FIELD(Ref<Object>, M10SplitKeys);
    FIELD(Ref<InteractableEventSync>, M10SupportLegInteractableLeft);
    FIELD(Ref<InteractableEventSync>, M10SupportLegInteractableRight);
    FIELD(Ref<SnapZoneSync>, M10SupportLegSnapzoneLeft);
    FIELD(Ref<SnapZoneSync>, M10SupportLegSnapzoneRight);
    FIELD(Ref<ObjectHighlighter>, M10SupportLegHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10SupportLegHighlighterRight);
    FIELD(Ref<ObjectHighlighter>, M10SupportLegObjHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10SupportLegObjHighlighterRight);
    /// Off as the ring is secured.
    FIELD(std::vector<Ref<Collider>>, SupportColliders);

    // The ring: its three thirds, their places and glows, and the joined ring, its grips and its place.
    /// Grips of the joined ring that are on only while it is to be placed.
    FIELD(std::vector<Ref<BoxCollider>>, ParentRingColliders);
    /// The joined ring's object, whose own grip is on from the thirds' end until it is placed.
    FIELD(Ref<Object>, parentQuenchRingObject);
    FIELD(Ref<InteractableEventSync>, M10QuenchRingInteractableLeft);
    FIELD(Ref<InteractableEventSync>, M10QuenchRingInteractableMiddle);
    FIELD(Ref<InteractableEventSync>, M10QuenchRingInteractableRight);
    FIELD(Ref<InteractableEventSync>, M10QuenchRingParentInteractable);
    FIELD(Ref<SnapZoneSync>, M10QuenchRingSnapzoneLeft);
    FIELD(Ref<SnapZoneSync>, M10QuenchRingSnapzoneMiddle);
    FIELD(Ref<SnapZoneSync>, M10QuenchRingSnapzoneRight);
    FIELD(Ref<SnapZoneSync>, M10QuenchRingParentSnapzone);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingHighlighterMiddle);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingHighlighterRight);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentHighlighterMiddle);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentHighlighterRight);
    /// The glows of the thirds while they wait to be placed.
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentObjHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentObjHighlighterMiddle);
    FIELD(Ref<ObjectHighlighter>, M10QuenchRingParentObjHighlighterRight);

    // What sets itself at the joints: the gaskets, raised to their places as one whose pivot is at world
    // height 0; the flanges, bolts and nuts, each with its own glow; and the bolts' and nuts' groups, each
    // slid home to the world origin.
    FIELD(Ref<Object>, M10QuenchGaskets);
    FIELD(std::vector<Ref<Object>>, M10Flanges);
    FIELD(std::vector<Ref<Object>>, M10Bolts);
    FIELD(std::vector<Ref<Object>>, M10Nuts);
    FIELD(std::vector<Ref<Object>>, M10GroupBolts);
    FIELD(std::vector<Ref<Object>>, M10GroupNuts);

    // The U-bolts.
    FIELD(Ref<InteractableEventSync>, M10UboltInteractableLeft);
    FIELD(Ref<InteractableEventSync>, M10UboltInteractableRight);
    FIELD(Ref<SnapZoneSync>, M10UboltSnapzoneLeft);
    FIELD(Ref<SnapZoneSync>, M10UboltSnapzoneRight);
    FIELD(Ref<ObjectHighlighter>, M10UboltHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10UboltHighlighterRight);
    FIELD(Ref<ObjectHighlighter>, M10UboltObjHighlighterLeft);
    FIELD(Ref<ObjectHighlighter>, M10UboltObjHighlighterRight);

    // The last wipe.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtHiglighter);
    FIELD(Asset<Material>, dirtMaterial);

    FIELD(Asset<Module10_Sound>, soundDataM10);
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);

    /// Switches every collider of `object` and of its active descendants.
    static void CheckColliderON(ObjectRef on);
    static void CheckColliderOFF(ObjectRef off);

    void OnStart() override;
};

}  // namespace tavik
