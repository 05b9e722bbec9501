#pragma once

#include "Tools/Playthrough/Trainee.h"

namespace tavik {

/// The completion panel's Next module button, as the walkthrough names a target, while it is shown; empty
/// while no completion panel shows one.
std::string NextModuleButton(World& world);

/// Whether the module `module` of the catalogue has started in `world` after the one whose step manager
/// was `before`: "" while it is still coming, and otherwise what is wrong, or "started".
///
/// It has started when a new step manager has begun its first step. It is that module when the menu's
/// chosen entry makes that module's root in its scene; and the reactor's environment (internals, floor,
/// ladder) shows the place of that entry in the list.
std::string NextModuleState(World& world, const std::string& module, const Object* before);

/// What `NextModuleState` says of a module that has started as it should.
inline constexpr auto kStarted = "started";

/// On from the module that has just ended to `module` by the completion panel's Next module: `hands` press
/// it if `press` (alone, or the trainer of a room), and the world goes on frame by frame until `module` has
/// started here. Throws `Stuck` when the button does not come, the next module does not start, or another
/// one starts, or its environment is still not that module's a few seconds after its start.
void GoOnTo(World& world, Trainee& hands, const std::function<void()>& frame, const std::string& module,
            bool press);

}  // namespace tavik
