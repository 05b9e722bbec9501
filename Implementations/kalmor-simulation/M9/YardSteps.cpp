// The siding's first steps: the kit, the pointsman's work at the gate and the derailment point, the four
// track-safety protocols at the wagons, and the walkie-talkie.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M9/PointsmanStep.h"

namespace tavik {
namespace {

using Sim = Sim_Pointsman_Operator;

/// The notice, which can be agreed to once it has been read out, then the kit, which the trainer names
/// with a reminder before it can be taken. The last item worn silences a reminder still being said.
class M9_PPE_step : public PPEStep<Sim, MyVRButtonKL> {
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    PPEForm Form() const override {
        return {.notice = PPEForm::Notice::TeleportWaitSpeakListen,
                .agree = PPEForm::Agree::UnlistenHideChime,
                .intro = PPEForm::Intro::TeleportListenSpeakAll,
                .doneStopsVoice = true};
    }
    Ref<Object> WarpPoint() const override { return sim->WarpPoint0; }
    Ref<Object> Panel() const override { return sim->DisclaimerPanel; }
    Ref<MyVRButtonKL> NoticeButton() const override { return sim->DisclaimerButton; }
    void StartPPEPulsing() override {
        sim->HighlightHelper->StartPPEPulsing(sim->audioManager, sim->KitHighlighters(),
                                              sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->HighlightHelper->StopPPEPulsing(); }
};

/// The gate opened by pointing at it, then at the derailment point the joint lock taken off the track,
/// the derailment switch worked, its clamp put on and the train signalled with the flags.
class S1_Pointsman_Operation : public PointsmanStep {
    SUB_STEPS(Intro, OpenRailwayGate, RemoveTrackJointLock, UseDerailmentSwitch, ConnectDerailmentPoint,
              SignalTrain, Outro);

    Routine Intro() {
        co_await Begin(1, sim->WarpPoint1_train_yard);
        sim->PPEstep->Hide();
        sim->PPEroom->Hide();
        co_await SayAll({sim->sounds->S1_VO5, sim->sounds->S1_VO6, sim->sounds->S1_VO7});
        CompleteInternalStep();
    }

    Routine OpenRailwayGate() {
        co_await Go(sim->WarpPoint1_railway_gate);
        co_await Say(sim->sounds->S1_VO8);
        sim->railwayGate->Show();
        co_await PointTask("I.I_DummyRailwayGate", [](Ref<Object> gate) { RailwayGateInteraction(gate); });
    }

    /// The gate's target was hit: it is put away, and the gate swings open.
    static void RailwayGateInteraction(const Ref<Object>& gate) { gate->Hide(); }

    Routine RemoveTrackJointLock() {
        co_await SayAll({sim->sounds->S1_VO9, sim->sounds->S1_VO10});
        co_await Go(sim->WarpPoint1_derailment_point);
        co_await Say(sim->sounds->S1_VO11);
        co_await Touch(sim->trackJointLock, sim->trackJointLockIF);
    }

    Routine UseDerailmentSwitch() {
        co_await Say(sim->sounds->S1_VO12);
        co_await Touch(sim->derailmentSwitch, sim->derailmentSwitchIF);
    }

    Routine ConnectDerailmentPoint() {
        co_await Say(sim->sounds->S1_VO13);
        co_await Touch(sim->lockingClamp, sim->lockingClampIF);
    }

    Routine SignalTrain() {
        co_await SayAll({sim->sounds->S1_VO14, sim->sounds->S1_VO15, sim->sounds->S1_VO16});
        co_await Touch(sim->flags, sim->flagsIF);
    }

    Routine Outro() { return Closing(sim->sounds->S1_VO17); }
};

/// The four track-safety protocols at the wagons, one after the other. Each shows and is said; the scene
/// tells when the trainee has carried it out, through the protocol's own operation, which counts once and
/// only while its protocol is the one on show.
class S2_Track_Safety_Protocols : public PointsmanStep {
    SUB_STEPS(Intro, CheckProtocolOne, CheckProtocolTwo, CheckProtocolThree, CheckProtocolFour, Outro);

public:
    Routine ProtocolOneEnd() { return ProtocolEnd(InternalStep::CheckProtocolOne, sim->protocol_1); }
    OPERATION(ProtocolOneEnd);
    Routine ProtocolTwoEnd() { return ProtocolEnd(InternalStep::CheckProtocolTwo, sim->protocol_2); }
    OPERATION(ProtocolTwoEnd);
    Routine ProtocolThreeEnd() { return ProtocolEnd(InternalStep::CheckProtocolThree, sim->protocol_3); }
    OPERATION(ProtocolThreeEnd);
    Routine ProtocolFourEnd() { return ProtocolEnd(InternalStep::CheckProtocolFour, sim->protocol_4); }
    OPERATION(ProtocolFourEnd);

private:
    Routine ProtocolEnd(InternalStep own, Ref<Object> protocol) {
        if (!FirstCallIn(static_cast<int>(own))) co_return;
        protocol->Hide();
        co_await Chime();
        CompleteInternalStep();
    }

    Routine Intro() {
        return Opening(2, sim->WarpPoint2_train_wagon, {sim->sounds->S2_VO18, sim->sounds->S2_VO19});
    }

    Routine CheckProtocolOne() { return ShowProtocol(sim->protocol_1, sim->sounds->S2_VO20); }
    Routine CheckProtocolTwo() { return ShowProtocol(sim->protocol_2, sim->sounds->S2_VO21); }
    Routine CheckProtocolThree() { return ShowProtocol(sim->protocol_3, sim->sounds->S2_VO22); }
    Routine CheckProtocolFour() { return ShowProtocol(sim->protocol_4, sim->sounds->S2_VO23); }

    Routine ShowProtocol(Ref<Object> protocol, Asset<const AudioClip> words) {
        protocol->Show();
        co_await Say(words);
    }

    Routine Outro() { return Closing(sim->sounds->S2_VO24); }
};

/// The walkie-talkie, collected by touching it; it is listened for while the trainer still speaks.
class S3_Walkie_Talkie : public PointsmanStep {
    SUB_STEPS(Intro, CollectWalkieTalkie, Outro);

    Routine Intro() {
        return Opening(3, sim->WarpPoint3_train_wagon, {sim->sounds->S3_VO25, sim->sounds->S3_VO26});
    }

    Routine CollectWalkieTalkie() {
        co_await Touch(sim->walkieTalkie, sim->walkieTalkieIF);
        co_await Say(sim->sounds->S3_VO27);
    }

    Routine Outro() { return Closing(sim->sounds->S3_VO28); }
};

}  // namespace

void m9::RegisterYardSteps(Registry& registry) {
    registry.Add<M9_PPE_step, S1_Pointsman_Operation, S2_Track_Safety_Protocols, S3_Walkie_Talkie>();
}

}  // namespace tavik
