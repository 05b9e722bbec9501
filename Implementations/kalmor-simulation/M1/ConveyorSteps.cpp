// At the conveyor: the pull cord, and the packer's guards with their trip device.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M1/M1Step.h"

namespace tavik {
namespace {

/// The slack pull cord is pointed out, asked about, and replaced by a taut one.
class ConveyorPullCord : public M1QuestionStep {
    // The sub-steps run in this order, each moved on by CompleteInternalStep. Question does not
    // call it, so the move to Answer comes from outside that routine.
    SUB_STEPS(Intro, Question, Answer, Outro);

    Routine Intro() {
        Log::Info("ConveyorPullIntro");
        ShowIntroPanel(sim->CBintroData, sim->CBintroWarpPoint);
        Teleport(sim->PullCordWarpPoint);
        co_await WaitForSeconds(2);
        co_await Say(sim->sounds->CPC_Intro, 1);
        // Not awaited: the sub-step completes at once, and the cord pulses on for its three
        // seconds while the question begins.
        HighlightPullCord();
        CompleteInternalStep();
    }

    Routine Question() {
        co_await Say(sim->sounds->CPC_Question);
        ShowQuestion();
    }

    Routine Answer() {
        co_await Say(sim->sounds->CPC_Answer, 2);
        sim->PullCordReplacer->Swap();
        // Leaves the new cord in view for two seconds before the outro speaks.
        co_await WaitForSeconds(2);
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->CPC_Outro, 2);
        // The trip device is out of sight until ProxyBasedPackerGuard shows it in its own Intro.
        sim->ProxyBaseTripDevice->Hide();
        HideIntroPanel();
        CompleteInternalStep();
    }

    Routine HighlightPullCord() {
        Pulse(sim->PullCordhighlighter);
        co_await WaitForSeconds(3);
        StopPulse(sim->PullCordhighlighter);
    }
};

/// The packer's guard, then the conveyor's, each touched when it pulses.
class ProxyBasedPackerGuard : public M1Step {
    SUB_STEPS(Intro, Highlight, TouchFirst, TouchLast, Outro);

public:
    // Handles the touch that TouchFirst listens for. The handler is removed before the chime is
    // waited for, so a second touch during the chime cannot complete the sub-step twice.
    Routine TouchedFirst() {
        sim->PackerGuardInteractable->OnTouched.Remove(this, &ProxyBasedPackerGuard::TouchedFirst);
        StopPulse(sim->PackerHighlighter);
        co_await SayWhole(sim->sounds->sfxChime);
        CompleteInternalStep();
    }

    Routine TouchedLast() {
        sim->ConveyerGuardInteractable->OnTouched.Remove(this, &ProxyBasedPackerGuard::TouchedLast);
        StopPulse(sim->ConveyerHighlighter);
        co_await SayWhole(sim->sounds->sfxChime);
        CompleteInternalStep();
    }

private:
    /// The clip on the voice source, and its length in whole seconds.
    tavik::Wait SayWhole(Asset<const AudioClip> clip) const {
        PlayAudio(clip);
        // PlayAudio does not wait for the clip, so the pause is worked out from its length, with 0
        // extra seconds.
        return tavik::Wait{plant::VoiceDelay(clip, 0)};
    }

    Routine Intro() {
        Log::Info("Entered Intro");
        sim->ProxyBaseTripDevice->Show();
        ShowIntroPanel(sim->PPGintroData, sim->PPGintroWarpPoint);
        Teleport(sim->GuardLocation);
        co_await SayWhole(sim->sounds->PBP_Intro);
        CompleteInternalStep();
    }

    Routine Highlight() {
        Log::Info("Entered Highlight");
        co_await SayWhole(sim->sounds->PBP_Highlight1);
        Pulse(sim->PackerHighlighter);
        CompleteInternalStep();
    }

    // Only starts listening and returns; the sub-step stays open until TouchedFirst completes it.
    void TouchFirst() {
        Log::Info("Entered TouchFirst");
        sim->PackerGuardInteractable->OnTouched.Add(this, &ProxyBasedPackerGuard::TouchedFirst);
    }

    Routine TouchLast() {
        Log::Info("Entered TouchLast");
        // The panel that Intro put up at the packer's guard goes before the player is moved to the
        // conveyor.
        HideIntroPanel();
        Teleport(sim->ConveyerBeltLocation);
        co_await SayWhole(sim->sounds->PBP_Touch1);
        Pulse(sim->ConveyerHighlighter);
        co_await SayWhole(sim->sounds->PBP_Touch2);
        // Listening starts after the second clip, so a touch while that clip plays is not heard,
        // although the guard already pulses.
        sim->ConveyerGuardInteractable->OnTouched.Add(this, &ProxyBasedPackerGuard::TouchedLast);
    }

    Routine Outro() {
        Log::Info("Entered Outro");
        co_await SayWhole(sim->sounds->PBP_Finish);
        // The chime is not waited for here, unlike in the touch handlers: the device vanishes as
        // it starts.
        PlayAudio(sim->sounds->sfxChime);
        sim->ProxyBaseTripDevice->Hide();
        CompleteInternalStep();
    }
};

}  // namespace

// The step classes are visible in this file alone, so a new conveyor step has to be added to this
// list.
void m1::RegisterConveyorSteps(Registry& registry) {
    registry.Add<ConveyorPullCord, ProxyBasedPackerGuard>();
}

}  // namespace tavik
