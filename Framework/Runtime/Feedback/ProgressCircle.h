#pragma once

#include "Engine/UI/Graphic.h"

namespace tavik {

/// A radial progress indicator with its percentage, which fills or empties at a fixed speed towards a target.
class ProgressCircle : public Component {
public:
    /// Filled radially.
    FIELD(Ref<Image>, _progressImage);
    /// Shows the percentage.
    FIELD(Ref<Text>, _completionText);
    /// Of the whole circle, a second.
    FIELD(float, _fillSpeed, 1.0f);

    /// Current and target progress to 0, and the circle empty.
    void Reset();
    /// The target, kept within 0 to 1; `updateImmediatly` jumps to it.
    void SetProgress(float progress, bool updateImmediatly);
    OPERATION(Reset);
    OPERATION(SetProgress);

    float CurrentProgress() const { return _currentProgress; }
    float TargetProgress() const { return _targetProgress; }

    void OnCreate() override { Reset(); }
    void OnFrame() override;

private:
    void Show();

    float _currentProgress = 0;
    float _targetProgress = 0;
};

}  // namespace tavik
