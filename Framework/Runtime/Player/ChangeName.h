#pragma once

#include "Engine/Rooms/NetworkView.h"

namespace tavik {

/// Names its object after the member who owns its network view: "ActorNumber 2".
class ChangeName : public Component {
public:
    void OnStart() override;
};

}  // namespace tavik
