// The walkway's kit, its last place on the belt, and the quiz.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M3/WalkwayStep.h"

namespace tavik {
namespace {

/// The notice, which can be agreed to once it has been read out, then the kit.
class Walkway_PPEStep : public PPEStep<Sim_ConveyorBeltWalkway, VRButtonNet> {
    SUB_STEPS(PreIntro, Intro, Outro);

protected:
    Routine PreIntro() { return Disclaimer(); }

    PPEForm Form() const override {
        return {.notice = PPEForm::Notice::WaitTeleportSpeakListen,
                .agree = PPEForm::Agree::UnlistenHideChime,
                .intro = PPEForm::Intro::WaitListenSpeak,
                .releaseChime = false,
                .doneStopsVoice = true};
    }
    Ref<Object> WarpPoint() const override { return sim->PPEStepWarpPoint; }
    Ref<Object> Panel() const override { return sim->PPEPanel; }
    Ref<VRButtonNet> NoticeButton() const override { return sim->Disclaimer; }
    Asset<const AudioClip> NoticeClip() const override { return sim->sounds->PPE_Disclaimer; }
    void StartPPEPulsing() override {
        sim->HighlightHelper->StartPPEPulsing(sim, sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->HighlightHelper->StopPPEPulsing(); }
};

/// The end of the belt: a worker climbs over it beside the foot bridge, another walks along it, and the
/// tail-end guard is shown for what it keeps out. Nothing is asked.
class S6 : public WalkwayStep {
    SUB_STEPS(Intro, Step, Outro);

    Routine Intro() {
        co_await Wait(2000);
        TeleportPlayer(sim->FootBridgeLocation);
        co_await Wait(500);
        co_await Say(sim->sounds->S6_Intro);
        sim->Clinkers->Child(1)->Show();
        CompleteInternalStep();
    }

    Routine Step() {
        co_await Say(sim->sounds->S6_Task);
        sim->ClimberWorker->Show();
        co_await PlayAnimationAndWait("UpAndDown_02");
        co_await Chime();
        CompleteInternalStep();
    }

    Routine Outro() {
        sim->ClimberWorker->Hide();
        sim->Clinkers->Child(1)->Hide();
        TeleportPlayer(sim->BeltEndLocation);
        co_await Say(sim->sounds->S6_Outro_1);

        sim->WalkingWorker->Show();
        co_await plant::PlayAnimationAndWait(sim->WalkingWorker->Get<AnimationPlayer>(), "Walk_Around", 0);
        sim->WalkingWorker->Hide();

        TeleportPlayer(sim->PratibandhLocation);
        co_await Chime();

        Fade(sim->TailEndGuard, 0.1f);
        sim->TailEndGuardWarning->Show();
        co_await Say(sim->sounds->S6_Outro_2);

        sim->TailEndGuardWarning->Hide();
        Fade(sim->TailEndGuard, 1);
        co_await Chime();
        CompleteInternalStep();
    }

    /// The climber's clip, in whole seconds.
    tavik::Wait PlayAnimationAndWait(const std::string& animationName) const {
        return plant::PlayAnimationAndWait(sim->ClimberWorker->Get<AnimationPlayer>(), animationName, 0);
    }
};

/// The quiz, taken back at the walkway's start.
class M3_ModuleEvaluation : public EvaluationStep<Sim_ConveyorBeltWalkway, Questions::EvaluationHandler> {
    SUB_STEPS(Evaluate);

    Routine Evaluate() {
        TeleportPlayer(sim->SpawnLocation);
        co_await Wait(3000);
        co_await PlayAudioAndWait(sim->sounds->Q_Intro, 0);
        co_await PlayAudioAndWait(sim->sounds->Q_Task, 0);
        StartQuiz();
    }

protected:
    EvaluationForm Form() const override { return {.logsMissingClip = false}; }
};

}  // namespace

void m3::RegisterOtherSteps(Registry& registry) {
    registry.Add<Walkway_PPEStep, S6, M3_ModuleEvaluation>();
}

}  // namespace tavik
