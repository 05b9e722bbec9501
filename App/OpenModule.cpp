#include "App/OpenModule.h"

#include "Engine/Core/Content/Content.h"
#include "Engine/Core/Routine.h"

namespace tavik {
namespace {

struct Opening : Owner {
    Routine opening;
};

/// Follows the scene's load; the root is made in the frame after the one in which the scene opened, which
/// ran all its creation and start hooks, and the module's load is done once the root is there.
Routine Open(Opening&, World& world, Template root, std::shared_ptr<const SceneLoad> scene,
             std::shared_ptr<SceneLoad> module) {
    while (!scene->done) {
        module->progress = 0.99f * scene->progress;
        co_await NextFrame();
    }
    if (root && scene->faults.empty()) {
        co_await NextFrame();
        world.Instantiate(root);
    }
    module->faults = scene->faults;
    module->progress = 1;
    module->done = true;
}

}  // namespace

std::shared_ptr<const SceneLoad> OpenModule(World& world, const std::string& id) {
    const World::Scope scope{world};
    const auto& modules = world.GetContent().GetCatalogue().modules;
    const auto module = modules.find(id);
    if (module == modules.end()) throw std::invalid_argument{Format("there is no module '{}'", id)};

    const Template root{module->second.root};
    const auto scene =
        world.LoadScene(module->second.scene, root ? std::vector{root} : std::vector<Template>{});
    const auto load = std::make_shared<SceneLoad>(SceneLoad{.scene = module->second.scene});
    Opening& opening = world.Get<Opening>();
    opening.opening.Stop();
    opening.opening = Open(opening, world, root, scene, load);
    return load;
}

}  // namespace tavik
