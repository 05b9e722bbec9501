// The manway insert, for one who trains alone.

#include "Implementations/corvane-reactor/SingleUser/Steps.h"

namespace tavik {

// Arriving

Routine Module4::Step0() {
    co_await Wait(2000);
    Jump(sim->FifthPosition);
    sim->AxisMovemovement->Hide();
    co_await Say(sim->sounds->BMI_1);
    Chime();
    sim->AxisMovemovement->Hide();
    CompleteInternalStep();
}

// The halves, their gasket, bolts and nuts

Routine Module4::Step1() {
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_2);
    // `ScaleIn` is not awaited: it calls the named method once the parts have grown. The sub-step
    // runs on through that chain, from the gasket to the two snaps and the nuts, and closes in
    // `OnLerpCompleteNuts`.
    ScaleIn({sim->ManwayInsert1, sim->ManwayInsert2}, &Module4::OnLerpComplete);
    // The colliders stay off while the halves grow and the lines are said. The first half gets its
    // own back in `Onlerpcompleteforgasket`, the second only when the first has snapped, which
    // fixes the order of assembly.
    SetColliders(sim->ManwayInsert1, false);
    SetColliders(sim->ManwayInsert2, false);
}

Routine Module4::OnLerpComplete() {
    co_await Say(sim->sounds->BMI_3);
    ScaleIn({sim->PreCutGasketMod4}, &Module4::Onlerpcompleteforgasket);
}

Routine Module4::Onlerpcompleteforgasket() {
    Log::Info("LerpComplete");
    sim->PreCutGasketMod4Anim->PlayDefault();
    co_await Wait(1000);
    co_await Say(sim->sounds->BMI_4);
    // From now on the gasket goes with the first half.
    sim->PreCutGasketMod4->SetParent(sim->ManwayInsert1->Children().front());
    sim->SZManwayInsert1Mod4->Show();
    sim->SZManwayInsert2Mod4->Show();
    sim->HMCManWayInsert1->Show();
    sim->HMCManWayInsert2->Show();
    Pulse(sim->OHMaywayInsert1);
    SetColliders(sim->ManwayInsert2, false);
    SetColliders(sim->ManwayInsert1, true);
    Once(sim->SZManwayInsert1->Snapped, &Module4::ManwayInsert1Snapped);
}

void Module4::ManwayInsert1Snapped() {
    SetColliders(sim->ManwayInsert2, true);
    sim->OHMaywayInsert1->StopPulse();
    Chime();
    sim->HMCManWayInsert1->Hide();
    Pulse(sim->OHManwayInsert2);
    // Armed here and not together with the first zone, so that a snap of the second half counts
    // only after the first.
    Once(sim->SZManwayInsert2->Snapped, &Module4::ManWayInsert2Snapped);
}

Routine Module4::ManWayInsert2Snapped() {
    // Both halves are in place: without colliders they are not taken out again while the nuts and
    // bolts go on.
    SetColliders(sim->ManwayInsert1, false);
    SetColliders(sim->ManwayInsert2, false);
    sim->OHManwayInsert2->StopPulse();
    Chime();
    sim->HMCManWayInsert2->Hide();
    co_await Say(sim->sounds->BMI_5);
    sim->BoltsGo->Show();
    sim->NUtsMod4GO->Show();
    // The bolts are simply shown; only the nuts grow in, and the end of their growth carries the
    // step on.
    ScaleIn(sim->NutsMod4, &Module4::OnLerpCompleteNuts);
}

Routine Module4::OnLerpCompleteNuts() {
    sim->SZManwayInsert1Mod4->Hide();
    sim->SZManwayInsert2Mod4->Hide();
    // The halves are shown after their zones are hidden, so that the showing has the last word.
    sim->ManwayInsert1->Show();
    sim->ManwayInsert2->Show();
    sim->NutsAnimMods4->PlayDefault();
    sim->BoltsAnimMod4->PlayDefault();
    // The nut and bolt animations run under this line. Its end, not theirs, closes the sub-step.
    co_await Say(sim->sounds->BMI_6);
    CompleteInternalStep();
}

// The closing plates and the ring gasket, which go in by themselves

