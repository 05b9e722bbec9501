#pragma once

#include "Framework/Platform/InModule/StepProgress.h"
#include "Framework/Platform/Web/CmsStore.h"
#include "Framework/Runtime/Steps/SimScript.h"

namespace tavik {

/// The step screen of the menu beside the trainee: the module's name, a step counter with a progress bar,
/// and the title and text of the current step from the client's texts. It moves on whenever the module
/// reports a finished step, so while step k + 1 runs it shows the texts of step k.
///
/// Which module's texts it shows follows the menu's module index, and in a shared room a trainee knows
/// that index only once the room has sent it, which may be before or after the panel appears. A new
/// index reloads the texts and keeps the step shown.
class ModulePanelHandler : public Component {
public:
    OPTIONAL_FIELD(Ref<Text>, ModuleName);
    OPTIONAL_FIELD(Ref<Text>, StepNumber);
    OPTIONAL_FIELD(Ref<Text>, TopTitle);
    OPTIONAL_FIELD(Ref<Text>, Introduction);
    OPTIONAL_FIELD(Ref<Text>, BottomTitle);
    OPTIONAL_FIELD(Ref<Text>, StepContent);
    OPTIONAL_FIELD(Ref<DynamicStepProgressBar>, stepProgressBar);
    /// "Step " and the step shown.
    OPTIONAL_FIELD(Ref<Text>, StepNumberProgressBar);
    FIELD(Ref<SimScript>, _sim);

    /// This module's texts by step; none when the client has none for it.
    std::optional<CmsSteps> cmsDataRef;

    void OnCreate() override;
    void OnStart() override;

    void SetStep(int _stepNumber);
    /// Shows the module's name from the menu; the arguments are not used.
    void SetModule(std::string _moduleName, std::string _introduction);
    OPERATION(SetStep);
    OPERATION(SetModule);

    /// The step that the panel shows.
    int ShownStep() const { return shown; }

private:
    void GetModuleCmsData();
    void OnIndexUpdated();
    /// Loads the texts of the module in training and shows step `step` of them.
    void Fill(int step);
    void UpdateContent(int step);

    int StepCount() const;

    int shown = 0;
    bool filled = false;
};

}  // namespace tavik
