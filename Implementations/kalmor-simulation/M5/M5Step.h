#pragma once

#include "Engine/Core/Log.h"
#include "Implementations/kalmor-simulation/Common/InHand.h"
#include "Implementations/kalmor-simulation/Common/InStepQuestion.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M5/Sim_Truck_Loading.h"

namespace tavik {

class Registry;

/// What the loading bay's steps share: the opening line and teleport, words and chimes, pulses, the
/// animations, and carrying a thing in the right hand from its first touch into a snap zone.
class TruckStep : public PlantStep<Sim_Truck_Loading> {
public:
    /// Set by a right answer; kept for a scene that wants to know.
    bool hasFinishedTask = false;
    /// What the step carries in the hand, and its previews at the zones; `count` is the one carried.
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Object>> ghostObjects;
    int count = 0;
    int ghostCount = 0;

    /// The first touch, by either hand, puts the thing into the right hand; a second touch does nothing.
    void OnObjectTouched(Ref<Interactor> /*interactor*/) {
        Touchable()->FirstTouched.Remove(this, &TruckStep::OnObjectTouched);
        OnObjectGrabbed();
    }
    /// Whatever the zone snapped: it only takes what it was made for.
    void OnObjectSnapped(Ref<Object> /*obj*/) {
        Zone()->Snapped.Remove(this, &TruckStep::OnObjectSnapped);
        Placed();
    }
    void FinishStep() { CompleteInternalStep(); }

protected:
    /// "Step N of truck loading.", the teleport and a second's pause before anything is heard.
    tavik::Wait Begin(int step, Ref<Object> point) const {
        Log::Info("Step {} of truck loading.", step);
        Teleport(point);
        return WaitForSeconds(1);
    }
    void Teleport(Ref<Object> point) const { sim->TeleportPlayer(point, false); }
    tavik::Wait Say(Asset<const AudioClip> clip) const { return PlayAudioAndWait(clip, 0); }
    tavik::Wait Chime() const { return PlayAudioAndWait(sim->sounds->sfxChime, 0, true); }
    void StartChime() const { PlaySFXAudio(sim->sounds->sfxChime); }
    /// The named clip of the thing's animation, and its length and a second more.
    static tavik::Wait Animate(const Ref<Object>& thing, const std::string& clip) {
        return plant::PlayAnimationAndWait(thing->Get<AnimationPlayer>(), clip, 1);
    }
    static void Pulse(const Ref<Object>& thing) {
        thing->Get<ObjectHighlighter>()->StartPulse(-1, 1, std::nullopt);
    }
    static void StopPulse(const Ref<Object>& thing) { thing->Get<ObjectHighlighter>()->StopPulse(); }
    static void SetX(const Ref<Object>& thing, float x) {
        Vec3 at = thing->Position();
        at.x = x;
        thing->SetPosition(at);
    }

    // The thing carried in the hand.
    virtual Ref<Interactable> Touchable() const { return {}; }
    virtual Ref<SnapZone> Zone() const { return {}; }
    virtual Routine OnObjectGrabbed() { co_return; }
    virtual void Placed() {}

    /// Offers the thing: shown, touchable and pulsing.
    void Offer(const Ref<Object>& shown, const Ref<Collider>& collider) {
        shown->Show();
        collider->SetEnabled(true);
        Touchable()->FirstTouched.Add(this, &TruckStep::OnObjectTouched);
        Pulse(shown);
    }
    /// Waits for the thing in its zone.
    void AwaitPlacing(const Ref<Object>& zone) {
        zone->Show();
        Zone()->Snapped.Add(this, &TruckStep::OnObjectSnapped);
    }
    /// Into the right hand at a fixed pose, remembering where it came from.
    void TakeIntoHand(const Ref<Object>& carried, Ref<Object>& formerParent, Vec3 position,
                      Vec3 rotation) const {
        formerParent = plant::PutIntoHand(carried, sim->rightHand, {position, rotation});
    }
    static void PutBack(const Ref<Object>& carried, const Ref<Object>& formerParent) {
        carried->SetParent(formerParent);
        carried->SetLocalPose({Vec3{0}, kNoRotation});
    }
};

/// A step that takes a truck's key out of where it is kept and puts it where it goes: the cab door and the
/// key box open and close round it. `TheKey` is shown and pulsed, `objects` holds the part carried.
template <class Base>
class KeyStep : public Base {
public:
    /// For a scene that tells of the key taken: whatever sub-step is current ends.
    Routine PickedKeys() {
        Log::Info("picked keys");
        this->StartChime();
        this->StopPulse(TheKey());
        co_await this->WaitForSeconds(1);
        this->CompleteInternalStep();
    }
    OPERATION(PickedKeys);

