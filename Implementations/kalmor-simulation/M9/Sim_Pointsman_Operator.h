#pragma once

#include "Engine/Interaction/BooleanAction.h"
#include "Engine/Interaction/Interactable.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Engine/Interaction/SnapZone.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"
#include "Implementations/kalmor-simulation/Common/LockCounter.h"
#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// What the trainer says at the siding, numbered on across the steps.
class SD_Pointsman_Operator : public KalmorSoundData {
public:
    // The pointsman's work at the gate and the derailment point.
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO5);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO6);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO7);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO8);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO9);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO10);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO11);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO12);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO13);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO14);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO15);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO16);
    OPTIONAL_FIELD(Asset<const AudioClip>, S1_VO17);
    // The four track-safety protocols at the wagons.
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_VO18);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_VO19);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_VO20);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_VO21);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_VO22);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_VO23);
    OPTIONAL_FIELD(Asset<const AudioClip>, S2_VO24);
    // The walkie-talkie.
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_VO25);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_VO26);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_VO27);
    OPTIONAL_FIELD(Asset<const AudioClip>, S3_VO28);
    // Decoupling a wagon.
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO29);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO30);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO31);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO32);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO33);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO34);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO35);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO36);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO37);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO38);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO39);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO40);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO41);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO42);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO43);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO44);
    OPTIONAL_FIELD(Asset<const AudioClip>, S4_VO45);
    // Coupling the wagons again and sending the train.
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO46);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO47);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO48);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO49);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO50);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO51);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO52);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO53);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO54);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO55);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO56);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO57);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO58);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO59);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO60);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO61);
    OPTIONAL_FIELD(Asset<const AudioClip>, S5_VO62);
};

/// The siding's own pulse-and-prompt helper: the reminder after the delay, the pulse once it has been said,
/// and a stop silences the voice. The kit's pulses go through the runtime's helper.
class ObjectHighlightHelper_M9 : public PlantPulseHelper {};

/// Counts the siding's tools as they are let go of, and says so at the third.
class LocksHelper_M9 : public LockCounter<LocksHelper_M9> {};

/// The railway pointsman at the plant's siding: after the kit the trainee opens the siding's gate, takes
/// the joint lock off the track, works the derailment switch and its clamp and signals the train with the
/// flags; follows the four track-safety protocols at the wagons; collects a walkie-talkie; decouples a
/// wagon (a skid under its wheel, the doors, the coupling, the air, the gradient) and couples it again
/// (the second skid, the signals to the other pointsman and the driver, the gate round the train's
/// passage); and takes the quiz.
///
/// The pointing tasks use the right hand's straight ray, which the steps switch on and off. The scene ends
/// the protocols and the gradient check through the running steps' operations.
class Sim_Pointsman_Operator : public PlantSim {
public:
    FIELD(Asset<SD_Pointsman_Operator>, sounds);

    // The notice and the changing room, which the first work step puts away.
    FIELD(Ref<Object>, DisclaimerPanel);
    FIELD(Ref<MyVRButtonKL>, DisclaimerButton);
    FIELD(Ref<Object>, PPEstep);
    FIELD(Ref<Object>, PPEroom);
    FIELD(Ref<Questions::QuestionHandler>, questionHandler);
    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);

    // Pointing: the right hand's straight ray, and what it is pointed at.
    FIELD(Ref<BooleanAction>, activateRightRaycast);
    FIELD(Ref<ObjectPointer>, rightStraightPointer);
    OPTIONAL_FIELD(Ref<Object>, rightHand);
    /// Named "I.I_DummyRailwayGate", with its own collider: what the ray hits is what is hidden.
    FIELD(Ref<Object>, railwayGate);
    OPTIONAL_FIELD(Ref<Interactable>, railwayGateIF);
    FIELD(Ref<PulseHelper>, HighlightHelper);

    // The changing room and the gate, track and derailment point.
    FIELD(Ref<Object>, WarpPoint0);
    FIELD(Ref<Object>, WarpPoint1_train_yard);
    FIELD(Ref<Object>, WarpPoint1_railway_gate);
    FIELD(Ref<Object>, WarpPoint1_derailment_point);
    FIELD(Ref<Object>, trackJointLock);
    FIELD(Ref<Interactable>, trackJointLockIF);
    FIELD(Ref<Object>, derailmentSwitch);
    FIELD(Ref<Interactable>, derailmentSwitchIF);
    FIELD(Ref<Object>, lockingClamp);
    FIELD(Ref<Interactable>, lockingClampIF);
    FIELD(Ref<Object>, flags);
    FIELD(Ref<Interactable>, flagsIF);

    // The protocols and the walkie-talkie at the wagons.
    FIELD(Ref<Object>, WarpPoint2_train_wagon);
    FIELD(Ref<Object>, protocol_1);
    FIELD(Ref<Object>, protocol_2);
    FIELD(Ref<Object>, protocol_3);
    FIELD(Ref<Object>, protocol_4);
    FIELD(Ref<Object>, WarpPoint3_train_wagon);
    FIELD(Ref<Object>, walkieTalkie);
    FIELD(Ref<Interactable>, walkieTalkieIF);

    // Decoupling.
    FIELD(Ref<Object>, WarpPoint4_wagon_wheel);
    FIELD(Ref<Object>, WarpPoint4_coupling_mechanism);
    FIELD(Ref<Object>, WarpPoint4_air_valve);
    FIELD(Ref<Object>, skid);
    OPTIONAL_FIELD(Ref<Interactable>, skidIF);
    FIELD(Ref<Object>, skidGhost);
    FIELD(Ref<SnapZone>, skidGhostSF);
    FIELD(Ref<Object>, couplingMechanism);
    FIELD(Ref<Interactable>, couplingMechanismIF);
    FIELD(Ref<Object>, airValve);
    FIELD(Ref<Interactable>, airValveIF);
    /// What shows for the gradient check.
    FIELD(Ref<Object>, gradient_1);

    // Coupling.
    FIELD(Ref<Object>, WarpPoint5_train_wagon);
    FIELD(Ref<Object>, WarpPoint5_wagon_wheel);
    OPTIONAL_FIELD(Ref<Object>, WarpPoint5_coupling_mechanism);
    FIELD(Ref<Object>, WarpPoint5_railway_gate);
    FIELD(Ref<Object>, skid_1);
    OPTIONAL_FIELD(Ref<Interactable>, skidIF_1);
    FIELD(Ref<Object>, skidGhost_1);
    FIELD(Ref<SnapZone>, skidGhostSF_1);
    /// Named "NPC_OtherPointsman", with a collider that the ray can hit.
    FIELD(Ref<Object>, NPC_OtherPointsman);
    FIELD(Ref<Object>, pointingArrow_OtherPointsman);
    FIELD(Ref<Object>, trainEngine);
    FIELD(Ref<Interactable>, trainEngineIF);

    /// The quiz.
    FIELD(Ref<Object>, WarpPoint6);
};

}  // namespace tavik
