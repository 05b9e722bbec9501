#pragma once

#include "Engine/Core/Record.h"

namespace tavik {

/// `catalogue.yaml`: the scenes, templates and modules that are known by name.
struct Catalogue : Record {
    struct Scene : Record {
        FIELD(std::string, file);
        /// Answers are posted with this number, so it never changes.
        FIELD(int, buildIndex, -1);
    };

    /// What `--module` opens: a scene, and the template of the module's root object if it has one.
    struct Module : Record {
        FIELD(std::string, scene);
        FIELD(std::string, root);
        FIELD(std::string, walkthrough);
    };

    FIELD(Named<Scene>, scenes);
    /// From a template's name to its prefab.
    FIELD(Named<std::string>, templates);
    FIELD(Named<Module>, modules);

    bool IsModuleTemplate(const Template& source) const {
        return std::ranges::any_of(modules,
                                   [&](const auto& entry) { return entry.second.root == source.name; });
    }
};

}  // namespace tavik
