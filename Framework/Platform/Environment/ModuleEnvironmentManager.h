#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Sets the shared reactor up for the module in training: the internals that the modules just before it
/// left behind, the module's own surfaces to stand on, and the ladder where the module needs it. It runs
/// at the start and again whenever the room's module index is published or arrives, so a trainee's reactor
/// follows the trainer's module. Its first child holds the ladder's poses, one per module, in order.
class ModuleEnvironmentManager : public Component {
public:
    /// The manager of the current scene.
    CLASS_WIDE(Ref<ModuleEnvironmentManager>, instance);

    /// The reactor is only set up when this is on; off, it stays as the scene made it.
    FIELD(bool, automaticModuleEnabler, true);
    /// A scene of one module's own sets the reactor up for that module's place among the internals,
    /// whatever its place in the menu's list; -1 follows the menu.
    FIELD(int, fixedModuleIndex, -1);
    /// Kept for scenes that set it; nothing reads it.
    FIELD(bool, automaticSurfaceColliderEnabler, true);
    /// What each module leaves for those after it, by the module's place in the menu's list.
    FIELD(std::vector<Ref<Object>>, Modules);
    FIELD(Ref<Object>, LadderGameObject);
    /// One group per module; its children are the surfaces that `SetSurfaceCollider` chooses between.
    FIELD(std::vector<Ref<Object>>, SurfaceColliders);

    /// The module index that the reactor was last set up for; -1 before.
    int moduleIndex = -1;
    /// The pose container (the first child), then its active descendants in order.
    std::vector<Ref<Object>> LadderTransforms;

    /// Every `Modules` entry there is, and one more: the table below reads up to entry 12.
    static constexpr size_t kModuleCount = 14;

    void SetEnvironmentPolice();
    void HideAllModules();
    void HideAllCollider();
    /// Within the group of `moduleIndex` only child `colliderIndex` stays on; one past the end turns them
    /// all off.
    void SetSurfaceCollider(int moduleIndex, int colliderIndex);
    void SetLadderPositionBasedOnModule(int module);
    /// Switches the surfaces of the module in training on again, after `HideAllCollider`, with only child
    /// `colliderIndex` of its group on.
    void RestoreSurfaceCollider(int colliderIndex);
    /// The room's module index has changed.
    void SetModuleIndex();
    OPERATION(SetEnvironmentPolice);
    OPERATION(HideAllModules);
    OPERATION(HideAllCollider);
    OPERATION(SetSurfaceCollider);
    OPERATION(SetLadderPositionBasedOnModule);

    /// The `Modules` entries that module index `m` shows.
    static std::vector<int> ShownModules(int m);

    /// After the room's data, which may start in the same frame, so that it is there to listen to.
    int ExecutionOrder() const override { return order::kDefault + 1; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace tavik
