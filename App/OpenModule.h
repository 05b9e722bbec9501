#pragma once

#include "Engine/Core/World.h"

namespace tavik {

/// Opens a module of the catalogue without the menu: loads its scene over the next frames, then creates its
/// root object. Throws if there is no such module.
std::shared_ptr<const SceneLoad> OpenModule(World& world, const std::string& id);

}  // namespace tavik
