#pragma once

#include "Framework/Runtime/Mechanics/BaseInteractable.h"

namespace tavik {

/// Watches its trigger for one expected item, or for any of a list, and reports it with whether this is
/// the right place for it. It reports one item at a time, and lets it go 0.3 s after it was last inside.
class InteractableDetector : public Component {
public:
    struct ItemDetectedArgs {
        Ref<BaseInteractable> DetectedItem;
        bool GoodLocation = true;
    };

    Event<Ref<InteractableDetector>, ItemDetectedArgs> ItemDetectedEvent;

    OPTIONAL_FIELD(Ref<BaseInteractable>, _itemToDetect);
    FIELD(bool, _goodZone, true);
    OPTIONAL_FIELD(std::vector<Ref<BaseInteractable>>, _itemsToDetect);
    FIELD(bool, _detectMultipleItems, false);
    /// Only an item in a hand counts.
    FIELD(bool, _itemMustBeGrabbed, false);

    Ref<BaseInteractable> DetectedItem() const { return _detectedItem; }
    bool ItemMustBeGrabbed() const { return _itemMustBeGrabbed; }
    void SetItemMustBeGrabbed(bool must) { _itemMustBeGrabbed = must; }

    void OnItemDetected(const ItemDetectedArgs& args) { ItemDetectedEvent(this, args); }
    /// Single mode, for this item.
    void SetItemToDetect(Ref<BaseInteractable> item);
    /// Multiple mode, for these items.
    void SetItemsToDetect(const std::vector<Ref<BaseInteractable>>& items);
    void AddToItemsToDetect(Ref<BaseInteractable> item);
    /// Back to single mode.
    void ClearItemsToDetect();
    /// Forgets the detected item.
    void Exit();
    OPERATION(SetItemToDetect);
    OPERATION(AddToItemsToDetect);
    OPERATION(ClearItemsToDetect);
    OPERATION(Exit);

    void OnTriggerEnter(Collider& other) override { DetectItem(other, true); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override { DetectItem(other, false); }
    void OnFrame() override;
    void OnDisable() override { Exit(); }

private:
    void DetectItem(Collider& collider, bool didEnter);
    void Enter(const Ref<BaseInteractable>& item, Collider& collider);

    Ref<BaseInteractable> _detectedItem;
    Ref<Collider> _colliderInTrigger;
    /// Since the detected collider was last seen inside.
    float _detachTimer = 0;
};

}  // namespace tavik
