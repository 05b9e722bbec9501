#include "Framework/Platform/Menus/MenuHider.h"

#include "Engine/Core/World.h"

namespace tavik {

void MenuHider::OnCreate() {
    if (Instance() && Instance().Get() != this) return GetObject().Destroy();
    Instance() = this;
    GetObject().KeepAcrossScenes();
    if (MainMenu) menuPlace = MainMenu->Position();
    // The subscription ends with this object, which lasts the whole run.
    GetWorld().SceneLoaded.Add(this, [this](const std::string&) { OnSceneLoaded(); });
}

void MenuHider::OnSceneLoaded() {
    if (!MainMenu) return;
    if (GetWorld().SceneBuildIndex() == 0) return MainMenu->SetPosition(menuPlace);
    Log::Info("Menu moved");
    MainMenu->SetPosition(kOutOfSight);
}

}  // namespace tavik
