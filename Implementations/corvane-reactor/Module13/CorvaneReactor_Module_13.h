#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Framework/Platform/InModule/PersistentMenuHandler.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Feedback/ClipSet.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Steps/SimScript.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"

namespace tavik {

/// The trainer's lines for the top filter, in the order the scene lists them: the two of the wedge plates
/// come last.
class Module13_Sound : public ClipSet {
public:
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO3);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO4);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO5);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO6);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO7);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO8);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO9);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO10);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO11);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO12);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO13);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO14);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO15);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO15_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO15_2);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO16);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO17);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO18);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO19);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO20);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO21);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO22);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO23);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO24);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO25);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO26);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO27);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO28);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO29);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO30);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO31);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO32);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO33);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO34);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO35);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO36);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO17_1);
    OPTIONAL_FIELD(Asset<const AudioClip>, Top_Filter_VO17_2);
};

/// The top filter, worked from the deck under it: two secondary beams by hand and the rest of the beams,
/// closing plates and tape gasket set by themselves; the filter tray panels, two and the centre one by
/// hand; the wedge-plate gasket, wedge plates and split keys; a wipe of the dirty panels; and the filter
/// elements, one with its key by hand. It lists what its scene provides; the steps do the work.
class CorvaneReactor_Module_13 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    Ref<tavik::Teleporter> teleporter;

    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    /// Every grab of a part that may be taken.
    FIELD(Asset<const AudioClip>, grabbed_sfx);
    FIELD(Asset<Module13_Sound>, soundDataM13);
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);

    // The start and the introduction: the lobby's places and menu point, and those inside.
    FIELD(std::vector<Ref<Object>>, lobby_spawn_pos);
    FIELD(std::vector<Ref<Object>>, reactor_spawn_pos0);
    FIELD(Ref<Object>, MenuPositionTwo);
    FIELD(Ref<Object>, MenuPositionOne);
    FIELD(Ref<Object>, TrainerPos1);
    /// The trainer's place inside, on the deck.
    FIELD(Ref<Object>, TraineePos2);
    /// One who trains alone starts here, at the work.
    FIELD(Ref<Object>, SoloTraineePos1);

    // The secondary beams: two by hand, the rest as one group, and the plates and gasket over them.
    FIELD(Ref<InteractableEventSync>, SecondaryBeamLeft);
    FIELD(Ref<InteractableEventSync>, SecondaryBeamRight);
    FIELD(Ref<SnapZoneSync>, SecondaryBeamLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, SecondaryBeamRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, SecondaryBeamLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, SecondaryBeamRightHighlighter);
    /// Its children are the beams; the group drops to world height 0 with them.
    FIELD(Ref<Object>, AutoplacedSecondaryBeams);
    /// Its children mark the beams' places.
    FIELD(Ref<Object>, AutoplacedSecondaryBeamHighlighter);
    FIELD(Ref<Object>, AutoplacedClosingPlate);
    FIELD(Ref<Object>, AutoplacedClosingplateSecondaryBeam);
    FIELD(Ref<Object>, AutoplacedTapeGasket);
    FIELD(Ref<ObjectHighlighter>, AutoplacedClosingPlateHighlighter);
    FIELD(Ref<ObjectHighlighter>, AutoplacedClosingPlateSecondaryBeamHighlighter);
    FIELD(Ref<ObjectHighlighter>, AutoplacedTapeGasketHighlighter);

    // The filter tray panels.
    /// What appears first: the two panels by hand among them.
    FIELD(std::vector<Ref<Object>>, FilterTrayPanel);
    FIELD(Ref<InteractableEventSync>, FilterTrayLeft);
    FIELD(Ref<InteractableEventSync>, FilterTrayRight);
    FIELD(Ref<SnapZoneSync>, FilterTrayLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, FilterTaryRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, FilterTrayLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, FilterTrayRightHighlighter);
    FIELD(std::vector<Ref<Object>>, AutoplacedFilterTray);
    FIELD(Ref<ObjectHighlighter>, AutoplacedFilterTrayHighlighter);
    FIELD(Ref<Object>, AutoplacedFilterTrayPanels);
    FIELD(Ref<ObjectHighlighter>, AutoplacedFilterTrayPanelHighlighter);
    FIELD(Ref<InteractableEventSync>, CenterFilterTrayPanel);
    FIELD(Ref<SnapZoneSync>, CenterFilterTrayPanelSnapzone);
    FIELD(Ref<ObjectHighlighter>, CenterFilterTrayPanelHighlighter);

    // Securing the panels.
    FIELD(Ref<Object>, AutoplacdWPGasket);
    FIELD(std::vector<Ref<Object>>, AutoplacedWedgePlate);
    /// Built up by its blend shape 0.
    FIELD(Ref<MeshRenderer>, WedgePlate);
    FIELD(Ref<BlendShapes>, bs);
    FIELD(Ref<InteractableEventSync>, SKLeftFilterTray);
    FIELD(Ref<InteractableEventSync>, SKRightFilterTray);
    FIELD(Ref<SnapZoneSync>, SKLeftFilterTraySnapzone);
    FIELD(Ref<SnapZoneSync>, SKRightFilterTraySnapzone);
    FIELD(Ref<ObjectHighlighter>, SKLeftFilterTrayHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKRightFilterTrayHighlighter);
    FIELD(std::vector<Ref<Object>>, AutoplacedSkiltKeysFilterTray);
    FIELD(Ref<MeshRenderer>, SKFilterTray);

    // The wipe and the filter elements.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtPanelM13);
    FIELD(Ref<Object>, AutoplacedFilterGasket);
    FIELD(Ref<ObjectHighlighter>, FilterGaketHighlighter);
    FIELD(Ref<InteractableEventSync>, FilterElement);
    FIELD(Ref<InteractableEventSync>, SKFilterElement);
    FIELD(Ref<SnapZoneSync>, FilterElementSnapzone);
    FIELD(Ref<SnapZoneSync>, SKFilterElementSnapzone);
    FIELD(Ref<ObjectHighlighter>, FilterElementHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKFilterElementHighlighter);
    FIELD(std::vector<Ref<Object>>, AutoplacedFilterElements);
    FIELD(std::vector<Ref<Object>>, AutoplacedSKFilterElemenets);

    /// Plays the grab sound on the effects source; the hand that took the part does not matter.
    void PlayGrabSFX(Ref<Interactor> interactor = {});

    void OnStart() override;
};

}  // namespace tavik
