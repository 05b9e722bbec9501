#pragma once

#include "Engine/Interaction/SnapZone.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

class NetOwnershipTransfer;

/// Raises a zone's snap, unsnap, enter and exit on every member of a room. The scene binds the handlers to
/// the zone's notifications; each event carries the piece, and a call names it by its network view.
///
/// While a piece sits snapped in this member's zone, another member grabbing it makes the zone let go, so
/// that every member sees the same release.
///
/// A snap or unsnap that arrives from another member also seats the piece in this member's copy of the
/// zone, or takes it out, without a word: the event is raised once, by the receiver, and nothing is sent.
/// Seated, the zone pins the piece, so a late pose from the member who carried it cannot pull it out.
///
/// A snap is heard also while this member's zone is hidden: a step shows its zones after its narration,
/// which ends at each member's own moment, and a member who is quicker may place the piece before the zone
/// shows here. The event is raised, and the step finds it when it begins to wait; the piece is not seated in
/// a zone that is not there, and lies where the one who placed it says.
class SnapZoneSync : public Component, public RemoteCallable {
public:
    EVENT(Snapped, Ref<Object>);
    EVENT(Unsnapped, Ref<Object>);
    EVENT(Entered, Ref<Object>);
    EVENT(Exited, Ref<Object>);

    /// On the same object; steps release what it holds through it.
    Ref<SnapZone> snapZone;

    // What this member's zone reports.
    void OnSnapped(Ref<Object> piece);
    void OnUnsnapped(Ref<Object> piece);
    void OnEntered(Ref<Object> piece) { Raise(Entered, "OnEnterRPC", piece); }
    void OnExited(Ref<Object> piece) { Raise(Exited, "OnExitRPC", piece); }
    OPERATION(OnSnapped);
    OPERATION(OnUnsnapped);
    OPERATION(OnEntered);
    OPERATION(OnExited);

    // What the others report: each takes the view id of the piece.
    REMOTE_CALLS(OnSnapRPC, OnUnsnapRPC, OnEnterRPC, OnExitRPC);
    bool CalledWhileHidden(std::string_view method) const override { return method == "OnSnapRPC"; }
    void OnSnapRPC(int viewId);
    void OnUnsnapRPC(int viewId);
    void OnEnterRPC(int viewId) { Receive(Entered, "OnEnterRPC", viewId); }
    void OnExitRPC(int viewId) { Receive(Exited, "OnExitRPC", viewId); }

    void OnCreate() override;

private:
    /// The zone's release, for when another member grabs the piece.
    void Release() { snapZone->Unsnap(); }
    /// Lets go of a piece that another member's snap seated here, without a word.
    void ReleaseQuietly();
    void Raise(Event<Ref<Object>>& event, std::string_view call, const Ref<Object>& piece);
    void Receive(Event<Ref<Object>>& event, std::string_view call, int viewId);

    Ref<NetworkView> netView;
    /// While the zone here is made to follow another member's snap or unsnap.
    bool following_ = false;
};

}  // namespace tavik
