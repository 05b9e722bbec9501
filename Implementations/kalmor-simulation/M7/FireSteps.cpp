// The welding job: inflammables cleared, falling sparks watched, the fire and its alarm, and the silo nearby.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M7/FireWatchStep.h"

namespace tavik {
namespace {

/// The trainee clears the inflammables from round the welder's job and watches where the sparks fall; the
/// sparks start a fire, the trainee raises the alarm and answers on it, and is shown the silo nearby. The
/// screen goes black between places.
class S4_Inflammables : public AskingStep<S4_Inflammables> {
    // Task2 and Task3 finish their routines without completing the sub-step: the alarm switch ends
    // the first and a right answer the second. The others complete themselves.
    SUB_STEPS(Intro, TaskA, Task, Task2, Task3, Task4, Outro);

public:
    void OnFireAlarmPressed() {
        sim->S4_NPC->Hide();
        sim->S4_Smoke->Hide();
        sim->S4_Fire->Hide();
        sim->S4_WeldingSparks->Hide();
        CompleteInternalStep();
    }

    // The handlers listen from the step's entry to its exit, so an answer that arrives outside
    // Task3 is dropped here before it can end another sub-step.
    Routine QuestionHandler_OnCorrectAnswered() {
        if (!Asking()) co_return;
        sim->S4_NPC->Hide();
        sim->S4_Objects->Hide();
        sim->S4_FireBlanket->Hide();
        co_await Effect(sim->sounds->sfxChime);
        CompleteInternalStep();
    }

    // Leaves Task3 open after the buzzer, so only a right answer moves the step on.
    Routine QuestionHandler_OnWrongAnswered() {
        if (!Asking()) co_return;
        co_await Effect(sim->sounds->sfxBuzzer);
    }

private:
    bool Asking() const { return CurrentSubStep() == static_cast<int>(InternalStep::Task3); }

    Routine Intro() {
        TeleportPlayer(sim->S4_WarpPoint);
        co_await Say(sim->sounds->S4_Intro);
        co_await Say(sim->sounds->S4_Explain);
        co_await Say(sim->sounds->S4_Explain2, 1);
        sim->S4_Objects->Show();
        co_await WaitForSeconds(1);
        // The welder is shown while the view is black, so the trainee does not see him pop into
        // place.
        co_await UnderFade(
            2000, [this] { sim->S4_NPC->Show(); }, 0);
        CompleteInternalStep();
    }

    Routine TaskA() {
        co_await Say(sim->sounds->S4_ExplainA);
        co_await Say(sim->sounds->S4_ExplainB);
        co_await Say(sim->sounds->S4_TaskA);
        co_await MoveUnseen(sim->S4_FallingSparksWarpPoint);
        sim->S4_FallingSparks->Show();
        co_await Say(sim->sounds->S4_ExplainC);
        co_await Say(sim->sounds->S4_ExplainD);
        CompleteInternalStep();
    }

    Routine Task() {
        co_await MoveUnseen(sim->S4_WarpPoint);
        co_await Say(sim->sounds->S4_Task);
        co_await sim->PlayAnimationAndWait(sim->S4_NPC->Get<AnimationPlayer>(), "Welding", 1);
        sim->S4_WeldingSparks->Show();
        // The two extra seconds hold back the smoke, and the next two the fire; they are waited
        // even when the voice-over is skipped.
        co_await Say(sim->sounds->S4_Explain3, 2);
        sim->S4_Smoke->Show();
        co_await Say(sim->sounds->S4_Explain4, 2);
        sim->S4_Fire->Show();
        CompleteInternalStep();
    }

    Routine Task2() {
        co_await MoveUnseen(sim->S4_FireSwitchWarpPoint);
        co_await Say(sim->sounds->S4_Task2);
        // Subscribed only after the words, so touching the switch earlier does not end the
        // sub-step.
        Once(sim->S4_FireSwitchCollider->_OnTriggerEnter, &S4_Inflammables::OnFireAlarmPressed);
    }

    Routine Task3() {
        co_await Say(sim->sounds->S4_Explain5);
        co_await Say(sim->sounds->S4_Task3);
        sim->S4_Objects->Hide();
        co_await WaitForSeconds(1);
        // The question number is the panel's own running one, so what is asked here depends on how
        // the earlier question steps left it.
        Ask(1);
    }

    Routine Task4() {
        co_await MoveUnseen(sim->S4_SiloWarpPoint);
        co_await Say(sim->sounds->S4_Explain6);
        co_await Say(sim->sounds->S4_Task4);
        const Ref<ObjectHighlighter> silo = sim->S4_SiloHighlighter;
        // The pulse has no end of its own and must be stopped after the wait. Without a
        // highlighter the wait and the arrow still follow.
        if (silo) silo->StartPulse(-1, 1, std::nullopt);
        co_await WaitForSeconds(2);
        if (silo) silo->StopPulse();
        sim->S4_SiloArrow->Show();
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->S4_Explain7);
        co_await Say(sim->sounds->S4_Outro);
        CompleteInternalStep();
    }
};

}  // namespace

void m7::RegisterFireSteps(Registry& registry) {
    registry.Add<S4_Inflammables>();
}

}  // namespace tavik
