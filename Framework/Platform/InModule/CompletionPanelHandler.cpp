/*
 * Answers the restart and next-module buttons by asking the module list for a switch, after
 * checking that this player may lead. Each button has a flag of its own that drops repeated
 * presses.
 */
#include "Framework/Platform/InModule/CompletionPanelHandler.h"

#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {

bool CompletionPanelHandler::MayLead() const {
    const Ref<Platform> platform = Platform::Instance();
    return !platform || !platform->multiplayerEnabled || platform->userRole.Get() == e_UserRole::trainer;
}

void CompletionPanelHandler::OnRestartClicked() {
    if (!MayLead() || isRestarting) return;
    isRestarting = true;
    const Ref<Platform> platform = Platform::Instance();
    currModuleIndex = platform ? platform->GetCurrentModuleIndex() : -1;
    if (gameSimList) gameSimList->OnRequestSimSwitch(currModuleIndex);
}

void CompletionPanelHandler::OnNextModuleClicked() {
    if (!MayLead() || isSwitchingToNext) return;
    const Ref<Platform> platform = Platform::Instance();
    const int current = platform ? platform->GetCurrentModuleIndex() : -1;
    const Ref<MainMenuManager> menu = MainMenuManager::Instance();
    // With five modules the last index is 4, and 4 + 1 >= 5 ends the press here. The flag is not
    // yet set at this point, so a later press is judged afresh.
    if (!menu || current < 0 || static_cast<size_t>(current) + 1 >= menu->prefabList.size()) {
        return Log::Info("There is no module after this one");
    }
    isSwitchingToNext = true;
    currModuleIndex = current;
    if (gameSimList) gameSimList->OnRequestSimSwitch(currModuleIndex + 1);
}

}  // namespace tavik
