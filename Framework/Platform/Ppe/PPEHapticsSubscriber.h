#pragma once

#include "Engine/Interaction/Haptics.h"

namespace tavik {

/// Makes the hand's controller buzz as it starts touching any item of the kit below this object.
class PPEHapticsSubscriber : public Component {
public:
    FIELD(Ref<Haptics>, haptics);

    void OnStart() override;
};

/// Marks a scene's kit check; it has nothing of its own to do.
class PPECheckerHandler : public Component {};

}  // namespace tavik
