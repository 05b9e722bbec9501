#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Provides a module scene's local player rig: the one the menu keeps when there is one, else a new copy of
/// the template "PlayerRig" (alone), or a network copy in a shared room that is connected.
///
/// It runs before the module's own components, which read `localPlayer` when they are created.
class PlayerSpawner : public Component {
public:
    /// The rig in use here; unset in a shared room that is not connected.
    OPTIONAL_FIELD(Ref<Object>, localPlayer);

    CLASS_WIDE(Ref<PlayerSpawner>, Instance);

    void OnCreate() override;
    void Upcoming(std::vector<Template>& templates) const override;
    int ExecutionOrder() const override { return order::kPlayerSpawner; }

private:
    Ref<Object> CreateRig();
    void Spawn();
    /// Makes the rig what scene files mean by "@PlayerRig".
    void Provide(Ref<Object> rig);
};

}  // namespace tavik
