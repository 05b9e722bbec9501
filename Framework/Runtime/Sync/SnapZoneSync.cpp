/*
 * Keeps a snap zone in step with the room. What the zone here reports goes through Raise, to the
 * room and then to the event; a snap or unsnap call first makes the zone follow and then raises
 * the event through Receive. While it follows, following_ makes the handlers drop the zone's own
 * reports, which would otherwise be sent back. A seated piece's Grabbed is bound to a release for
 * as long as it sits.
 */
#include "Framework/Runtime/Sync/SnapZoneSync.h"

#include "Framework/Runtime/Sync/NetOwnershipTransfer.h"

namespace tavik {

void SnapZoneSync::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
    snapZone = Get<SnapZone>();
}

void SnapZoneSync::OnSnapped(Ref<Object> piece) {
    if (following_) return;
    if (const Ref<NetOwnershipTransfer> ownership = piece ? piece->Get<NetOwnershipTransfer>() : nullptr) {
        // One release per piece, however often it comes back.
        ownership->Grabbed.Remove(this, &SnapZoneSync::Release);
        ownership->Grabbed.Add(this, &SnapZoneSync::Release);
    }
    Raise(Snapped, "OnSnapRPC", piece);
}

void SnapZoneSync::OnUnsnapped(Ref<Object> piece) {
    if (following_) return;
    if (const Ref<NetOwnershipTransfer> ownership = piece ? piece->Get<NetOwnershipTransfer>() : nullptr) {
        ownership->Grabbed.Remove(this, &SnapZoneSync::Release);
    }
    Raise(Unsnapped, "OnUnsnapRPC", piece);
}

void SnapZoneSync::Raise(Event<Ref<Object>>& event, std::string_view call, const Ref<Object>& piece) {
    if (following_) return;
    const int view = piece ? Mirror::ViewIdOf(*piece) : 0;
    // The room hears of it first: a handler here may hide the zone, and a hidden zone sends nothing.
    if (InSharedRoom()) {
        // A piece without a view is not sent, but the event below is still raised here.
        if (view == 0 || !netView) {
            Log::Warning("{} of {} is not mirrored: no network view", call, GetObject().Path());
        } else {
            Mirror::Send(netView, call, view);
        }
    }
    event(piece);
}

void SnapZoneSync::OnSnapRPC(int viewId) {
    const Ref<NetworkView> view = NetworkView::Find(static_cast<uint32_t>(viewId));
    const Ref<Interactable> piece = view ? view->GetObject().Get<Interactable>() : nullptr;
    // Only an empty zone takes the piece, so a snap heard twice, or while another piece sits here,
    // leaves the zone as it is; the event is raised all the same.
    if (snapZone && snapZone->IsLive() && piece && snapZone->SnappedInteractable() != piece &&
        !snapZone->SnappedInteractable()) {
        following_ = true;
        const bool seated = snapZone->Snap(piece);
        following_ = false;
        if (const Ref<NetOwnershipTransfer> ownership = seated ? piece->Get<NetOwnershipTransfer>() : nullptr)
            ownership->Grabbed.Add(this, &SnapZoneSync::ReleaseQuietly);
    }
    Receive(Snapped, "OnSnapRPC", viewId);
}

void SnapZoneSync::OnUnsnapRPC(int viewId) {
    const Ref<NetworkView> view = NetworkView::Find(static_cast<uint32_t>(viewId));
    // The grab may already have emptied the zone, or another piece may sit in it by now; then
    // nothing is released and only the event is raised.
    if (snapZone && view && snapZone->SnappedObject() == Ref<Object>{view->GetObject()}) ReleaseQuietly();
    Receive(Unsnapped, "OnUnsnapRPC", viewId);
}

void SnapZoneSync::ReleaseQuietly() {
    // Read before Unsnap, while the zone still names the piece. Both bindings go, since the piece
    // may have been seated by a snap here or by a call, and OnUnsnapped removes nothing while
    // following_ is set.
    const Ref<Object> piece = snapZone->SnappedObject();
    if (const Ref<NetOwnershipTransfer> ownership = piece ? piece->Get<NetOwnershipTransfer>() : nullptr) {
        ownership->Grabbed.Remove(this, &SnapZoneSync::Release);
        ownership->Grabbed.Remove(this, &SnapZoneSync::ReleaseQuietly);
    }
    following_ = true;
    snapZone->Unsnap();
    following_ = false;
}

void SnapZoneSync::Receive(Event<Ref<Object>>& event, std::string_view call, int viewId) {
    const Ref<NetworkView> view = NetworkView::Find(static_cast<uint32_t>(viewId));
    if (!view) return Log::Warning("{} names view {}, which is not here", call, viewId);
    event(view->GetObject());
}

}  // namespace tavik
