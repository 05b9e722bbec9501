#pragma once

#include "Engine/Interaction/BooleanAction.h"
#include "Engine/Interaction/Interactable.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Framework/Platform/Panels/PanelScript.h"
#include "Framework/Runtime/Steps/StepScript.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

namespace plant {

/// The class whose member function `method` is.
template <class Method>
struct MemberOf;
template <class Class, class Result, class... Parameters>
struct MemberOf<Result (Class::*)(Parameters...)> {
    using Type = Class;
};
template <class Class, class Result, class... Parameters>
struct MemberOf<Result (Class::*)(Parameters...) const> {
    using Type = Class;
};

/// Calls a step's handler, member function or callable, with an event's arguments if it takes them, else
/// with none (and a member function with its step).
template <class Handler, class Step, class... Args>
    requires std::is_member_function_pointer_v<Handler>
void CallWithWhatItTakes(const Handler& handler, Step* step, const Args&... arguments) {
    if constexpr (std::is_invocable_v<const Handler&, Step*, const Args&...>) {
        std::invoke(handler, step, arguments...);
    } else {
        std::invoke(handler, step);
    }
}
template <class Handler, class... Args>
    requires(!std::is_member_function_pointer_v<Handler>)
void CallWithWhatItTakes(Handler& handler, const Args&... arguments) {
    if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
        std::invoke(handler, arguments...);
    } else {
        std::invoke(handler);
    }
}

}  // namespace plant

/// A step of a plant module, with the step's own copies of the helpers and the words that its sub-steps
/// are written in. The copies never skip a voice-over, also in a module whose own helpers can.
template <std::derived_from<PlantSim> SimType>
class PlantStep : public StepScript<SimType> {
protected:
    using StepScript<SimType>::sim;

    void TeleportPlayer(Ref<Object> point) const { sim->TeleportPlayer(point); }
    tavik::Wait PlayAudioAndWait(Asset<const AudioClip> clip, int timeInSeconds, bool isSFX = false) const {
        return plant::PlayAudioAndWait(sim->audioManager, clip, timeInSeconds, isSFX);
    }
    void PlayAudio(Asset<const AudioClip> clip) const { sim->audioManager->PlayAudio(clip); }
    void PlaySFXAudio(Asset<const AudioClip> clip) const { sim->audioManager->PlaySFXAudio(clip); }
    static tavik::Wait WaitForSeconds(float delay) { return tavik::Wait{plant::SecondsDelay(delay)}; }
    /// Milliseconds, as most of the trainers' scripts count them.
    static tavik::Wait Wait(float delay) { return tavik::Wait{plant::MillisecondsDelay(delay)}; }
    /// Whole seconds, as a few of them do.
    static tavik::Wait WaitWhole(int seconds) { return tavik::Wait{Seconds{seconds}}; }

    /// The one figure whose clips a step plays by their name alone.
    virtual Ref<AnimationPlayer> Actor() const { return {}; }
    /// Plays the actor's clip of that name and waits for its length in whole seconds.
    tavik::Wait PlayAnimationAndWait(const std::string& name) const {
        return plant::PlayAnimationAndWait(Actor(), name, 0);
    }

    /// Runs `handler` at the next raise of `event` only; it is removed before it runs. `handler` is a
    /// member function of the step or a callable, and may leave out the event's arguments.
    template <class... Args, class Handler>
    void Once(Event<Args...>& event, Handler handler) {
        event.Once(this, Bound(std::move(handler)));
    }

    /// The fitting place of a piece carried in the hand: the zone is shown, and its next snap runs
    /// `handler` with what it took.
    template <class Handler>
    void AwaitFit(const Ref<SnapZone>& zone, Handler handler) {
        zone->GetObject().Show();
        Once(zone->Snapped, std::move(handler));
    }

    /// Runs `handler` with the object hit once the pointer selects an object named exactly `name`; every
    /// other selection is let be, and the pointer listens on. The listener is gone before `handler` runs.
    template <class Handler>
    void OnceSelected(const Ref<ObjectPointer>& pointer, std::string name, Handler handler) {
        auto subscription = std::make_shared<Subscription>();
        *subscription = pointer->Selected.Add(
            this, [subscription, name = std::move(name),
                   call = Bound(std::move(handler))](const PointerEventData& data) mutable {
                if (!data.hit || !data.hit->object || data.hit->object->name != name) return;
                subscription->Cancel();
                call(data.hit->object);
            });
    }

    /// A pointing task: the ray comes on, and `OnceSelected` waits for the object. Switching the ray off is
    /// the handler's, at its own moment.
    template <class Handler>
    void PointAt(const Ref<BooleanAction>& ray, const Ref<ObjectPointer>& pointer, std::string name,
                 Handler handler) {
        ray->Receive(true);
        OnceSelected(pointer, std::move(name), std::move(handler));
    }

    /// Opens the page panel's next `pages` pages under an empty title; Next after the last of them runs
    /// `finished` once. Hiding the panel is the handler's.
    template <class Handler>
    void OfferPages(const Ref<PanelScript>& panel, int pages, Handler finished) {
        Once(PanelScript::OnPanelsFinished(), std::move(finished));
        panel->Init(pages, " ");
    }

    /// A touch task, as the module speaks: `shown` appears and the chime is heard, and only then is its
    /// first touch listened to; the touch hides it, chimes, says `after` clip by clip and ends the sub-step.
    Routine TouchTask(Ref<Object> shown, Ref<Interactable> touched,
                      std::vector<Asset<const AudioClip>> after) {
        shown->Show();
        co_await sim->PlayAudioAndWait(sim->sounds->sfxChime, 0, true);
        Once(touched->Touched, [this, shown, after] { Touched(shown, after); });
    }

    /// Starts the view's fade to black; the call returns at once.
    void FadeToBlack() const { sim->SetFade(false); }
    /// Starts the view's fade back to clear; the call returns at once.
    void FadeToClear() const { sim->SetFade(true); }
    /// Changes the scene unseen: the view fades to black, `change` runs `black` ms later, the view fades
    /// back, and the routine ends `clear` ms after that.
    Routine UnderFade(float black, std::function<void()> change, float clear) {
        FadeToBlack();
        co_await Wait(black);
        if (change) change();
        FadeToClear();
        co_await Wait(clear);
    }

private:
    template <class Handler>
    auto Bound(Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            using Step = typename plant::MemberOf<Handler>::Type;
            return [step = static_cast<Step*>(this), handler](const auto&... arguments) {
                plant::CallWithWhatItTakes(handler, step, arguments...);
            };
        } else {
            return [handler = std::move(handler)](const auto&... arguments) mutable {
                plant::CallWithWhatItTakes(handler, arguments...);
            };
        }
    }

    Routine Touched(Ref<Object> shown, std::vector<Asset<const AudioClip>> after) {
        shown->Hide();
        co_await sim->PlayAudioAndWait(sim->sounds->sfxChime, 0, true);
        for (const Asset<const AudioClip>& clip : after) co_await sim->PlayAudioAndWait(clip, 0);
        this->CompleteInternalStep();
    }
};

}  // namespace tavik
