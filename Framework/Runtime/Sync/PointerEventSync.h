#pragma once

#include "Engine/Interaction/ObjectPointer.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

/// Raises a ray pointer's notifications on every member of a room, each with the pointer's event data.
///
/// On the wire the event data is what its ray hit: the network view on the hit object or the nearest one
/// above it (0 for none), the path of names from that view's object down to the hit object, and the hit's
/// point, normal and distance. The receiver rebuilds it around its own copy of that object.
class PointerEventSync : public Component, public RemoteCallable {
public:
    /// On the same object, or the one given to `Follow`.
    Ref<ObjectPointer> pointer;

    /// Mirrors `source` in place of the pointer it mirrored, such as a ray of the local player's rig that
    /// outlives this module.
    void Follow(Ref<ObjectPointer> source);

    EVENT(Activated, PointerEventData);
    EVENT(Deactivated, PointerEventData);
    EVENT(Entered, PointerEventData);
    EVENT(Exited, PointerEventData);
    /// Kept for scenes that bind it; nothing raises it.
    EVENT(HoverChanged, PointerEventData);
    EVENT(Selected, PointerEventData);

    // What this member's pointer reports.
    void OnActivated(const PointerEventData& data) { Raise(Activated, "OnActivatedRPC", data); }
    void OnDeactivated(const PointerEventData& data) { Raise(Deactivated, "OnDeactivatedRPC", data); }
    void OnEntered(const PointerEventData& data) { Raise(Entered, "OnEnteredRPC", data); }
    void OnExited(const PointerEventData& data) { Raise(Exited, "OnExitedRPC", data); }
    void OnSelected(const PointerEventData& data) { Raise(Selected, "OnSelectedRPC", data); }

    // What the others report.
    REMOTE_CALLS(OnActivatedRPC, OnDeactivatedRPC, OnEnteredRPC, OnExitedRPC, OnSelectedRPC);
    void OnActivatedRPC(int view, std::string path, Vec3 point, Vec3 normal, float distance) {
        Activated(Rebuild(view, path, point, normal, distance));
    }
    void OnDeactivatedRPC(int view, std::string path, Vec3 point, Vec3 normal, float distance) {
        Deactivated(Rebuild(view, path, point, normal, distance));
    }
    void OnEnteredRPC(int view, std::string path, Vec3 point, Vec3 normal, float distance) {
        Entered(Rebuild(view, path, point, normal, distance));
    }
    void OnExitedRPC(int view, std::string path, Vec3 point, Vec3 normal, float distance) {
        Exited(Rebuild(view, path, point, normal, distance));
    }
    void OnSelectedRPC(int view, std::string path, Vec3 point, Vec3 normal, float distance) {
        Selected(Rebuild(view, path, point, normal, distance));
    }

    void OnCreate() override;

private:
    void Raise(Event<PointerEventData>& event, std::string_view call, const PointerEventData& data);
    /// Event data of this member's pointer whose hit is this member's copy of what the sender's ray hit;
    /// without a hit when there was none or this member does not know the object.
    PointerEventData Rebuild(int view, const std::string& path, Vec3 point, Vec3 normal,
                             float distance) const;

    Ref<NetworkView> netView;
};

}  // namespace tavik
