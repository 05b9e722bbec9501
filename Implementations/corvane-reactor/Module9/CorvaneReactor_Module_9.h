/*
 * Holds what the quench tray's steps draw on: a set of recorded lines, and a script whose fields
 * point at the parts, zones, glows and places of the scene. Little is done here beyond OnStart,
 * which fetches the rig and its teleporter; the rest is declared for the steps to read. A part
 * placed by hand is spread over parallel fields, an interactable, a snap zone and in many cases a
 * highlighter, and only their names tie them together. Parts that set themselves are plain
 * objects, singly or in lists, some with a glow in a field of its own.
 */
#pragma once

#include "Engine/Interaction/Teleporter.h"
#include "Engine/Physics/Collider.h"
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

/// The trainer's lines for the standard quench tray, in the order they are recorded.
class Module9_Sound : public ClipSet {
public:
    // Each clip is a field of its own and not an entry in a list, so a line can be added in
    // between, as VO15_1 is, without shifting the others.
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO1);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO2);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO3);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO4);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO5);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO6);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO7);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO8);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO9);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO10);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO11);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO12);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO13);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO14);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO15);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO15_1);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO16);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO17);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO18);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO19);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO20);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO21);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO22);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO23);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO24);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO25);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO25_1);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO25_2);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO26);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO27);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO28);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO29);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO29_1);
    // The second suffix makes a clip of its own: this one and VO29_1_2 stand between VO29_1 and
    // VO29_2 and replace neither.
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO29_1_1);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO29_1_2);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO29_2);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO29_3);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO29_4);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO30);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO31);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO32);
    // Declared with FIELD although VO32 just above is optional, so the one cannot stand in for the
    // other.
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO32_1);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO33);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO34);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO35);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO36);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO37);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO38);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO39);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO40);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO41);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO42);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO43);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO44);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO45);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO46);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO47);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO48);
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO49);
    /// Kept for a recording that no step says.
    OPTIONAL_FIELD(Asset<const AudioClip>, Teleport_VO);
    // Declared last, out of the order of the numbers. It is a third clip beside VO32 and VO32_1,
    // so check which of the three a step names.
    FIELD(Asset<const AudioClip>, Standard_Quench_Tray_VO32new);
};

/// The standard quench tray: its main and secondary beams, the quench line with its flange gaskets, bolts,
/// nuts and T-piece, the tray's panels with their wedge plates, the split keys, rope gasket and C-plates
/// that secure them, the quench manway put together, lowered and locked, and the tray wiped clean. It lists
/// what its scene provides; the steps that the scene's list names do the work.
class CorvaneReactor_Module_9 : public SimScript {
public:
    /// The local rig and its teleporter; taken at the first frame.
    Ref<PlayerRig> playerRig;
    // Comes from playerRig and is set right after it. This class has no instantTeleporter such as
    // Module 8 uses for its moves between work places.
    Ref<tavik::Teleporter> teleporter;

    // The menu and the start.
    FIELD(Ref<PersistentMenuHandler>, PersistentMenu);
    FIELD(Ref<Object>, SafetyGuidelineMenu);
    FIELD(Ref<CustomButton>, StartButtonForTrainer);
    // The lobby has a menu place of its own here, whereas Module 8's start uses MenuPositionOne;
    // the same name need not mean the same spot in both modules.
    FIELD(Ref<Object>, MenuPositionLobbySpawnTansform);
    FIELD(Ref<Object>, MenuPositionOne);

    // Places. One who trains alone starts where the trainer works inside.
    FIELD(std::vector<Ref<Object>>, LobbySpawnPosForTrainee);
    // Trainees have a list of places, in the lobby and inside alike, while the trainer has a
    // single object for each.
    FIELD(std::vector<Ref<Object>>, InsideReactorLocForTrainee);
    FIELD(Ref<Object>, TrainerLobbySpawnTansform);
    FIELD(Ref<Object>, OnTopOfZWTrayTrainer);

