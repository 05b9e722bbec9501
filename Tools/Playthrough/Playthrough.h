#pragma once

#include "Engine/Core/World.h"
#include "Tools/Playthrough/Report.h"

namespace tavik {

struct PlayOptions {
    /// If given, a picture from the viewer's eye goes there at the end of every step.
    std::string shots;
};

/// Plays a module to its end, as fast as the machine allows.
Report Play(const std::string& module, WorldSettings settings, const PlayOptions& options = {});

}  // namespace tavik