Routine Module4::Step2() {
    // Nothing in this sub-step waits for the trainee: each stage follows from a wait, a spoken
    // line or the end of a growth.
    Jump(sim->SeventhPOs);
    co_await Wait(1000);
    sim->ArrowHead->Show();
    co_await Wait(1000);
    sim->ArrowHead->Hide();
    Chime();
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_7);
    ScaleIn({sim->ClosingPlatesGoMod4}, &Module4::OnlerpcompleteforClosingPlate);
}

// Counted from the end of the growth, the plates glow until 1 s, their animation starts at 1 s,
// the chime sounds at 2 s and the next line begins at 3 s.
Routine Module4::OnlerpcompleteforClosingPlate() {
    Chime();
    Pulse(sim->OHClosingPlatesMod4);
    SetColliders(sim->ClosingPlatesGoMod4, true);
    co_await Wait(1000);
    sim->OHClosingPlatesMod4->StopPulse();
    sim->ClosingPlateMod4Anim->PlayDefault();
    co_await Wait(1000);
    Chime();
    co_await Wait(1000);
    co_await Say(sim->sounds->BMI_8);
    ScaleIn({sim->RingGAsketGOMod4}, &Module4::OnlerpcompleteforRingPlate);
}

// The gasket glows for 3 s, rests for 2 s and starts its animation at 5 s; the chime and the
// completion come at 8 s.
Routine Module4::OnlerpcompleteforRingPlate() {
    Chime();
    SetColliders(sim->RingGAsketGOMod4, true);
    Pulse(sim->OHRingGasketMOd4);
    co_await Wait(3000);
    sim->OHRingGasketMOd4->StopPulse();
    co_await Wait(2000);
    sim->RingGasketMod4Anim->PlayDefault();
    co_await Wait(3000);
    Chime();
    CompleteInternalStep();
}

// The locking bars, shown

Routine Module4::Step3() {
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_9);
    // Listed once, so that the bars that begin to glow are the same ones that stop 2 s later.
    const std::vector<Ref<ObjectHighlighter>> bars{sim->OHLockingBar1, sim->OHLockingBar2,
                                                   sim->OHLockingBar3, sim->OHLockingBar4,
                                                   sim->OHLockingBar5, sim->OHLockingBar6};
    for (const Ref<ObjectHighlighter>& bar : bars) Pulse(bar);
    co_await Wait(2000);
    for (const Ref<ObjectHighlighter>& bar : bars) bar->StopPulse();
    co_await Say(sim->sounds->BMI_10);
    Chime();
    CompleteInternalStep();
}

// The whole insert into the manway

Routine Module4::Step4() {
    sim->ManwayINsertGO->Show();
    // The halves give up their own colliders, so that a hand takes the whole insert and not one
    // half of it.
    SetColliders(sim->ManwayInsert1, false);
    SetColliders(sim->ManwayInsert2, false);
    // The parts go with the whole insert from the moment it can be taken: one who carries it off during
    // the line would otherwise leave its halves behind on the bench.
    const Ref<Object> carrier = sim->ManwayINsertGO->Children().front();
    // All five parts go under the first child of `ManwayINsertGO`, which must therefore have a
    // child. The gasket, until now under the first half, is moved directly under the carrier too.
    for (const Ref<Object>& part :
         {sim->ManwayInsert1, sim->ManwayInsert2, sim->NUtsMod4GO, sim->BoltsGo, sim->PreCutGasketMod4})
        part->SetParent(carrier);
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_11);
    sim->SnapZoneOfManwayInsertWhole->Show();
    // Its highlighter began with none of these parts under it: it takes them in before it glows.
    Pulse(sim->OHCompleteManwayInsert, true);
    sim->HMCSZManywayComplete->Show();
    Once(sim->SZManwayInsertComplete->Snapped, &Module4::ManwayInsertCompleteSnapped);
}

Routine Module4::ManwayInsertCompleteSnapped() {
    SetColliders(sim->ManWayInsertWhole_Cube, false);
    sim->OHCompleteManwayInsert->StopPulse();
    Chime();
    co_await Say(sim->sounds->BMI_12_Extra);
    Chime();
    // Started and not awaited: the sub-step completes while the insert is still on its way down.
    sim->ManywayLerpDownAnim->PlayDefault();
    CompleteInternalStep();
}

// The video, then the locking bar

