/*
 * Keeps the hands that touch and hold an object, and moves the object with the first one that
 * holds it. Letting go runs through the hands: `Ungrab` only asks each of them, and `EndGrab`
 * takes a hand off the list. `HoldStill` saves the body's own kinematic flag when a hand or zone
 * first holds it, and `EndGrab` restores it when the last hand lets go with no zone holding the
 * object.
 */
#include "Engine/Interaction/Interactable.h"

#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/ObjectRelations.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Physics/Rigidbody.h"

namespace tavik {

void Interactable::OnCreate() {
    body_ = GetObject().Get<Rigidbody>();
    if (body_) restKinematic_ = body_->isKinematic;
}

void Interactable::OnDisable() {
    // Hidden: it lets go of every hand, which no longer touches it.
    std::vector<Ref<Interactor>> hands = grabbing_;
    // Works on a copy, because `EndGrab` and `EndTouch` change both lists. A hand that touches and
    // holds the object is told twice.
    hands.insert(hands.end(), touching_.begin(), touching_.end());
    for (const Ref<Interactor>& hand : hands) {
        if (hand) hand->Forget(*this);
    }
    // Also drops the entries whose hand no longer exists, which the loop passed over.
    grabbing_.clear();
    touching_.clear();
}

void Interactable::SetGrabEnabled(bool enabled) {
    isGrabEnabled = enabled;
    if (!enabled) Ungrab();
}

void Interactable::SetTouchEnabled(bool enabled) {
    isTouchEnabled = enabled;
    if (enabled) return;
    std::vector<Ref<Interactor>> hands = grabbing_;
    hands.insert(hands.end(), touching_.begin(), touching_.end());
    for (const Ref<Interactor>& hand : hands) {
        if (hand) hand->Forget(*this);
    }
}

void Interactable::Ungrab() {
    for (const Ref<Interactor>& hand : std::vector{grabbing_}) {
        if (hand) hand->Ungrab();
    }
}

bool Interactable::CanGrab(const Interactor& interactor) const {
    if (!CanTouch() || !isGrabEnabled) return false;
    // Keeps a hand from being listed twice as a holder.
    if (std::ranges::any_of(grabbing_,
                            [&](const Ref<Interactor>& hand) { return hand.Get() == &interactor; }))
        return false;
    // `TakeOver` and `Both` pass alike here; `BeginGrab` tells them apart.
    return grabbing_.empty() || secondHand != SecondHand::Ignore;
}

void Interactable::BeginTouch(Interactor& interactor) {
    touching_.emplace_back(interactor);
    if (touching_.size() == 1) FirstTouched(interactor);
    Touched(interactor);
}

void Interactable::EndTouch(Interactor& interactor) {
    // A hand that is not on the list raises nothing, so a repeated end of touch is harmless to the
    // events' pairing.
    if (!std::erase(touching_, Ref<Interactor>{interactor})) return;
    Untouched(interactor);
    if (touching_.empty()) LastUntouched(interactor);
}

Pose Interactable::HoldOffset(const Interactor& interactor) const {
    const Object& object = GetObject();
    // The inverse of what `FollowHand` does: the hand's pose times this offset gives back the
    // object's present pose, so it does not jump when grabbed.
    if (keepGrabOffset) return interactor.AttachPose().Inverse() * object.GetPose();
    Ref<Object> handle = grabPoint;
    if (const Ref<ObjectRelations> relations = object.Get<ObjectRelations>()) {
        if (Ref<Object> own = relations->Find(interactor.GetObject())) handle = own;
    }
    if (!handle) return {};
    // The object is held so that the handle lies on the hand's attach point.
    return (object.GetPose().Inverse() * handle->GetPose()).Inverse();
}

void Interactable::BeginGrab(Interactor& interactor) {
    if (!grabbing_.empty() && secondHand == SecondHand::TakeOver) {
        // While this is set, `EndGrab` neither restores the kinematic flag nor throws the object
        // between the two hands.
        handingOver_ = true;
        for (const Ref<Interactor>& hand : std::vector{grabbing_}) {
            if (hand) hand->Ungrab();
        }
        handingOver_ = false;
    }
    // Only a first holder sets the offset. With `Both`, a second hand gets its own in `EndGrab`,
    // when the first lets go.
    if (grabbing_.empty()) offset_ = HoldOffset(interactor);
    grabbing_.emplace_back(interactor);
    HoldStill();
    Grabbed(interactor);
}

void Interactable::EndGrab(Interactor& interactor, Vec3 velocity, Vec3 angularVelocity) {
    if (!std::erase(grabbing_, Ref<Interactor>{interactor})) return;
    if (!grabbing_.empty()) {
        // The other hand holds it still, from where it is now.
        if (grabbing_.front()) offset_ = grabbing_.front()->AttachPose().Inverse() * GetObject().GetPose();
    } else if (body_ && !zone_ && !handingOver_) {
        body_->SetKinematic(restKinematic_);
        stilled_ = false;
        // Velocities go only to a body that physics moves again, after its flag is restored; an
        // object released by being hidden gets none.
        if (!restKinematic_ && IsLive()) {
            body_->SetVelocity(velocity);
            body_->SetAngularVelocity(angularVelocity);
        }
    }
    Ungrabbed(interactor);
}

void Interactable::PinTo(SnapZone& zone) {
    // While a zone is set, `EndGrab` leaves the body kinematic, so a hand letting go does not make
    // it fall out.
    zone_ = zone;
    HoldStill();
}

void Interactable::HoldStill() {
    // Example: a hand grabs a free body and false is saved; a zone then pins it, and the flag, now
    // true, is not saved over it. A later release outside the zone restores false.
    if (!body_) return;
    // Its own flag is the one from before a hand or a zone first held it.
    if (!std::exchange(stilled_, true)) restKinematic_ = body_->isKinematic;
    body_->SetKinematic(true);
}

void Interactable::FollowHand() {
    // A drive's part stays grabbed but is not moved here, since the drive has turned
    // `followsHand_` off.
    if (grabbing_.empty() || !followsHand_ || !grabbing_.front()) return;
    GetObject().SetPose(grabbing_.front()->AttachPose() * offset_);
}

}  // namespace tavik
