#pragma once

#include "Engine/Core/World.h"

namespace tavik {

/// Leaves a module for the menu and starts the same module again from there, as a trainee who gives up
/// half way and begins anew would. Until there is a menu, that means loading the module's scene again,
/// as the menu would. Returns the load of the module's scene.
std::shared_ptr<const SceneLoad> LeaveToMenuAndRestart(World& world, const std::string& module);

}  // namespace tavik
