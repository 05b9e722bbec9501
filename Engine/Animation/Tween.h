#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Component.h"
#include "Engine/Visuals/Material.h"

namespace tavik {

enum class LoopKind { Restart, Yoyo };

/// A change over time. It starts by itself from the value found in its first frame, eases out unless told
/// otherwise, also works on inactive objects, and ends with its target.
///
///     co_await ScaleTo(piece, Vec3{1}, 2.5s);
///     MoveTo(arrow, Axis::Y, 1.2f, 1s).Loops(Tween::kForever, LoopKind::Yoyo);
///
/// This is only a handle: dropping it changes nothing, and an empty one does nothing.
class Tween {
public:
    struct State;
    /// Sets the value for a share of the way, from 0 to 1.
    using Writer = std::function<void(float)>;

    static constexpr int kForever = -1;

    Tween() = default;
    /// `begin` is called in the first frame, to read the starting value.
    Tween(OwnerRef target, Seconds duration, std::function<Writer()> begin, Ref<Object> moves = {});

    Tween Easing(Ease ease) const;
    Tween Delay(Seconds delay) const;
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Not called if the tween is killed, or `owner` has ended.
    Tween OnComplete(OwnerRef owner, std::function<void()> call) const;

    bool IsActive() const;
    /// Ends it where it is.
    void Kill() const;
    /// Jumps to its end. An endless tween has none, and runs on.
    void Complete() const;

    bool await_ready() const { return !IsActive(); }
    void await_suspend(Waker waker) const;
    void await_resume() const {}

protected:
    friend class Sequence;
    std::shared_ptr<State> state_;
};

/// Tweens in a row or side by side, which play and loop as one.
class Sequence : public Tween {
public:
    explicit Sequence(OwnerRef owner);

    /// Plays `tween` after all that is in the sequence so far.
    Sequence& Append(const Tween& tween);
    /// Plays `tween` together with the one appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendPause(Seconds pause);

private:
    Seconds lastStart_{0};
};

/// Tweens any value that has a `Lerp`, from what `get` gives in the first frame.
template <class T>
Tween TweenValue(OwnerRef target, auto get, auto set, T to, Seconds duration, Ref<Object> moves = {}) {
    const auto begin = [=]() -> Tween::Writer {
        return [=, from = T{get()}](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    };
    return {target, duration, begin, moves};
}

Tween MoveTo(ObjectRef object, Vec3 position, Seconds duration);
Tween MoveTo(ObjectRef object, Axis axis, float position, Seconds duration);
Tween MoveLocalTo(ObjectRef object, Vec3 position, Seconds duration);
Tween MoveLocalTo(ObjectRef object, Axis axis, float position, Seconds duration);
/// These two turn the short way.
Tween RotateTo(ObjectRef object, Quat rotation, Seconds duration);
Tween RotateLocalTo(ObjectRef object, Quat rotation, Seconds duration);
/// Turns about the object's own axes by Euler angles of any size.
Tween RotateBy(ObjectRef object, Vec3 degrees, Seconds duration);
Tween ScaleTo(ObjectRef object, Vec3 scale, Seconds duration);
Tween ScaleTo(ObjectRef object, Axis axis, float scale, Seconds duration);
/// Tweens a colour property of a material, which is its target: `KillTweens(material)` ends it.
Tween ColorTo(const Asset<Material>& material, std::string property, Color color, Seconds duration);

bool IsTweening(OwnerRef target);
void KillTweens(OwnerRef target);
void CompleteTweens(OwnerRef target);

}  // namespace tavik
