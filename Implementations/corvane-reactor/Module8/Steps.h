#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module8/CorvaneReactor_Module8.h"

namespace tavik {

/// A step of the standard tray. Its parts come by twos, each pair in the same way: they pop in and grow to
/// full size, not yet to be taken; the line that asks for them is said and the places blink; then the
/// parts and their places glow, the line comes again until the first part is placed, and a second after
/// the later of the two is placed the sub-step is done.
class Module8Step : public ReactorStep<CorvaneReactor_Module8> {
protected:
    /// Two parts placed by hand, and how they are offered.
    struct Pair {
        std::vector<HandPiece> parts;
        /// Asks for them, and reminds of them.
        Asset<const AudioClip> line;
        /// Their colliders are off while they grow in, and on again as they are offered, where the scene
        /// leaves them on to be taken.
        bool switchColliders = true;
        /// The places' blink is heard out before the parts may be taken.
        bool afterBlink = true;
    };

    /// The module's sounds: parts pop in, and a placement is heard on the voice, over whatever is said.
    void UseModuleSounds();
    /// Offers `pair` and returns once its parts may be taken; the sub-step completes a second after the
    /// later of them is placed.
    Routine PlacePair(Pair pair);
    Routine CompleteAfter(float ms);
    /// Said, and a chime to end the step's work, a second before the sub-step is done.
    Routine CloseWith(Asset<const AudioClip> line);
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the work.
class Start_Module_8 : public ModuleStart<CorvaneReactor_Module8> {
    StartPlaces Places() override;
};

/// Into the vessel under the tray, the module's introduction, the safety checklist, and a closing line
/// with the checklist left open.
class M8_S0_Introduction : public ModuleIntroduction<CorvaneReactor_Module8> {
    SUB_STEPS(SafetyChecklist, Outro);
    Script Lines() override;
};

/// The two outer panels laid at the rim.
class M8_S1_Install_Outer_ZW_Tray : public Module8Step {
    SUB_STEPS(InstallOuterZWPanels, StepEnd);
    void OnEnter() override;
    Routine InstallOuterZWPanels();
    Routine StepEnd();
};

/// The two middle panels, and then the two by the manway, each pair from a place of its own.
class M8_S2_Install_inner_ZW_Panels : public Module8Step {
    SUB_STEPS(MiddlePanel, ManwayPanel, Outro);
    void OnEnter() override;
    Routine MiddlePanel();
    Routine ManwayPanel();
    Routine Outro();
};

/// Two split keys by hand, and the rest set by themselves.
class M8_S3_Tightening_ZW_Panels : public Module8Step {
    SUB_STEPS(SplitKeyPlace, AutoPlace);
    void OnEnter() override;
    Routine SplitKeyPlace();
    Routine AutoPlace();
};

/// The tray wiped clean; the module ends on its completion screen.
class M8_S4_Final_Cleanup : public ModuleCleanup<CorvaneReactor_Module8> {
    SUB_STEPS(ClothGrab, Cleaning, PersistentMenu);
    void OnEnter() override;
    Script Lines() override;
    Routine ClothGrab();
    Routine Cleaning();
};

}  // namespace tavik
