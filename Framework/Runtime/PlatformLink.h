#pragma once

#include "Engine/Core/Object.h"

namespace tavik {

enum class e_UserRole { None = 0, trainee = 1, trainer = 2 };
enum class e_Avatars { male1, male2, male3, female1, female2, female3, male4 };

/// All that the runtime asks of the platform above it. A module that is opened without the menu has none.
class PlatformLink {
public:
    /// Makes `link` this world's platform for as long as `owner` lasts.
    static void Install(OwnerRef owner, PlatformLink& link) { Installed() = {owner, &link}; }
    static PlatformLink* Get() { return Installed().owner ? Installed().link : nullptr; }

    virtual bool IsSharedRoom() const = 0;
    virtual e_UserRole Role() const = 0;
    virtual std::string UserName() const = 0;
    virtual e_Avatars Avatar() const = 0;

    /// The rig that the menu keeps across scenes, if there is one.
    virtual Ref<Object> LastingRig() const = 0;
    virtual void KeepRig(Ref<Object> rig) = 0;
    virtual void BackToMainMenu() = 0;

protected:
    ~PlatformLink() = default;

private:
    struct Installation {
        OwnerRef owner;
        PlatformLink* link = nullptr;
    };
    CLASS_WIDE(Installation, Installed);
};

inline bool InSharedRoom() {
    return PlatformLink::Get() && PlatformLink::Get()->IsSharedRoom();
}

inline e_UserRole LocalRole() {
    return PlatformLink::Get() ? PlatformLink::Get()->Role() : e_UserRole::None;
}

}  // namespace tavik
