#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

class Interactor;
class Rigidbody;
class SnapZone;

/// What a hand that grabs an object already held by the other hand does.
enum class SecondHand {
    /// Takes it over: the first hand lets go.
    TakeOver,
    /// Holds it as well; the object follows the first hand, and the second when the first lets go.
    Both,
    /// Cannot grab it.
    Ignore,
};

/// Something that hands touch and pick up. It goes on the object that moves, beside its `Rigidbody` if it
/// has one; the colliders on and below that object are what hands touch.
///
/// While held it is kinematic and follows the hand through the physics, so that it pushes what it meets;
/// when let go it takes back its own kinematic flag, and flies on with the hand's velocity. Hiding it ends
/// its touches and releases it.
class Interactable : public Component {
public:
    FIELD(bool, isGrabEnabled, true);
    FIELD(bool, isTouchEnabled, true);
    /// Held where the hand took it. Otherwise held at the orientation handle that an `ObjectRelations` on
    /// this object names for the grabbing hand's object, else at `grabPoint`, else at its own origin.
    FIELD(bool, keepGrabOffset, true);
    OPTIONAL_FIELD(Ref<Object>, grabPoint);
    FIELD(SecondHand, secondHand, SecondHand::TakeOver);

    EVENT(Touched, Ref<Interactor>);
    EVENT(Untouched, Ref<Interactor>);
    /// When a first hand starts touching it, and when the last one stops.
    EVENT(FirstTouched, Ref<Interactor>);
    EVENT(LastUntouched, Ref<Interactor>);
    EVENT(Grabbed, Ref<Interactor>);
    EVENT(Ungrabbed, Ref<Interactor>);

    /// Disabling grab releases it from every hand; disabling touch ends every touch, and thereby grabs.
    void SetGrabEnabled(bool enabled);
    void SetTouchEnabled(bool enabled);
    void EnableGrab() { SetGrabEnabled(true); }
    void DisableGrab() { SetGrabEnabled(false); }
    void EnableTouch() { SetTouchEnabled(true); }
    void DisableTouch() { SetTouchEnabled(false); }
    OPERATION(SetGrabEnabled);
    OPERATION(SetTouchEnabled);
    OPERATION(EnableGrab);
    OPERATION(DisableGrab);
    OPERATION(EnableTouch);
    OPERATION(DisableTouch);

    /// Lets go of it from every hand that holds it, as if each had opened. Nothing happens if none does.
    void Ungrab();
    OPERATION(Ungrab);

    const std::vector<Ref<Interactor>>& TouchingInteractors() const { return touching_; }
    /// The hand that it follows comes first.
    const std::vector<Ref<Interactor>>& GrabbingInteractors() const { return grabbing_; }
    bool IsTouched() const { return !touching_.empty(); }
    bool IsGrabbed() const { return !grabbing_.empty(); }
    Ref<Rigidbody> Body() const { return body_; }
    /// The zone that holds it, if any.
    Ref<SnapZone> SnappedIn() const { return zone_; }
    /// A hand that is not in this world holds it, as another member's in a shared room does: this copy
    /// only follows, and a zone here does not take it as it comes in. The carrier's zone decides.
    bool IsCarriedElsewhere() const { return carriedElsewhere_; }
    void SetCarriedElsewhere(bool carried) { carriedElsewhere_ = carried; }

    /// A drive moves its object itself, so that the object does not follow the hand.
    void SetFollowsHand(bool follows) { followsHand_ = follows; }

    // For interactors and snap zones.
    bool CanTouch() const { return IsLive() && isTouchEnabled; }
    bool CanGrab(const Interactor& interactor) const;
    void BeginTouch(Interactor& interactor);
    void EndTouch(Interactor& interactor);
    void BeginGrab(Interactor& interactor);
    /// With the hand's velocity, in metres and degrees per second.
    void EndGrab(Interactor& interactor, Vec3 velocity, Vec3 angularVelocity);
    /// Held in place by a zone: kinematic until a hand takes it.
    void PinTo(SnapZone& zone);
    void Unpin() { zone_ = {}; }

    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override { FollowHand(); }
    void OnLateFrame() override { FollowHand(); }
    int ExecutionOrder() const override { return order::kEngine; }

private:
    /// Where this object sits relative to the hand's attach point.
    Pose HoldOffset(const Interactor& interactor) const;
    void FollowHand();
    void HoldStill();

    std::vector<Ref<Interactor>> touching_;
    std::vector<Ref<Interactor>> grabbing_;
    Pose offset_;
    Ref<Rigidbody> body_;
    bool restKinematic_ = true;
    bool followsHand_ = true;
    // While one hand takes it from another, it stays kinematic in between.
    bool handingOver_ = false;
    /// Kinematic because a hand or a zone holds it, or did until it was unsnapped.
    bool stilled_ = false;
    Ref<SnapZone> zone_;
    bool carriedElsewhere_ = false;
};

}  // namespace tavik
