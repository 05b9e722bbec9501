/*
 * Runs value changes over time through shared states that a per-world system advances each frame.
 * Creating a tween enlists its state at once, so the handle can be dropped. A state reads its
 * starting value when its delay has passed, then writes eased shares until it is over, and
 * finishing raises its event and wakes whoever waits. A sequence is itself a tween that shows its
 * members at times relative to their starts, so members leave the system's list.
 */
#include "Engine/Animation/Tween.h"

#include <cmath>

namespace tavik {

struct Tween::State {
    struct Member {
        Seconds start;
        std::shared_ptr<State> tween;
    };

    OwnerRef target;
    Seconds duration;
    std::function<Writer()> begin;
    Ref<Object> moves;
    Seconds startedAt = Now();

    Ease ease = Ease::OutQuad;
    Seconds delay{0};
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;

    Writer write;
    std::vector<Member> members;
    bool inSequence = false;
    bool ended = false;
    Event<> Completed;
    std::vector<Waker> waiters;

    bool IsActive() const { return !ended && target; }
    // The delay counts once, not per loop: 1s of delay and three loops of 2s make 7s. An endless
    // tween counts as one round here.
    Seconds Length() const { return delay + duration * std::max(loops, 1); }
    bool IsOverAt(Seconds time) const { return loops != kForever && time + kTimeTolerance >= Length(); }

    void BeginIfDue(Seconds time) {
        // Having a writer marks the tween as begun, so the starting value is read once and kept
        // through all loops.
        if (target && !write && time >= delay) write = begin();
    }

    void Show(Seconds time) {
        BeginIfDue(time);
        if (!target || !write) return;
        const float share = ShareAt(time);
        write(Eased(ease, share));
        // A member not yet due gets a negative time and does not begin. One that began in an
        // earlier loop is put back to its start by it.
        for (const Member& member : members) member.tween->Show(duration * share - member.start);
    }

    float ShareAt(Seconds time) const {
        // An even number of yoyo loops ends where it began. This also keeps a zero duration out of
        // the division below.
        if (IsOverAt(time) || duration <= 0s) return loopKind == LoopKind::Yoyo && loops % 2 == 0 ? 0 : 1;
        const double rounds = std::max((time - delay) / duration, 0.0);
        const double share = rounds - std::floor(rounds);
        // Odd rounds run backwards: 2.5s into a 2s yoyo is 1.25 rounds, so the share is 0.75.
        const bool backwards = loopKind == LoopKind::Yoyo && std::fmod(rounds, 2) >= 1;
        return static_cast<float>(backwards ? 1 - share : share);
    }

    void FinishIfOver(Seconds time) {
        if (IsOverAt(time)) Finish();
    }

    void Finish() {
        // Marked as ended before any callback runs, so callbacks see it inactive and a repeated
        // call does nothing.
        if (std::exchange(ended, true)) return;
        for (const Member& member : members) member.tween->Finish();
        Completed();
        for (const Waker& waiter : std::exchange(waiters, {})) waiter.Wake();
    }

    bool Acts(const OwnerRef& on) const {
        return target == on ||
               std::ranges::any_of(members, [&](const Member& m) { return m.tween->Acts(on); });
    }
};

namespace {

using State = Tween::State;

// Gives 0 for no object and 1 for one without a parent.
int Depth(Ref<Object> object) {
    int depth = 0;
    for (; object; object = object->Parent()) ++depth;
    return depth;
}

struct Tweens : System {
    std::vector<std::shared_ptr<State>> playing;

    void Animate() override {
        std::erase_if(playing, [](const auto& tween) {
            // Sequence members are dropped here while still active, since their sequence shows and
            // finishes them.
            if (tween->IsActive()) return tween->inSequence;
            // Whoever waits for a tween that was cut short goes on without it.
            for (const Waker& waiter : std::exchange(tween->waiters, {})) waiter.WakeAt(Now());
            return true;
        });
        // Parents first, so that a child's world pose is set against where its parent now is.
        auto due = playing;
        std::ranges::stable_sort(due, {}, [](const auto& tween) { return Depth(tween->moves); });
        // Each phase runs over all tweens before the next, so starting values are read before this
        // frame's writes, and completion callbacks run after them.
        for (const auto phase : {&State::BeginIfDue, &State::Show, &State::FinishIfOver}) {
            for (const auto& tween : due) {
                const Seconds time = Now() - tween->startedAt;
                // Activity is checked again because a callback earlier in the loop may have ended
                // this tween.
                if (tween->IsActive() && time > 0s) Guarded([&] { (*tween.*phase)(time); });
            }
        }
    }