    // The main and secondary beams by hand, and what sets itself after them.
    FIELD(Ref<Object>, AutoPlacedSecondaryBeams);
    // This plate group, the next one and the tape gasket have their glows further down, as
    // ObjectHighlighter fields.
    FIELD(Ref<Object>, AutoPlacedClosingPlatesMainBeam);
    FIELD(Ref<Object>, AutoPlacedClosingPlateSecondaryBeam);
    FIELD(Ref<Object>, AutoPlacedTapeGasket);
    // Typed as a plain object, unlike the other glows of this group, so it cannot be passed as it
    // is where an ObjectHighlighter is wanted.
    FIELD(Ref<Object>, AutoplacedSecondaryBeamHighlighter);
    FIELD(Ref<Object>, AutoPlacedTapeGasketManwayPanel);
    // The four beams stand in one order here, in the zones and in the highlighters: main left,
    // main right, secondary left, secondary right. Keep to it when adding one, since nothing but
    // the names links them.
    FIELD(Ref<InteractableEventSync>, MainBeamLeftMod9);
    FIELD(Ref<InteractableEventSync>, MainBeamRightMod9);
    FIELD(Ref<InteractableEventSync>, SecondaryBeamLeft);
    FIELD(Ref<InteractableEventSync>, SecondaryBeamRight);
    FIELD(Ref<SnapZoneSync>, MainBeamLeftMod9snapzone);
    FIELD(Ref<SnapZoneSync>, MainBeamRightMod9Snapzone);
    FIELD(Ref<SnapZoneSync>, SecondaryBeamLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, SecondaryBeamRightSnapzone);
    // One glow for each beam. Module 8 keeps two for each part, one on the place and one on the
    // part itself.
    FIELD(Ref<ObjectHighlighter>, MainBeamLeftSnapzoneHighlighter);
    FIELD(Ref<ObjectHighlighter>, MainBeamRightSnapzoneHighlighter);
    FIELD(Ref<ObjectHighlighter>, SecondaryBeamLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, SecondaryBeamRightHighlighter);
    // From here on the glows belong to the pieces that set themselves, and have no interactable or
    // snap zone beside them.
    FIELD(Ref<ObjectHighlighter>, ClosingPlateMainBeamHighlighter);
    FIELD(Ref<ObjectHighlighter>, ClosingPlateSecondaryBeamHighlighter);
    FIELD(Ref<ObjectHighlighter>, TapeGasketHighlighter);
    FIELD(Ref<ObjectHighlighter>, AutoplacedTapeGasketManwayPanelHighlighter);

    // The quench line and the T-piece by hand; the flange gaskets, bolts and nuts set by themselves.
    FIELD(Ref<InteractableEventSync>, quenchline);
    FIELD(Ref<InteractableEventSync>, TPiece);
    FIELD(Ref<SnapZoneSync>, quenchline_snapzone);
    // Belongs to TPiece, whose own field writes the second letter as a capital.
    FIELD(Ref<SnapZoneSync>, TpieceSnapzone);
    FIELD(Ref<ObjectHighlighter>, quenchline_snapzone_higlighter);
    FIELD(Ref<ObjectHighlighter>, TpieceHighlighter);
    // The bolts and nuts are held as four single objects, not as lists, so a step that needs one
    // bolt by itself has to reach it through its parent.
    FIELD(Ref<Object>, autoplaced_bolts_parent);
    FIELD(Ref<Object>, autoplaced_bolts_parent2);
    FIELD(Ref<Object>, autoplaced_nuts_parent);
    FIELD(Ref<Object>, autoplaced_nuts_parent2);
    // Both gaskets are plain objects with neither a zone nor a highlighter in this class.
    FIELD(Ref<Object>, autoplace_gasket_between_flange);
    FIELD(Ref<Object>, gasket_between_tpiece);
    /// Points at the quench line's flanges while they are joined.
    FIELD(Ref<Object>, Arrow);

