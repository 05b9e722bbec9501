#pragma once

#include "Framework/Runtime/Mechanics/BaseInteractable.h"

namespace tavik {

/// A zone out of the trainee's reach, such as behind a railing or under a machine: a loose item that falls
/// into it goes back to where it started.
class OutOfReachTrigger : public Component {
public:
    /// Kept for scenes that list them; every loose item is sent back.
    OPTIONAL_FIELD(std::vector<Ref<BaseInteractable>>, ignoreInteractables);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tavik
