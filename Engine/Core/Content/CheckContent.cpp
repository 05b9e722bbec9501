#include "Engine/Core/Content/CheckContent.h"

#include <deque>
#include <filesystem>

#include "Engine/Core/Content/Build.h"
#include "Engine/Core/Registry.h"

namespace tavik {
namespace {

void ParseAllFiles(Content& content, Faults& faults) {
    for (const std::string& folder : content.Folders()) {
        std::error_code ignored;
        for (const auto& file : std::filesystem::recursive_directory_iterator{folder, ignored}) {
            const std::string path = file.path();
            if (file.path().extension() == ".yaml") faults.Try([&] { content.ReadFile(path); });
            for (const auto& [ending, check] : content.Classes().FileChecks()) {
                if (!path.ends_with(ending)) continue;
                const std::string name = file.path().lexically_relative(folder);
                faults.Try([&] { check(content.FileValue(name)); });
            }
        }
    }
}

void CheckModules(Content& content, Faults& faults) {
    const Catalogue& catalogue = content.GetCatalogue();
    for (const auto& [id, module] : catalogue.modules) {
        const Value entry = content.NameValue(id);
        if (!catalogue.scenes.contains(module.scene)) {
            faults.Add(
                entry.Complaint(Format("module '{}': there is no scene named '{}'", id, module.scene)));
        }
        if (!module.root.empty()) faults.Try([&] { content.Load<Template>(module.root); });
        if (!module.walkthrough.empty())
            faults.Try([&] { content.Open(content.NameValue(module.walkthrough)); });
    }
}

/// Answers are filed under a scene's build index, so two scenes that share one would mix their records.
void CheckBuildIndices(Content& content, Faults& faults) {
    std::map<int, std::string> owners;
    for (const auto& [name, scene] : content.GetCatalogue().scenes) {
        const auto [owner, fresh] = owners.emplace(scene.buildIndex, name);
        if (scene.buildIndex < 0) {
            faults.Add(content.NameValue(name).Complaint(Format("scene '{}' has no build index", name)));
        } else if (!fresh) {
            faults.Add(content.NameValue(name).Complaint(
                Format("scene '{}' has build index {}, which scene '{}' has already", name, scene.buildIndex,
                       owner->second)));
        }
    }
}

void BuildEverything(World& world, Faults& faults) {
    Content& content = world.GetContent();
    std::deque<Build> builds;
    for (const auto& [name, scene] : content.GetCatalogue().scenes) {
        builds.emplace_back(world).AddScene(name);
        builds.back().Finish();
    }
    for (const auto& [name, prefab] : content.GetCatalogue().templates) content.Load<Template>(name);

    // Building a template can bring further templates to light.
    std::map<std::string, Object*> roots;
    while (roots.size() < content.NotedTemplates().size()) {
        for (const std::string& name : std::set{content.NotedTemplates()}) {
            if (roots.contains(name)) continue;
            builds.emplace_back(world).AddTemplate({name});
            builds.back().Finish();
            roots[name] = builds.back().Roots().front();
        }
    }
    for (const Build& build : builds) {
        for (const Fault& fault : build.GetFaults()) faults.Add(fault);
    }
    // References into other templates are bound now, and log what they miss.
    if (!faults.All().empty()) return;
    for (const auto& [name, root] : roots) world.Publish(name, root);
}

}  // namespace

std::vector<std::string> CheckContent(WorldSettings settings) {
    std::vector<std::string> lines;
    settings.log = [&lines](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) lines.push_back(line);
    };
    World world{std::move(settings)};
    const World::Scope scope{world};

    Faults faults;
    ParseAllFiles(world.GetContent(), faults);
    faults.Try([&] {
        CheckModules(world.GetContent(), faults);
        CheckBuildIndices(world.GetContent(), faults);
        BuildEverything(world, faults);
    });
    for (const Fault& fault : faults.All()) lines.push_back(fault.Text());
    return lines;
}

}  // namespace tavik
