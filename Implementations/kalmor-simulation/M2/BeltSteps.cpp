// At the belt: the kit first, then nobody at the belt and nothing on it, the permit from the colleague, and
// at the end the quiz by the belt.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/Common/InHand.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M2/M2Step.h"

namespace tavik {
namespace m2 {

/// The notice, then the kit. In its own namespace, as its name is the template's.
class PPEStep : public tavik::PPEStep<Sim_ConveyorBeltMaintenanceVCS, VRButtonNet> {
    // The routines of these sub-steps come from the template; this class only fills in the hooks
    // below with the module's own objects and sounds.
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    PPEForm Form() const override { return {}; }
    Ref<Object> WarpPoint() const override { return sim->PPEStepWarpPoint; }
    Ref<Object> Panel() const override { return sim->DisclaimerPanel; }
    Ref<VRButtonNet> NoticeButton() const override { return sim->DisclaimerBtn; }
    void StartPPEPulsing() override {
        sim->PulseHelper->StartPPEPulsing(sim->audioManager, sim->KitHighlighters(),
                                          sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->PulseHelper->StopPPEPulsing(); }
};

}  // namespace m2

namespace {

/// A colleague asleep beside the belt: asked about, woken, and sent away before anything is started.
class S1_CheckPeople : public M2Step {
    SUB_STEPS(Intro, CheckPeople, Outro);

public:
    void SubscriptionToQuestionHandler(bool subscribe) {
        // The `tavik::` is needed: inside the class the bare name finds this one-argument member,
        // and the call with four arguments would not compile.
        tavik::SubscriptionToQuestionHandler(this, subscribe,
                                             &S1_CheckPeople::QuestionHandler_OnCorrectAnswered,
                                             &S1_CheckPeople::QuestionHandler_OnWrongAnswered);
    }
    // The right answer is what ends CheckPeople; the unsubscribing is left to Outro.
    void QuestionHandler_OnCorrectAnswered() {
        Effect(sim->sounds->sfxChime);
        sim->NPCArrow->Hide();
        CompleteInternalStep();
    }
    // A wrong answer only sounds the buzzer. The sub-step stays current, so the trainee does not
    // move on until the right one is given.
    void QuestionHandler_OnWrongAnswered() { Effect(sim->sounds->sfxBuzzer); }

private:
    Ref<Object> Colleague() const { return sim->NPCAnims->GetObject(); }

    Routine Intro() {
        TeleportPlayer(sim->CheckForObstructionsWarpPoint);
        Colleague()->Show();
        // The same figure brings the permit in S3_GetPermit, which shows it again; until then he
        // must be seen without it.
        sim->PermitObjWithNPC->Hide();
        sim->NPCArrow->Hide();
        sim->ProhibitionSign->Show();
        co_await Say(sim->sounds->S1_Intro);
        co_await Say(sim->sounds->S1_Explanation);
        CompleteInternalStep();
    }

    // Does not complete the sub-step itself: it sets up the question, the arrow and the reminder
    // and then returns, leaving QuestionHandler_OnCorrectAnswered to move on. The task is spoken
    // to its end before the question appears.
    Routine CheckPeople() {
        co_await Say(sim->sounds->S1_Task);
        sim->quesitonHandler->ShowQuestion(-1, 40, -1);
        sim->NPCArrow->Show();
        SubscriptionToQuestionHandler(true);
        // The highlighter sits on the colleague's second child. If there is no such child, null is
        // passed on instead of calling Get on nothing.
        const Ref<Object> figure = Colleague()->Child(1);
        sim->PulseHelper->StartPulsing(sim->audioManager, sim->sounds->S1_TaskReminder,
                                       figure ? figure->Get<ObjectHighlighter>() : nullptr, 5);
    }

    // The pulsing and the subscription end before the first wait. Otherwise the reminder could
    // talk over the closing clips, and a second right answer during them would complete a sub-step
    // again and cut this routine short.
    Routine Outro() {
        sim->PulseHelper->StopPulsing();
        SubscriptionToQuestionHandler(false);
        co_await Say(sim->sounds->S1_TaskFinish);
        sim->ProhibitionSign->Hide();
        // Awaited, so that the waking is played out before the last clip is spoken and the
        // colleague is hidden.
        co_await sim->PlayAnimationAndWait(sim->NPCAnims, "SleepAndWake", 1);
        co_await Say(sim->sounds->S1_Outro);
        Colleague()->Hide();
        co_await Chime();
        CompleteInternalStep();
    }
};

/// Something left lying on the belt: asked about, and taken away.
class S2_CheckObstacles : public M2Step {
    SUB_STEPS(Intro, CheckObstacle, Outro);

public:
    void SubscriptionToQuestionHandler(bool subscribe) {
        tavik::SubscriptionToQuestionHandler(this, subscribe,
                                             &S2_CheckObstacles::QuestionHandler_OnCorrectAnswered,
                                             &S2_CheckObstacles::QuestionHandler_OnWrongAnswered);
    }
    void QuestionHandler_OnCorrectAnswered() {
        sim->ObstacleArrow->Hide();
        Effect(sim->sounds->sfxChime);
        CompleteInternalStep();
    }
    void QuestionHandler_OnWrongAnswered() { Effect(sim->sounds->sfxBuzzer); }

private:
    Routine Intro() {
        TeleportPlayer(sim->CheckForObstructionsWarpPoint);
        co_await Say(sim->sounds->S2_Intro);
        co_await Say(sim->sounds->S2_Task);
        CompleteInternalStep();
    }

