#include "Framework/Platform/InModule/StepProgress.h"

namespace tavik {

void DynamicStepProgressBar::SetMaxStep(int value) {
    if (slider) slider->maxValue = static_cast<float>(value);
    if (bg_Holder && value >= 1 && static_cast<size_t>(value) <= bg.size()) bg_Holder->sprite = bg[value - 1];
}

void DynamicStepProgressBar::SetStep(int value) {
    if (slider) slider->SetValue(static_cast<float>(value));
}

void VRTutorialPanelManager::OnStart() {
    if (controllerPanel && castingPanel) controllerPanel->SetLocalPosition(castingPanel->LocalPosition());
    if (castingPanel) castingPanel->SetActive(false);
}

void VRTutorialPanelManager::SwitchPanel() {
    if (!castingPanel || !controllerPanel) return;
    const bool casting = castingPanel->IsActiveSelf();
    castingPanel->SetActive(!casting);
    controllerPanel->SetActive(casting);
}

}  // namespace tavik
