// At the loading bay before any bag is loaded: the kit, the truck backing in and its chocks, the engine,
// the keys into the key box and the tongue plate over the gap.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M5/M5Step.h"

namespace tavik {
namespace {

/// The plate's pose in the right hand.
constexpr Vec3 kPlateInHand{-0.0619f, 0.0118f, -0.0065f};
constexpr Vec3 kPlateTurn{90, 0, -56.893f};

/// The notice, then the kit, which the trainer names item by item.
class M5_PPE_step : public PPEStep<Sim_Truck_Loading, VRButtonNet> {
    // The three sub-steps have no bodies here: PPEStep supplies them, and this class steers them
    // through Form and the overrides below.
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    // Picks among the variants PPEStep offers for the notice, the agreement and the introduction;
    // the sequence itself stays in the base class.
    PPEForm Form() const override {
        return {.notice = PPEForm::Notice::ListenTeleportWaitSpeak,
                .agree = PPEForm::Agree::HideStopChime,
                .intro = PPEForm::Intro::TeleportListenSpeakAll,
                .secondExplanation = true,
                .doneStopsVoice = true};
    }
    Ref<Object> WarpPoint() const override { return sim->WarpPoint0; }
    Ref<Object> Panel() const override { return sim->DisclaimerPanel; }
    Ref<VRButtonNet> NoticeButton() const override { return sim->DisclaimerBtn; }
    // Starts the pulse on the helper that StopPPEPulsing stops, so the two must keep using the
    // same one.
    void StartPPEPulsing() override {
        sim->HighlightHelper->StartPPEPulsing(sim->audioManager, sim->KitHighlighters(),
                                              sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->HighlightHelper->StopPPEPulsing(); }
};

/// The truck drives up and backs in with its engine running; the chocks are checked.
class S1_TL : public TruckQuestionStep {
    // Intro and Outro end by themselves. CheckWheelChocks stops at Ask and leaves it to the base
    // class to go on after the answer.
    SUB_STEPS(Intro, CheckWheelChocks, Outro);

public:
    void SetPulse(bool val) const { val ? Pulse(sim->wheelChock_1) : StopPulse(sim->wheelChock_1); }

private:
    // The base class fetches the two replies through these overrides, so a question step brings
    // just its clips and calls Ask.
    Asset<const AudioClip> RightWords() const override { return sim->sounds->S1_1_CorrectAnswer; }
    Asset<const AudioClip> WrongWords() const override { return sim->sounds->S1_1_WrongAnswer; }

    // Two truck objects play one arrival. Truck_1 waits at x 11.061 and drives forward to 0; after
    // a teleport to the second viewpoint Truck, which waited at -11.061, reverses to -0.66.
    Routine Intro() {
        SetX(sim->Truck_1, 11.061f);
        SetX(sim->Truck, -11.061f);
        sim->EngineSound_1->SetEnabled(true);
        sim->EngineSound_2->SetEnabled(true);
        // Both key zones stay out of sight during the arrival; keySnapZone is needed first in
        // S3_TL::StoreKeys.
        sim->keySnapZone->Hide();
        sim->keySnapZone_1->Hide();
        co_await Begin(1, sim->WarpPoint1A);
        // The changing room goes after Begin, which is handed the new warp point, and not while
        // the trainee still stands in it.
        sim->PPEstep->Hide();
        sim->PPEroom->Hide();
        co_await Say(sim->sounds->S1_1_Intro);
        co_await Animate(sim->Truck_1, "TyreMovement");
        // The end position is written outright once the clip is over, so it does not depend on
        // where the animation leaves the truck.
        SetX(sim->Truck_1, 0);
        Teleport(sim->WarpPoint1B);
        co_await Animate(sim->Truck, "ReverseTyreMovement");
        SetX(sim->Truck, -0.66f);
        sim->worker_NPC->Show();
        sim->worker_NPC->Get<AnimationPlayer>()->Play("Driver_Sitting");
        CompleteInternalStep();
    }

    Routine CheckWheelChocks() {
        // The truck that drove forward has done its part; the one that backed in stays for the
        // question.
        sim->Truck_1->Hide();
        sim->wheelChocks->Show();
        co_await Say(sim->sounds->S1_1_Task);
        SetPulse(true);
        Ask();
    }

    // The question handler is let go first, so that an answer given during the closing words no
    // longer reaches this step.
    Routine Outro() {
        SubscriptionToQuestionHandler(false);
        SetPulse(false);
        co_await Say(sim->sounds->S1_1_Outro);
        CompleteInternalStep();
    }
};

/// The engine falls silent.
class S2_TL : public TruckQuestionStep {
    SUB_STEPS(Intro, CheckEngine, Outro);

    Asset<const AudioClip> RightWords() const override { return sim->sounds->S2_1_CorrectAnswer; }
    Asset<const AudioClip> WrongWords() const override { return sim->sounds->S2_1_WrongAnswer; }

