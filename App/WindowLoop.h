#pragma once

#include "Engine/Core/World.h"
#include "Engine/Devices/Window.h"

namespace tavik {

/// Runs a world in a window until the window is closed. With `developerKeys`, scenes see the keyboard and the
/// mouse through `DeveloperKeys`; without, they see neither.
void RunInWindow(World& world, Window& window, bool developerKeys);

}  // namespace tavik
