#include <filesystem>

#include "App/ClassFolders.h"
#include "Engine/Core/Content/Content.h"

namespace tavik {
namespace {

/// The classes of the components of each module's root, by the keys of its template's file.
std::vector<std::string> RootClasses(Content& content) {
    const Catalogue& catalogue = content.GetCatalogue();
    std::vector<std::string> classes;
    for (const auto& [id, module] : catalogue.modules) {
        if (module.root.empty()) continue;
        const auto file = catalogue.templates.find(module.root);
        try {
            const Value root = content.Open(
                content.NameValue(file == catalogue.templates.end() ? module.root : file->second));
            if (!root.IsMap()) continue;
            for (const Value& key : root.Keys()) classes.push_back(key.Text());
        } catch (const ContentError&) {
            // Checking the content reports a root that cannot be read.
        }
    }
    return classes;
}

}  // namespace

std::vector<std::string> CheckClassFolders(Content& content) {
    std::vector<std::string> roots;
    try {
        roots = RootClasses(content);
    } catch (const ContentError&) {
        // A catalogue that cannot be read is a fault that checking the content reports.
        return {};
    }
    std::vector<std::string> faults;
    for (const ClassFolder& folder : ClassFolders()) {
        if (std::filesystem::path{folder.path}.filename() == "Common") continue;
        Registry classes;
        folder.add(classes);
        const bool listed = std::ranges::any_of(
            roots, [&](const std::string& key) { return !classes.Matching(key).empty(); });
        if (listed) continue;
        const auto file = content.Locate("catalogue.yaml");
        const Value modules = file ? content.ReadFile(*file)["modules"] : Value{};
        faults.push_back(
            modules
                .Complaint(Format("no module's root has a component of a class that {} adds: the "
                                  "module needs an entry here",
                                  folder.path))
                .Text());
    }
    return faults;
}

}  // namespace tavik
