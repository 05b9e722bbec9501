#pragma once

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

/// What the menu would tell one member of a room: who it is, and that the room is shared.
class RoomPlatform final : public Owner, public PlatformLink {
public:
    RoomPlatform(std::string name, e_UserRole role) : name_{std::move(name)}, role_{role} {}

    bool IsSharedRoom() const override { return true; }
    e_UserRole Role() const override { return role_; }
    std::string UserName() const override { return name_; }
    e_Avatars Avatar() const override { return e_Avatars::male1; }
    Ref<Object> LastingRig() const override { return rig_; }
    void KeepRig(Ref<Object> rig) override { rig_ = rig; }
    /// There is no menu to go back to: the member has dropped out.
    void BackToMainMenu() override { leftToMenu_ = true; }

    bool LeftToMenu() const { return leftToMenu_; }

private:
    std::string name_;
    e_UserRole role_;
    Ref<Object> rig_;
    bool leftToMenu_ = false;
};

}  // namespace tavik