Routine Module4::Step5() {
    Chime();
    co_await Wait(2000);
    sim->SnapZoneOfManwayInsertWhole->Hide();
    sim->ManwayINsertGO->Show();
    co_await Wait(2000);
    Jump(sim->SixthPosition);
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_12);
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_13);
    co_await Wait(2000);
    sim->UIVideoPanelMOD4->Show();
    // The step pauses here until the video reports its end; the bar is neither lit nor listened to
    // before that.
    Listen(sim->UIVideoLB->EndReached, &Module4::UIVideoComplete);
}

Routine Module4::UIVideoComplete() {
    co_await Wait(2000);
    sim->UIVideoPanelMOD4->Hide();
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_14);
    Pulse(sim->OHLockingBar3);
    // The insert, plates and gasket lose their colliders and the joint gains one, so that the hand
    // meets the bar and not the parts around it.
    SetColliders(sim->ManWayInsertWhole_Cube, false);
    SetColliders(sim->ClosingPlatesGoMod4, false);
    SetColliders(sim->PreCutGasketMod4, false);
    SetColliders(sim->LockingBarJoint, true);
    Listen(sim->LockingBarMovable1->StepValueChanged, &Module4::LockingBarFixed);
}

Routine Module4::LockingBarFixed(float value) {
    // Called for each change of the bar's step value. At 3, say, it returns and stays on the
    // event; only 4 goes on.
    if (value != 4.0f) co_return;
    Chime();
    sim->OHLockingBar3->StopPulse();
    // Taken off before the 3 s wait, so that turning the bar away and back to 4 in that time does
    // not complete the sub-step twice.
    sim->LockingBarMovable1->StepValueChanged.Remove(this, &Module4::LockingBarFixed);
    Log::Info("IT TURNED");
    co_await Wait(3000);
    for (const Ref<AnimationPlayer>& bar :
         {sim->LB1Anim, sim->LB2Anim, sim->LB3Anim, sim->LB4Anim, sim->LB5Anim})
        bar->PlayDefault();
    CompleteInternalStep();
    sim->LockingBarIF->Ungrab();
}

// The split keys

Routine Module4::Step6() {
    // The joint's collider, on since `UIVideoComplete`, goes off again, so that the locked bar is
    // not turned back while the keys are placed.
    SetColliders(sim->LockingBarJoint, false);
    Chime();
    co_await Wait(2000);
    co_await Say(sim->sounds->BMI_15);
    ScaleIn({sim->SplitKey1II, sim->Splitkey2II}, &Module4::OnLerpCompleteSplitKeys);
}

Routine Module4::OnLerpCompleteSplitKeys() {
    Chime();
    co_await Say(sim->sounds->BMI_16);
    // Both zones are shown, but only the first key glows and is listened for; `SK1Snapped` gives
    // the second its turn.
    sim->SZSP1->Show();
    sim->SZSP2->Show();
    Pulse(sim->OHSP1);
    sim->HMCSP1->Show();
    Once(sim->SZSplitkey1->Snapped, &Module4::SK1Snapped);
}

void Module4::SK1Snapped() {
    Chime();
    sim->OHSP1->StopPulse();
    sim->HMCSP1->Hide();
    sim->HMCSP2->Show();
    Pulse(sim->OHSP2);
    Once(sim->SZSplitkey2->Snapped, &Module4::SK2Snapped);
}

void Module4::SK2Snapped() {
    Chime();
    sim->OHSP2->StopPulse();
    sim->HMCSP2->Hide();
    // Placing the second key does not close the sub-step: `GOSP` has to grow in first, and
    // `OnLerpCompleteSplitKeysGO` then completes it.
    ScaleIn(sim->GOSP, &Module4::OnLerpCompleteSplitKeysGO);
}

void Module4::OnLerpCompleteSplitKeysGO() {
    Chime();
    CompleteInternalStep();
}

// The cloth laid out; nothing follows here.

Routine Module4::Step7() {
    co_await Say(sim->sounds->BMI_17);
    // Posed before it is shown, so that the cloth is first seen at its new place.
    sim->ClothObj->SetPose({{-0.509f, 10.428f, -0.718f}, Euler(0, 0, 0)});
    sim->ClothObj->Show();
}

}  // namespace tavik
