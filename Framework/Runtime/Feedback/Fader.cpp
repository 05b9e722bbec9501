#include "Framework/Runtime/Feedback/Fader.h"

namespace tavik {

void Fader::SetAlpha(float alpha) {
    // A fade begun before the first frame finds the renderer itself.
    if (!rend) rend = Get<MeshRenderer>();
    rend->OwnMaterial()->SetColor("_Color", fadeColor.WithAlpha(alpha));
}

TimedRoutine Fader::FadeRoutine(float alphaIn, float alphaOut) {
    float t = 0;
    for (bool first = true;; first = false) {
        if (!first) FadeingEffect();
        if (t > fadeDuration) break;
        // A duration of zero is a cut, not a division by zero.
        SetAlpha(fadeDuration > 0 ? Lerp(alphaIn, alphaOut, t / fadeDuration) : alphaOut);
        co_await NextFrame();
        t += FrameTime();
    }
    SetAlpha(alphaOut);
}

}  // namespace tavik