    // Both sounds were switched on by S1_TL and have run since. They stop before Begin, so the
    // silence comes ahead of the new step's words.
    Routine Intro() {
        sim->EngineSound_1->SetEnabled(false);
        sim->EngineSound_2->SetEnabled(false);
        co_await Begin(2, sim->WarpPoint2);
        CompleteInternalStep();
    }

    Routine CheckEngine() {
        co_await Say(sim->sounds->S2_1_Task);
        Ask();
    }

    Routine Outro() {
        SubscriptionToQuestionHandler(false);
        co_await Say(sim->sounds->S2_1_Outro);
        CompleteInternalStep();
    }
};

/// The driver hands out the key, which goes into the key box; then someone fooling about at the truck.
class S3_TL : public KeyStep<TruckQuestionStep> {
    // CollectKeys ends with the key taken after Offer, StoreKeys with PlacedKeys, and CheckDriver
    // with the answer to the question.
    SUB_STEPS(Intro, CollectKeys, StoreKeys, CheckDriver, Outro);

public:
    // The lists are assigned, not appended to, so entering the step again leaves one key and one
    // ghost. They are filled before StartSubSteps because the sub-steps work with them. The
    // collider stays off until Offer is given it, so the key cannot be touched while the driver is
    // still speaking or moving.
    void OnEnter() override {
        objects = {sim->iikey};
        ghostObjects = {sim->ghostKey};
        sim->keyCollider->SetEnabled(false);
        StartSubSteps();
    }

private:
    Asset<const AudioClip> RightWords() const override { return sim->sounds->S3_3_CorrectAnswer; }
    Asset<const AudioClip> WrongWords() const override { return sim->sounds->S3_3_WrongAnswer; }
    // These three tell the key handling in the base class which object is touched, which zone
    // takes it and which object is the key.
    Ref<Interactable> Touchable() const override { return sim->ifkey; }
    Ref<SnapZone> Zone() const override { return sim->keySNF; }
    Ref<Object> TheKey() const override { return sim->key; }

    // Placed returns void and cannot wait, so the part with waits runs as a routine of its own.
    void Placed() override { PlacedKeys(); }

    // The sub-step StoreKeys ends here: the view returns to the key box, and the box and the cab
    // are closed before the step moves on.
    Routine PlacedKeys() {
        Log::Info("placed keys");
        co_await Chime();
        Teleport(sim->WarpPoint3_E);
        co_await CloseCabAndKeyBox();
        FinishStep();
    }

    Routine Intro() {
        sim->keySnapZone_1->Hide();
        co_await Begin(3, sim->WarpPoint3_D);
        CompleteInternalStep();
    }

    Routine CollectKeys() {
        co_await Say(sim->sounds->S3_1_Task);
        co_await OpenCab();
        co_await WaitForSeconds(1);
        Teleport(sim->WarpPoint3_A);
        co_await WaitForSeconds(1);
        co_await Animate(sim->worker_NPC, "Key_Driver");
        Offer(sim->key, sim->keyCollider);
    }

    // The trainee watches the box open from WarpPoint3_E and is then moved to WarpPoint3_B to
    // place the key; the zone is armed before that move.
    Routine StoreKeys() {
        Teleport(sim->WarpPoint3_E);
        co_await Say(sim->sounds->S3_2_Task);
        co_await OpenKeyBox();
        AwaitPlacing(sim->keySnapZone);
        Teleport(sim->WarpPoint3_B);
    }

    Routine CheckDriver() {
        co_await Say(sim->sounds->S3_2_TaskFinish);
        Teleport(sim->WarpPoint3_C);
        sim->worker_NPC_1->Show();
        const Ref<AnimationPlayer> goof = sim->worker_NPC_1->Get<AnimationPlayer>();
        // Looping is set before Play, so the clip repeats through the words and the question until
        // Outro hides the figure.
        goof->SetLooping("Goof", true);
        goof->Play("Goof");
        co_await Say(sim->sounds->S3_3_Task);
        sim->pointingarrow_NPC->Show();
        Ask();
    }

    // Besides closing the question this clears the scene. The key is hidden before
    // ResetObjectPosition, so its jump back is not seen.
    Routine Outro() {
        SubscriptionToQuestionHandler(false);
        sim->worker_NPC_1->Hide();
        sim->pointingarrow_NPC->Hide();
        sim->key->Hide();
        sim->keyCollider->SetEnabled(false);
        sim->ghostKey->Hide();
        ResetObjectPosition();
        co_await Say(sim->sounds->S3_3_Outro);
        CompleteInternalStep();
    }
};

/// The tongue plate, from its trestles over the gap between bay and bed. Two buttons, gap test and flap
/// point, chime whenever they are first pressed.
class S4_TL : public TruckQuestionStep {
    // Intro stays open until the plate is grabbed, UseTonguePlate until it is placed, and
    // AnswerQuestion until the question is answered.
    SUB_STEPS(Intro, UseTonguePlate, AnswerQuestion, Outro);

public:
    // As in S3_TL, the lists must hold the plate and its ghost before the sub-steps start.
    void OnEnter() override {
        objects = {sim->iiTonguePlate};
        ghostObjects = {sim->ghostTP};
        StartSubSteps();
    }

