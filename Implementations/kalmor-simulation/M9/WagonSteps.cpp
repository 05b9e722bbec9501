// The wagon's steps: decoupling it, with the skid, the doors' question, the coupling, the air and the
// gradient; coupling it again and sending the train through the gate; and the quiz.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/Common/InStepQuestion.h"
#include "Implementations/kalmor-simulation/M9/PointsmanStep.h"

namespace tavik {
namespace {

using Sim = Sim_Pointsman_Operator;

/// A skid set under the wheel, the doors asked about, the coupling undone and the air let out, and the
/// gradient checked before the locomotive leaves the wagon.
class S4_Wagon_Decoupling : public PointsmanStep {
    SUB_STEPS(Intro, PlaceSkids, CheckDoors, DecoupleWagon, ReleaseAirPressure, CheckLocomotive, Outro);

public:
    /// The skid is in its place under the wheel.
    Routine SkidInteraction() {
        sim->skid->Hide();
        sim->skidGhost->Hide();
        co_await Chime();
        co_await SayAll({sim->sounds->S4_VO31, sim->sounds->S4_VO32});
        co_await Chime();
        CompleteInternalStep();
    }

    /// The scene's word that the gradient has been read; it counts once, while the check is on show.
    Routine Gradient() {
        if (!FirstCallIn(static_cast<int>(InternalStep::CheckLocomotive))) co_return;
        sim->gradient_1->Hide();
        co_await Chime();
        CompleteInternalStep();
    }
    OPERATION(Gradient);

    Routine QuestionHandler_OnCorrectAnswered() {
        Log::Info("Correct");
        co_await Chime();
        CompleteInternalStep();
        hasFinishedTask = true;
    }
    void QuestionHandler_OnWrongAnswered() {
        Log::Info("Wrong");
        PlaySFXAudio(sim->sounds->sfxBuzzer);
    }
    void SubscriptionToQuestionHandler(bool subscribe) {
        tavik::SubscriptionToQuestionHandler(this, subscribe,
                                             &S4_Wagon_Decoupling::QuestionHandler_OnCorrectAnswered,
                                             &S4_Wagon_Decoupling::QuestionHandler_OnWrongAnswered);
    }

private:
    Routine Intro() { return Opening(4, sim->WarpPoint4_wagon_wheel, {sim->sounds->S4_VO29}); }

    Routine PlaceSkids() {
        sim->skid->Show();
        sim->skidGhost->Show();
        co_await Chime();
        Once(sim->skidGhostSF->Snapped, &S4_Wagon_Decoupling::SkidInteraction);
        co_await Say(sim->sounds->S4_VO30);
    }

    Routine CheckDoors() {
        co_await SayAll({sim->sounds->S4_VO33, sim->sounds->S4_VO34});
        sim->questionHandler->ShowQuestion(-1, 40, -1);
        SubscriptionToQuestionHandler(true);
        co_await Say(sim->sounds->S4_VO35);
    }

    Routine DecoupleWagon() {
        SubscriptionToQuestionHandler(false);
        co_await Say(sim->sounds->S4_VO36);
        co_await Go(sim->WarpPoint4_coupling_mechanism);
        co_await Touch(sim->couplingMechanism, sim->couplingMechanismIF, {sim->sounds->S4_VO38});
        co_await Say(sim->sounds->S4_VO37);
    }

    Routine ReleaseAirPressure() {
        co_await SayAll({sim->sounds->S4_VO39, sim->sounds->S4_VO40, sim->sounds->S4_VO41});
        co_await Go(sim->WarpPoint4_air_valve);
        co_await Touch(sim->airValve, sim->airValveIF, {sim->sounds->S4_VO43});
        co_await Say(sim->sounds->S4_VO42);
    }

    Routine CheckLocomotive() {
        co_await Say(sim->sounds->S4_VO44);
        sim->gradient_1->Show();
    }

    Routine Outro() { return Closing(sim->sounds->S4_VO45); }
};

/// The second skid, the signal to the other pointsman by pointing at him and to the driver at the engine,
/// the gate opened by pointing, the train sent with a second signal at the engine, and the gate closed.
class S5_Wagon_Coupling : public PointsmanStep {
    SUB_STEPS(Intro, PlaceSkids, SignalOtherPointsman, SignalDriver, OpenRailwayGate, SendTrain,
              CloseRailwayGate, Outro);

public:
    /// The second skid is in its place.
    Routine SkidInteraction_1() {
        sim->skid_1->Hide();
        sim->skidGhost_1->Hide();
        co_await Chime();
        co_await SayAll({sim->sounds->S5_VO50, sim->sounds->S5_VO51});
        co_await Chime();
        CompleteInternalStep();
    }

private:
    Routine Intro() {
        return Opening(5, sim->WarpPoint5_train_wagon, {sim->sounds->S5_VO46, sim->sounds->S5_VO47});
    }

