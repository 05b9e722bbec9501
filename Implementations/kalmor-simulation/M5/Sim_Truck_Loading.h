#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"
#include "Implementations/kalmor-simulation/M5/SD_Truck_Loading.h"

namespace tavik {

/// Loading cement bags on to a truck at the loading bay: the truck backs in, its wheels are chocked, its
/// engine stopped and its keys locked away; the tongue plate bridges the gap; guards, emergency stops and
/// the pull cord are checked; the loader drops its bags and a jam is cleared; the keys go back and the
/// chocks come away.
///
/// Carried things (the keys, the tongue plate) sit in the right hand without a grab: `keyParent` and
/// `tonguePlateParent` remember where they came from.
class Sim_Truck_Loading : public PlantSim {
public:
    FIELD(Asset<SD_Truck_Loading>, sounds);

    // The notice and the changing room.
    FIELD(Ref<Object>, DisclaimerPanel);
    FIELD(Ref<VRButtonNet>, DisclaimerBtn);
    FIELD(Ref<Object>, PPEstep);
    FIELD(Ref<Object>, PPEroom);
    FIELD(Ref<Questions::QuestionHandler>, questionHandler);
    FIELD(Ref<Questions::EvaluationHandler>, evaluationHandler);

    // The truck, its engine, its chocks; the key box.
    FIELD(Ref<AudioSource>, EngineSound_1);
    FIELD(Ref<AudioSource>, EngineSound_2);
    FIELD(Ref<Object>, wheelChocks);
    FIELD(Ref<Object>, wheelChock_1);
    FIELD(Ref<Object>, shelfDoor);
    FIELD(Ref<Object>, shelfLock);
    OPTIONAL_FIELD(Ref<Object>, leftHand);
    /// What carries the keys and the plate: the hand of the local rig.
    FIELD(Ref<Object>, rightHand);
    OPTIONAL_FIELD(Ref<Object>, keyParent);
    FIELD(Ref<PulseHelper>, HighlightHelper);
    FIELD(Ref<Object>, WarpPoint0);
    FIELD(Ref<Object>, WarpPoint1A);
    FIELD(Ref<Object>, WarpPoint1B);
    FIELD(Ref<Object>, Truck);
    FIELD(Ref<Object>, Truck_1);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, truckWheel);
    OPTIONAL_FIELD(Ref<AnimationPlayer>, truckWheel_1);
    FIELD(Ref<Object>, WarpPoint2);
    FIELD(Ref<Object>, WarpPoint3_A);
    FIELD(Ref<Object>, WarpPoint3_B);
    FIELD(Ref<Object>, WarpPoint3_C);
    FIELD(Ref<Object>, WarpPoint3_D);
    FIELD(Ref<Object>, WarpPoint3_E);

