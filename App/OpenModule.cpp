#include "App/OpenModule.h"

#include "Engine/Core/Content/Content.h"

namespace tavik {
namespace {

struct Opening : Owner {
    Subscription whenLoaded;
};

}  // namespace

std::shared_ptr<const SceneLoad> OpenModule(World& world, const std::string& id) {
    const auto& modules = world.GetContent().GetCatalogue().modules;
    const auto module = modules.find(id);
    if (module == modules.end()) throw std::invalid_argument{Format("there is no module '{}'", id)};

    const Template root{module->second.root};
    const auto load =
        world.LoadScene(module->second.scene, root ? std::vector{root} : std::vector<Template>{});
    Opening& opening = world.Get<Opening>();
    opening.whenLoaded.Cancel();
    opening.whenLoaded = world.SceneLoaded.Once(&opening, [&world, root, load] {
        if (root && load->done && load->faults.empty()) world.Instantiate(root);
    });
    return load;
}

}  // namespace tavik
