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
        /// The name on the menu's tile. A module with a title is a training of the menu's list, which
        /// follows the catalogue's order; one without opens only with `--module`.
        FIELD(std::string, title);
        /// How the build draws the tile's picture: options of `picture` after the module's ID, or a scene
        /// file of its own that shows the work under way.
        FIELD(std::string, picture);
        /// CI's runs of `playthrough`, each the options after the module's ID ("" for a plain one).
        FIELD(std::vector<std::string>, plays);

        /// The entry itself, for faults that concern the module as a whole.
        Value source;
        void OnRead(const Value& entry) override { source = entry; }
    };

    FIELD(Named<Scene>, scenes);
    /// From a template's name to its prefab.
    FIELD(Named<std::string>, templates);
    FIELD(Named<Module>, modules);
    /// The modules with a title, in the catalogue's order: the menu's list of trainings.
    std::vector<std::string> trainings;

    void OnRead(const Value& source) override {
        for (const Value& id : source["modules"].Keys()) {
            if (!modules.at(id.Text()).title.empty()) trainings.push_back(id.Text());
        }
    }

    bool IsModuleTemplate(const Template& source) const {
        return std::ranges::any_of(modules,
                                   [&](const auto& entry) { return entry.second.root == source.name; });
    }
    /// The place of a module in the menu's list, counted from 0, or -1 if the menu does not list it.
    int PlaceOf(std::string_view id) const {
        const auto found = std::ranges::find(trainings, id);
        return found == trainings.end() ? -1 : static_cast<int>(found - trainings.begin());
    }
};

}  // namespace tavik
