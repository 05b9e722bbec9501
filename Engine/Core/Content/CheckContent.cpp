/*
 * Checks all content without running it and gathers what is wrong as lines of text. It parses each
 * YAML file, compares the catalogue's modules and scenes with the files they name, then builds
 * each scene and template through Build. These steps share one Faults, which collects problems
 * instead of stopping at the first. Errors that the world logs on the way go straight into the
 * result, ahead of the faults.
 */
#include "Engine/Core/Content/CheckContent.h"

#include <deque>
#include <filesystem>

#include "Engine/Core/Content/Build.h"
#include "Engine/Core/Registry.h"

namespace tavik {
namespace {

// Reads files that nothing refers to as well, which building the scenes and templates alone would
// not reach.
void ParseAllFiles(Content& content, Faults& faults) {
    for (const std::string& folder : content.Folders()) {
        std::error_code ignored;
        // With the error code, a folder that cannot be opened gives an empty walk instead of an
        // exception.
        for (const auto& file : std::filesystem::recursive_directory_iterator{folder, ignored}) {
            const std::string path = file.path();
            if (file.path().extension() == ".yaml") faults.Try([&] { content.ReadFile(path); });
            for (const auto& [ending, check] : content.Classes().FileChecks()) {
                if (!path.ends_with(ending)) continue;
                // FileValue looks files up by their name within the content folders, so the folder
                // is cut off: `data/sounds/a.wav` in `data` becomes `sounds/a.wav`.
                const std::string name = file.path().lexically_relative(folder);
                faults.Try([&] { check(content.FileValue(name)); });
            }
        }
    }
}

/// A root whose file is missing is named from the catalogue without a line of its own: the module's entry has
/// it.
void CheckRoot(Content& content, const std::string& id, const Catalogue::Module& module, Faults& faults) {
    try {
        const auto file = content.GetCatalogue().templates.find(module.root);
        content.Load<Template>(module.root);
        // Opened even if nothing builds it, so a prefab that is missing or lacks a required
        // parameter shows up here.
        if (file != content.GetCatalogue().templates.end()) content.Open(content.NameValue(file->second));
    } catch (const ContentError& error) {
        // An empty complaint, made just to learn the file and line of the module's entry.
        const Fault entry = module.source.Complaint("");
        for (Fault fault : error.faults) {
            if (fault.file == entry.file && fault.line == 1) {
                fault.line = entry.line;
                fault.message = Format("module '{}': {}", id, fault.message);
            }
            faults.Add(fault);
        }
    }
}

/// A training of the menu's list has a root to start and the picture that the build draws of it.
void CheckTraining(Content& content, const std::string& id, const Catalogue::Module& module, Faults& faults) {
    if (module.root.empty())
        faults.Add(module.source.Complaint(Format("module '{}': a training of the menu needs a root", id)));
    // The path follows from the module's id: `welding` needs `menu/pictures/welding.png`.
    const std::string picture = Format("menu/pictures/{}.png", id);
    if (!content.Locate(picture)) {
        faults.Add(module.source.Complaint(
            Format("module '{}': there is no picture {} for the menu, which the build draws", id, picture)));
    }
}

void CheckModules(Content& content, Faults& faults) {
    const Catalogue& catalogue = content.GetCatalogue();
    for (const auto& [id, module] : catalogue.modules) {
        if (!catalogue.scenes.contains(module.scene)) {
            faults.Add(module.source.Complaint(
                Format("module '{}': there is no scene named '{}'", id, module.scene)));
        }
        // Root, title and walkthrough are optional, and an empty one has nothing to check.
        if (!module.root.empty()) CheckRoot(content, id, module, faults);
        if (!module.title.empty()) CheckTraining(content, id, module, faults);
        if (!module.walkthrough.empty())
            faults.Try([&] { content.Open(content.NameValue(module.walkthrough)); });
    }
}

/// Answers are filed under a scene's build index, so two scenes that share one would mix their records.
void CheckBuildIndices(Content& content, Faults& faults) {
    std::map<int, std::string> owners;
    for (const auto& [name, scene] : content.GetCatalogue().scenes) {
        // emplace keeps the first scene for an index and returns it, so the message below can name
        // the scene that had the index before.
        const auto [owner, fresh] = owners.emplace(scene.buildIndex, name);
        // Tested before the duplicates, because scenes without an index share the default of -1
        // and would otherwise be reported as clashing with each other.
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
    // A Build cannot be copied or moved, and a deque adds at its end without moving what it holds.
    // The builds last until this function returns, as they own the objects that `roots` points to.
    std::deque<Build> builds;
    for (const auto& [name, scene] : content.GetCatalogue().scenes) {
        builds.emplace_back(world).AddScene(name);
        builds.back().Finish();
    }
    for (const auto& [name, prefab] : content.GetCatalogue().templates) content.Load<Template>(name);

    // Building a template can bring further templates to light.
    std::map<std::string, Object*> roots;
    // Goes round until each noted template has a root. If 3 are noted and building the third notes
    // another, the sizes are 3 and 4, so a second round builds just the new one.
    while (roots.size() < content.NotedTemplates().size()) {
        // Walks a copy, since building a template can add names to the set.
        for (const std::string& name : std::set{content.NotedTemplates()}) {
            if (roots.contains(name)) continue;
            builds.emplace_back(world).AddTemplate({name});
            builds.back().Finish();
            // AddTemplate makes its root object before it reads the file, so there is a front even
            // if the build is faulty.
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
    // Keeps errors and drops the other levels. The function refers to `lines`, which is declared
    // before the world and so outlives it.
    settings.log = [&lines](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) lines.push_back(line);
    };
    World world{std::move(settings)};
    const World::Scope scope{world};

    Faults faults;
    ParseAllFiles(world.GetContent(), faults);
    // The outer Try is for faults that the checks do not catch themselves, such as a catalogue
    // that cannot be read. The remaining checks are then skipped, and what was found before is
    // still reported.
    faults.Try([&] {
        CheckModules(world.GetContent(), faults);
        CheckBuildIndices(world.GetContent(), faults);
        BuildEverything(world, faults);
    });
    for (const Fault& fault : faults.All()) {
        // A name from code has no line of its own; the same fault at a module's entry says where it is.
        const bool placed = fault.line == 1 && std::ranges::any_of(faults.All(), [&](const Fault& other) {
                                return other.file == fault.file && other.line > 1 &&
                                       other.message.ends_with(": " + fault.message);
                            });
        if (!placed) lines.push_back(fault.Text());
    }
    return lines;
}

}  // namespace tavik
