#include "Framework/Runtime/Sync/NetOwnershipTransfer.h"

#include "Framework/Runtime/Sync/InteractableOwnerTag.h"

namespace tavik {

void NetOwnershipTransfer::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
    interactable = Get<Interactable>();
    if (!netView) Log::Warning("{} has no network view to take", GetObject().Path());
    RoomClient::Current().MemberLeft.Add(this, &NetOwnershipTransfer::OnMemberLeft);
    // A lock that came while this member held the piece takes hold as the hand lets go.
    if (interactable) {
        interactable->Ungrabbed.Add(this, [this](const Ref<Interactor>&) {
            if (!lockedBy_.empty()) interactable->SetEnabled(false);
        });
    }
}

void NetOwnershipTransfer::OnGrab() {
    if (netView) Mirror::Send(netView, "GrabRpc");
}

Ref<InteractableOwnerTag> NetOwnershipTransfer::Tag() const {
    for (const auto& component : GetObject().Components()) {
        auto* tag = dynamic_cast<InteractableOwnerTag*>(component.get());
        if (tag && tag != untagged_.Get()) return tag;
    }
    return {};
}

void NetOwnershipTransfer::OnTouch() {
    // Another member's hand carries it, and this copy only follows it into this member's hand.
    if (interactable && interactable->IsCarriedElsewhere()) return;
    if (netView) netView->RequestOwnership();
    if (!Tag()) GetObject().Add<InteractableOwnerTag>();
    if (netView) Mirror::Send(netView, "DisableGrab", RoomClient::Current().LocalActor());
}

void NetOwnershipTransfer::OnUntouch() {
    if (const Ref<InteractableOwnerTag> tag = Tag()) {
        tag->Destroy();
        untagged_ = tag;
    }
    if (netView) Mirror::Send(netView, "EnableGrab", RoomClient::Current().LocalActor());
}

bool NetOwnershipTransfer::FromPlayer(std::string_view call, int player) const {
    // Outside a remote call (a test, or this member itself) there is no sender to check.
    const int sender = RoomClient::Current().CallSender();
    if (sender == 0 || sender == player) return true;
    Log::Warning("{} for member {} came from member {}, and was ignored", call, player, sender);
    return false;
}

void NetOwnershipTransfer::DisableGrab(int player) {
    if (!interactable || !FromPlayer("DisableGrab", player)) return;
    lockedBy_.insert(player);
    // Another's touch never takes the piece out of the hand that holds it here.
    if (!interactable->IsGrabbed()) interactable->SetEnabled(false);
}

void NetOwnershipTransfer::EnableGrab(int player) {
    if (!interactable || !FromPlayer("EnableGrab", player)) return;
    Unlock(player);
}

void NetOwnershipTransfer::Unlock(int player) {
    // Grab and touch stay as the steps here last set them.
    if (lockedBy_.erase(player) && lockedBy_.empty()) interactable->SetEnabled(true);
}

void NetOwnershipTransfer::OnDisable() {
    if (lockedBy_.empty()) return;
    lockedBy_.clear();
    if (interactable) interactable->SetEnabled(true);
}

void NetOwnershipTransfer::OnMemberLeft(const RoomMember& member) {
    if (interactable && lockedBy_.contains(member.actor)) {
        Log::Info("{} left while touching {}, which is free again", member.name, GetObject().Path());
        Unlock(member.actor);
    }
}

}  // namespace tavik