    // The tray's panels: two outer ones by hand, the rest, the wedge-plate gaskets and the wedge plates
    // set by themselves.
    FIELD(Ref<InteractableEventSync>, OuterQuenchLeft);
    FIELD(Ref<InteractableEventSync>, OuterQuenchRight);
    FIELD(Ref<SnapZoneSync>, OuterQuenchLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, OuterQuenchRightSnapzone);
    FIELD(Ref<ObjectHighlighter>, OuterQuench1Highlighter);
    FIELD(Ref<ObjectHighlighter>, OuterQuench2Highlighter);
    // Not to be confused with AutoPlacedQuenchPanel below: this is one object with an
    // ObjectHighlighter, that one a list whose glows are a second list of plain objects.
    FIELD(Ref<Object>, AutoPlacedQuenchPanelMod9);
    FIELD(Ref<ObjectHighlighter>, AutoplacedQuenchPanelMod9Highlighter);
    FIELD(std::vector<Ref<Object>>, AutoPlacedQuenchPanel);
    // Nothing here keeps this list as long as AutoPlacedQuenchPanel, so code that walks both by
    // one index depends on how the scene fills them.
    FIELD(std::vector<Ref<Object>>, AutoplacedQuenchPanelHighlighter);
    FIELD(Ref<Object>, WedgePlateGaskets);
    FIELD(Ref<Object>, WedgePlates);

    // The panels secured: split keys by hand, the rope gasket, the C-plates and the rest of the keys.
    FIELD(Ref<InteractableEventSync>, SKLeftForQuenchPanel);
    FIELD(Ref<InteractableEventSync>, SKRightForQuenchPanel);
    // The two T-piece keys have a part and a zone each but no highlighter field; the left and
    // right panel keys have all three.
    FIELD(Ref<InteractableEventSync>, SKTpieceOne);
    FIELD(Ref<InteractableEventSync>, SKTpieceTwo);
    FIELD(Ref<SnapZoneSync>, SKLeftQuenchPanelSnapzone);
    FIELD(Ref<SnapZoneSync>, SKRightQuenchPanelSnapzone);
    FIELD(Ref<SnapZoneSync>, TpieceSKSnapzoneOne);
    FIELD(Ref<SnapZoneSync>, TpieceSKSnapzoneTwo);
    FIELD(Ref<ObjectHighlighter>, SKLeftQuenchPanelHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKRightQuenchPanelHighlighter);
    FIELD(std::vector<Ref<Object>>, AutoPlacedSKQuechPanel);
    // A single object, apart from the list of the nearly same name below it.
    FIELD(Ref<Object>, RopeGasketCircular);
    FIELD(std::vector<Ref<Object>>, RopeGasketCircularSet);
    FIELD(std::vector<Ref<Object>>, lower_c_plates);
    FIELD(std::vector<Ref<Object>>, upper_c_plates);
    // The places are four single fields while the plates are lists: numbers 0 and 1 for the lower
    // ones and the same for the upper. A third plate in either list would have no place of its own
    // here.
    FIELD(Ref<Object>, lower_c_plate_0_pos);
    FIELD(Ref<Object>, lower_c_plate_1_pos);
    FIELD(Ref<Object>, upper_c_plate_0_pos);
    FIELD(Ref<Object>, upper_c_plate_1_pos);
    FIELD(std::vector<Ref<Object>>, cplate_splitkeys);
    FIELD(Ref<BlendShapes>, bs);
    // The one field of this class held as a MeshRenderer; the other keys are objects or
    // interactables.
    FIELD(Ref<MeshRenderer>, SKQuenchPanel);

