/*
 * Prepares a kit's items when created and then counts them down as they are worn. Each item's
 * wearer is subscribed to its interactable's release and raises a class-wide event, through which
 * the manager strikes the item off its list. The event that the kit is complete follows when that
 * list runs empty.
 */
#include "Framework/Platform/Ppe/PPEKitManager.h"

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/ShaderValues.h"

namespace tavik {

void PPEKitManager::OnCreate() {
    _PPEInteractables = _objectsContainer->GetAllInChildren<Interactable>();
    // Sized up front so that an index means the same item here as in _PPEInteractables; a holder
    // skipped below keeps its null entry.
    _kitWearer.assign(_PPEInteractables.size(), nullptr);
    _PPETogglers = _PPECheckBoxHolder->GetAllInChildren<PPEToggler>();
    _PPEObjects.clear();
    if (_PPETogglers.size() < _PPEInteractables.size()) {
        Log::Error("{} has {} items but {} check boxes", GetObject().Path(), _PPEInteractables.size(),
                   _PPETogglers.size());
    }
    for (size_t i = 0; i < _PPEInteractables.size(); ++i) {
        const Ref<Interactable>& interactable = _PPEInteractables[i];
        const Object& holder = interactable->GetObject();
        // Both levels are checked before front() is called on them, which is undefined on an empty
        // list.
        if (holder.Children().empty() || holder.Children().front()->Children().empty()) {
            Log::Error("{} holds no item", holder.Path());
            continue;
        }
        Object& item = *holder.Children().front()->Children().front();
        if (_addObjectHighlighter && !item.Get<ObjectHighlighter>()) item.Add<ObjectHighlighter>();
        if (_addEmissionIntensityHandler) item.Add<EmissionIntensityHandler>();
        // An existing box is left as it is, including its trigger setting.
        if (_addBoxCollider && !item.Get<BoxCollider>()) item.Add<BoxCollider>()->isTrigger = true;
        _kitWearer[i] = item.Get<PPEKitWearer>();
        if (!_kitWearer[i]) _kitWearer[i] = item.Add<PPEKitWearer>();
        // With 5 items and 4 boxes, the fifth item can still be worn but ticks nothing.
        if (i < _PPETogglers.size())
            interactable->Ungrabbed.Add(_PPETogglers[i], &PPEToggler::OnPPEUngrabbed);
        interactable->Ungrabbed.Add(_kitWearer[i], &PPEKitWearer::OnPPEUngrabbed);
        _PPEObjects.push_back(&item);
    }
    _ObjectCount = static_cast<int>(_PPEInteractables.size());
}

void PPEKitManager::OnEnable() {
    // The event is shared by all wearers, so items of other kits arrive here too and are sorted
    // out in ObjectDisabled.
    PPEKitWearer::OnPPEObjectDisabled().Add(this, &PPEKitManager::ObjectDisabled);
}

void PPEKitManager::OnDisable() {
    PPEKitWearer::OnPPEObjectDisabled().Remove(this, &PPEKitManager::ObjectDisabled);
}

void PPEKitManager::ObjectDisabled(const Ref<Object>& item) {
    // Only the item that completes the kit says so: a release of something else, such as an item of
    // another kit, must not report this one worn a second time.
    if (std::erase(_PPEObjects, item) == 0) return;
    _ObjectCount = static_cast<int>(_PPEObjects.size());
    // A kit of three goes through 2 and 1 in silence and raises this at 0.
    if (_ObjectCount == 0) OnPPEObjectsRemoved()();
}

void PPEKitManager::SetPPEInteractions(bool v) {
    for (const Ref<PPEKitWearer>& wearer : _kitWearer) {
        // Null where the holder had no item.
        if (!wearer) continue;
        if (const Ref<BoxCollider> box = wearer->Get<BoxCollider>()) box->SetEnabled(v);
    }
}

}  // namespace tavik
