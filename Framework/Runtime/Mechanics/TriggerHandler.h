#pragma once

#include "Engine/Interaction/Interactor.h"
#include "Framework/Runtime/Mechanics/BaseInteractable.h"
#include "Framework/Runtime/Mechanics/TriggerEventHandler.h"

namespace tavik {

/// Keeps track of the grabbable items and the hands inside one or more trigger colliders. An occupant is
/// reported once when it is accepted, and again when it has left every watched trigger; subclasses decide
/// what counts as accepted. It can also grow or shrink its triggers, and give them back their first sizes.
///
/// Triggers on other objects than the handler's own reach it through a `Helpers::TriggerEventHandler`
/// there, which it adds when there is none.
class TriggerHandler : public Component {
public:
    /// One tracked occupant: an item or a hand, never both.
    struct TriggerInfo {
        Ref<BaseInteractable> Item;
        Ref<Interactor> Hand;
        /// The occupant's colliders that are inside a watched trigger.
        std::vector<Ref<Collider>> Colliders;
        bool SendEntered = false;
    };

    struct ColliderInfo {
        Ref<tavik::Collider> Collider;
        /// A box's size; a sphere's (radius, 0, 0); a capsule's (radius, height, 0); else (1, 1, 1).
        Vec3 OriginalSize{1};
    };

    struct Arguments {
        Ref<tavik::TriggerHandler> TriggerHandler;
        Ref<BaseInteractable> Item;
        Ref<Interactor> Hand;
    };

    FIELD(Vec3, _scaleFactor, Vec3{1});
    FIELD(bool, _autoFetchTriggersInChildren, false);
    OPTIONAL_FIELD(std::vector<Ref<Collider>>, _triggers);

    /// An occupant was accepted, or an accepted one has left.
    Event<Arguments> EnteredEvent;
    Event<Arguments> ExitEvent;

    const std::vector<TriggerInfo>& Data() const { return _data; }

    bool HasEntered(const Ref<BaseInteractable>& item, const Ref<Interactor>& hand,
                    const Ref<Collider>& collider = {}) const;
    /// Raises `EnteredEvent` for an entry that has not been reported and may now be. Returns whether it did.
    bool SendEnteredEventIfPossible(int dataIndex);
    bool SendEnteredEventIfPossible(const Ref<BaseInteractable>& item);
    bool SendEnteredEventIfPossible(const Ref<Interactor>& hand);
    /// Reports an accepted entry that may no longer be accepted as gone, but keeps tracking it.
    bool ForceExitIfNotEnterable(int dataIndex);
    bool ForceExitIfNotEnterable(const Ref<BaseInteractable>& item);
    bool ForceExitIfNotEnterable(const Ref<Interactor>& hand);
    /// Reports the first waiting entry that may now be accepted; `forceReset` lets accepted ones be
    /// reported anew.
    void CheckForValidTrigger(bool forceReset);

    void ScaleColliders() { SetColliderSize(_scaleFactor); }
    void RestoreOriginalColliderSize() { SetColliderSize(Vec3{1}); }
    void SetColliderSize(Vec3 multiplier);
    OPERATION(ScaleColliders);
    OPERATION(RestoreOriginalColliderSize);
    OPERATION(SetColliderSize);
    /// Forgets every occupant without reporting anything.
    void ClearColliders() { _data.clear(); }
    OPERATION(ClearColliders);

    /// The first entry of this item, or of this hand, or holding this collider; -1 without item and hand.
    int FindData(const Ref<BaseInteractable>& item, const Ref<Interactor>& hand,
                 const Ref<Collider>& collider = {}) const;
    static Vec3 GetColliderSize(const Collider& collider) { return collider.Size(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override { Entered(other); }
    void OnTriggerExit(Collider& other) override { Exited(other); }

protected:
    virtual void OnDataCreated(const TriggerInfo& /*data*/) {}
    virtual void OnDataDestroyed(const TriggerInfo& /*data*/) {}
    /// Whether an occupant counts as inside. Every one does here.
    virtual bool CheckIfEntered(const TriggerInfo& /*data*/) const { return true; }

private:
    void Entered(const Ref<Collider>& other);
    void Exited(const Ref<Collider>& other);

    std::vector<TriggerInfo> _data;
    std::vector<Ref<Helpers::TriggerEventHandler>> _eventHandlers;
    std::vector<ColliderInfo> _colliderInfo;
};

namespace TriggerHandlerExtentions {

/// Whether any of the handlers that still exist has accepted this occupant.
template <class Handlers>
bool HasEnteredAny(const Handlers& handlers, const Ref<BaseInteractable>& item, const Ref<Interactor>& hand,
                   const Ref<Collider>& collider = {}) {
    return std::ranges::any_of(
        handlers, [&](const auto& handler) { return handler && handler->HasEntered(item, hand, collider); });
}

}  // namespace TriggerHandlerExtentions
}  // namespace tavik
