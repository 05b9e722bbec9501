// What makes scaffold work unsafe, taught at and around the scaffold: the conditions for putting it up and
// taking it down, its barricade and tags, falls, the ground, its material and what it stands on, the
// weather and the power line; then the quiz.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/M6/ScaffoldStep.h"

namespace tavik {
namespace {

using Sim = Sim_ScaffoldingErectorAndDismantlingSafety;

/// When a scaffold may be put up or taken down: three batches of pages, 3, 1 and 6, each confirmed.
class S5_ScaffoldingErectingAndDismantlingConditions : public ScaffoldStep {
    SUB_STEPS(Intro, Step_01, Step_02, Step_03, Outro);

protected:
    /// The worker with the wrench, whose clips a step may play.
    Ref<AnimationPlayer> Actor() const override { return sim->WrenchNPC->Get<AnimationPlayer>(); }

private:
    Routine Intro() {
        co_await Wait(1000);
        TeleportPlayer(sim->Spawn_WP);
        co_await Say(sim->sounds->S5_Intro);
        co_await Wait(1000);
        co_await Say(sim->sounds->S5_Explanation);
        co_await Wait(1000);
        CompleteInternalStep();
    }

    void Step_01() { ReadPages(3); }
    void Step_02() {
        sim->WrenchNPC->Hide();
        ReadPages(1);
    }
    void Step_03() { ReadPages(6); }

