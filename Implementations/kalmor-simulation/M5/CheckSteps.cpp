// Checks at the loading equipment, each ending in a question: the machine guards, the two emergency stops
// and the pull cord.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M5/M5Step.h"

namespace tavik {
namespace {

/// Something faulty pulses while it is asked about, and is then shown put right.
class InspectionStep : public TruckQuestionStep {
public:
    // Takes its target from Inspected(), which must name the same object each time: Check starts
    // the pulse there, and Outro stops it and hides that object.
    void SetPulse(bool val) const { val ? Pulse(Inspected()) : StopPulse(Inspected()); }

protected:
    virtual int Number() const = 0;
    virtual Ref<Object> Point() const = 0;
    virtual Asset<const AudioClip> IntroWords() const = 0;
    virtual Asset<const AudioClip> TaskWords() const = 0;
    virtual Asset<const AudioClip> OutroWords() const = 0;
    virtual Ref<Object> Inspected() const = 0;
    virtual Ref<Object> Replacement() const = 0;

    Routine Intro() {
        co_await Begin(Number(), Point());
        co_await Say(IntroWords());
        CompleteInternalStep();
    }

    // Does not end its own sub-step. After the second chime the step waits, and
    // QuestionHandler_OnCorrectAnswered moves it on to Outro once the right words have been said;
    // a wrong answer leaves pulse, question and subscription as they are.
    Routine Check() {
        co_await Say(TaskWords());
        co_await Chime();
        SetPulse(true);
        // The subscription is live from here, so an answer can come while the chime below is still
        // playing.
        Ask();
        co_await Chime();
    }

    // The faulty thing goes on pulsing through the closing words and both chimes; the swap comes
    // last, with no wait between hiding and showing.
    Routine Outro() {
        // Dropped before the first wait, so that no new answer can end a sub-step while the
        // closing words play.
        SubscriptionToQuestionHandler(false);
        co_await Chime();
        co_await Say(OutroWords());
        co_await Chime();
        SetPulse(false);
        Inspected()->Hide();
        Replacement()->Show();
        CompleteInternalStep();
    }
};

/// The damaged guards, replaced by sound ones.
class S5_TL : public InspectionStep {
    SUB_STEPS(Intro, CheckMachineGuards, Outro);
    // Gives the shared routine a name of its own in this step's list, and starts it without
    // awaiting it.
    void CheckMachineGuards() { Check(); }

    int Number() const override { return 5; }
    Ref<Object> Point() const override { return sim->WarpPoint5; }
    Asset<const AudioClip> IntroWords() const override { return sim->sounds->S5_1_Intro; }
    Asset<const AudioClip> TaskWords() const override { return sim->sounds->S5_1_Task; }
    Asset<const AudioClip> OutroWords() const override { return sim->sounds->S5_1_Outro; }
    Asset<const AudioClip> RightWords() const override { return sim->sounds->S5_1_CorrectAnswer; }
    Asset<const AudioClip> WrongWords() const override { return sim->sounds->S5_1_WrongAnswer; }
    Ref<Object> Inspected() const override { return sim->damagedGuards; }
    Ref<Object> Replacement() const override { return sim->fixedGuards; }
};

/// The slack pull cord, replaced by a taut one.
class S7_TL : public InspectionStep {
    SUB_STEPS(Intro, CheckPullCord, Outro);
    void CheckPullCord() { Check(); }

    int Number() const override { return 7; }
    Ref<Object> Point() const override { return sim->WarpPoint7; }
    Asset<const AudioClip> IntroWords() const override { return sim->sounds->S7_1_Intro; }
    Asset<const AudioClip> TaskWords() const override { return sim->sounds->S7_1_Task; }
    Asset<const AudioClip> OutroWords() const override { return sim->sounds->S7_1_Outro; }
    Asset<const AudioClip> RightWords() const override { return sim->sounds->S7_1_CorrectAnswer; }
    Asset<const AudioClip> WrongWords() const override { return sim->sounds->S7_1_WrongAnswer; }
    Ref<Object> Inspected() const override { return sim->loosePullcord; }
    Ref<Object> Replacement() const override { return sim->straightPullcord; }
};

/// The emergency stop at the loader, then the one on the wall, each with its arrow and its question.
class S6_TL : public TruckQuestionStep {
    SUB_STEPS(Intro, CheckFirstButton, CheckSecondButton, Outro);

    // Both buttons' questions share this pair, because the answer handlers ask for their words
    // without saying which sub-step is on.
    Asset<const AudioClip> RightWords() const override { return sim->sounds->S6_1_CorrectAnswer; }
    Asset<const AudioClip> WrongWords() const override { return sim->sounds->S6_1_WrongAnswer; }

    Routine Intro() {
        co_await Begin(6, sim->WarpPoint6_A);
        co_await Say(sim->sounds->S6_1_Intro);
        CompleteInternalStep();
    }

    // Arrow and pulse stay on until the next sub-step clears them, since the right answer's
    // handler only chimes, speaks and ends the sub-step.
    Routine CheckFirstButton() {
        co_await Say(sim->sounds->S6_1_Task);
        Ask();
        sim->emergencyArrow_1->Show();
        Pulse(sim->emergencyButton_1);
    }

    Routine CheckSecondButton() {
        StopPulse(sim->emergencyButton_1);
        sim->emergencyArrow_1->Hide();
        // Ask subscribes again further down. Dropping the first subscription here keeps the two
        // calls in pairs and leaves answers unheard during the teleport and the task words.
        SubscriptionToQuestionHandler(false);
        Teleport(sim->WarpPoint6_B);
        co_await Say(sim->sounds->S6_2_Task);
        Ask();
        sim->emergencyArrow_2->Show();
        Pulse(sim->emergencyButton_2);
    }

    // Clears what CheckSecondButton left on; nothing is swapped here.
    Routine Outro() {
        StopPulse(sim->emergencyButton_2);
        sim->emergencyArrow_2->Hide();
        SubscriptionToQuestionHandler(false);
        co_await Say(sim->sounds->S6_2_Outro);
        CompleteInternalStep();
    }
};

}  // namespace

// The step classes sit in an unnamed namespace, so other files reach them only through this call.
void m5::RegisterCheckSteps(Registry& registry) {
    registry.Add<S5_TL, S6_TL, S7_TL>();
}

}  // namespace tavik
