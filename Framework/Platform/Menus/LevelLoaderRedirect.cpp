/*
 * Turns a press on a training's entry into OnClick with its index, whether it comes from a flat
 * button or a fingertip.
 */
#include "Framework/Platform/Menus/LevelLoaderRedirect.h"

#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {

void LevelLoaderRedirect::OnCreate() {
    if (!thisButton) thisButton = Get<Button>();
    if (thisButton) thisButton->onClick.Add(this, &LevelLoaderRedirect::onButtonClicked);
    if (!isMyVrButton) return;
    if (!thisVRButton) thisVRButton = Get<MyVRButton>();
    if (!thisVRButton) {
        Log::Warning("{} is a push-button entry without a push button", GetObject().Path());
        return;
    }
    thisVRButton->ButtonPressed.Add(this, [this] { pressed_ = true; });
    thisVRButton->ButtonReleased.Add(this, [this] {
        // The exchange clears the mark as it reads it, so one press gives at most one click.
        if (std::exchange(pressed_, false)) onButtonClicked();
    });
}

void LevelLoaderRedirect::onButtonClicked() {
    const Ref<Platform> platform = Platform::Instance();
    // Outside a shared room the role does not matter.
    if (platform && platform->multiplayerEnabled && platform->userRole.Get() != e_UserRole::trainer) return;
    OnClick(index);
}

}  // namespace tavik
