#pragma once

#include "Framework/Platform/Rooms/MenuLink.h"

namespace tavik {

/// Stands in for the main menu in the current world, for as long as it exists.
struct FakeMenu final : Owner, MenuLink {
    FakeMenu() { Install(this, *this); }

    void BackToMainMenu() override { ++returnsToMenu; }
    void BackToMainMenuWithError(const std::string& message) override {
        ++returnsToMenu;
        errors.push_back(message);
    }
    int selectedModuleIndex() const override { return selected; }
    void SetSelectedMouduleIndex(int val) override {
        selected = val;
        published.push_back(val);
    }
    Ref<Object> playerRigPrefab() const override { return rig; }

    int returnsToMenu = 0;
    std::vector<std::string> errors;
    int selected = -1;
    /// Every index that the room gave it.
    std::vector<int> published;
    Ref<Object> rig;
};

}  // namespace tavik