    // Takes itself off the event, so a second press makes no sound. The answer passed by the
    // button does not matter.
    void Gap_test(bool /*answer*/) {
        StartChime();
        sim->S4_GapTestBtn->ButtonReleased.Remove(this, &S4_TL::Gap_test);
    }
    // Works like Gap_test and also hides the flap point's marker; neither button ends a sub-step.
    void Flap_point(bool /*answer*/) {
        Log::Info("mentioned flap point");
        sim->flap_point->Hide();
        sim->S4_FlapPointBtn->ButtonReleased.Remove(this, &S4_TL::Flap_point);
        StartChime();
    }
    void SetPulse(bool val) const { val ? Pulse(sim->tonguePlate) : StopPulse(sim->tonguePlate); }

    /// For a scene that tells of the plate taken: whatever sub-step is current ends.
    Routine Picking_TP() {
        Log::Info("picked tongue plate");
        SetPulse(false);
        co_await Chime();
        co_await WaitForSeconds(1);
        CompleteInternalStep();
    }
    // Lets the scene bind an event to the routine by name.
    OPERATION(Picking_TP);

    // The counterpart of ResetObjectPosition: both are given the same parent, so the plate returns
    // to where it was taken from.
    void SetObjectPosition() const {
        TakeIntoHand(sim->iiTonguePlate, sim->tonguePlateParent, kPlateInHand, kPlateTurn);
    }
    void ResetObjectPosition() const { PutBack(sim->iiTonguePlate, sim->tonguePlateParent); }

private:
    Asset<const AudioClip> RightWords() const override { return sim->sounds->S4_1_CorrectAnswer; }
    Asset<const AudioClip> WrongWords() const override { return sim->sounds->S4_1_WrongAnswer; }
    Ref<Interactable> Touchable() const override { return sim->ifTounguePlate; }
    Ref<SnapZone> Zone() const override { return sim->tpSNF; }

    // The plate is put into its pose in the hand first; chime and pause follow, and FinishStep
    // ends Intro.
    Routine OnObjectGrabbed() override {
        SetObjectPosition();
        SetPulse(false);
        co_await Chime();
        co_await WaitForSeconds(1);
        FinishStep();
    }

    // Nothing here has to be waited for, so unlike S3_TL's placing it needs no routine.
    void Placed() override { Gap_resist(); }

    void Gap_resist() {
        Log::Info("placed tongue plate");
        sim->gap_glow->Hide();
        StartChime();
        CompleteInternalStep();
    }

    Routine Intro() {
        // Both buttons are connected before the first words, so they already respond while the
        // trainer explains the plate.
        sim->S4_FlapPointBtn->ButtonReleased.Add(this, &S4_TL::Flap_point);
        sim->S4_GapTestBtn->ButtonReleased.Add(this, &S4_TL::Gap_test);
        sim->table_1->Show();
        sim->table_2->Show();
        sim->tonguePlate->Show();
        // Off during the words and on again after them, so the plate cannot be touched before its
        // handler is added.
        sim->tonguePlateCol->SetEnabled(false);
        co_await Begin(4, sim->WarpPoint4_A);
        co_await Say(sim->sounds->S4_1_Intro);
        co_await Say(sim->sounds->S4_1_Explanation);
        sim->tonguePlateCol->SetEnabled(true);
        // The touch handler is the base class's own. Nothing in this routine completes the
        // sub-step, so it waits for that touch.
        sim->ifTounguePlate->FirstTouched.Add(this, &TruckStep::OnObjectTouched);
        SetPulse(true);
    }

    Routine UseTonguePlate() {
        Teleport(sim->WarpPoint4_B);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->S4_1_Task);
        // Marks the gap until Gap_resist hides it when the plate lies in place.
        sim->gap_glow->Show();
        AwaitPlacing(sim->tpSnapZone);
    }

    void AnswerQuestion() { Ask(); }

    // Trestles, plate and ghost are hidden before the plate is put back under its parent, so the
    // move happens out of sight.
    Routine Outro() {
        SubscriptionToQuestionHandler(false);
        co_await Say(sim->sounds->S4_1_Outro);
        sim->table_1->Hide();
        sim->table_2->Hide();
        sim->tonguePlate->Hide();
        sim->tonguePlateCol->SetEnabled(false);
        sim->ghostTP->Hide();
        ResetObjectPosition();
        CompleteInternalStep();
    }
};

}  // namespace

// The five steps are local to this file and become available to the module through this call.
void m5::RegisterArrivalSteps(Registry& registry) {
    registry.Add<M5_PPE_step, S1_TL, S2_TL, S3_TL, S4_TL>();
}

}  // namespace tavik
