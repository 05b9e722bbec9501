#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Slider.h"
#include "Framework/Platform/InModule/PersistentScreens.h"

namespace tavik {

class InGameSimList;
class ModulePanelHandler;

/// The menu that stays beside the trainee for the whole of a module: the waiting and ready screens of a
/// shared room, the step panel, the safety checklist, the other modules, the completion panel and the VR
/// tutorial. The module's steps drive it, its own buttons do the rest. Every member of a room runs a copy
/// of their own, driven by their own steps, so it shares nothing.
class PersistentMenuHandler : public Component {
public:
    OPTIONAL_FIELD(Ref<Slider>, stepProgressBar);
    OPTIONAL_FIELD(Ref<Text>, textSafetyChecklist);

    // The panels of the screens.
    OPTIONAL_FIELD(Ref<Object>, safetyChecklistPanel);
    OPTIONAL_FIELD(Ref<Object>, vrTutorialPanel);
    OPTIONAL_FIELD(Ref<Object>, simListPanel);
    OPTIONAL_FIELD(Ref<Object>, CompletionPanel);
    OPTIONAL_FIELD(Ref<Object>, waitingPanel);
    OPTIONAL_FIELD(Ref<Object>, startSimPanel);
    OPTIONAL_FIELD(Ref<Object>, modulePanel);

    /// The shared room's code.
    OPTIONAL_FIELD(Ref<Text>, inviteCode);
    OPTIONAL_FIELD(Ref<Text>, waitingScreenContent);
    OPTIONAL_FIELD(Ref<Text>, waitingScreenContentTwo);

    /// The side icons that open the checklist, the other modules and the tutorial. A module's start step
    /// shows the first two once the room's module has begun.
    OPTIONAL_FIELD(Ref<Object>, safetyGuidelinesIcon);
    OPTIONAL_FIELD(Ref<Object>, modulesIcon);
    OPTIONAL_FIELD(Ref<Object>, vrTutorialIcon);

    /// Where the checklist and the tutorial stand across from the other panels, in the canvas's units; the
    /// other panels stand at the canvas's middle. Each panel keeps its own height.
    FIELD(float, checklistX, 1239.0f);
    FIELD(float, tutorialX, 1249.0f);
    FIELD(float, panelDepth, -15.0f);

    /// Where minimising returns to.
    bool isWaitingScreenActive = false;
    bool isCompletionScreenActive = false;

    // Kept for scenes that set them; the menu itself does not use them.
    e_PersistentScreens currentScreen = e_PersistentScreens::Waiting;
    OPTIONAL_FIELD(Ref<Text>, textSimSteps);
    OPTIONAL_FIELD(Ref<Object>, simListBottomBar);
    OPTIONAL_FIELD(Ref<InGameSimList>, simListScript);
    bool isSimListActive = false;
    OPTIONAL_FIELD(Ref<ModulePanelHandler>, modulePanelHandler);

    void OnStart() override;

    void BackToSteps();
    void MinimzizeCurrentScreen();
    void ReadyToStartSim();
    void OpenSimsScreen();
    void OpenSafetyChecklist();
    void OpenVRTutorialPanel();
    /// Opens the checklist whatever `value` says: every caller means to open it.
    void SetSafetyChecklistPanel(bool value);
    void OpenCompletionScreen();
    /// Takes rich text: numbered lines with line-height and indent tags.
    void SetSafetyChecklistText(std::string _text);
    void ChangeModule(int index);
    /// A trainee in a shared room waits for the trainer, who starts the module.
    void UpdateWaitingScreenForTrainee();
    OPERATION(BackToSteps);
    OPERATION(MinimzizeCurrentScreen);
    OPERATION(ReadyToStartSim);
    OPERATION(OpenSimsScreen);
    OPERATION(OpenSafetyChecklist);
    OPERATION(OpenVRTutorialPanel);
    OPERATION(SetSafetyChecklistPanel);
    OPERATION(OpenCompletionScreen);
    OPERATION(SetSafetyChecklistText);
    OPERATION(ChangeModule);
    OPERATION(UpdateWaitingScreenForTrainee);

private:
    void OpenScreen(e_PersistentScreens screen);
};

}  // namespace tavik