    Routine PlaceSkids() {
        co_await Go(sim->WarpPoint5_wagon_wheel);
        co_await Say(sim->sounds->S5_VO48);
        sim->skid_1->Show();
        sim->skidGhost_1->Show();
        co_await Chime();
        Once(sim->skidGhostSF_1->Snapped, &S5_Wagon_Coupling::SkidInteraction_1);
        co_await Say(sim->sounds->S5_VO49);
    }

    Routine SignalOtherPointsman() {
        co_await Say(sim->sounds->S5_VO52);
        sim->NPC_OtherPointsman->Show();
        sim->pointingArrow_OtherPointsman->Show();
        co_await Say(sim->sounds->S5_VO53);
        co_await PointTask("NPC_OtherPointsman",
                           [this](Ref<Object> /*hit*/) { OtherPointsmanInteraction(); });
    }

    Routine SignalDriver() {
        co_await Say(sim->sounds->S5_VO54);
        co_await AtTheEngine(sim->sounds->S5_VO55);
    }

    Routine OpenRailwayGate() { return AtTheGate(sim->sounds->S5_VO56, sim->sounds->S5_VO57); }

    Routine SendTrain() {
        co_await Say(sim->sounds->S5_VO58);
        co_await AtTheEngine(sim->sounds->S5_VO59);
    }

    Routine CloseRailwayGate() { return AtTheGate(sim->sounds->S5_VO60, sim->sounds->S5_VO61); }

    Routine Outro() { return Closing(sim->sounds->S5_VO62); }

    /// The other pointsman has the signal and goes to his part of the work.
    void OtherPointsmanInteraction() const {
        sim->NPC_OtherPointsman->Hide();
        sim->pointingArrow_OtherPointsman->Hide();
    }
    /// The gate's target was hit: it is put away, and the gate swings over.
    static void RailwayGateInteraction(const Ref<Object>& gate) { gate->Hide(); }

    /// At the engine, whose touch is the signal to its driver; `after` is said while it is listened for.
    Routine AtTheEngine(Asset<const AudioClip> after) {
        co_await Go(sim->WarpPoint4_coupling_mechanism);
        co_await Touch(sim->trainEngine, sim->trainEngineIF);
        co_await Say(after);
    }

    /// At the gate, which is shown and then pointed at.
    Routine AtTheGate(Asset<const AudioClip> before, Asset<const AudioClip> there) {
        co_await Say(before);
        co_await Go(sim->WarpPoint5_railway_gate);
        co_await Say(there);
        sim->railwayGate->Show();
        co_await PointTask("I.I_DummyRailwayGate", [](Ref<Object> gate) { RailwayGateInteraction(gate); });
    }
};

/// The quiz, after a move to the place where it is taken; a chime closes the step.
class M9_Final_Evaluation : public EvaluationStep<Sim, Questions::EvaluationHandler> {
    SUB_STEPS(Intro, Evaluate, Outro);

public:
    /// For a scene control that ends the closing chime early. While the quiz is on it does nothing, so that
    /// the module cannot end with questions unanswered.
    void final_revision() {
        if (CurrentSubStep() != static_cast<int>(InternalStep::Outro)) return;
        PlaySFXAudio(sim->sounds->sfxChime);
        CompleteInternalStep();
    }
    OPERATION(final_revision);

private:
    Routine Intro() {
        Log::Info("Final evaluation step of truck loading.");
        sim->TeleportPlayer(sim->WarpPoint6, false);
        co_await sim->WaitForSeconds(1);
        CompleteInternalStep();
    }

    Routine Evaluate() {
        co_await PlayAudioAndWait(sim->sounds->Q_Intro, 0);
        co_await PlayAudioAndWait(sim->sounds->Q_Task, 0);
        StartQuiz();
    }

    Routine Outro() {
        co_await sim->PlayAudioAndWait(sim->sounds->sfxChime, 0, true);
        CompleteInternalStep();
    }
};

}  // namespace

void m9::RegisterWagonSteps(Registry& registry) {
    registry.Add<S4_Wagon_Decoupling, S5_Wagon_Coupling, M9_Final_Evaluation>();
}

}  // namespace tavik
