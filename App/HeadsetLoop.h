#pragma once

#include "Engine/Core/World.h"
#include "Engine/Devices/Window.h"
#include "Engine/Devices/Xr/Headset.h"

namespace tavik {

/// Runs a world on a headset until its session ends or the trainee quits. With a window, whose context the
/// headset draws with, the window also shows what the left eye sees; without, it draws with the current
/// context, one without a display.
void RunOnHeadset(World& world, Headset& headset, Window* window);

}  // namespace tavik
