#include "Engine/Interaction/SnapZone.h"

#include "Engine/Interaction/Interactor.h"
#include "Engine/Physics/Collider.h"

namespace tavik {

bool SnapZone::Accepts(const Interactable& piece) const {
    if (!acceptsTag.empty() && piece.GetObject().tag == acceptsTag) return true;
    return std::ranges::any_of(accepts,
                               [&](const Ref<Interactable>& accepted) { return accepted.Get() == &piece; });
}

void SnapZone::Accept(Ref<Interactable> piece) {
    if (piece && !Accepts(*piece)) accepts.push_back(std::move(piece));
}

std::vector<Ref<Interactable>> SnapZone::Occupants() const {
    std::vector<Ref<Interactable>> pieces;
    for (const Occupant& occupant : inside_) pieces.push_back(occupant.piece);
    return pieces;
}

Pose SnapZone::SnapPose() const {
    return GetObject().GetPose() * Pose{snapPosition, snapRotation};
}

void SnapZone::OnEnable() {
    ShowGhost();
}

void SnapZone::OnDisable() {
    // Silenced: what was inside is forgotten without an exit, and comes in anew when the zone is back.
    for (Occupant& occupant : inside_) occupant.released.Cancel();
    inside_.clear();
}

void SnapZone::OnTriggerEnter(Collider& other) {
    const Ref<Interactable> piece = other.GetObject().GetInParents<Interactable>();
    if (!piece || !Accepts(*piece)) return;
    const auto found = std::ranges::find(inside_, piece, &Occupant::piece);
    if (found != inside_.end()) {
        if (std::ranges::find(found->colliders, Ref<Collider>{other}) == found->colliders.end())
            found->colliders.emplace_back(other);
        return;
    }
    Occupy(piece, {other});
    // Nobody holds it: it lay here when the zone appeared, or came in carried or on its own. A copy that
    // follows a hand elsewhere is placed by that hand's zone.
    if (piece && piece->IsLive() && !piece->IsGrabbed() && !piece->IsCarriedElsewhere() &&
        !piece->SnappedIn() && !snapped_)
        Snap(piece);
    ShowGhost();
}

void SnapZone::Occupy(const Ref<Interactable>& piece, std::vector<Ref<Collider>> colliders) {
    const Subscription released =
        piece->Ungrabbed.Add(this, [this, piece](const Ref<Interactor>&) { OnReleased(piece); });
    inside_.push_back({piece, std::move(colliders), released});
    Entered(ObjectRef{piece});
}

void SnapZone::OnTriggerExit(Collider& other) {
    for (auto occupant = inside_.begin(); occupant != inside_.end(); ++occupant) {
        if (!std::erase(occupant->colliders, Ref<Collider>{other})) continue;
        if (!occupant->colliders.empty()) return;
        const Ref<Interactable> piece = occupant->piece;
        occupant->released.Cancel();
        inside_.erase(occupant);
        if (piece) Exited(ObjectRef{piece});
        ShowGhost();
        return;
    }
}

void SnapZone::OnReleased(const Ref<Interactable>& piece) {
    if (Snapping() || snapped_ || !piece || !piece->IsLive() || piece->IsGrabbed() || piece->SnappedIn())
        return;
    Snap(piece);
}

bool SnapZone::Snap(Ref<Interactable> piece) {
    if (!piece) return false;
    if (snapped_ == piece) return true;
    if (!Accepts(*piece)) {
        Log::Warning("{} does not accept {}", GetObject().Path(), piece->GetObject().Path());
        return false;
    }
    if (snapped_) {
        Log::Warning("{} already holds {}", GetObject().Path(), snapped_->GetObject().Path());
        return false;
    }
    Snapping() = true;
    Guarded([&] { piece->Ungrab(); });
    Snapping() = false;
    if (const Ref<SnapZone> other = piece->SnappedIn()) other->Unsnap();
    if (!piece) return false;

    Object& object = piece->GetObject();
    // A piece carried as a child of the hand stays here, not in the hand.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (above->Get<Interactor>()) {
            object.SetParent(GetObject().Parent());
            break;
        }
    }
    snapped_ = piece;
    lastSnapped_ = piece;
    ++snapCount_;
    piece->PinTo(*this);
    object.SetPose(SnapPose());
    taken_ = piece->Grabbed.Add(this, &SnapZone::OnTaken);
    // Put here by code, it is inside from now on, and its arrival is no new entry.
    if (IsLive() && std::ranges::find(inside_, piece, &Occupant::piece) == inside_.end())
        Occupy(piece, object.GetAllInChildren<Collider>());
    lastPose_ = GetObject().GetPose();
    lastPlacement_ = GetObject().PlacementVersion();
    ShowGhost();
    Snapped(object);
    return true;
}

void SnapZone::Unsnap() {
    const Ref<Interactable> piece = std::exchange(snapped_, {});
    if (!piece) return;
    taken_.Cancel();
    piece->Unpin();
    ShowGhost();
    Unsnapped(ObjectRef{piece});
}

void SnapZone::OnTaken() {
    if (IsLive()) return Unsnap();
    // A hidden zone lets the piece go without a word.
    taken_.Cancel();
    if (const Ref<Interactable> piece = std::exchange(snapped_, {})) piece->Unpin();
}

void SnapZone::OnLateFrame() {
    std::erase_if(inside_, [](Occupant& occupant) {
        // A piece or collider that was hidden inside is silenced: it leaves without an exit.
        std::erase_if(occupant.colliders,
                      [](const Ref<Collider>& collider) { return !collider || !collider->IsLive(); });
        const bool gone = occupant.colliders.empty() || !occupant.piece;
        if (gone) occupant.released.Cancel();
        return gone;
    });
    ShowGhost();
    // When the zone itself is moved, its piece moves with it.
    if (snapped_ && GetObject().PlacementVersion() != lastPlacement_) {
        Object& piece = snapped_->GetObject();
        const Pose now = GetObject().GetPose();
        piece.SetPose(now * (lastPose_.Inverse() * piece.GetPose()));
        lastPose_ = now;
        lastPlacement_ = GetObject().PlacementVersion();
    }
}

void SnapZone::ShowGhost() {
    if (!ghost) return;
    const bool near = !snapped_ && std::ranges::any_of(inside_, [](const Occupant& occupant) {
        return occupant.piece && !occupant.piece->SnappedIn();
    });
    if (ghost->IsActiveSelf() != near) ghost->SetActive(near);
}

}  // namespace tavik
