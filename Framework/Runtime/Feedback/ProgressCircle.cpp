/*
 * Moves a shown value towards a target by a share of the circle per second, and writes it to the
 * image and the text. SetProgress normally changes only the target, and OnFrame closes the gap.
 */
#include "Framework/Runtime/Feedback/ProgressCircle.h"

#include <algorithm>
#include <cmath>

namespace tavik {

void ProgressCircle::Reset() {
    _currentProgress = _targetProgress = 0;
    Show();
}

void ProgressCircle::SetProgress(float progress, bool updateImmediatly) {
    _targetProgress = std::clamp(progress, 0.0f, 1.0f);
    if (!updateImmediatly) return;
    _currentProgress = _targetProgress;
    Show();
}

void ProgressCircle::OnFrame() {
    // Exact comparison works because the clamp below lands on the target itself: from 0.49 towards
    // 0.5, a step of 0.02 gives 0.5, not 0.51.
    if (_currentProgress == _targetProgress) return;
    const float step = _fillSpeed * FrameTime();
    _currentProgress = _currentProgress < _targetProgress
                           ? std::clamp(_currentProgress + step, 0.0f, _targetProgress)
                           : std::clamp(_currentProgress - step, _targetProgress, 1.0f);
    Show();
}

void ProgressCircle::Show() {
    _progressImage->fillAmount = _currentProgress;
    // Halves round to even, so 12.5% reads 12%.
    _completionText->text = Format("{}%", static_cast<int>(std::nearbyint(_progressImage->fillAmount * 100)));
}

}  // namespace tavik
