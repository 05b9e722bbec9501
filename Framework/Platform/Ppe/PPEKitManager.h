#pragma once

#include <list>

#include "Engine/Interaction/Interactable.h"
#include "Framework/Platform/Ppe/PPEKitWearer.h"
#include "Framework/Platform/Ppe/PPEToggler.h"

namespace tavik {

/// A protective-equipment kit laid out in the scene: each interactable below `_objectsContainer` holds one
/// item (the first child of its first child), paired by position with a box below `_PPECheckBoxHolder`.
/// Grabbing an item and letting it go anywhere ticks its box and wears it; when the last is worn the
/// class-wide `OnPPEObjectsRemoved` tells the step. There is no reset: a new kit comes with a new scene.
class PPEKitManager : public Component {
public:
    CLASS_EVENT(OnPPEObjectsRemoved);
    /// For steps that wait on the kit; nothing raises it.
    CLASS_EVENT(OnObjectsAwaited);

    FIELD(Ref<Object>, _objectsContainer);
    FIELD(Ref<Object>, _PPECheckBoxHolder);
    /// Kept for scenes that set it; the pulses are timed by the steps.
    FIELD(int, _delayValue, 15);
    FIELD(bool, _addObjectHighlighter, false);
    FIELD(bool, _addEmissionIntensityHandler, true);
    FIELD(bool, _addBoxCollider, false);

    const std::vector<Ref<PPEKitWearer>>& GetPPEKitWearers() const { return _kitWearer; }
    const std::vector<Ref<Interactable>>& GetPPEInteractables() const { return _PPEInteractables; }
    /// How many items are still to be worn.
    int Remaining() const { return _ObjectCount; }

    /// Lets the items be taken (true) or not (false), by their colliders.
    void SetPPEInteractions(bool v);
    OPERATION(SetPPEInteractions);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ObjectDisabled(const Ref<Object>& item);

    std::vector<Ref<PPEKitWearer>> _kitWearer;
    std::vector<Ref<PPEToggler>> _PPETogglers;
    std::vector<Ref<Interactable>> _PPEInteractables;
    std::list<Ref<Object>> _PPEObjects;
    int _ObjectCount = 0;
};

}  // namespace tavik
