#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"

#include "Framework/Platform/Rooms/MenuLink.h"
#include "Framework/Platform/Rooms/RoomCommonData.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {
namespace {

void CollectActive(const Object& parent, std::vector<Ref<Object>>& into) {
    for (Object* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        into.emplace_back(child);
        CollectActive(*child, into);
    }
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void ModuleEnvironmentManager::OnCreate() {
    LadderTransforms.clear();
    if (const Ref<Object> poses = GetObject().Child(0)) {
        LadderTransforms.push_back(poses);
        CollectActive(*poses, LadderTransforms);
    }
    instance() = this;
}

void ModuleEnvironmentManager::OnStart() {
    // Ends with this manager: a module's scene goes, the room's data stays.
    if (const Ref<RoomCommonData> room = RoomCommonData::Instance()) {
        room->OnModuleValueRceived.Add(this, &ModuleEnvironmentManager::SetModuleIndex);
    }
    SetEnvironmentPolice();
}

void ModuleEnvironmentManager::OnDestroy() {
    if (instance().Get() == this) instance() = {};
}

void ModuleEnvironmentManager::SetModuleIndex() {
    SetEnvironmentPolice();
}

std::vector<int> ModuleEnvironmentManager::ShownModules(int m) {
    switch (m) {
    case 0: return {};
    case 1: return {0};
    case 2: return {0, 1};
    case 3: return {0, 1, 2};
    case 12: return {11};
    case 13: return {11, 12};
    default:
        if (m >= 4 && m <= 11) return {m - 3, m - 2, m - 1};
        return {};
    }
}

void ModuleEnvironmentManager::SetEnvironmentPolice() {
    // A scene of one module's own is set up for it also when it is opened without the menu.
    if (!Platform::Instance() && fixedModuleIndex < 0) return;
    // The platform serves the menu, and the menu knows the module: the room's index reaches it first.
    const MenuLink* menu = MenuLink::Get();
    const int m = fixedModuleIndex >= 0 ? fixedModuleIndex : menu ? menu->selectedModuleIndex() : -1;
    Log::Info("SetEnv for {}", m);
    if (Modules.size() < kModuleCount || !automaticModuleEnabler) return;
    // A trainee whose scene is up before the room's index has come keeps the reactor as the scene made it,
    // its bottom deck to stand on, rather than one with no surface at all to be put inside onto.
    if (m == -1) return Log::Info("The module is not known yet: the reactor stays as it is");
    Log::Info("Everything seems valid");
    Log::Info("This is Module: {}", m);
    HideAllModules();
    HideAllCollider();
    moduleIndex = m;
    SetLadderPositionBasedOnModule(m + 1);
    for (const int shown : ShownModules(m)) {
        if (Modules[shown]) Modules[shown]->Show();
    }
    if (m >= 0 && m < static_cast<int>(SurfaceColliders.size()) && SurfaceColliders[m]) {
        SurfaceColliders[m]->Show();
    }
}

void ModuleEnvironmentManager::RestoreSurfaceCollider(int colliderIndex) {
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(SurfaceColliders.size()) ||
        !SurfaceColliders[moduleIndex]) {
        return;
    }
    SurfaceColliders[moduleIndex]->Show();
    SetSurfaceCollider(moduleIndex, colliderIndex);
}

void ModuleEnvironmentManager::HideAllModules() {
    SetAllActive(Modules, false);
}

void ModuleEnvironmentManager::HideAllCollider() {
    SetAllActive(SurfaceColliders, false);
}

void ModuleEnvironmentManager::SetSurfaceCollider(int moduleIndex, int colliderIndex) {
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(SurfaceColliders.size()) ||
        !SurfaceColliders[moduleIndex]) {
        return Log::Warning("There are no surface colliders for module {}", moduleIndex);
    }
    const std::vector<Object*>& children = SurfaceColliders[moduleIndex]->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetActive(static_cast<int>(i) == colliderIndex);
    }
}

void ModuleEnvironmentManager::SetLadderPositionBasedOnModule(int module) {
    if (!LadderGameObject) return Log::Warning("There is no ladder to place");
    if (module >= 0 && module < static_cast<int>(LadderTransforms.size()) && LadderTransforms[module]) {
        LadderGameObject->SetLocalPosition(LadderTransforms[module]->LocalPosition());
        LadderGameObject->SetLocalScale(LadderTransforms[module]->LocalScale());
    } else {
        Log::Warning("The ladder transform is not set for Module {}", module);
    }
    const Vec3 position = LadderGameObject->LocalPosition(), scale = LadderGameObject->LocalScale();
    Log::Info("Ladder position ({}, {}, {})", position.x, position.y, position.z);
    Log::Info("Ladder scale ({}, {}, {})", scale.x, scale.y, scale.z);
}

}  // namespace tavik
