// A workshop in which the trainee tries each mechanic in turn: two pumps, a control stick, a nail and a
// hammer, and a table to tidy up on. The sample scene of the interaction mechanics.

#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Mechanics/HammerAndNail.h"
#include "Framework/Runtime/Mechanics/Joysticks.h"
#include "Framework/Runtime/Mechanics/PumpingHandlers.h"
#include "Framework/Runtime/Mechanics/TableTrigger.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

// What the four steps share through `sim`. They use the mechanics and highlighters without a null
// check, so the scene has to set them before the steps run.
class MechanicsSim : public SimScript {
public:
    FIELD(Ref<CircularPumpinghandler>, PumpWheel);
    FIELD(Ref<LinearPumpinghandler>, Plunger);
    FIELD(Ref<JoystickTranformBased>, Stick);
    FIELD(Ref<ForceTaker>, Nail);
    FIELD(Ref<TableTrigger>, TablePlace);
    FIELD(Ref<BaseInteractable>, Toolbox);
    FIELD(Ref<ObjectHighlighter>, PumpWheelHighlighter);
    FIELD(Ref<ObjectHighlighter>, PlungerHighlighter);
    FIELD(Ref<ObjectHighlighter>, StickHighlighter);
    FIELD(Ref<ObjectHighlighter>, NailHighlighter);
    FIELD(Ref<ObjectHighlighter>, HammerHighlighter);
    FIELD(Asset<const AudioClip>, TurnWheel);
    FIELD(Asset<const AudioClip>, WorkPlunger);
    FIELD(Asset<const AudioClip>, PushStick);
    FIELD(Asset<const AudioClip>, SetNail);
    FIELD(Asset<const AudioClip>, DriveNail);
    FIELD(Asset<const AudioClip>, TidyToolbox);
    FIELD(Asset<const AudioClip>, WellDone);
};

/// Says what to do next; the trainee may start at once.
void Say(MechanicsSim& sim, const Asset<const AudioClip>& clip) {
    sim.audioManager->PlayAudio(clip);
}

/// A chime for a finished task.
void Done(MechanicsSim& sim) {
    sim.audioManager->PlaySFXAudio(sim.audioManager->sfxChime);
}

/// Pulses one thing until `done` is raised.
Routine PulseUntil(OwnerRef owner, Ref<ObjectHighlighter> highlighter, Event<>& done) {
    // The event is held by reference across the wait, so it has to outlive this routine; the
    // callers pass events that belong to the scene's mechanics. The pulse stops only once the
    // event has resumed the routine.
    highlighter->StartPulse();
    co_await done;
    highlighter->StopPulse();
}

class Pumps : public StepScript<MechanicsSim> {
    SUB_STEPS(TurnTheWheel, WorkThePlunger);

    Routine TurnTheWheel() {
        Say(*sim, sim->TurnWheel);
        // Waiting for the inner routine keeps the sub-step open until the wheel has reported its
        // required pumps.
        co_await PulseUntil(this, sim->PumpWheelHighlighter, sim->PumpWheel->OnRequiredPumpsCompleted);
        CompleteInternalStep();
    }

    Routine WorkThePlunger() {
        // The chime for the wheel sounds here, at the start of the next sub-step, as
        // `TurnTheWheel` ends without one. The plunger's own chime follows its pumps below.
        Done(*sim);
        Say(*sim, sim->WorkPlunger);
        co_await PulseUntil(this, sim->PlungerHighlighter, sim->Plunger->OnRequiredPumpsCompleted);
        Done(*sim);
        CompleteInternalStep();
    }
};

class Controls : public StepScript<MechanicsSim> {
    SUB_STEPS(PushTheStickForward);

    Routine PushTheStickForward() {
        Say(*sim, sim->PushStick);
        sim->StickHighlighter->StartPulse();
        // The stick is read as a value, not awaited as an event, so `PulseUntil` does not fit
        // here. Only full deflection ends the wait: 0.9 keeps it going, 1 ends it.
        co_await Until(this, [this] { return sim->Stick->VerticalAxis >= 1; });
        sim->StickHighlighter->StopPulse();
        Done(*sim);
        CompleteInternalStep();
    }
};

class Joinery : public StepScript<MechanicsSim> {
    SUB_STEPS(SetTheNail, DriveTheNail);

    Routine SetTheNail() {
        Say(*sim, sim->SetNail);
        // The nail raises two events, one for each sub-step: `OnReady` ends the setting,
        // `OnFinish` the driving.
        co_await PulseUntil(this, sim->NailHighlighter, sim->Nail->OnReady);
        CompleteInternalStep();
    }

    Routine DriveTheNail() {
        Say(*sim, sim->DriveNail);
        // The hammer pulses, but the nail decides when the work is done. This chime is the only
        // one of the step, since `SetTheNail` gives none.
        co_await PulseUntil(this, sim->HammerHighlighter, sim->Nail->OnFinish);
        Done(*sim);
        CompleteInternalStep();
    }
};

class TidyUp : public StepScript<MechanicsSim> {
    SUB_STEPS(PutTheToolboxOnTheTable);

    Routine PutTheToolboxOnTheTable() {
        Say(*sim, sim->TidyToolbox);
        sim->TablePlace->ShowRenderers(true);
        // Each pass waits for one entry and compares its item. If the hammer is put down first,
        // the loop waits again; only the toolbox gets past it, so the body stays empty.
        while ((co_await sim->TablePlace->EnteredEvent).Item != sim->Toolbox) {
        }
        sim->TablePlace->StopPulse();
        // The closing words take the place of the chime that ends the other steps.
        Say(*sim, sim->WellDone);
        CompleteInternalStep();
    }
};

}  // namespace

// The classes above are local to this file, so this function is the way for others to make them
// known to a registry.
void RegisterMechanicsSample(Registry& registry) {
    registry.Add<MechanicsSim, Pumps, Controls, Joinery, TidyUp>();
}

}  // namespace tavik
