#include "Framework/Platform/Menus/LevelLoaderRedirect.h"

#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {

void LevelLoaderRedirect::OnCreate() {
    if (!thisButton) thisButton = Get<Button>();
    if (thisButton) thisButton->onClick.Add(this, &LevelLoaderRedirect::onButtonClicked);
}

void LevelLoaderRedirect::onButtonClicked() {
    const Ref<Platform> platform = Platform::Instance();
    if (platform && platform->multiplayerEnabled && platform->userRole.Get() != e_UserRole::trainer) return;
    OnClick(index);
}

}  // namespace tavik