    // A plain function, unlike CheckPeople, because the task was already spoken in Intro and there
    // is nothing left to wait for. It too leaves the sub-step open until the right answer comes.
    void CheckObstacle() {
        SubscriptionToQuestionHandler(true);
        sim->ObstacleArrow->Show();
        sim->quesitonHandler->ShowQuestion(-1, 40, -1);
        sim->PulseHelper->StartPulsing(sim->audioManager, sim->sounds->S2_TaskReminder,
                                       sim->Obstacle->Get<ObjectHighlighter>(), 5);
    }

    Routine Outro() {
        // Stopped before the obstacle is hidden, since it is the obstacle's own highlighter that
        // pulses.
        sim->PulseHelper->StopPulsing();
        SubscriptionToQuestionHandler(false);
        sim->Obstacle->Hide();
        co_await Say(sim->sounds->S2_TaskFinish);
        co_await Say(sim->sounds->S2_Outro);
        co_await Chime();
        CompleteInternalStep();
    }
};

/// The colleague comes with the work permit and hands it over; it is held up before the eyes to be read.
class S3_GetPermit : public M2Step {
    SUB_STEPS(Intro, GetPermit, Outro);

    Ref<Object> Colleague() const { return sim->NPCAnims->GetObject(); }

    /// Plays the clip on `animation`, timed by the colleague's clip of that name.
    tavik::Wait PlayAnimationAndWait(Ref<AnimationPlayer> animation, std::string animationName,
                                     int extraDelay) const {
        // Play does not hold up the caller; the pause comes only from awaiting the returned Wait.
        // The name has to be one the colleague's player knows, even when another player is passed
        // in, as the delay is looked up there.
        animation->Play(animationName);
        return tavik::Wait{plant::AnimationDelay(sim->NPCAnims, animationName, extraDelay)};
    }

    Routine Intro() {
        TeleportPlayer(sim->GetPermitWarpPoint);
        co_await Say(sim->sounds->S3_Intro);
        CompleteInternalStep();
    }

    Routine GetPermit() {
        const Ref<Object> colleague = Colleague();
        colleague->Show();
        // Local values are copied, so the colleague lands exactly on the marker only while both
        // have the same parent, or parents placed alike.
        colleague->SetLocalPosition(sim->GetPermitLocation->LocalPosition());
        colleague->SetLocalRotation(sim->GetPermitLocation->LocalRotation());
        sim->PermitObjWithNPC->Show();
        sim->PermitObj->Show();
        co_await PlayAnimationAndWait(sim->NPCAnims, "Giving", 2);
        plant::HoldUpBeforeTheEyes(sim->PermitObj, 0.4f, {0, -90, -90}, {2, 1, 2}, 1s);
        // Holding up the permit is not awaited, so these 6.5 seconds begin as it starts to rise,
        // and the time of that movement is taken out of the time left for reading. The permit is
        // hidden straight after.
        co_await WaitForSeconds(6.5f);
        sim->PermitObj->Hide();
        CompleteInternalStep();
    }

    Routine Outro() {
        Colleague()->Hide();
        // The order of speech is set here and not by the sound data, where the confirmation is
        // declared ahead of the extra information.
        co_await Say(sim->sounds->S3_ExtraInfo);
        co_await Say(sim->sounds->S3_Confirmation);
        co_await Say(sim->sounds->S3_Outro);
        co_await Chime();
        CompleteInternalStep();
    }
};

/// The quiz, taken where the belt was checked.
class M2_Evaluation : public EvaluationStep<Sim_ConveyorBeltMaintenanceVCS, Questions::EvaluationHandler> {
    SUB_STEPS(Evaluate);

    // The only sub-step, and it does not complete itself: once both clips have been heard,
    // StartQuiz takes over. This class derives from EvaluationStep and not from M2Step, so Say is
    // not available and the clips go through PlayAudioAndWait.
    Routine Evaluate() {
        TeleportPlayer(sim->CheckForObstructionsWarpPoint);
        co_await PlayAudioAndWait(sim->sounds->Q_Intro, 0);
        co_await PlayAudioAndWait(sim->sounds->Q_Task, 0);
        StartQuiz();
    }
};

}  // namespace

// Has to stand in this file, because four of the five classes are in the unnamed namespace and
// cannot be named elsewhere. A new belt step must be added to this list.
void m2::RegisterBeltSteps(Registry& registry) {
    registry.Add<m2::PPEStep, S1_CheckPeople, S2_CheckObstacles, S3_GetPermit, M2_Evaluation>();
}

}  // namespace tavik
