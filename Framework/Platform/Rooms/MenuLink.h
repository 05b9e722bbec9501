#pragma once

#include "Engine/Core/Object.h"

namespace tavik {

/// All that the room's classes ask of the main menu: the way back to it, the module chosen in it, and the
/// rig that it keeps across scenes. A module that is opened without the menu has none.
class MenuLink {
public:
    /// Makes `link` this world's menu for as long as `owner` lasts.
    static void Install(OwnerRef owner, MenuLink& link) { Installed() = {owner, &link}; }
    static MenuLink* Get() { return Installed().owner ? Installed().link : nullptr; }

    /// Returns to the menu scene, and leaves the room if in one.
    virtual void BackToMainMenu() = 0;
    /// The same, and the menu's error panel shows `message` once it is back.
    virtual void BackToMainMenuWithError(const std::string& message) = 0;

    /// The index of the module in training; -1 before one is chosen.
    virtual int selectedModuleIndex() const = 0;
    /// The room's module index has arrived: the menu takes it as its module and its sim.
    virtual void SetSelectedMouduleIndex(int val) = 0;

    /// The local player's rig, with its `PlayerRig`, if there is one yet.
    virtual Ref<Object> playerRigPrefab() const = 0;

protected:
    ~MenuLink() = default;

private:
    struct Installation {
        OwnerRef owner;
        MenuLink* link = nullptr;
    };
    CLASS_WIDE(Installation, Installed);
};

}  // namespace tavik
