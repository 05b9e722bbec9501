#include "Framework/Runtime/Feedback/FadeController.h"

#include <algorithm>

namespace tavik {

void FadeController::OnCreate() {
    if (!animator) findAnimatorChild();
}

void FadeController::findAnimatorChild() {
    for (const Ref<Animator>& found : GetObject().GetAllInChildren<Animator>(Search::All)) {
        if (found->GetObject().name == "FadeOutCanvas") {
            animator = found;
            return;
        }
    }
    Log::Error("Animator for Fadeout not found, please check XR Rig");
}

void FadeController::FadeOut() {
    if (!animator) return;
    animator->SetBool("Fade", true);
    hasFaded = true;
}

void FadeController::FadeIn() {
    if (!animator) return;
    animator->SetBool("Fade", false);
    hasFaded = false;
}

void FadeController::FadeOutScreen() {
    SetScreen({0, 0, 0, 0});
    Fade(0, 1);
}

void FadeController::FadeInScreen() {
    SetScreen({0, 0, 0, 255.0f});
    Fade(1, 0);
}

void FadeController::StaticBlackScreen() {
    // Full black is written as 255, as the rig's content has always done; the screen's material clamps it.
    ++fades_;
    SetScreen({0, 0, 0, 255.0f});
}

void FadeController::ClearScreen() {
    ++fades_;
    SetScreen({0, 0, 0, 0});
}

TimedRoutine FadeController::FadeRoutine(float alphaIn, float alphaOut) {
    const unsigned mine = ++fades_;
    for (float t = 0;; t += FrameTime()) {
        if (mine != fades_) co_return;
        // A duration of zero is a cut, not a division by zero.
        const float share = fadeDuration > 0 ? std::clamp(t / fadeDuration, 0.0f, 1.0f) : 1.0f;
        SetScreen(fadeColor.WithAlpha(share < 1 ? Lerp(alphaIn, alphaOut, share) : alphaOut));
        if (t > fadeDuration) co_return;
        co_await NextFrame();
    }
}

}  // namespace tavik
