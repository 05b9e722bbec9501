/*
 * Watches the interactable pieces of the world and resets those that stay out of reach. Each frame
 * only samples whether the known pieces are held; about every quarter second a slower look finds
 * all pieces again, judges them with `Lost` and adds up how long each has been lost. The two
 * halves share `watched_`, which the look rebuilds, so a piece no longer found is forgotten.
 */
#include "Implementations/corvane-reactor/Common/OutOfReachReturn.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rooms/NetworkView.h"

namespace tavik {
namespace {

constexpr Seconds kLookEvery{0.25};

float FromAxis(Vec3 point, Vec3 axis) {
    return glm::length(Vec2{point.x - axis.x, point.z - axis.z});
}

}  // namespace

// Tests run from what rules a piece out to where it lies. A kinematic piece counts only after a
// hand let go of it, since otherwise the steps may have put it there. With the default `drop`, a
// loose piece that started at height 1.2 is lost below 0.7.
bool OutOfReachReturn::Lost(const Watched& watched) const {
    const BaseInteractable& piece = *watched.piece;
    const Object& object = piece.GetObject();
    if (!object.IsActive() || !piece.DoReset() || piece.IsResetting() || !piece.interactableObj) return false;
    const Interactable& interactable = *piece.interactableObj;
    const Ref<Rigidbody> body = interactable.Body();
    if (!body || interactable.IsGrabbed() || interactable.SnappedIn()) return false;
    const bool loose = !body->isKinematic;
    if (!loose && !watched.letGo) return false;
    // Another member's copy follows that member's.
    if (const auto view = object.GetInParents<NetworkView>(); view && !view->IsMine()) return false;
    const Vec3 axis = GetObject().Position();
    const Vec3 start = piece.InitialWorldPosition();
    if (FromAxis(start, axis) > innerRadius) return false;
    const Vec3 now = object.Position();
    // Only what falls is judged by its height: a piece left hanging still stays at the height of the hand.
    return FromAxis(now, axis) > innerRadius || (loose && now.y < start.y - drop);
}

void OutOfReachReturn::OnFrame() {
    // Runs before the early return below, because a grab and release between two looks would
    // otherwise go unnoticed.
    for (Watched& watched : watched_) {
        if (!watched.piece || !watched.piece->interactableObj) continue;
        const bool held = watched.piece->interactableObj->IsGrabbed();
        if (watched.held && !held) watched.letGo = true;
        watched.held = held;
        watched.heldSinceLook = watched.heldSinceLook || held;
    }
    sinceLook_ += GetWorld().FrameDuration();
    if (sinceLook_ < kLookEvery) return;
    // The time really elapsed, not the nominal interval, so that long frames still count in full
    // towards `patience`.
    const Seconds step = std::exchange(sinceLook_, Seconds{0});
    std::vector<Watched> now;
    for (const Ref<BaseInteractable>& piece : GetWorld().FindAll<BaseInteractable>()) {
        const auto before = std::ranges::find_if(
            watched_, [&](const Watched& seen) { return seen.piece && seen.piece.Get() == piece.Get(); });
        Watched watched = before == watched_.end() ? Watched{.piece = piece} : *before;
        const Vec3 at = piece->GetObject().Position();
        const Ref<Interactable> interactable = piece->interactableObj;
        // A snap zone took it, or the steps moved it on while no hand had it: its place is theirs now.
        if (interactable && interactable->SnappedIn()) watched.letGo = false;
        // Movement counts as the steps' own only if no hand held the piece since the last look;
        // otherwise the hand's carrying would clear `letGo`.
        if (interactable && !watched.heldSinceLook && interactable->Body() &&
            interactable->Body()->isKinematic && glm::distance(at, watched.seenAt) > 0.001f)
            watched.letGo = false;
        watched.seenAt = at;
        watched.heldSinceLook = false;
        if (!Lost(watched)) {
            // One look within reach starts the count again: at 0.25 s a look, the default patience
            // takes four lost looks in a row.
            watched.lost = Seconds{0};
        } else if ((watched.lost += step) >= Seconds{patience}) {
            Log::Info("{} is out of reach, and goes back to where it started", piece->GetObject().Path());
            piece->Dropped();
            watched.lost = Seconds{0};
            watched.letGo = false;
        }
        now.push_back(watched);
    }
    watched_ = std::move(now);
}

}  // namespace tavik