    // Returns a copy, so callers can run callbacks that start new tweens while they loop over it.
    // It matches a tween's own target, not those of a sequence's members.
    std::vector<std::shared_ptr<State>> Of(const OwnerRef& target) const {
        auto found = playing;
        std::erase_if(found,
                      [&](const auto& t) { return !t->IsActive() || t->inSequence || t->target != target; });
        return found;
    }
};

void JumpToEnd(State& tween) {
    if (!tween.IsActive() || tween.loops == Tween::kForever) return;
    tween.Show(tween.Length());
    tween.Finish();
}

template <class T>
Tween TweenPlace(const ObjectRef& handle, T (Object::*get)() const, void (Object::*set)(T), T to,
                 Seconds duration) {
    // The raw pointer is used only after the state has checked its target, which is this same
    // object.
    Object* object = &*handle;
    return TweenValue(
        object, [=] { return (object->*get)(); }, [=](T value) { (object->*set)(value); }, to, duration,
        object);
}

Tween TweenAxis(const ObjectRef& handle, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Axis axis,
                float to, Seconds duration) {
    Object* object = &*handle;
    const int index = static_cast<int>(axis);
    const auto setAxis = [=](float value) {
        // Reads all axes anew at each write, so tweens on other axes of the same object can run
        // alongside.
        Vec3 all = (object->*get)();
        all[index] = value;
        (object->*set)(all);
    };
    return TweenValue(
        object, [=] { return (object->*get)()[index]; }, setAxis, to, duration, object);
}

}  // namespace

Tween::Tween(OwnerRef target, Seconds duration, std::function<Writer()> begin, Ref<Object> moves)
    : state_{new State{.target = target, .duration = duration, .begin = std::move(begin), .moves = moves}} {
    PerWorld<Tweens>().playing.push_back(state_);
}

Tween Tween::Easing(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::Delay(Seconds delay) const {
    if (state_) state_->delay = delay;
    return *this;
}

Tween Tween::Loops(int count, LoopKind kind) const {
    if (state_) std::tie(state_->loops, state_->loopKind) = std::pair{count, kind};
    return *this;
}

Tween Tween::OnComplete(OwnerRef owner, std::function<void()> call) const {
    if (state_) state_->Completed.Add(owner, std::move(call));
    return *this;
}

bool Tween::IsActive() const {
    return state_ && state_->IsActive();
}

void Tween::Kill() const {
    // Raises no completion event; waiters are woken when the system next drops ended tweens.
    if (state_) state_->ended = true;
}

void Tween::Complete() const {
    // The local copy keeps the state alive even if a callback replaces this handle.
    if (const auto state = state_) JumpToEnd(*state);
}

void Tween::await_suspend(Waker waker) const {
    state_->waiters.push_back(std::move(waker));
}

// The writer does nothing but must exist, because showing stops before the members when there is
// none.
Sequence::Sequence(OwnerRef owner) : Tween{owner, 0s, [] { return [](float) {}; }} {
    state_->ease = Ease::Linear;
}

Sequence& Sequence::Append(const Tween& tween) {
    lastStart_ = state_->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    tween.state_->inSequence = true;
    state_->members.push_back({lastStart_, tween.state_});
    // The length is taken now, so set a tween's delay and loops before adding it. Appending 2s and
    // joining 3s makes 3s, where the next append starts.
    state_->duration = std::max(state_->duration, lastStart_ + tween.state_->Length());
    return *this;
}

Sequence& Sequence::AppendPause(Seconds pause) {
    // A tween joined after this starts together with the pause.
    lastStart_ = state_->duration;
    state_->duration += pause;
    return *this;
}

Tween MoveTo(ObjectRef object, Vec3 position, Seconds duration) {
    return TweenPlace(object, &Object::Position, &Object::SetPosition, position, duration);
}

Tween MoveTo(ObjectRef object, Axis axis, float position, Seconds duration) {
    return TweenAxis(object, &Object::Position, &Object::SetPosition, axis, position, duration);
}

Tween MoveLocalTo(ObjectRef object, Vec3 position, Seconds duration) {
    return TweenPlace(object, &Object::LocalPosition, &Object::SetLocalPosition, position, duration);
}

Tween MoveLocalTo(ObjectRef object, Axis axis, float position, Seconds duration) {
    return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, position, duration);
}

Tween RotateTo(ObjectRef object, Quat rotation, Seconds duration) {
    return TweenPlace(object, &Object::Rotation, &Object::SetRotation, rotation, duration);
}

Tween RotateLocalTo(ObjectRef object, Quat rotation, Seconds duration) {
    return TweenPlace(object, &Object::LocalRotation, &Object::SetLocalRotation, rotation, duration);
}

Tween RotateBy(ObjectRef handle, Vec3 degrees, Seconds duration) {
    Object* object = &*handle;
    const auto begin = [=]() -> Tween::Writer {
        return [=, from = object->LocalRotation()](float t) {
            // Scales the angles before building the rotation, so 720 degrees makes two full turns.
            object->SetLocalRotation(from * Euler(degrees * t));
        };
    };
    return {object, duration, begin, object};
}

Tween ScaleTo(ObjectRef object, Vec3 scale, Seconds duration) {
    return TweenPlace(object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

Tween ScaleTo(ObjectRef object, Axis axis, float scale, Seconds duration) {
    return TweenAxis(object, &Object::LocalScale, &Object::SetLocalScale, axis, scale, duration);
}

Tween ColorTo(const Asset<Material>& material, std::string property, Color color, Seconds duration) {
    Material* surface = material.Get();
    // No moved object is passed, so the depth is 0 and colours are handled ahead of tweens that
    // move objects.
    return TweenValue(
        material, [=] { return surface->GetColor(property); },
        [=](Color value) { surface->SetColor(property, value); }, color, duration);
}

bool IsTweening(OwnerRef target) {
    return std::ranges::any_of(PerWorld<Tweens>().playing,
                               [&](const auto& tween) { return tween->IsActive() && tween->Acts(target); });
}

void KillTweens(OwnerRef target) {
    for (const auto& tween : PerWorld<Tweens>().Of(target)) tween->ended = true;
}

void CompleteTweens(OwnerRef target) {
    for (const auto& tween : PerWorld<Tweens>().Of(target)) JumpToEnd(*tween);
}

}  // namespace tavik
