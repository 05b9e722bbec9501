#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module7/CorvaneReactor_Module7.h"

namespace tavik {

/// The base of the tray's own steps.
class Module7Step : public ReactorStep<CorvaneReactor_Module7> {
protected:
    /// The chime that closes a piece of work by hand, `ms` after it is done, beside what follows.
    Routine ChimeAfter(float ms) {
        if (ms > 0) co_await Wait(ms);
        Play(ChimeSound());
    }
    /// Everyone moved on, the line first: to `trainer` (also one who is alone) or to one's own of
    /// `trainees`. `meanwhile` runs as the screen has gone dark, before the move; the routine ends once
    /// the screen has cleared.
    Routine MoveOn(Ref<Object> trainer, std::vector<Ref<Object>> trainees, std::function<void()> meanwhile) {
        co_await Say(sim->sounds->Teleport_SE);
        MultiplayerTeleporter(trainer, trainees);
        co_await Wait(750);
        meanwhile();
        co_await Wait(2500);
    }
    /// The pieces of a group that shows them together.
    static std::vector<Ref<Object>> ChildrenOf(ObjectRef group) {
        std::vector<Ref<Object>> children;
        for (Object* child : group->Children()) children.emplace_back(*child);
        return children;
    }
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the boards.
class Start_Module_7 : public ModuleStart<CorvaneReactor_Module7> {
    StartPlaces Places() override;
};

/// Into the vessel onto the boards, the module's introduction, and the safety checklist.
class M7_S0_Introduction : public Module7Step {
    SUB_STEPS(SafetyChecklist);
    void OnEnter() override;
    Routine SafetyChecklist();
};

/// The two main beams by hand; the closing plates and the tape gasket set by themselves.
class M7_S1_Install_MainBeam_ClosingPlates : public Module7Step {
    SUB_STEPS(MainBeam_Installation, ClosingPlateInstallation, TapeGaketInstallation);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine MainBeam_Installation();
    Routine ClosingPlateInstallation();
    Routine TapeGaketInstallation();
};

/// The panels shown raised, and the pre-cut gaskets laid onto them.
class M7_S2_Gasketing_VQPanels : public Module7Step {
    SUB_STEPS(Gasketing_VQPanels);
    void OnEnter() override;
    Routine Gasketing_VQPanels();
};

/// Two corner panels by hand; the other panels, carrying their gaskets, and the rope gasket lowered into
/// place by themselves.
class M7_S3_Install_VQPanels : public Module7Step {
    SUB_STEPS(InstallingVQpanel, AutoPlacedVQPanels);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine InstallingVQpanel();
    Routine AutoPlacedVQPanels();
    Routine CornersPlaced();
};

/// The panels secured: each time a pair by hand and the rest by themselves, for the wedge stays, the split
/// keys between the panels, between the main beams and between the support rings.
class M7_S4_Securing_VQPanels : public Module7Step {
    SUB_STEPS(InstallWedgeStay, AutoPlacedWedgeStay, SplitKeysBtwVQPaneld, AutoPlacedSPBtwVQPAnel,
              SplitKeysBtwMainBeam, AutoPlacedSPBtwMainBeam, splitKeysBtwSupportRings,
              AutoPlacedSPBtwSupportRings);
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine InstallWedgeStay();
    Routine AutoPlacedWedgeStay();
    Routine SplitKeysBtwVQPaneld();
    Routine AutoPlacedSPBtwVQPAnel();
    Routine SplitKeysBtwMainBeam();
    Routine AutoPlacedSPBtwMainBeam();
    Routine splitKeysBtwSupportRings();
    Routine AutoPlacedSPBtwSupportRings();

    /// A pair placed by hand, and the clip that asks for it until both are placed.
    struct Pair {
        std::vector<HandPiece> pieces;
        Asset<const AudioClip> reminder;
    };
    Pair WedgeStays() const;
    Pair KeysBetweenPanels() const;
    Pair KeysBetweenMainBeams() const;
    Pair KeysBetweenSupportRings() const;
    /// The course of every pair by hand once its opening lines are said.
    Routine ByHand(Pair pair);
    /// The rest of a kind, set by themselves: grown in, glowing, lowered to `height` as their place glows,
    /// and driven home.
    struct TheRest {
        std::vector<Ref<Object>> pieces;
        Ref<ObjectHighlighter> mark;
        float glowMs = 1500;
        float dropAfterMs = 1500;
        float height = 0;
        std::function<void()> driveHome;
    };
    Routine SetTheRest(TheRest rest);
    /// The placement's sound, and a second later the chime, and a second more.
    Routine Closing();
    Routine BothPlaced();
};

/// Back onto the boards, the tray wiped clean, and the end of the module.
class M7_S5_FinalCleanup : public ModuleCleanup<CorvaneReactor_Module7> {
    SUB_STEPS(GrabCloth, CleanDirt);
    Script Lines() override;
    Routine GrabCloth();
    Routine CleanDirt();
};

}  // namespace tavik
