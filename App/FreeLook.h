#pragma once

#include "Engine/Devices/Eye.h"
#include "Engine/Devices/Window.h"

namespace tavik {

/// Until there is a player rig: a desktop viewer's eye that the mouse turns (while its left button is held)
/// and W, A, S and D move. It follows the overview of the scene until it is first moved, and gives way to
/// any camera the scene has. Its keys reach no scene.
class FreeLook {
public:
    Eye Update(const World& world, const Window& window, const WindowInput& input, Seconds frame,
               float aspect);

private:
    bool moved_ = false;
    Vec3 position_{0};
    float yaw_ = 0;
    float pitch_ = 0;
};

}  // namespace tavik