    void SetObjectPosition() {
        if (this->count == 0)
            this->TakeIntoHand(this->objects[this->count], this->sim->keyParent,
                               {-0.0295f, -0.0123f, 0.0347f}, {0, -120, -90});
    }
    void ResetObjectPosition() const { this->PutBack(this->objects[0], this->sim->keyParent); }

protected:
    virtual Ref<Object> TheKey() const = 0;

    Routine OnObjectGrabbed() override {
        SetObjectPosition();
        co_await this->Chime();
        this->StopPulse(TheKey());
        co_await this->WaitForSeconds(1);
        this->CompleteInternalStep();
    }

    Routine OpenCab() {
        co_await this->Animate(this->sim->Truck, "DoorMovement");
        this->sim->door->SetRotation(Euler(0, -71, 0));
    }
    Routine OpenKeyBox() {
        this->sim->shelfLock->Hide();
        co_await this->Animate(this->sim->shelfDoor, "ShelfMovement");
        this->sim->shelfDoor->SetRotation(Euler(0, 90, 0));
    }
    /// The cab door shuts, then the key box, which is locked again.
    Routine CloseCabAndKeyBox() {
        co_await this->Animate(this->sim->Truck, "ReverseDoorMovement");
        this->sim->door->SetRotation(Euler(0, 0, 0));
        co_await this->Animate(this->sim->shelfDoor, "ReverseShelfMovement");
        this->sim->shelfDoor->SetRotation(Euler(0, 0, 0));
        this->sim->shelfLock->Show();
    }
};

/// A step with a question on the panel, 40 degrees to the trainee's left. A right answer chimes, says its
/// words and ends the question's sub-step; a wrong one buzzes and says why, and the same question stays.
class TruckQuestionStep : public TruckStep {
public:
    Routine QuestionHandler_OnCorrectAnswered() {
        Log::Info("Correct");
        co_await Chime();
        co_await Say(RightWords());
        CompleteInternalStep();
        hasFinishedTask = true;
    }
    void QuestionHandler_OnWrongAnswered() {
        Log::Info("Wrong");
        PlaySFXAudio(sim->sounds->sfxBuzzer);
        PlayAudio(WrongWords());
    }
    void SubscriptionToQuestionHandler(bool subscribe) {
        tavik::SubscriptionToQuestionHandler(this, subscribe,
                                             &TruckQuestionStep::QuestionHandler_OnCorrectAnswered,
                                             &TruckQuestionStep::QuestionHandler_OnWrongAnswered);
    }

protected:
    virtual Asset<const AudioClip> RightWords() const = 0;
    virtual Asset<const AudioClip> WrongWords() const = 0;

    /// The panel's next question, listened to from now on.
    void Ask() {
        sim->questionHandler->ShowQuestion(-1, 40, -1);
        SubscriptionToQuestionHandler(true);
    }
};

namespace m5 {
void RegisterArrivalSteps(Registry& registry);
void RegisterCheckSteps(Registry& registry);
void RegisterLoadingSteps(Registry& registry);
void RegisterEvaluation(Registry& registry);
}  // namespace m5

}  // namespace tavik
