#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Moves the lasting menu far out of sight in every scene but its own, and puts it back there.
class MenuHider : public Component {
public:
    /// The first one; the copy that comes with each return to the menu scene goes at once.
    CLASS_WIDE(Ref<MenuHider>, Instance);
    FIELD(Ref<Object>, MainMenu);

    static constexpr Vec3 kOutOfSight{999, 999, 999};

    void OnCreate() override;

private:
    void OnSceneLoaded();

    Vec3 menuPlace{0};
};

}  // namespace tavik
