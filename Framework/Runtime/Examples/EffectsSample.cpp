// The effects sample: a guide arrow over a pulsing valve beside one of the same paint, a progress circle
// that fills, a shell strike in a shelter, a match that burns down, and a fade of the screen.

#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Feedback/BurningMatch.h"
#include "Framework/Runtime/Feedback/FadeController.h"
#include "Framework/Runtime/Feedback/Mortar_Hit.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Feedback/ProgressCircle.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

/// Stands in for the trainee's "Fire1" until the rig can press it: sets off the strike and then the match
/// by itself, so that a viewer and a playthrough see both. Under `--dev-keys` the key works as well.
class EffectsSampleDriver : public Component {
public:
    FIELD(Ref<Mortar_Hit>, mortar);
    FIELD(Ref<BurningMatch>, match);
    FIELD(Seconds, strikeAfter, Seconds{3});
    FIELD(Seconds, matchAfter, Seconds{2});

    /// Both effects have played to their end.
    bool IsFinished() const { return finished_; }

    void OnStart() override { Drive(); }

private:
    TimedRoutine Drive() {
        co_await Wait(strikeAfter);
        co_await mortar->RocketStrike();
        co_await Wait(matchAfter);
        match->Strike();
        co_await Until(this, [this] { return !match->IsBurning(); });
        finished_ = true;
    }

    bool finished_ = false;
};

class EffectsSampleSim : public SimScript {
public:
    FIELD(Ref<ObjectHighlighter>, ValveHighlighter);
    FIELD(Ref<Object>, GuideArrow);
    FIELD(Ref<ProgressCircle>, Progress);
    FIELD(Ref<EffectsSampleDriver>, Driver);
    FIELD(Ref<FadeController>, ScreenFade);

protected:
    void HideAll() override { GuideArrow->Hide(); }
};

/// The arrow appears over the valve, which pulses while the circle fills.
class ShowTheValve : public StepScript<EffectsSampleSim> {
    SUB_STEPS(Point, Fill);

    Routine Point() {
        co_await Wait(1s);
        sim->GuideArrow->Show();
        sim->ValveHighlighter->Init();
        sim->ValveHighlighter->StartPulse(-1, 1, std::nullopt);
        co_await Wait(3s);
        CompleteInternalStep();
    }

    Routine Fill() {
        sim->Progress->SetProgress(1, false);
        co_await Until(this, [this] { return sim->Progress->CurrentProgress() == 1; });
        co_await Wait(1s);
        sim->ValveHighlighter->StopPulse();
        sim->GuideArrow->Hide();
        CompleteInternalStep();
    }
};

/// The strike and the match, set off by the driver.
class WatchTheEffects : public StepScript<EffectsSampleSim> {
    SUB_STEPS(Watch);

    Routine Watch() {
        co_await Until(this, [this] { return sim->Driver->IsFinished(); });
        CompleteInternalStep();
    }
};

/// The screen goes black and comes back.
class FadeTheScreen : public StepScript<EffectsSampleSim> {
    SUB_STEPS(Fade);

    Routine Fade() {
        sim->ScreenFade->FadeOutScreen();
        co_await Wait(Seconds{sim->ScreenFade->fadeDuration} + 1s);
        sim->ScreenFade->FadeInScreen();
        co_await Wait(Seconds{sim->ScreenFade->fadeDuration} + 500ms);
        CompleteInternalStep();
    }
};

}  // namespace

void RegisterEffectsSample(Registry& registry) {
    registry.Add<EffectsSampleDriver, EffectsSampleSim, ShowTheValve, WatchTheEffects, FadeTheScreen>();
}

}  // namespace tavik