    Routine Outro() {
        co_await Say(sim->sounds->S5_PreOutro);
        co_await Wait(1000);
        co_await Say(sim->sounds->S5_Outro);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

/// At the ladder: the green tag that says the scaffold is safe to use goes on its hook; the red one is the
/// wrong choice, taken from the hand a moment after it is grabbed and gone, with a warning.
///
/// Once the green tag hangs, the red one can no longer be taken, and its warning cannot sound over the
/// steps that follow.
class S6_ScaffoldingBarricadesAndDangerTags : public ScaffoldStep {
    SUB_STEPS(Intro, Step, Outro);

public:
    Routine OnRedCardGrabbed() {
        co_await Wait(250);
        RedTag()->Ungrab();
        sim->DangerTag_Red->Hide();
        co_await Say(sim->sounds->S6_WrongAction);
    }

    Routine OnDangerTagSnapped() {
        redGrab_.Cancel();
        sim->DangerTag_Red_Collider->SetEnabled(false);
        sim->DangerTag_Green_CollisionArea->SetEnabled(false);
        sim->DangerTag_Green_Ghost->Hide();
        co_await Say(sim->sounds->S6_GreenTagPlaced);
        CompleteInternalStep();
    }

private:
    Ref<Interactable> RedTag() const { return sim->DangerTag_Red->Get<Interactable>(); }

    Routine Intro() {
        co_await Wait(1000);
        sim->Scaffolding->Show();
        TeleportPlayer(sim->ClimbingArea_WP);
        co_await Say(sim->sounds->S6_Intro);
        co_await Wait(1000);
        co_await Say(sim->sounds->S6_Explanation_1);
        co_await Wait(1000);
        co_await Say(sim->sounds->S6_Explanation_2);
        for (const Ref<Object>& shown :
             {sim->DangerTag_Green_Ghost, sim->DangerTag_Red, sim->DangerTag_Green})
            shown->Show();
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }

    Routine Step() {
        co_await Say(sim->sounds->S6_Task);
        for (const Ref<Collider>& collider : {sim->DangerTag_Green_Collider, sim->DangerTag_Red_Collider,
                                              sim->DangerTag_Green_CollisionArea}) {
            collider->SetEnabled(true);
        }
        Once(sim->DangerTag_Green_Facade->Snapped,
             &S6_ScaffoldingBarricadesAndDangerTags::OnDangerTagSnapped);
        redGrab_ = RedTag()->Grabbed.Once(this, [this] { OnRedCardGrabbed(); });
    }

    /// The chime sounds as the next step begins.
    Routine Outro() {
        CompleteInternalStep();
        co_await Chime();
        co_await Wait(1000);
    }

    Subscription redGrab_;
};

/// A worker falls from the scaffold; a harness is shown; four pages on scaffold failure; then a plank falls
/// on a worker below. The scenes change under a fade to black.
class S7_FallHazards : public ScaffoldStep {
    SUB_STEPS(Intro, Step_01, Step_02, Outro);

protected:
    Ref<AnimationPlayer> Actor() const override { return sim->NPC_Worker->Get<AnimationPlayer>(); }

private:
    Routine Intro() {
        co_await Wait(1000);
        FadeToBlack();
        co_await Wait(2000);
        TeleportPlayer(sim->FallHazard_WP);
        co_await Wait(1000);
        FadeToClear();
        sim->NPC_Worker->Show();
        co_await Say(sim->sounds->S7_Intro_1);
        co_await PlayAnimationAndWait("Falling");
        co_await Wait(1000);
        sim->NPC_Worker->Hide();
        co_await Chime();
        co_await Wait(1000);
        FadeToBlack();
        co_await Wait(2000);
        sim->Harness->Show();
        TeleportPlayer(sim->Harness_WP);
        FadeToClear();
        co_await Say(sim->sounds->S7_Intro_2);
        co_await Wait(2000);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }

    Routine Step_01() {
        co_await Say(sim->sounds->S7_Task_1);
        co_await Wait(1000);
        Once(PanelScript::OnPanelsFinished(), &ScaffoldStep::NextClicked);
        sim->Panel->Init(4, "Scaffold Failure");
    }

    Routine Step_02() {
        FadeToBlack();
        co_await Wait(2000);
        TeleportPlayer(sim->Spawn_WP);
        FadeToClear();
        co_await Wait(1000);
        co_await Say(sim->sounds->S7_Task_2);
        sim->NPC_Worker->Show();
        sim->FallingPlank->Show();
        sim->NPC_Worker->SetPosition(sim->NPC_Death_WP->Position());
        sim->FallingPlank->Get<AnimationPlayer>()->Play("FallenPlank");
        co_await PlayAnimationAndWait("NPCDyingInjury");
        sim->NPC_Worker->Hide();
        sim->FallingPlank->Hide();
        co_await Chime();
        CompleteInternalStep();
        co_await Wait(1000);
    }

    Routine Outro() {
        co_await Say(sim->sounds->S7_Outro_1);
        co_await Wait(1000);
        co_await Say(sim->sounds->S7_Outro_2);
        co_await Chime();
        CompleteInternalStep();
    }
};

/// The ground under the scaffold: the soil pulses while weak foundations are explained, two pictures are
/// confirmed one after the other with their buttons, and a page is read.
class S8_ScaffoldingWeakFoundations : public ScaffoldStep {
    SUB_STEPS(Intro, Step_1, Step_2, Step_3, Outro);

public:
    Routine Img1Pressed() { co_await PictureSeen(sim->Img_1); }
    Routine Img2Pressed() { co_await PictureSeen(sim->Img_2); }

private:
    Routine PictureSeen(Ref<Object> picture) {
        co_await Chime();
        picture->Hide();
        CompleteInternalStep();
    }

    Routine Intro() {
        co_await Wait(2000);
        TeleportPlayer(sim->ScaffoldView_WP);
        co_await Say(sim->sounds->S8_Intro);
        // The erection hid the soil; what pulses is shown.
        sim->Soil->GetObject().Show();
        Pulse(sim->Soil);
        co_await Say(sim->sounds->S8_Explanation);
        StopPulse(sim->Soil);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }

    Routine Step_1() {
        co_await Say(sim->sounds->S8_Task_1);
        co_await Wait(1000);
        sim->Img_1->Show();
        Once(sim->Img_1_Button->ButtonReleased, &S8_ScaffoldingWeakFoundations::Img1Pressed);
    }

    Routine Step_2() {
        co_await Wait(1000);
        co_await Say(sim->sounds->S8_Task_2);
        sim->Img_2->Show();
        Once(sim->Img_2_Button->ButtonReleased, &S8_ScaffoldingWeakFoundations::Img2Pressed);
    }

    Routine Step_3() {
        co_await Wait(1000);
        co_await Say(sim->sounds->S8_Task_3);
        ReadPages(1);
    }

    Routine Outro() {
        co_await Say(sim->sounds->S8_Outro);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

/// The scaffold's material and what it stands on: a pipe is shown as material, a drawing is read and
/// confirmed, the supporting structure is shown in place of the board and plate, and six pages are read.
class S9_ScaffoldingMaterialsAndSupportingStructure : public ScaffoldStep {
    SUB_STEPS(Intro, Step_01, Step_02, Outro);

public:
    /// Shown and pulsing, or hidden with its pulse stopped.
    void ToggleObject(const Ref<Object>& object, bool toggle) const {
        object->SetActive(toggle);
        if (toggle) {
            Pulse(HighlighterOn(object));
        } else {
            StopPulse(HighlighterOn(object));
        }
    }

    /// The drawing has been read; its button is heard once.
    Routine BlueprintNext() {
        sim->BlueprintPanel->Hide();
        co_await Chime();
        co_await Wait(3000);
        CompleteInternalStep();
    }

private:
    Routine Intro() {
        TeleportPlayer(sim->Spawn_WP);
        co_await Say(sim->sounds->S9_Intro);
        co_await Wait(1000);
        ToggleObject(sim->Pipe_Pulse, true);
        co_await Say(sim->sounds->S9_Explanation);
        co_await Wait(3000);
        ToggleObject(sim->Pipe_Pulse, false);
        co_await Wait(1000);
        CompleteInternalStep();
    }

    Routine Step_01() {
        co_await Say(sim->sounds->S9_Task_1);
        sim->BlueprintPanel->Show();
        Once(sim->BlueprintPanel_Button->ButtonReleased,
             &S9_ScaffoldingMaterialsAndSupportingStructure::BlueprintNext);
    }

    Routine Step_02() {
        co_await Say(sim->sounds->S9_Task_2);
        sim->WoodenBoard_Pulse->Hide();
        sim->BasePlate_Pulse->Hide();
        ToggleObject(sim->SupportingStructure_Pulse, true);
        co_await Chime();
        co_await Wait(1000);
        co_await Say(sim->sounds->S9_Task_3);
        co_await Wait(1000);
        ToggleObject(sim->SupportingStructure_Pulse, false);
        sim->WoodenBoard_Pulse->Show();
        sim->BasePlate_Pulse->Show();
        ReadPages(6);
    }

    Routine Outro() {
        co_await Say(sim->sounds->S9_Outro_1);
        co_await Wait(1000);
        co_await Say(sim->sounds->S9_Outro_2);
        co_await Chime();
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

/// Rain and wind over the scaffold while the weather's danger is explained, then the power line beside it,
/// pulsing under an arrow. Nothing is asked of the trainee.
class S10_EnvironmentalConditions : public ScaffoldStep {
    SUB_STEPS(Intro, Step, Outro);

    Routine Intro() {
        co_await Say(sim->sounds->S10_Intro);
        co_await Wait(1000);
        TeleportPlayer(sim->ScaffoldView_WP);
        CompleteInternalStep();
    }

    Routine Step() {
        sim->Rain->Show();
        co_await Wait(2000);
        // On the voice source: the first explanation ends it.
        PlayAudio(sim->sounds->sfx_wind);
        co_await Wait(4000);
        co_await Say(sim->sounds->S10_Explanation_1);
        sim->Rain->Hide();
        co_await Chime();
        co_await Wait(1000);
        Pulse(sim->PowerLine);
        sim->Arrow->Show();
        co_await Say(sim->sounds->S10_Explanation_2);
        co_await Wait(1000);
        co_await Say(sim->sounds->S10_Explanation_3);
        co_await Chime();
        co_await Wait(1000);
        StopPulse(sim->PowerLine);
        sim->Arrow->Hide();
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->S10_Outro);
        co_await Wait(1000);
        CompleteInternalStep();
    }
};

/// The quiz, taken overlooking the scaffold.
class M6_Evaluation : public EvaluationStep<Sim, Questions::EvaluationHandler> {
    SUB_STEPS(Evaluate);

    Routine Evaluate() {
        TeleportPlayer(sim->ScaffoldView_WP);
        co_await Wait(3000);
        co_await PlayAudioAndWait(sim->sounds->Q_Intro, 0);
        co_await PlayAudioAndWait(sim->sounds->Q_Task, 0);
        StartQuiz();
    }

protected:
    EvaluationForm Form() const override { return {.logsMissingClip = false}; }
};

}  // namespace

void m6::RegisterHazardSteps(Registry& registry) {
    registry.Add<S5_ScaffoldingErectingAndDismantlingConditions, S6_ScaffoldingBarricadesAndDangerTags,
                 S7_FallHazards, S8_ScaffoldingWeakFoundations, S9_ScaffoldingMaterialsAndSupportingStructure,
                 S10_EnvironmentalConditions, M6_Evaluation>();
}

}  // namespace tavik
