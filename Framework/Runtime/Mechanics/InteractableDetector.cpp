/*
 * Turns trigger contacts into one detected item at a time. Enter and stay contacts lead through
 * `DetectItem` to `Enter`, which stores the item with its collider and raises the event. Each
 * further stay of that collider sets the timer back, and `OnFrame` lets the item go when the timer
 * runs out.
 */
#include "Framework/Runtime/Mechanics/InteractableDetector.h"

#include "Engine/Physics/Collider.h"

namespace tavik {
namespace {

/// How long a detected item stays detected after its collider was last seen inside.
constexpr float kDetachAfter = 0.3f;

}  // namespace

void InteractableDetector::SetItemToDetect(Ref<BaseInteractable> item) {
    _itemToDetect = item;
    _detectMultipleItems = false;
}

void InteractableDetector::SetItemsToDetect(const std::vector<Ref<BaseInteractable>>& items) {
    _itemsToDetect = items;
    _detectMultipleItems = true;
}

void InteractableDetector::AddToItemsToDetect(Ref<BaseInteractable> item) {
    _itemsToDetect.push_back(item);
    _detectMultipleItems = true;
}

void InteractableDetector::ClearItemsToDetect() {
    _detectMultipleItems = false;
    _itemsToDetect.clear();
}

void InteractableDetector::Exit() {
    _detectedItem = {};
    _colliderInTrigger = {};
}

void InteractableDetector::OnTriggerStay(Collider& other) {
    // Trying again on each stay catches an item that was already inside when it became eligible,
    // for example one that is grabbed only there.
    DetectItem(other, true);
    if (_colliderInTrigger.Get() == &other) _detachTimer = 0;
}

void InteractableDetector::OnFrame() {
    if (!_colliderInTrigger) return;
    _detachTimer += FrameTime();
    if (_detachTimer < kDetachAfter) return;
    Exit();
    _detachTimer = 0;
}

void InteractableDetector::DetectItem(Collider& collider, bool didEnter) {
    // This also stops exit contacts while an item is detected, so leaving the trigger does not
    // release it at once; the timer does.
    if (_detectedItem) return;
    const Ref<BaseInteractable> candidate = collider.GetObject().GetInParents<BaseInteractable>();
    if (!candidate) return;
    if (_detectMultipleItems) {
        // Iterates over a copy because `Enter` raises an event whose listeners may change the
        // list.
        for (const Ref<BaseInteractable>& item : std::vector{_itemsToDetect}) {
            if (item != candidate) continue;
            if (didEnter) {
                Enter(item, collider);
                Log::Info("multiple Interactable Object Entered");
            } else {
                Exit();
            }
        }
    } else if (candidate == _itemToDetect) {
        if (didEnter) {
            Enter(candidate, collider);
            Log::Info("Single Interactable Object Entered");
        } else {
            Exit();
        }
    }
}

void InteractableDetector::Enter(const Ref<BaseInteractable>& item, Collider& collider) {
    if (_itemMustBeGrabbed && !(item->interactableObj && item->interactableObj->IsGrabbed())) return;
    _detectedItem = item;
    _colliderInTrigger = collider;
    _detachTimer = 0;
    // Raised last, so a listener already finds the new item in `DetectedItem` and may call `Exit`.
    OnItemDetected({item, _goodZone});
    Log::Info("valid Object Entered!");
}

}  // namespace tavik
