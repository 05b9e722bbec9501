#pragma once

#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Fades the colour alpha of its object's renderer, and says so every frame.
class Fader : public Component {
public:
    /// Once a frame while a fade runs, from its second frame to its last.
    EVENT(FadeingEffect);
    FIELD(float, fadeDuration, 2.0f);
    FIELD(Color, fadeColor);

    void FadeIn() { FadeRoutine(1, 0); }
    void FadeOut() { FadeRoutine(0, 1); }
    void Fade(float alphaIn, float alphaOut) { FadeRoutine(alphaIn, alphaOut); }
    OPERATION(FadeIn);
    OPERATION(FadeOut);
    OPERATION(Fade);

    TimedRoutine FadeRoutine(float alphaIn, float alphaOut);

    void OnStart() override { rend = Get<MeshRenderer>(); }

private:
    void SetAlpha(float alpha);

    Ref<MeshRenderer> rend;
};

}  // namespace tavik