    // The driver's key.
    FIELD(Ref<Object>, key);
    FIELD(Ref<Object>, iikey);
    FIELD(Ref<Interactable>, ifkey);
    FIELD(Ref<Object>, keySnapZone);
    FIELD(Ref<SnapZone>, keySNF);
    FIELD(Ref<BoxCollider>, keyCollider);
    FIELD(Ref<Object>, ghostKey);
    OPTIONAL_FIELD(Ref<Object>, keyStep);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, keyHighlighter);
    FIELD(Ref<Object>, door);
    FIELD(Ref<Object>, worker_NPC);
    FIELD(Ref<Object>, worker_NPC_1);
    FIELD(Ref<Object>, pointingarrow_NPC);

    // The tongue plate.
    FIELD(Ref<Object>, WarpPoint4_A);
    FIELD(Ref<Object>, WarpPoint4_B);
    FIELD(Ref<Object>, table_1);
    FIELD(Ref<Object>, table_2);
    FIELD(Ref<Object>, tonguePlate);
    FIELD(Ref<Object>, iiTonguePlate);
    FIELD(Ref<Interactable>, ifTounguePlate);
    FIELD(Ref<Object>, gap_glow);
    FIELD(Ref<Object>, flap_point);
    FIELD(Ref<Object>, tpSnapZone);
    FIELD(Ref<SnapZone>, tpSNF);
    FIELD(Ref<Collider>, tonguePlateCol);
    FIELD(Ref<Object>, ghostTP);
    OPTIONAL_FIELD(Ref<Object>, tonguePlateParent);
    OPTIONAL_FIELD(Ref<Object>, pointingarrow_TP);
    FIELD(Ref<VRButtonNet>, S4_GapTestBtn);
    FIELD(Ref<VRButtonNet>, S4_FlapPointBtn);

    // Guards, emergency stops, pull cord.
    FIELD(Ref<Object>, WarpPoint5);
    FIELD(Ref<Object>, damagedGuards);
    FIELD(Ref<Object>, fixedGuards);
    FIELD(Ref<Object>, WarpPoint6_A);
    FIELD(Ref<Object>, WarpPoint6_B);
    FIELD(Ref<Object>, emergencyButton_1);
    FIELD(Ref<Object>, emergencyArrow_1);
    FIELD(Ref<Object>, emergencyButton_2);
    FIELD(Ref<Object>, emergencyArrow_2);
    FIELD(Ref<Object>, WarpPoint7);
    FIELD(Ref<Object>, loosePullcord);
    FIELD(Ref<Object>, straightPullcord);

    // The loader and its bags.
    FIELD(Ref<Object>, WarpPoint8_A);
    FIELD(Ref<Object>, WarpPoint8_B);
    FIELD(Ref<Object>, WarpPoint8_C);
    FIELD(Ref<Object>, swivelMechanismArrow);
    FIELD(Ref<Object>, observing_TL);
    FIELD(Ref<Object>, worker_NPC_2);
    FIELD(Ref<AudioSource>, conveyorBeltSound);
    FIELD(Ref<Object>, cembag_1);
    FIELD(Ref<Object>, cembag_2);
    FIELD(Ref<Object>, cembag_3);
    FIELD(Ref<Object>, cembag_4);
    FIELD(Ref<VRButtonNet>, S8_PanelBtn);
    FIELD(Ref<Object>, WarpPoint9);
    FIELD(Ref<Object>, jam_resolution);
    FIELD(Ref<Object>, jammedCementBags);
    FIELD(Ref<Object>, cembag_5);
    FIELD(Ref<Object>, cembag_6);
    FIELD(Ref<Object>, cembag_7);
    FIELD(Ref<Object>, cembag_8);
    FIELD(Ref<Object>, cembag_9);
    FIELD(Ref<Object>, pointingarrow_JCB);
    FIELD(Ref<VRButtonNet>, S9_PanelBtn);

    // The keys back to the truck, and the chocks.
    FIELD(Ref<Object>, WarpPoint10_A);
    FIELD(Ref<Object>, WarpPoint10_B);
    FIELD(Ref<Object>, WarpPoint10_C);
    FIELD(Ref<Object>, WarpPoint10_D);
    FIELD(Ref<Object>, WarpPoint10_E);
    FIELD(Ref<Object>, key_1);
    FIELD(Ref<Object>, iikey_1);
    FIELD(Ref<Interactable>, ifkey_1);
    FIELD(Ref<Object>, keySnapZone_1);
    FIELD(Ref<SnapZone>, keySNF_1);
    FIELD(Ref<BoxCollider>, keyCollider_1);
    FIELD(Ref<Object>, ghostKey_1);
    OPTIONAL_FIELD(Ref<Object>, keyStep_1);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, keyHighlighter_1);
    FIELD(Ref<Object>, removing_WC);
    FIELD(Ref<VRButtonNet>, S10_PanelBtn);

    // The quiz.
    FIELD(Ref<Object>, WarpPoint11);
    FIELD(Ref<VRButtonNet>, EvalBtn);
};

}  // namespace tavik
