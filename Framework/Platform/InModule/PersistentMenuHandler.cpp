/*
 * Runs the menu inside a module as a set of screens. The methods that open one go through
 * `OpenScreen`, which hides a list of panels and then shows what the chosen screen needs. Two
 * flags remember that the waiting or the completion screen was opened, so that minimising a side
 * screen leads back to it; here only `BackToSteps` clears them.
 */
#include "Framework/Platform/InModule/PersistentMenuHandler.h"

#include "Engine/Core/Names.h"
#include "Framework/Platform/Menus/MainMenuManager.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik {
namespace {

void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Moves a panel sideways and in depth but keeps its own height, so the heights set in the scene
// stand.
void Place(const Ref<Object>& panel, float x, float z) {
    if (panel) panel->SetLocalPosition({x, panel->LocalPosition().y, z});
}

}  // namespace

void PersistentMenuHandler::OnStart() {
    Place(safetyChecklistPanel, checklistX, panelDepth);
    Place(waitingPanel, 0, 0);
    Place(startSimPanel, 0, 0);
    Place(simListPanel, 0, panelDepth);
    Place(CompletionPanel, 0, panelDepth);
    Place(vrTutorialPanel, tutorialX, panelDepth);
    // Stays hidden until `BackToSteps` shows it: `OpenScreen` switches this icon off but never on.
    Switch(safetyGuidelinesIcon, false);
    const Ref<Platform> platform = Platform::Instance();
    OpenScreen(platform && platform->multiplayerEnabled ? e_PersistentScreens::Waiting
                                                        : e_PersistentScreens::Steps);
    if (stepProgressBar) stepProgressBar->SetValue(0);
    if (inviteCode) {
        // Opened without the menu there is no room, and so no code to show.
        inviteCode->text = platform && platform->menuManager ? platform->menuManager->roomCode : "";
    }
}

// Clearing both flags makes the next `MinimzizeCurrentScreen` come back to the steps and not to a
// screen that is over.
void PersistentMenuHandler::BackToSteps() {
    Switch(safetyGuidelinesIcon, true);
    isWaitingScreenActive = false;
    isCompletionScreenActive = false;
    OpenScreen(e_PersistentScreens::Steps);
}

// Opening the tutorial while waiting leaves `isWaitingScreenActive` on, so minimising it returns
// to the waiting screen. Waiting is asked first and wins when both flags are on.
void PersistentMenuHandler::MinimzizeCurrentScreen() {
    if (isWaitingScreenActive) return OpenScreen(e_PersistentScreens::Waiting);
    if (isCompletionScreenActive) return OpenScreen(e_PersistentScreens::CompletionPanel);
    BackToSteps();
}

void PersistentMenuHandler::ReadyToStartSim() {
    OpenScreen(e_PersistentScreens::Ready);
}

void PersistentMenuHandler::OpenSimsScreen() {
    OpenScreen(e_PersistentScreens::OtherSims);
}

void PersistentMenuHandler::OpenSafetyChecklist() {
    OpenScreen(e_PersistentScreens::SafetyChecklist);
}

void PersistentMenuHandler::OpenVRTutorialPanel() {
    OpenScreen(e_PersistentScreens::VRTutorial);
}

// The value is not used: a call with false opens the checklist as well.
void PersistentMenuHandler::SetSafetyChecklistPanel(bool /*value*/) {
    OpenScreen(e_PersistentScreens::SafetyChecklist);
}

void PersistentMenuHandler::OpenCompletionScreen() {
    OpenScreen(e_PersistentScreens::CompletionPanel);
}

void PersistentMenuHandler::SetSafetyChecklistText(std::string _text) {
    if (textSafetyChecklist) textSafetyChecklist->text = std::move(_text);
}

void PersistentMenuHandler::ChangeModule(int index) {
    Log::Error("Change sim called from ChangeModule");
    if (const Ref<MainMenuManager> menu = MainMenuManager::Instance()) {
        menu->ChangeSim(index);
    } else {
        Log::Warning("There is no menu to change the module");
    }
}

// Turns the waiting text into a single message. The second text is hidden even when the first is
// missing, and the first moves to its parent's origin.
void PersistentMenuHandler::UpdateWaitingScreenForTrainee() {
    if (waitingScreenContentTwo) waitingScreenContentTwo->GetObject().SetActive(false);
    if (!waitingScreenContent) return;
    waitingScreenContent->GetObject().SetLocalPosition(Vec3{0});
    waitingScreenContent->text = "Waiting for trainer to start the module.";
    waitingScreenContent->fontSize = 60;
}

void PersistentMenuHandler::OpenScreen(e_PersistentScreens screen) {
    Log::Info("Opening Screen ");
    Log::Info("{}", EnumName(screen));
    // With these hidden first, each case below only has to name the panels it shows.
    for (const Ref<Object>& panel :
         {simListPanel, waitingPanel, safetyChecklistPanel, modulePanel, CompletionPanel, vrTutorialPanel}) {
        Switch(panel, false);
    }
    // Both icons come back before the switch, and the case for an icon's own screen then hides it,
    // so at most one of these two is off.
    Switch(modulesIcon, true);
    Switch(vrTutorialIcon, true);
    using enum e_PersistentScreens;
    switch (screen) {
    case Waiting:
        Switch(waitingPanel, true);
        // Kept for `MinimzizeCurrentScreen`. The side screens leave this flag alone, which is what
        // keeps the way back to waiting.
        isWaitingScreenActive = true;
        return;
    // The start panel is shown together with the waiting panel, not in its place.
    case Ready: Switch(waitingPanel, true); return Switch(startSimPanel, true);
    case Steps: return Switch(modulePanel, true);
    case SafetyChecklist: Switch(safetyChecklistPanel, true); return Switch(safetyGuidelinesIcon, false);
    case OtherSims: Switch(simListPanel, true); return Switch(modulesIcon, false);
    case CompletionPanel:
        // The `this->` is needed: after the `using enum` above, the bare name means the enumerator
        // and no longer the panel, as it still does in the loop.
        Switch(this->CompletionPanel, true);
        isCompletionScreenActive = true;
        return;
    case VRTutorial: Switch(vrTutorialPanel, true); return Switch(vrTutorialIcon, false);
    }
    // Every case returns, so only a value outside the listed screens gets here, with the panels of
    // the loop already hidden.
    Log::Error("This screen does not have a case");
}

}  // namespace tavik
