#pragma once

#include "Engine/UI/Graphic.h"

namespace tavik {

/// The panel beside the trainee for the whole of a reactor module, which the steps turn to the screen
/// that fits the moment: waiting for the trainer, the steps, the safety checklist, or completion.
///
/// Only what the reactor steps drive is here; the in-module menu proper replaces it.
class PersistentMenuHandler : public Component {
public:
    enum class e_PersistentScreens {
        Waiting,
        Ready,
        Steps,
        SafetyChecklist,
        OtherSims,
        CompletionPanel,
        VRTutorial
    };

    OPTIONAL_FIELD(Ref<Text>, textSafetyChecklist);
    OPTIONAL_FIELD(Ref<Object>, safetyChecklistPanel);
    OPTIONAL_FIELD(Ref<Object>, CompletionPanel);
    OPTIONAL_FIELD(Ref<Object>, waitingPanel);
    OPTIONAL_FIELD(Ref<Object>, modulePanel);
    OPTIONAL_FIELD(Ref<Text>, waitingScreenContent);
    OPTIONAL_FIELD(Ref<Text>, waitingScreenContentTwo);
    OPTIONAL_FIELD(Ref<Object>, safetyGuidelinesIcon);
    OPTIONAL_FIELD(Ref<Object>, modulesIcon);
    bool isWaitingScreenActive = false;
    bool isCompletionScreenActive = false;
    e_PersistentScreens currentScreen = e_PersistentScreens::Steps;

    void BackToSteps();
    void MinimzizeCurrentScreen();
    void OpenSafetyChecklist() { OpenScreen(e_PersistentScreens::SafetyChecklist); }
    void OpenCompletionScreen() { OpenScreen(e_PersistentScreens::CompletionPanel); }
    void SetSafetyChecklistText(const std::string& _text);
    void UpdateWaitingScreenForTrainee();
    OPERATION(BackToSteps);
    OPERATION(MinimzizeCurrentScreen);
    OPERATION(OpenSafetyChecklist);

    void OnCreate() override;

private:
    void OpenScreen(e_PersistentScreens screen);
};

}  // namespace tavik
