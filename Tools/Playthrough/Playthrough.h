#pragma once

#include "Engine/Core/World.h"
#include "Tools/Playthrough/Report.h"

namespace tavik {

/// Plays a module to its end, as fast as the machine allows.
Report Play(const std::string& module, WorldSettings settings);

}  // namespace tavik
