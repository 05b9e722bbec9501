#pragma once

#include "Engine/Core/Log.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M9/Sim_Pointsman_Operator.h"

namespace tavik {

class Registry;

/// A work step at the siding. Its words and chimes go through the module's helpers, each waited for in
/// whole seconds; every move is followed by a second's pause.
class PointsmanStep : public PlantStep<Sim_Pointsman_Operator> {
public:
    /// Set by a right answer; kept for a scene that wants to know.
    bool hasFinishedTask = false;

protected:
    tavik::Wait Say(Asset<const AudioClip> clip) const { return sim->PlayAudioAndWait(clip, 0); }
    tavik::Wait Chime() const { return sim->PlayAudioAndWait(sim->sounds->sfxChime, 0, true); }
    tavik::Wait Go(Ref<Object> point) const {
        sim->TeleportPlayer(point);
        return sim->WaitForSeconds(1);
    }
    /// "Step N of pointsman operator." and the step's first place.
    tavik::Wait Begin(int step, Ref<Object> point) const {
        Log::Info("Step {} of pointsman operator.", step);
        return Go(point);
    }

    /// Clip after clip, each waited for.
    Routine SayAll(std::vector<Asset<const AudioClip>> clips) {
        for (const Asset<const AudioClip>& clip : clips) co_await Say(clip);
    }
    /// A step's opening sub-step: its log line and first place, its words, and on.
    Routine Opening(int step, Ref<Object> point, std::vector<Asset<const AudioClip>> clips) {
        co_await Begin(step, point);
        co_await SayAll(std::move(clips));
        CompleteInternalStep();
    }
    /// A step's closing words, and the step is done.
    Routine Closing(Asset<const AudioClip> clip) {
        co_await Say(clip);
        CompleteInternalStep();
    }

    /// A touch task of the siding: the object shows, the chime, then its first touch hides it, chimes, says
    /// `after` and ends the sub-step.
    Routine Touch(Ref<Object> shown, Ref<Interactable> touched,
                  std::vector<Asset<const AudioClip>> after = {}) {
        return TouchTask(std::move(shown), std::move(touched), std::move(after));
    }

    /// A pointing task: after the chime the ray comes on, and the first selection of an object named
    /// exactly `name` runs `hit` with it, chimes, switches the ray off and ends the sub-step. Every other
    /// selection is let be.
    Routine PointTask(std::string name, std::function<void(Ref<Object>)> hit) {
        co_await Chime();
        PointAt(sim->activateRightRaycast, sim->rightStraightPointer, std::move(name),
                [this, hit](Ref<Object> object) { Pointed(object, hit); });
    }

    /// For an operation that the scene calls to end a sub-step: true once, and only while `subStep` is
    /// current. A scene event may come twice (a zone takes its piece again, a button is pressed twice), and
    /// a second call would otherwise end the sub-step after it.
    bool FirstCallIn(int subStep) {
        if (CurrentSubStep() != subStep || ended_ >= subStep) return false;
        ended_ = subStep;
        return true;
    }

private:
    Routine Pointed(Ref<Object> object, std::function<void(Ref<Object>)> hit) {
        hit(object);
        co_await Chime();
        sim->activateRightRaycast->Receive(false);
        CompleteInternalStep();
    }

    int ended_ = -1;
};

namespace m9 {
void RegisterYardSteps(Registry& registry);
void RegisterWagonSteps(Registry& registry);
}  // namespace m9

}  // namespace tavik
