/*
 * Switches the menu between its panels, showing at most one at a time. Every change goes through
 * `OpenScreen`, which also sets a flag when the waiting or completion screen opens. Those flags
 * outlast a visit to the checklist, so minimizing can return to the screen beneath it; here only
 * `BackToSteps` clears them.
 */
#include "Implementations/corvane-reactor/Common/PersistentMenuHandler.h"

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {
namespace {

// The menu's fields are optional, so an unset one is skipped.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PersistentMenuHandler::OnCreate() {
    SetShown(safetyGuidelinesIcon, false);
    OpenScreen(InSharedRoom() ? e_PersistentScreens::Waiting : e_PersistentScreens::Steps);
}

void PersistentMenuHandler::BackToSteps() {
    SetShown(safetyGuidelinesIcon, true);
    isWaitingScreenActive = false;
    isCompletionScreenActive = false;
    OpenScreen(e_PersistentScreens::Steps);
}

// Waiting is tested first and so wins if both flags are set; with neither set, the steps come
// back.
void PersistentMenuHandler::MinimzizeCurrentScreen() {
    if (isWaitingScreenActive) return OpenScreen(e_PersistentScreens::Waiting);
    if (isCompletionScreenActive) return OpenScreen(e_PersistentScreens::CompletionPanel);
    BackToSteps();
}

void PersistentMenuHandler::SetSafetyChecklistText(const std::string& _text) {
    if (textSafetyChecklist) textSafetyChecklist->text = _text;
}

void PersistentMenuHandler::UpdateWaitingScreenForTrainee() {
    if (waitingScreenContentTwo) waitingScreenContentTwo->Hide();
    if (!waitingScreenContent) return;
    waitingScreenContent->GetObject().SetLocalPosition(Vec3{0});
    waitingScreenContent->text = "Waiting for trainer to start the module.";
    waitingScreenContent->fontSize = 60;
}

// Hides every panel before showing one, so callers need not know which was open. A value without a
// case leaves all panels hidden and logs an error.
void PersistentMenuHandler::OpenScreen(e_PersistentScreens screen) {
    currentScreen = screen;
    for (const Ref<Object>& panel : {waitingPanel, safetyChecklistPanel, modulePanel, CompletionPanel})
        SetShown(panel, false);
    SetShown(modulesIcon, true);
    switch (screen) {
    case e_PersistentScreens::Waiting:
        SetShown(waitingPanel, true);
        isWaitingScreenActive = true;
        break;
    case e_PersistentScreens::Steps: SetShown(modulePanel, true); break;
    case e_PersistentScreens::SafetyChecklist:
        SetShown(safetyChecklistPanel, true);
        SetShown(safetyGuidelinesIcon, false);
        break;
    case e_PersistentScreens::CompletionPanel:
        SetShown(CompletionPanel, true);
        isCompletionScreenActive = true;
        break;
    default: Log::Error("This screen does not have a case");
    }
}

}  // namespace tavik
