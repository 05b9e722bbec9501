/*
 * Keeps one record in _data for each item or hand inside a group of trigger colliders, so an
 * occupant made of several colliders is reported as one. Entered and Exited maintain the records,
 * CheckIfEntered decides whether an occupant may be announced, and SendEntered remembers that it
 * was. An occupant refused at first stays recorded and can be announced by a later check. Records
 * are addressed by index, which holds only until the list changes.
 */
#include "Framework/Runtime/Mechanics/TriggerHandler.h"

namespace tavik {
namespace {

/// The item or else the hand that a collider belongs to.
std::pair<Ref<BaseInteractable>, Ref<Interactor>> OccupantOf(const Collider& collider) {
    const Object& object = collider.GetObject();
    // An item above the collider wins and the hand is looked for only when there is none, so at
    // most one of the pair is set.
    if (Ref<BaseInteractable> item = object.GetInParents<BaseInteractable>()) return {item, {}};
    return {{}, object.GetInParents<Interactor>()};
}

}  // namespace

void TriggerHandler::OnCreate() {
    Object& own = GetObject();
    const auto add = [this](const Ref<Collider>& collider) {
        // The duplicate test keeps a collider that is already in _triggers from being set up
        // twice.
        if (collider->isTrigger && std::ranges::find(_triggers, collider) == _triggers.end())
            _triggers.push_back(collider);
    };
    if (_autoFetchTriggersInChildren) {
        for (const Ref<Collider>& collider : own.GetAllInChildren<Collider>(Search::All)) add(collider);
    } else if (const Ref<Collider> collider = own.Get<Collider>()) {
        add(collider);
    }

    for (const Ref<Collider>& collider : _triggers) {
        if (!collider) continue;
        Object& holder = collider->GetObject();
        // A relay passes on only its own object's notifications, so a trigger on another object
        // needs one there; a relay that already exists is reused.
        if (&holder != &own) {
            Ref<Helpers::TriggerEventHandler> relay = holder.Get<Helpers::TriggerEventHandler>();
            if (!relay) relay = holder.Add<Helpers::TriggerEventHandler>();
            if (std::ranges::find(_eventHandlers, relay) != _eventHandlers.end()) continue;
            relay->TriggerEnter().Add(this, &TriggerHandler::Entered);
            relay->TriggerExit().Add(this, &TriggerHandler::Exited);
            _eventHandlers.push_back(relay);
        }
        collider->isTrigger = true;
        _colliderInfo.push_back({collider, GetColliderSize(*collider)});
    }
}

void TriggerHandler::OnDestroy() {
    // The relays sit on other objects and can outlive this component, so its subscriptions are
    // taken off those that still exist.
    for (const Ref<Helpers::TriggerEventHandler>& relay : _eventHandlers) {
        if (!relay) continue;
        relay->TriggerEnter().RemoveAll(this);
        relay->TriggerExit().RemoveAll(this);
    }
    _eventHandlers.clear();
}

void TriggerHandler::Entered(const Ref<Collider>& other) {
    if (!IsEnabled() || !other) return;
    const auto [item, hand] = OccupantOf(*other);
    if (!item && !hand) return;
    // An item's own trigger colliders do not count as its presence, while a hand's do.
    if (item && other->isTrigger) return;
    // A further collider of a known occupant only joins its record: an item with three colliders
    // has one entry and is not announced three times.
    if (const int index = FindData(item, hand); index >= 0) {
        std::vector<Ref<Collider>>& colliders = _data[index].Colliders;
        if (std::ranges::find(colliders, other) == colliders.end()) colliders.push_back(other);
        return;
    }
    _data.push_back({item, hand, {other}, false});
    OnDataCreated(_data.back());
    SendEnteredEventIfPossible(static_cast<int>(_data.size()) - 1);
}

// Unlike Entered, this also runs while the component is disabled, so an occupant that leaves in
// that time does not linger in the list.
void TriggerHandler::Exited(const Ref<Collider>& other) {
    if (!other) return;
    const auto [item, hand] = OccupantOf(*other);
    const int index = FindData(item, hand);
    if (index < 0) return;
    std::erase(_data[index].Colliders, other);
    // The occupant stays as long as one of its other colliders is live; a collider that was
    // destroyed inside the trigger does not hold the record open.
    if (std::ranges::any_of(_data[index].Colliders,
                            [](const Ref<Collider>& collider) { return collider && collider->IsLive(); }))
        return;
    // Copied and erased before the hook and the event run, so handlers no longer find the occupant
    // in the list but still learn who left.
    const TriggerInfo gone = _data[index];
    _data.erase(_data.begin() + index);
    OnDataDestroyed(gone);
    // An occupant that was never announced leaves without an exit event.
    if (gone.SendEntered) ExitEvent({this, gone.Item, gone.Hand});
}

bool TriggerHandler::HasEntered(const Ref<BaseInteractable>& item, const Ref<Interactor>& hand,
                                const Ref<Collider>& collider) const {
    const int index = FindData(item, hand, collider);
    return index >= 0 && _data[index].SendEntered;
}

bool TriggerHandler::SendEnteredEventIfPossible(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return false;
    TriggerInfo& entry = _data[dataIndex];
    if (entry.SendEntered || (!entry.Item && !entry.Hand) || !CheckIfEntered(entry)) return false;
    // Set before the event, so a handler that asks for this occupant again does not raise it a
    // second time.
    entry.SendEntered = true;
    // A handler may change the list, so the event gets copies.
    EnteredEvent({this, entry.Item, entry.Hand});
    return true;
}

bool TriggerHandler::SendEnteredEventIfPossible(const Ref<BaseInteractable>& item) {
    return SendEnteredEventIfPossible(FindData(item, {}));
}

bool TriggerHandler::SendEnteredEventIfPossible(const Ref<Interactor>& hand) {
    return SendEnteredEventIfPossible(FindData({}, hand));
}

// Withdraws an announced occupant that no longer passes CheckIfEntered. Its record stays, so it
// can be announced again without leaving the trigger first.
bool TriggerHandler::ForceExitIfNotEnterable(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return false;
    TriggerInfo& entry = _data[dataIndex];
    if (!entry.SendEntered || (!entry.Item && !entry.Hand) || CheckIfEntered(entry)) return false;
    entry.SendEntered = false;
    ExitEvent({this, entry.Item, entry.Hand});
    return true;
}

bool TriggerHandler::ForceExitIfNotEnterable(const Ref<BaseInteractable>& item) {
    return ForceExitIfNotEnterable(FindData(item, {}));
}

bool TriggerHandler::ForceExitIfNotEnterable(const Ref<Interactor>& hand) {
    return ForceExitIfNotEnterable(FindData({}, hand));
}

void TriggerHandler::CheckForValidTrigger(bool forceReset) {
    for (size_t i = 0; i < _data.size(); ++i) {
        if (forceReset) _data[i].SendEntered = false;
        // Stops after the first announcement, because a handler may have changed the list. With
        // two items waiting, the second gets its turn in a later call.
        if (SendEnteredEventIfPossible(static_cast<int>(i))) return;
    }
}

// Scales from the size recorded in OnCreate, so calls do not compound: a multiplier of 2 followed
// by 3 gives three times the original size, and 1 restores it.
void TriggerHandler::SetColliderSize(Vec3 multiplier) {
    for (const ColliderInfo& info : _colliderInfo) {
        if (info.Collider) info.Collider->SetSize(multiplier * info.OriginalSize);
    }
}

// Gives the index of the first record that matches the item, the hand or the collider, or -1. A
// collider alone finds nothing: without an item or a hand the search does not start.
int TriggerHandler::FindData(const Ref<BaseInteractable>& item, const Ref<Interactor>& hand,
                             const Ref<Collider>& collider) const {
    if (!item && !hand) return -1;
    for (size_t i = 0; i < _data.size(); ++i) {
        const TriggerInfo& entry = _data[i];
        // Empty arguments are left out of the comparison; an item's record has an empty Hand,
        // which an empty hand would otherwise match.
        if ((item && entry.Item == item) || (hand && entry.Hand == hand) ||
            (collider && std::ranges::find(entry.Colliders, collider) != entry.Colliders.end()))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tavik
