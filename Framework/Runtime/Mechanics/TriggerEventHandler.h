#pragma once

#include "Engine/Physics/Collider.h"

namespace tavik::Helpers {

/// Passes on the trigger notifications of its own object, so that a component elsewhere can watch a
/// trigger on a child.
class TriggerEventHandler : public Component {
public:
    EVENT(_triggerEnter, Ref<Collider>);
    EVENT(_triggerExit, Ref<Collider>);
    EVENT(_triggerStay, Ref<Collider>);

    Event<Ref<Collider>>& TriggerEnter() { return _triggerEnter; }
    Event<Ref<Collider>>& TriggerExit() { return _triggerExit; }
    Event<Ref<Collider>>& TriggerStay() { return _triggerStay; }

    void OnTriggerEnter(Collider& other) override { _triggerEnter(other); }
    void OnTriggerExit(Collider& other) override { _triggerExit(other); }
    void OnTriggerStay(Collider& other) override { _triggerStay(other); }
};

}  // namespace tavik::Helpers
