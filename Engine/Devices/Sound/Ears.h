#pragma once

#include "Engine/Core/World.h"

namespace tavik {

/// Where the world is heard from: the live audio listener, else the eye camera that is looked through,
/// else the origin facing forward.
class Ears {
public:
    Pose Find(const World& world);

private:
    /// The camera found last, so that the world is searched only when it is gone or hidden.
    Ref<Object> camera_;
    Seconds searchedAt_{-1};
};

}  // namespace tavik
