#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module6/CorvaneReactor_Module_6.h"

namespace tavik {

/// A step of the support grid's module.
class Module6Step : public ReactorStep<CorvaneReactor_Module_6> {
protected:
    /// The sub-step completes `ms` from now; the chime sounds `ms` from now.
    Routine CompleteAfter(float ms);
    Routine ChimeAfter(float ms);
};

/// Everyone to their place in the lobby, and the trainer's start, taken from the first moment; one who
/// trains alone goes straight to the deck.
class M6_Start : public ModuleStart<CorvaneReactor_Module_6> {
    StartPlaces Places() override;
};

/// Inside the vessel, on the deck below the grid: the menu beside the work once the screen has cleared,
/// the introduction, the safety checklist for six seconds, and a closing line.
class M6_S0_Introduction : public Module6Step {
    SUB_STEPS(SafetyChecklist, Outro);
    void OnEnter() override;
    Routine SafetyChecklist();
    Routine Outro();
};

/// One ring of the support grid: two panels by hand, then the rest of the ring shown and lowered as one,
/// and what to look at once it is in. The outer and the inner ring differ only in their `Panels`.
class CSGPanelsStep : public Module6Step {
protected:
    SUB_STEPS(CSGPanelPlacement, AutoPlacement);

    struct Panels {
        std::vector<HandPiece> byHand;
        /// Said before the panels appear, and then again and again until both are placed.
        Asset<const AudioClip> opening;
        Asset<const AudioClip> instruction;
        /// The rest of the ring: its group, lowered to its place, the panels in it that grow in, their
        /// glows and the marks of their places.
        Ref<Object> group;
        std::vector<Ref<Object>> groupPanels;
        std::vector<Ref<ObjectHighlighter>> glows;
        std::vector<Ref<ObjectHighlighter>> marks;
        /// The pause before the rest is announced, and the time it takes to grow in before it glows.
        float beforeAutomaticMs = 0;
        Asset<const AudioClip> automatic;
        float grownMs = 2000;
        /// After the ring is in: a pause, then the regions to look at glow while `regions` is said.
        /// `regionsShown` shows them for that time (their marks are hidden otherwise), `regionsSound`
        /// is played as they begin.
        float settledMs = 2000;
        std::vector<Ref<ObjectHighlighter>> regionGlows;
        Asset<const AudioClip> regions;
        bool regionsShown = false;
        Sound regionsSound;
        Asset<const AudioClip> closing;
        float closingAfterMs = 0;
    };
    virtual Panels Ring() = 0;

    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine CSGPanelPlacement();
    Routine AutoPlacement();

    Panels ring_;
};

/// The outer ring of the grid.
class M6_S1_Install_Outer_CSG_Panels : public CSGPanelsStep {
    void OnEnter() override;
    Panels Ring() override;
};

/// The inner ring of the grid.
class M6_S2_Install_Inner_CSG_Panels : public CSGPanelsStep {
    Panels Ring() override;
};

/// A wipe where the gaskets go, and then the eight rope gaskets laid by themselves, two at each place.
class M6_S3_Install_Gaskets : public Module6Step {
    SUB_STEPS(ClothGrab, Cleaning, Autoplacement);
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine ClothGrab();
    Routine Cleaning();
    Routine Autoplacement();

    /// One rope gasket: it grows in over its place to `size`, glows and goes down to `height`. The first of
    /// each place shows that place's mark as it goes down, the second hides it `markMs` later. It is seated
    /// (its glow ends, with the placement effect) `seatedMs` later, and `line` follows after `endMs`.
    struct Gasket {
        Ref<Object> gasket;
        Vec3 size{1};
        int glow = 0;
        float height = 0;
        int place = 0;
        bool first = true;
        float markMs = 0;
        float endMs = 3500;
        Asset<const AudioClip> line;
    };
    Routine Lay(Gasket gasket);
    Routine MarkAfter(int place, bool shown, float ms);
    Wipe TheWipe() const;
};

/// The thermocouple passage shown as it is built, part by part; two split keys by hand, two by
/// themselves.
class M6_S4_Install_Thermocouple_Passage_Assembly : public Module6Step {
    SUB_STEPS(ThermocoupleFix, Autoplaced_Spitkeys, End);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine ThermocoupleFix();
    Routine Autoplaced_Spitkeys();
    Routine End();

    /// How parts of the passage are set in: they grow in, and `grownMs` later glow (with the pulse effect
    /// where `pulseSound`); `beforeMoveMs` later they go down to `height`, turning to their seat where
    /// `turn`. 2000 ms on, they are in, with the placement effect, and their glow ends, or (`glowsOn`)
    /// ends 1000 ms later; then `afterMs`.
    struct Stage {
        float height = 0;
        float grownMs = 2000;
        bool pulseSound = true;
        float beforeMoveMs = 0;
        bool turn = false;
        bool glowsOn = false;
        float afterMs = 1000;
    };
    Routine SetIn(std::vector<Ref<Object>> parts, Stage stage);
    /// A gasket set: it grows in, glows and goes down as one; then `afterMs`.
    Routine GasketSet(Ref<Object> set, std::vector<Ref<Object>> gaskets, Vec3 size, float afterMs);
};

/// The last wipe, and the end of the module on its completion screen.
class M6_S5_Final_Cleanup : public ModuleCleanup<CorvaneReactor_Module_6> {
    SUB_STEPS(ClothGrab, Cleaning, PersistentMenu);
    void OnEnter() override;
    Script Lines() override;
};

}  // namespace tavik
