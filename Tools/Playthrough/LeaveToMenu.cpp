/*
 * Passes the load from OpenModule straight back, running no frames here.
 */
#include "Tools/Playthrough/LeaveToMenu.h"

#include "App/OpenModule.h"

namespace tavik {

std::shared_ptr<const SceneLoad> LeaveToMenuAndRestart(World& world, const std::string& module) {
    return OpenModule(world, module);
}

}  // namespace tavik
