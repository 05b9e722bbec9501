#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Hides teleports and scene entries behind a black screen: a quad in front of the camera whose material
/// colour is faded. Its material draws black at an alpha of 1 or more and nothing at 0.
///
/// A fade that starts while another runs takes over: the newest one decides the colour.
class FadeController : public Component {
public:
    /// Drives the animated fade; by default that of the child "FadeOutCanvas".
    OPTIONAL_FIELD(Ref<Animator>, animator);
    /// True after `FadeOut`, false after `FadeIn`.
    FIELD(bool, hasFaded, false);
    /// The quad in front of the camera.
    FIELD(Ref<MeshRenderer>, screen);
    FIELD(float, fadeDuration, 1.0f);
    /// Red, green and blue while fading.
    FIELD(Color, fadeColor, Color{0, 0, 0, 1});

    /// The animated fade of the child "FadeOutCanvas".
    void FadeOut();
    void FadeIn();
    OPERATION(FadeOut);
    OPERATION(FadeIn);

    /// From clear to black over `fadeDuration`.
    void FadeOutScreen();
    /// From black back to clear.
    void FadeInScreen();
    /// Black at once.
    void StaticBlackScreen();
    /// Clear at once, ending any fade.
    void ClearScreen();
    OPERATION(FadeOutScreen);
    OPERATION(FadeInScreen);
    OPERATION(StaticBlackScreen);
    OPERATION(ClearScreen);

    /// Writes the alpha once a frame, the first time before it returns and the last time exactly `alphaOut`.
    TimedRoutine FadeRoutine(float alphaIn, float alphaOut);

    void OnCreate() override;

private:
    void findAnimatorChild();
    void Fade(float fadeIn, float fadeOut) { FadeRoutine(fadeIn, fadeOut); }
    void SetScreen(Color color) { screen->OwnMaterial()->SetColor("_Color", color); }

    /// Counts the fades begun, so that an older one stops writing once a newer one has begun.
    unsigned fades_ = 0;
};

}  // namespace tavik
