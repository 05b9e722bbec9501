#pragma once

#include "Engine/Core/World.h"

namespace tavik {

/// Parses every content file and builds every scene and template, running none of them.
/// Returns each fault as "FILE:LINE: message".
std::vector<std::string> CheckContent(WorldSettings settings);

}  // namespace tavik
