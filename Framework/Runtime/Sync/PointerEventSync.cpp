/*
 * Passes a local pointer's notifications on to handlers here and to the room. Follow binds the
 * pointer's events to handlers that end in Raise, which raises the event here and then reduces the
 * hit to a view id, a path of names and three values. On the receiving side Rebuild turns these
 * back into event data, and the event is raised without being sent on.
 */
#include "Framework/Runtime/Sync/PointerEventSync.h"

namespace tavik {

void PointerEventSync::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
    if (const Ref<ObjectPointer> own = Get<ObjectPointer>()) return Follow(own);
    Log::Info("{} has no pointer of its own; it mirrors the one it is given", GetObject().Path());
}

void PointerEventSync::Follow(Ref<ObjectPointer> source) {
    // Unbinding first keeps the old pointer from being mirrored as well, and keeps following the
    // same pointer again from raising each event twice.
    if (pointer) {
        pointer->Activated.RemoveAll(this);
        pointer->Deactivated.RemoveAll(this);
        pointer->Entered.RemoveAll(this);
        pointer->Exited.RemoveAll(this);
        pointer->Selected.RemoveAll(this);
    }
    pointer = std::move(source);
    if (!pointer) return;
    pointer->Activated.Add(this, &PointerEventSync::OnActivated);
    pointer->Deactivated.Add(this, &PointerEventSync::OnDeactivated);
    pointer->Entered.Add(this, &PointerEventSync::OnEntered);
    pointer->Exited.Add(this, &PointerEventSync::OnExited);
    pointer->Selected.Add(this, &PointerEventSync::OnSelected);
}

void PointerEventSync::Raise(Event<PointerEventData>& event, std::string_view call,
                             const PointerEventData& data) {
    event(data);
    if (!InSharedRoom()) return;
    if (!netView) return Log::Warning("{} of {} is not mirrored: no network view", call, GetObject().Path());
    int view = 0;
    std::string path;
    if (data.hit && data.hit->object) {
        const Ref<NetworkView> hitView = data.hit->object->GetInParents<NetworkView>();
        if (!hitView) {
            Log::Warning("{} of {}: {} has no network view, so the others hear of no hit", call,
                         GetObject().Path(), data.hit->object->Path());
        } else {
            view = static_cast<int>(hitView->ViewId());
            // Each parent's name goes in front: a hit on Knob below Panel below the view's object
            // gives "Panel/Knob", and a hit on the view's object itself gives an empty path. The
            // walk ends because the view was found among these parents.
            for (Ref<Object> at = data.hit->object; at.Get() != &hitView->GetObject(); at = at->Parent()) {
                path = path.empty() ? at->name : at->name + "/" + path;
            }
        }
    }
    // With view 0 these values are still sent, but Rebuild ignores them.
    const PointerHit hit = data.hit.value_or(PointerHit{});
    Mirror::Send(netView, call, view, path, hit.point, hit.normal, hit.distance);
}

PointerEventData PointerEventSync::Rebuild(int view, const std::string& path, Vec3 point, Vec3 normal,
                                           float distance) const {
    PointerEventData data{.pointer = pointer};
    if (view == 0) return data;
    const Ref<NetworkView> found = NetworkView::Find(static_cast<uint32_t>(view));
    const Ref<Object> object = !found         ? Ref<Object>{}
                               : path.empty() ? Ref<Object>{found->GetObject()}
                                              : found->GetObject().Child(path);
    if (!object) {
        Log::Warning("a pointer's hit names view {} and '{}', which are not here", view, path);
        return data;
    }
    // The collider is not sent: it is looked up from this member's copy of the object upwards.
    data.hit = PointerHit{.collider = object->GetInParents<Collider>(),
                          .object = object,
                          .point = point,
                          .normal = normal,
                          .distance = distance};
    return data;
}

}  // namespace tavik
