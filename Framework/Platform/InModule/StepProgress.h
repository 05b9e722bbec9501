#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Slider.h"

namespace tavik {

/// The step panel's progress bar, with a background picture for each number of steps, whose marks show
/// where each step begins.
class DynamicStepProgressBar : public Component {
public:
    OPTIONAL_FIELD(Ref<Slider>, slider);
    /// Entry N - 1 is for a module of N steps.
    OPTIONAL_FIELD(std::vector<Asset<Texture>>, bg);
    OPTIONAL_FIELD(Ref<Image>, bg_Holder);

    /// A count beyond the pictures keeps the background as it is.
    void SetMaxStep(int value);
    void SetStep(int value);
};

/// Flips the VR tutorial screen between its two pages, the controllers and the casting, which share one
/// place; the controllers come first.
class VRTutorialPanelManager : public Component {
public:
    OPTIONAL_FIELD(Ref<Object>, castingPanel);
    OPTIONAL_FIELD(Ref<Object>, controllerPanel);
    // Kept for scenes that set them.
    OPTIONAL_FIELD(Ref<Object>, castingPanelButton);
    OPTIONAL_FIELD(Ref<Object>, controllerPanelButton);

    /// Presses closer together than this are one poke.
    static constexpr Seconds kOnePoke = 0.5s;

    void OnStart() override;
    void SwitchPanel();
    OPERATION(SwitchPanel);

private:
    std::optional<Seconds> lastSwitch;
};

}  // namespace tavik
