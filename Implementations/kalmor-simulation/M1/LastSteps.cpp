// The last content steps: clearing the jammed bag with the lifting rod, and the pages on work ethics.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M1/M1Step.h"
#include "Implementations/kalmor-simulation/M1/WrongWorkEthics.h"

namespace tavik {
namespace {

/// The rod is taken up and pulls the jammed bag back into place on the isolated conveyor.
class ClearingJammedCementBags : public M1Step {
    // Intro ends when the rod is grabbed, Pickup when the bag is touched, and Outro by itself
    // after a wait.
    SUB_STEPS(Intro, Pickup, Outro);

public:
    // Ends both Intro, as the rod's grab handler, and Pickup, through OnCementBagTouched.
    void ProgressNext() {
        PlaySFXAudio(sim->sounds->sfxChime);
        CompleteInternalStep();
    }

    void OnCementBagTouched() {
        sim->LiftinRod->GetObject().Destroy();
        // The event belongs to the class AttachedWithRod, not to one bag, so a handler left on it
        // would still be called for later touches and complete another sub-step.
        AttachedWithRod::OnBagTouched().Remove(this, &ClearingJammedCementBags::OnCementBagTouched);
        HideIntroPanel();
        ProgressNext();
    }

private:
    Routine Intro() {
        sim->safetyBarrierHandler->Hide();
        Teleport(sim->ConveyerBeltLocation);
        sim->introCanvasManager->Show();
        ShowIntroPanel(sim->JMintroData, sim->JMintroWarpPoint);
        co_await Say(sim->sounds->JCB_Intro, 2);
        co_await Say(sim->sounds->JCB_PickupLiftingRod, 2);
        // Added after both spoken lines and before the rod is shown, so the first grab of the
        // visible rod is caught.
        sim->LiftinRod->OnGrabbed.Add(this, &ClearingJammedCementBags::ProgressNext);
        if (sim->LiftinRod->highlighter) Pulse(sim->LiftinRod->highlighter);
        sim->LiftinRod->Show();
    }

    Routine Pickup() {
        if (sim->LiftinRod->highlighter) StopPulse(sim->LiftinRod->highlighter);
        // Without this, letting go of the rod and taking it up again would run ProgressNext and
        // skip the pull.
        sim->LiftinRod->OnGrabbed.Remove(this, &ClearingJammedCementBags::ProgressNext);
        // Listening starts before the words, so a trainee who reaches the bag while they are
        // spoken still completes the sub-step.
        AttachedWithRod::OnBagTouched().Add(this, &ClearingJammedCementBags::OnCementBagTouched);
        co_await Say(sim->sounds->JCB_PullTheBag);
    }

    Routine Outro() {
        // The bag takes 0.75 seconds to slide to its good position, so it is at rest well before
        // the step goes on.
        co_await WaitForSeconds(3);
        CompleteInternalStep();
        sim->safetyBarrierHandler->Show();
    }
};

}  // namespace

void WrongWorkEthics::ShowPage(int picture, const std::string& text) const {
    sim->WWE_ImageRef->sprite = sim->WWE_images.at(picture);
    sim->WWE_PanelText->text = text;
}

Routine WrongWorkEthics::Intro() {
    ShowIntroPanel(sim->WWEintroData, sim->WWEintroWarpPoint);
    Log::Info("Entered Intro");
    Teleport(sim->WWE_Location);
    Log::Info("Teleported");
    co_await WaitWhole(1);
    sim->WWE_Panel->Show();
    PlayAudio(sim->sounds->WWE_Intro);
    ShowPage(0, sim->sounds->T_Intro);
    co_await tavik::Wait{plant::VoiceDelay(sim->sounds->WWE_Intro, 2)};
    // The button is connected only after the voice delay, so pressing it during the intro turns no
    // page.
    sim->Next->ButtonPressed.Add(this, &WrongWorkEthics::Next);
}

Routine WrongWorkEthics::TriggerEvaluation() {
    Log::Info("Chimedd");
    // Takes off the handler that Intro added, so a press during the two seconds below cannot call
    // Next again.
    sim->Next->ButtonPressed.Remove(this, &WrongWorkEthics::Next);
    sim->WWE_Panel->Hide();
    co_await WaitWhole(2);
    CompleteInternalStep();
}

void WrongWorkEthics::Outro() {
    PlayAudio(sim->sounds->sfxChime);
    Log::Info("Chimedd");
    // FinalEvaluationStarter listens to this event: it turns grading on and places the
    // questionnaire. It is raised before the sub-step completes, so that the graded run is set up
    // first.
    OnWorkEthicsEnd()(true);
    CompleteInternalStep();
}

void m1::RegisterLastSteps(Registry& registry) {
    registry.Add<ClearingJammedCementBags, WrongWorkEthics>();
}

}  // namespace tavik
