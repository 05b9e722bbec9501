#pragma once

#include <set>

#include "Engine/Interaction/Interactable.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

/// Keeps two people from handling one piece: touching it here makes this member its owner and locks it on
/// the others until the touch ends, and grabbing it here tells the others, whose zones then let go of it.
///
/// The scene binds `OnGrab`, `OnTouch` and `OnUntouch` to the interactable's notifications. Unlike the
/// other mirrors these are handed over whether or not this is a shared room: alone, no one hears them.
///
/// The lock of another member's touch only switches the interactable off, and leaves its grab and touch
/// switches to the steps: an unlock can never undo a step's lock. Each member that touches holds a lock
/// of its own, and a member who leaves the room gives up the locks it held. A piece held here stays in the
/// hand, locked from its release on; and a copy that follows another member's hand claims nothing when it
/// comes into this member's.
class InteractableOwnerTag;

class NetOwnershipTransfer : public Component, public RemoteCallable {
public:
    /// On the same object.
    Ref<Interactable> interactable;
    /// Kept by `InteractableEventSync`'s switches.
    FIELD(bool, isGrabEnabled, true);
    /// Another member grabbed the piece.
    EVENT(Grabbed);

    void OnGrab();
    void OnTouch();
    void OnUntouch();
    OPERATION(OnGrab);
    OPERATION(OnTouch);
    OPERATION(OnUntouch);

    // What the others report. The player is the actor number of the member that touches the piece.
    REMOTE_CALLS(GrabRpc, DisableGrab, EnableGrab);
    void GrabRpc() { Grabbed(); }
    void DisableGrab(int player);
    void EnableGrab(int player);

    /// Whether another member's touch keeps the piece from this member's hands now.
    bool IsLockedByOthers() const { return !lockedBy_.empty(); }

    void OnCreate() override;
    /// Hidden, the copy hears no end of another member's touch: a lock would outlast it. A member who
    /// still touches the piece when it shows again locks it again at its next touch.
    void OnDisable() override;

private:
    void OnMemberLeft(const RoomMember& member);
    void Unlock(int player);

    /// The tag on the object, leaving out one that goes at the end of this frame.
    Ref<InteractableOwnerTag> Tag() const;
    /// Whether a lock or unlock really comes from the member it names.
    bool FromPlayer(std::string_view call, int player) const;

    Ref<NetworkView> netView;
    Ref<InteractableOwnerTag> untagged_;
    /// The members whose touch locks the piece here, by actor number.
    std::set<int> lockedBy_;
};

}  // namespace tavik
