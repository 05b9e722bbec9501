#pragma once

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

/// Stands in for the menu and its platform object in the current world, for as long as it exists.
struct FakePlatform final : Owner, PlatformLink {
    explicit FakePlatform(e_UserRole userRole, bool inRoom = true) : role{userRole}, sharedRoom{inRoom} {
        Install(this, *this);
    }

    bool IsSharedRoom() const override { return sharedRoom; }
    e_UserRole Role() const override { return role; }
    std::string UserName() const override { return userName; }
    e_Avatars Avatar() const override { return avatar; }
    Ref<Object> LastingRig() const override { return rig; }
    void KeepRig(Ref<Object> kept) override { rig = kept; }
    void BackToMainMenu() override { ++returnsToMenu; }

    e_UserRole role;
    bool sharedRoom;
    std::string userName = "Asha";
    e_Avatars avatar = e_Avatars::male1;
    Ref<Object> rig;
    int returnsToMenu = 0;
};

}  // namespace tavik
