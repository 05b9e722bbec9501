#pragma once

#include "Engine/Physics/Collider.h"
#include "Implementations/kalmor-simulation/Common/LockCounter.h"

namespace tavik {

/// Counts the hasp, the lock and the tag as the trainee takes each from the table and lets go of it.
class LocksHelper : public LockCounter<LocksHelper> {};

/// Where a tool held in the hand is fitted: a trigger that tells when `piece`, or anything below it, comes
/// into it while it is switched on. Other things that come in, and a second collider of the piece in the
/// same moment once a binding has switched the trigger off, are not a placement.
class PlacementTrigger : public Component {
public:
    FIELD(Ref<Object>, piece);
    EVENT(Placed);

    void OnTriggerEnter(Collider& other) override {
        const Ref<Collider> own = Get<Collider>();
        if (!own || !own->IsEnabled() || !piece || !piece->IsActive()) return;
        for (Ref<Object> at = &other.GetObject(); at; at = at->Parent()) {
            if (at == piece) return Placed();
        }
    }
};

}  // namespace tavik
