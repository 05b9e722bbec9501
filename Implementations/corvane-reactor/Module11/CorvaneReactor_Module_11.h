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

/// The trainer's lines for the upper support grid, in the order they are said, and the module's own
/// effects: something appears, glows, is placed, and a piece of work is done.
class Module11_Sound : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, introduction_sfx);
    FIELD(Asset<const AudioClip>, blinking_sfx);
    FIELD(Asset<const AudioClip>, chime_sfx);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, autoplace_vo);
    FIELD(Asset<const AudioClip>, object_placed_sfx);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO1);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO2);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO3);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO4);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO5);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO6);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO7);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO8);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO9);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO10);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO11);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO12);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO13);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO14);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO15);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO16);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO17);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO18);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO19);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO20);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO21);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO22);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO23);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO24);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO25);
    FIELD(Asset<const AudioClip>, Standard_CSG_VO26);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Teleport_VO);
};

/// The upper catalyst support grid, worked from the deck under it: the four main beams laid by hand, two
/// outer and two inner grid panels by hand and the rest set by themselves, the panels wiped and six
/// gaskets let down into their seams, and the finished grid wiped clean. It lists what its scene
/// provides; the steps that the scene's list names do the work.
class CorvaneReactor_Module_11 : public SimScript {
public:
    /// How long the main beams take to grow in.
    static constexpr float animation_time = 2.5f;

    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    /// Every grab of a part that may be taken.
    FIELD(Asset<const AudioClip>, grabbed_sfx);
    FIELD(Asset<Module11_Sound>, soundDataM11);
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);

    // The start and the introduction: the lobby's places and menu point, and those inside.
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForLobby);
    FIELD(std::vector<Ref<Object>>, TraineeSpawnPointsForReactor);
    FIELD(Ref<Object>, BB_TrainerPos1);
    FIELD(Ref<Object>, MenuPositionOne);
    /// One who trains alone starts here, at the work.
    FIELD(Ref<Object>, on_top_standard_quench_assembly_trainee);
    FIELD(Ref<Object>, on_top_standard_quench_assembly_trainer);
    FIELD(Ref<Object>, MenuPositionTop);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    /// The grime of the panels' wipe, unwiped again as the module begins.
    FIELD(Asset<Material>, dirtMaterial);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);

    // The main beams, their places and the likenesses in them. Beam k goes in place k.
    FIELD(Ref<SnapZoneSync>, mainBeamSnapZone01);
    FIELD(Ref<SnapZoneSync>, mainBeamSnapZone02);
    FIELD(Ref<SnapZoneSync>, mainBeamSnapZone03);
    FIELD(Ref<SnapZoneSync>, mainBeamSnapZone04);
    FIELD(std::vector<Ref<ObjectHighlighter>>, beam_snapzone_highlighters);
    FIELD(Ref<InteractableEventSync>, mainBeanInteractable01);
    FIELD(Ref<InteractableEventSync>, mainBeanInteractable02);
    FIELD(Ref<InteractableEventSync>, mainBeanInteractable03);
    FIELD(Ref<InteractableEventSync>, mainBeanInteractable04);

    // The outer panels: two by hand into their places, two that set themselves.
    FIELD(std::vector<Ref<ObjectHighlighter>>, csg_panels_snapzone_highlighters);
    FIELD(std::vector<Ref<Object>>, outer_csg_panels_autoplaced);
    FIELD(std::vector<Ref<InteractableEventSync>>, csg_panels_intractables);
    FIELD(std::vector<Ref<SnapZoneSync>>, csg_panels_snapzones);

    // The inner panels: two by hand, and the rest.
    FIELD(std::vector<Ref<ObjectHighlighter>>, inner_csg_panel_snapzone_highlighters);
    FIELD(std::vector<Ref<Object>>, autoplaced_inner_csg_panels);
    FIELD(std::vector<Ref<InteractableEventSync>>, inner_csg_panels);
    FIELD(std::vector<Ref<SnapZoneSync>>, inner_csg_panel_snapzones);

    // The panels' wipe and the gaskets.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(std::vector<Ref<Object>>, outer_gaskets);
    FIELD(std::vector<Ref<Object>>, gasket_between_beams);
    FIELD(std::vector<Ref<Object>>, gasket_between_panels);
    FIELD(std::vector<Ref<ObjectHighlighter>>, dirt_highlighters);

    // The last wipe, with a cloth, a cleaner and a progress of its own under one holder.
    FIELD(std::vector<Ref<ObjectHighlighter>>, dirt_highlighters2);
    FIELD(Ref<Object>, s5_cleaning_parent);
    FIELD(Ref<InteractableEventSync>, cloth_s5);
    FIELD(Ref<Object>, progressCircle2);

    /// Plays the grab sound on the effects source; the hand that took the part does not matter.
    void PlayGrabSFX(Ref<Interactor> interactor = {});

    void OnStart() override;
};

}  // namespace tavik
