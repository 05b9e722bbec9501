#pragma once

#include "Engine/Interaction/Teleporter.h"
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

/// The trainer's lines for the standard VQ tray at the top, in the order they are said, and the module's
/// own effects: something appears, glows, is placed, and a piece of work is done.
class Module12_Sound : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, introduction_sfx);
    FIELD(Asset<const AudioClip>, blinking_sfx);
    FIELD(Asset<const AudioClip>, chime_sfx);
    FIELD(Asset<const AudioClip>, placement_sfx);
    /// Said before the rest of a kind set themselves.
    FIELD(Asset<const AudioClip>, autoplace_vo);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO1);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO2);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO3);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO4);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO5);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO6);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO7);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO8);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO9);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO10);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO11);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO12);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO13);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO14);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO15);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO16);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO17);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO18);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO19);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO20);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO21);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO22);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO23);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO24);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO25);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO26);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO27);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO28);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO29);
    FIELD(Asset<const AudioClip>, Standard_VQ_Tray_VO30);
};

/// The standard VQ tray at the top of the vessel, worked from boards over its rim: the two main beams by
/// hand and their closing plates and tape gaskets set by themselves; the panels shown raised with their
/// pre-cut gaskets, two outer panels by hand and the rest set, the assembly lowered as one and its rope
/// gaskets laid; wedge stays and three sets of split keys, each two by hand and the rest set, the last from
/// the deck below the tray; and the tray wiped clean. Each family placed by hand is three lists of the
/// same order (the parts, their zones, the marks of their places); what sets itself is a parent whose
/// children go together.
class CorvaneReactor_Module12 : public SimScript {
public:
    /// How long a part that the module shows grows in, and how far over its place one that sets itself
    /// appears, before it settles back into it as long.
    static constexpr float kGrowSeconds = 2.5f;
    static constexpr float kAutoPlaceLift = 0.5f;

    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    // The rig and the menus.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, MenuPositionTwo);

    // Places: the lobby's, those on the boards inside, and those on the deck below the tray. One who
    // trains alone starts on the boards, and goes with the trainer below the tray and back.
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsforLobby);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForReactor1);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForReactor3);
    FIELD(Ref<Object>, TraineeLobbySpawnTansform);
    FIELD(Ref<Object>, TrainerLobbySpawnTansform);
    FIELD(Ref<Object>, TraineePositionBelowTray);
    FIELD(Ref<Object>, TrainerTopPosition);

    // Sounds.
    FIELD(Asset<const AudioClip>, grabbed_sfx);
    /// Said before everyone is moved, below the tray and back.
    FIELD(Asset<const AudioClip>, teleport_vo);
    FIELD(Asset<Module12_Sound>, m12sounds);
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);

    // The main beams, and what sets itself at their ends. A beam placed gives way to the installed one of
    // the same index.
    FIELD(Ref<Object>, Main_Beam_00);
    FIELD(Ref<Object>, Main_Beam_01);
    FIELD(std::vector<Ref<InteractableEventSync>>, main_beams);
    FIELD(std::vector<Ref<SnapZoneSync>>, main_beam_snapzones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, main_beam_snapzone_highlighters);
    FIELD(Ref<ObjectHighlighter>, closing_plates);
    FIELD(Ref<ObjectHighlighter>, tape_gaskets);

    // The panels and their gaskets. The panel group and the pre-cut gaskets stand at their installed
    // places in the scene, and are shown raised over them; `vq_panel_parent` stands as high over the
    // vessel's origin, so that its lowering to the origin lays them in.
    FIELD(Ref<Object>, vq_panels_parent);
    FIELD(Ref<Object>, precut_gaskets_parent);
    FIELD(std::vector<Ref<InteractableEventSync>>, outer_vq_panels);
    FIELD(std::vector<Ref<SnapZoneSync>>, outer_vqpanel_snapzones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, outer_vqpanel_snapzone_highlighters);
    FIELD(std::vector<Ref<Object>>, outer_vqpanel_autoplaced);
    FIELD(Ref<Object>, rope_gaskets_autoplaced);
    FIELD(Ref<Object>, vq_panel_parent);
    FIELD(Asset<Material>, mat_VQTray_Trasparent);
    FIELD(Asset<Material>, mat_VQTray);

    // Securing: four families by hand, and the parents of the rest.
    FIELD(std::vector<Ref<InteractableEventSync>>, wedge_stays);
    FIELD(std::vector<Ref<SnapZoneSync>>, wedge_stays_snapzones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, wedge_stays_snapzone_highlighters);
    FIELD(std::vector<Ref<InteractableEventSync>>, split_keys_between_panels);
    FIELD(std::vector<Ref<SnapZoneSync>>, split_key_snapzones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, split_key_snapzone_highlighters);
    FIELD(std::vector<Ref<InteractableEventSync>>, splitkey_mainbeams);
    FIELD(std::vector<Ref<SnapZoneSync>>, splitkey_mainbeam_snapzones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, splitkey_mainbeam_snapzone_highlighters);
    FIELD(std::vector<Ref<InteractableEventSync>>, splitkey_supportring);
    FIELD(std::vector<Ref<SnapZoneSync>>, splitkey_supportring_snapzones);
    FIELD(std::vector<Ref<ObjectHighlighter>>, splitkey_supportring_snapzone_highlighters);
    FIELD(Ref<Object>, autoplaced_panel_wedgestay_parent);
    FIELD(Ref<Object>, autoplaced_panel_sk_positive_parent);
    FIELD(Ref<Object>, autoplaced_panel_sk_negative_parent);
    FIELD(Ref<Object>, autoplaced_mainbeam_sk_positive_parent);
    FIELD(Ref<Object>, autoplaced_mainbeam_sk_negative_parent);
    /// Rests at rotation zero; its keys swing back into it.
    FIELD(Ref<Object>, autoplaced_supportring_splitkey_parent);

    // The last wipe.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<Object>, progress_circle);
    FIELD(std::vector<Ref<ObjectHighlighter>>, dirt_highlighters);
    FIELD(Ref<Object>, dirt_handler);

    /// The parts appear where they are taken from, with the spawn effect once, growing in, not yet to be
    /// taken.
    void SpawnInteractable(const std::vector<Ref<InteractableEventSync>>& interactables);
    /// Grows `obj` from nothing to full size; where `autoPlace`, it then sets itself (`AutoPlaceAnimation`).
    void Animate(Ref<Object> obj, bool autoPlace);
    /// `obj` jumps half a metre over where it is and settles back into it, and then stops glowing.
    void AutoPlaceAnimation(Ref<Object> obj);
    /// Switches every collider of `obj` and of its active descendants: a placed part and its zone are inert.
    static void SetCollider(ObjectRef obj, bool enabled);
    /// Plays the grab sound on the effects source; the hand that took the part does not matter.
    void PlayGrabSFX(Ref<Interactor> interactor = {});

    void OnStart() override;
};

}  // namespace tavik
