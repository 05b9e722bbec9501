/*
 * Drives the step panel's progress bar and turns the pages of the VR tutorial. The bar takes its
 * range and background from the step count.
 */
#include "Framework/Platform/InModule/StepProgress.h"

#include "Engine/Core/World.h"

namespace tavik {

void DynamicStepProgressBar::SetMaxStep(int value) {
    if (slider) slider->maxValue = static_cast<float>(value);
    // Three steps take bg[2]; a count of 0 or less is ignored too.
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
    // A fingertip and the finger behind it each press the page button: one poke turns one page.
    const Seconds now = GetWorld().Now();
    // Dropped presses do not restart the interval: of presses at 0.0, 0.3 and 0.6 s, the first and
    // third turn the page.
    if (lastSwitch && now - *lastSwitch < kOnePoke) return;
    lastSwitch = now;
    if (!castingPanel || !controllerPanel) return;
    const bool casting = castingPanel->IsActiveSelf();
    castingPanel->SetActive(!casting);
    controllerPanel->SetActive(casting);
}

}  // namespace tavik