    // The quench manway: its halves, the combined manway and what locks it.
    FIELD(Ref<InteractableEventSync>, QuenchManwayLeft);
    FIELD(Ref<InteractableEventSync>, QuenchManwayRight);
    // The two halves above and this combined manway are three separate interactables, each with
    // its own snap zone.
    FIELD(Ref<InteractableEventSync>, QuenchManwayCombinedInteractable);
    FIELD(Ref<InteractableEventSync>, SKForQuenchManwayLeftBody);
    FIELD(Ref<InteractableEventSync>, SKForQuenchManwayRightBody);
    // This pair and the two body keys above differ by little more than the word Panel. Here it is
    // in the name of the part, the zone and the highlighter alike; the body keys lack it in all
    // three.
    FIELD(Ref<InteractableEventSync>, SKLeftForQuenchBodyPanel);
    FIELD(Ref<InteractableEventSync>, SKRightQuenchBodyPanel);
    FIELD(Ref<InteractableEventSync>, Swirl);
    FIELD(Ref<InteractableEventSync>, LockingBar);
    FIELD(Ref<InteractableEventSync>, SKLeftLockingBar);
    FIELD(Ref<InteractableEventSync>, SKRightLockingBar);
    // The eleven zones follow the order of the eleven interactables above, which is the quickest
    // way to match names that are not built alike.
    FIELD(Ref<SnapZoneSync>, QuenchManwayLeftSnapzone);
    FIELD(Ref<SnapZoneSync>, QuenchManwayRightSnapzone);
    FIELD(Ref<SnapZoneSync>, QuenchManwayCombinedSnapzone);
    FIELD(Ref<SnapZoneSync>, SKLeftQuenchManwayBodySnapzone);
    FIELD(Ref<SnapZoneSync>, SKRightQuenchManwayBodySnapzone);
    FIELD(Ref<SnapZoneSync>, SKLeftQuenchBodyPanelSnapzone);
    FIELD(Ref<SnapZoneSync>, SKRightQuenchBodyPAnelSnapzone);
    FIELD(Ref<SnapZoneSync>, SwirlSnapzone);
    FIELD(Ref<SnapZoneSync>, LockingBarSnapzone);
    FIELD(Ref<SnapZoneSync>, SKLeftLockingBarSnapzone);
    FIELD(Ref<SnapZoneSync>, SKRightLockingBarSnapzone);
    // Twelve highlighters for eleven parts, in the same order: the combined manway has two, so
    // from the body keys on each glow stands one place later than its part.
    FIELD(Ref<ObjectHighlighter>, QuenchManwayLeftHighlighter);
    FIELD(Ref<ObjectHighlighter>, QuenchManwayRightHighlighter);
    FIELD(Ref<ObjectHighlighter>, QuechManwayCombinedHighlighter1);
    FIELD(Ref<ObjectHighlighter>, QuechManwayCombinedHighlighter2);
    FIELD(Ref<ObjectHighlighter>, SKLeftQuenchBodyHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKRightQuenchBodyHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKLeftQuenchBodyPanelHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKrightQuenchBodyPanelHighlighter);
    FIELD(Ref<ObjectHighlighter>, SwirlHighlighter);
    FIELD(Ref<ObjectHighlighter>, LockingBarHoghlighter);
    FIELD(Ref<ObjectHighlighter>, SKLeftLockingBArHighlighter);
    FIELD(Ref<ObjectHighlighter>, SKRightLockingBarHighlighter);
    // A second numbered pair for the combined manway, told from the first by Obj in the name; its
    // single snap zone is shared by neither.
    FIELD(Ref<ObjectHighlighter>, QuenchManwayObjCombinedHighlighter1);
    FIELD(Ref<ObjectHighlighter>, QuenchManwayObjCombinedHighlighter2);
    // No interactable or snap zone of this name is declared in the class, only the two glows.
    FIELD(Ref<ObjectHighlighter>, WedgeStay1Highlighter);
    FIELD(Ref<ObjectHighlighter>, WedgeStay2Highlighter);
    FIELD(Ref<Object>, PrecutGasketManway);
    // The keys that set themselves on the manway are one object for each group, whereas those of
    // the tray's panels are a list.
    FIELD(Ref<Object>, AutoplacedSKForBodyPanel);
    FIELD(Ref<Object>, AutoplacedSKLockingBar);
    /// The combined manway's only grip: off, it is out of reach.
    FIELD(Ref<Collider>, QuenchManwayCombinedCollider);

    // The last wipe.
    FIELD(Ref<InteractableEventSync>, cleaningCloth);
    // Module 8 has a dirtMaterial and a highlighter for the cloth beside these fields; this class
    // has neither, so that wipe script cannot be copied over unchanged.
    FIELD(Ref<Object>, progressCircle);
    FIELD(Ref<Object>, dirtHandler);
    // The same type of list that Module 8 passes as the dirt of its wipe.
    FIELD(std::vector<Ref<ObjectHighlighter>>, DirtPanelMod9);

    FIELD(Asset<Module9_Sound>, soundDataM9);
    // Module 8 draws on an asset of this type too, so a change to the type reaches beyond this
    // module, while Module9_Sound above is this module's own.
    FIELD(Asset<CorvaneReactor_Sounds>, sounds);

    // Runs the base class's start before it takes the rig and the teleporter; whatever reads those
    // two fields relies on this having run.
    void OnStart() override;
};

}  // namespace tavik
