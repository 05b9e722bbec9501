#pragma once

#include "Engine/Physics/Physics.h"

namespace tavik {

/// Passes on the contacts of its object's collider, such as a lever or a switch: to scene bindings, and to
/// one notification for the whole world that says which of them was touched.
class CustomBoxCollider : public Component {
public:
    using TouchEvents = Event<Ref<Object>>;
    /// With the touched collider's own object, whatever came into it.
    CLASS_EVENT(OnLeverTouched, Ref<Object>);

    EVENT(_OnTriggerEnter);
    EVENT(_OnTriggerExit);
    EVENT(_OnCollisionEnter);
    EVENT(_OnCollisionExit);

    void OnTriggerEnter(Collider&) override {
        OnLeverTouched()(&GetObject());
        _OnTriggerEnter();
    }
    void OnTriggerExit(Collider&) override { _OnTriggerExit(); }
    void OnCollisionEnter(const Collision&) override { _OnCollisionEnter(); }
    void OnCollisionExit(const Collision&) override { _OnCollisionExit(); }
};

}  // namespace tavik
