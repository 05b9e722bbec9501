#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module12/CorvaneReactor_Module12.h"

namespace tavik {

/// A step of the standard VQ tray at the top. Its effects are the module's own; parts by hand are offered
/// two of a kind at a time, and each placed part is fixed, untouchable.
class Module12Step : public ReactorStep<CorvaneReactor_Module12> {
public:
    /// How a part that sets itself comes in: it grows over `growSeconds` from nothing to `to`, `lift`
    /// metres over its place in the world, and then settles into its place over `settleSeconds`. Its place
    /// is `rise` metres over where it stands, for a part laid onto something raised.
    struct Appearance {
        float growSeconds = 2;
        Vec3 to{1};
        float lift = 0;
        float settleSeconds = 2;
        float rise = 0;
    };

protected:
    /// The module's place among the environment's surfaces: its floors are those of this group; the
    /// first is on the boards over the rim, the second the deck below the tray.
    static constexpr int kSurfaces = 11;
    static constexpr int kOnTheBoards = 0;
    static constexpr int kBelowTheTray = 1;

    /// The module's effects in place of the shared ones.
    void UseModuleSounds();
    /// The first two of `parts`, each to go into the zone of the same entry, glowing with its own glow,
    /// its place marked by the mark of the same entry.
    std::vector<HandPiece> Pair(const std::vector<Ref<InteractableEventSync>>& parts,
                                const std::vector<Ref<SnapZoneSync>>& zones,
                                const std::vector<Ref<ObjectHighlighter>>& marks) const;

    /// When the parts of an offer may be taken, and when their places show: together, or one a second
    /// after the other. A place's mark shows and glows with its zone.
    enum class First { Together, Parts, Places };
    /// Offers `pieces` with the pulse effect (again as the parts glow, where the places show first): each
    /// grab is heard until its part is placed, each part placed is fixed and its place goes, `placed(index,
    /// object)` does what the step does to that part alone, and the sub-step completes as the last is
    /// placed.
    Routine OfferPair(std::vector<HandPiece> pieces, First first,
                      std::function<void(int, Ref<Object>)> placed = {});

    /// `obj` comes in as `appearance` says; the routine ends as it has settled.
    Routine Appear(Ref<Object> obj, Appearance appearance);

    /// The line that moves everyone; then all go, the trainer (and one who trains alone) to `trainer`, the
    /// trainees each to their own of `trainees`, and as the screen is dark the floor becomes `surface` of
    /// the module's. Ends once the screen has cleared.
    Routine MoveEveryone(Ref<Object> trainer, std::vector<Ref<Object>> trainees, int surface);
    /// The module's floors: only `surface` of the module's group stands.
    static void Floor(int surface);

    /// The chime of the module, as the sub-steps named by `indices` complete.
    void ChimeAt(CompleteStepArgs args, std::initializer_list<int> indices) const;
    /// The children of a group that moves together.
    static std::vector<Ref<Object>> ChildrenOf(ObjectRef group);
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the boards.
/// A trainee's menu is left as the scene has it, and the menu's side icons wait for the introduction.
class M12_Start : public ModuleStart<CorvaneReactor_Module12> {
    StartPlaces Places() override;
};

/// Into the vessel onto the boards over the rim, the module's introduction, the safety checklist, and a
/// closing line with the chime on the voice.
class M12_S0_Introduction : public Module12Step {
    SUB_STEPS(Introduction, Outro);
    void OnEnter() override;
    Routine Introduction();
    Routine Outro();
};

/// The two main beams by hand, each giving way to the installed beam; the closing plates and the tape
/// gaskets set by themselves.
class M12_S1_Installation_Main_Beams_and_Closing_Plates : public Module12Step {
    SUB_STEPS(Installing_Mainbeams, Add_Closing_Plates, Add_Tape_Gaskets, Outro);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine Installing_Mainbeams();
    Routine Add_Closing_Plates();
    Routine Add_Tape_Gaskets();
    Routine Outro();
    /// A group that sets itself: it comes in over its place, glows, and settles; the sub-step completes.
    Routine PlaceGroup(Ref<ObjectHighlighter> group, Vec3 size);
};

/// The panel group shown raised, see-through, and the pre-cut gaskets dropped onto it; only watched.
class M12_S2_Gasketing_VQPanels : public Module12Step {
    SUB_STEPS(Add_TapeGasket, Outro);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine Add_TapeGasket();
    Routine Outro();
    Routine PlaceVQPanels();
    Routine PlaceGasketsBetweenVQPanels();
};

/// Two outer panels by hand and the others set; the raised assembly lowered into place as one, and the
/// rope gaskets laid.
class M12_S3_Installation_VQPanels : public Module12Step {
    SUB_STEPS(Installing_VQPanels, Autoplace_OuterVQPanels, Autoplace_VQPanels, Autoplce_RopeGaskets);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine Installing_VQPanels();
    Routine Autoplace_OuterVQPanels();
    Routine Autoplace_VQPanels();
    Routine Autoplce_RopeGaskets();
    Routine AutoPlacePanels();
    Routine AutoPlaceRopeGaskets();
};

/// The panels secured: wedge stays, split keys between the panels, on the main beams, and, from the deck
/// below the tray, at the support ring; each two by hand and the rest set by themselves.
class M12_S4_Securing_VQPanels : public Module12Step {
    SUB_STEPS(Securing_VQPanels, Autoplace_Panel_Wedgestays, Splitkey_Between_Panels,
              Autoplace_Between_Panel_Splitkeys, Splitkey_Mainbeam, Autoplace_Mainbeam_Splitkeys,
              Splitkey_Supportring, Autoplace_Supportring_Splitkeys);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine Securing_VQPanels();
    Routine Autoplace_Panel_Wedgestays();
    Routine Splitkey_Between_Panels();
    Routine Autoplace_Between_Panel_Splitkeys();
    Routine Splitkey_Mainbeam();
    Routine Autoplace_Mainbeam_Splitkeys();
    Routine Splitkey_Supportring();
    Routine Autoplace_Supportring_Splitkeys();

    /// The parts of a pair appear where they are taken from, after a second, growing in, not yet to be
    /// taken.
    Routine SpawnAfterASecond(std::vector<HandPiece> pieces);
    /// The line before the rest of a kind set themselves.
    tavik::Wait LeadIn() const;
    /// A wedge stay that sets itself: it grows in over its slot, beside it, drops and slides in.
    Routine AutoplacedWedgeStay(Ref<Object> stay);
    /// A split key that sets itself: it drops in front of its slot, on the side of `side` (+1 or -1 along
    /// Z), and is pushed in.
    Routine PushedInKey(Ref<Object> key, float side);
    /// Both sides of a row of keys that set themselves, each key glowing.
    void KeysFromBothSides(ObjectRef positive, ObjectRef negative);
    /// The keys at the support ring grow in as their ring swings back into its rest.
    Routine SupportringSplitkeyAnimate();
};

/// Back onto the boards; the cloth, the wipe, and the completion screen between the closing lines. The
/// last sub-step never completes: the module stays on its completion screen.
class M12_S5_Final_Cleanup : public Module12Step {
    SUB_STEPS(Grab_Cloth, Clean_Dirt, Outro);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine BackOntoTheBoards();
    Routine Grab_Cloth();
    Routine Clean_Dirt();
    Routine Outro();
    Routine PutAway();
    Wipe TheWipe() const;
};

}  // namespace tavik
