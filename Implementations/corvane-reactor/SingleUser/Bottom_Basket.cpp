// The whole bottom basket, for one who trains alone.

#include "Implementations/corvane-reactor/SingleUser/Steps.h"

namespace tavik {

// Like the steps after it, this one only sets the scene and arms a handler. The last handler in
// its chain, here `SceneStart`, calls `CompleteInternalStep`.
Routine Bottom_Basket::Step0() {
    Log::Info("Step0");
    Log::Info("Step0");
    co_await Wait(2000);
    Jump(sim->Trainee_SpawnPosition);
    co_await Wait(2000);
    Ray(true);
    Once(sim->startButton->onClick, &Bottom_Basket::SceneStart);
}

void Bottom_Basket::SceneStart() {
    Pulse(sim->Reactor_BB);
    sim->PsuedoBodyGO->Hide();
    // The ray is off between tasks; `Step1` turns it on again when its own button is about to be
    // armed.
    Ray(false);
    sim->SceneUI_Start->Hide();
    Jump(sim->firstPosition);
    CompleteInternalStep();
}

Routine Bottom_Basket::Step1() {
    Log::Info("Step1");
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_1);
    // Not awaited, unlike the line before it: the reminder runs beside the rest of the step until
    // `OnStart` stops it.
    Remind(sim->sounds->BB_1b, 0);
    co_await Wait(3000);
    Ray(true);
    Once(sim->BB_startbutton->onClick, &Bottom_Basket::OnStart);
}

void Bottom_Basket::OnStart() {
    Chime();
    Ray(false);
    sim->BB_start_UI->Hide();
    StopReminder();
    CompleteInternalStep();
}

Routine Bottom_Basket::Step2() {
    Log::Info("Step2");
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_2);
    Pulse(sim->Reactor_BB);
    Remind(sim->sounds->BB_2b, 0);
    co_await Wait(3000);
    Ray(true);
    // `Listen` and not `Once`: a selection of something else must leave the handler on the event,
    // ready for the right one.
    Listen(sim->straightPointer->Selected, &Bottom_Basket::CheckReactor);
}

Routine Bottom_Basket::CheckReactor(PointerEventData data) {
    sim->Reactor_BB->StopPulse();
    if (!Tagged(data, "Reactor")) co_return;
    // Taken off before the first wait. A second selection during the two seconds that follow would
    // otherwise jump, chime and complete the sub-step again.
    sim->straightPointer->Selected.Remove(this, &Bottom_Basket::CheckReactor);
    Ray(false);
    co_await Wait(1000);
    Jump(sim->ThirdPosition);
    sim->AxisMovemovement->Hide();
    co_await Wait(1000);
    Chime();
    StopReminder();
    CompleteInternalStep();
}

Routine Bottom_Basket::Step3() {
    Log::Info("Step3");
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_3);
    Blend(sim->BB_Cloth);
    co_await Wait(1000);
    Pulse(sim->Cloth);
    Remind(sim->sounds->BB_3b, 0);
    co_await Wait(2000);
    // A quick trainee may have taken the cloth already: that grab counts.
    Once(sim->cloth->Grabbed, &Bottom_Basket::ClothGrabbed);
    co_await Wait(1000);
    // A quick wipe may be over already; its progress is not shown again.
    if (CurrentSubStep() == 3) sim->ClothInteractionUIFill->Show();
}

void Bottom_Basket::ClothGrabbed() {
    Chime();
    sim->Cloth->StopPulse();
    sim->SnapZoneforFeller->Hide();
    // The material is fetched at the grab and handed to `cleaninganim` before its `cleaning` event
    // is listened for, so the end of the wipe is not awaited until the material is in place.
    sim->ReactorMat = sim->Reactor->OwnMaterial();
    sim->cleaninganim->reactormaterial = sim->ReactorMat;
    StopReminder();
    Once(sim->cleaninganim->cleaning, &Bottom_Basket::CleaningCompletion);
}

// The handler has left the event before its waits, so that wiping on completes nothing more.
Routine Bottom_Basket::CleaningCompletion() {
    Log::Info("Cleaned");
    // Awaited, so the sub-step closes only when the cloth is away. `Step8` gives it a new pose and
    // shows it again.
    co_await PutTheClothAway();
    StopReminder();
    CompleteInternalStep();
}

Routine Bottom_Basket::Step4() {
    Log::Info("Step4");
    co_await Say(sim->sounds->BB_4);
    co_await Wait(2000);
    // The whole basket's collider is off while its halves, cross and bolts are the things to
    // select; `Step6` turns it on again before it asks for the whole.
    sim->BB_Assembly->Get<BoxCollider>()->SetEnabled(false);
    sim->BB_AssemblyRight->Show();
    sim->BB_AssemblyLeft->Show();
    Blend(sim->BB_RightAssembly);
    Blend(sim->BB_LeftAssembly);
    co_await Wait(1000);
    Pulse(sim->Half_BB_Right);
    Pulse(sim->Half_BB_Left);
    Remind(sim->sounds->BB_4d, 1);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &Bottom_Basket::CheckHalf_BB);
}

// One press serves for the pair: a selection tagged "HalfBB" plays both halves' animations and
// turns both colliders off. The sub-step is not done here, but goes on to the locating cross and
// closes in `CheckCrossObj`.
Routine Bottom_Basket::CheckHalf_BB(PointerEventData data) {
    sim->Half_BB_Right->StopPulse();
    sim->Half_BB_Left->StopPulse();
    if (!Tagged(data, "HalfBB")) co_return;
    Chime();
    Ray(false);
    sim->BB_Left->PlayDefault();
    sim->BB_Right->PlayDefault();
    sim->BB_AssemblyLeft->Get<BoxCollider>()->SetEnabled(false);
    sim->BB_AssemblyRight->Get<BoxCollider>()->SetEnabled(false);
    StopReminder();
    co_await Wait(1000);
    sim->Locating_Cross->Show();
    sim->OH_LocatingCross->Init();
    Blend(sim->BB_LocatingCross);
    Pulse(sim->Locating_Cross->Get<ObjectHighlighter>());
    Remind(sim->sounds->BB_4b, 1);
    Listen(sim->straightPointer->Selected, &Bottom_Basket::CheckCrossObj);
    // The cross is already glowing and listened for, but the ray stays off for these 3 s, so the
    // trainee sees it before being able to point at it.
    co_await Wait(3000);
    Ray(true);
}

void Bottom_Basket::CheckCrossObj(PointerEventData data) {
    sim->OH_LocatingCross->StopPulse();
    if (!Tagged(data, "Cross")) return;
    Chime();
    sim->Locating_Cross->Get<BoxCollider>()->SetEnabled(false);
    Ray(false);
    StopReminder();
    Log::Info("Cross Detected ");
    CompleteInternalStep();
}

Routine Bottom_Basket::Step5() {
    Log::Info("Step5");
    co_await Say(sim->sounds->BB_5);
    sim->Bolts->Init();
    sim->Nuts->Init();
    sim->BB_BoltsObj->Show();
    Blend(sim->BB_Bolts_Scaling);
    sim->BB_Bolts_NutsGO->Show();
    Blend(sim->BB_Bolts_Nuts);
    Pulse(sim->Bolts);
    Pulse(sim->Nuts);
    Remind(sim->sounds->BB_5b, 1);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &Bottom_Basket::CheckBolt);
}

void Bottom_Basket::CheckBolt(PointerEventData data) {
    // The tag is checked before anything is changed, so a stray selection leaves the bolts and
    // nuts glowing and the reminder running.
    if (!Tagged(data, "Bolt")) return;
    Chime();
    sim->Bolts->StopPulse();
    sim->Nuts->StopPulse();
    Ray(false);
    Log::Info("{}", data.hit->object->tag);
    Blend(sim->BB_Bolts_Movement, 1);
    sim->bs->CallReverseCoroutine(sim->BB_Bolts_Nuts, 1);
    sim->bs->CallReverseCoroutine(sim->BB_Bolts_Nuts, 2);
    Chime();
    sim->BB_BoltsObj->Get<BoxCollider>()->SetEnabled(false);
    sim->BB_Bolts_NutsGO->Get<BoxCollider>()->SetEnabled(false);
    // `Listen` keeps a handler on the event after it has run, so it is taken off by hand before
    // the sub-step is completed.
    sim->straightPointer->Selected.Remove(this, &Bottom_Basket::CheckBolt);
    StopReminder();
    CompleteInternalStep();
}

Routine Bottom_Basket::Step6() {
    Log::Info("Step6");
    co_await Say(sim->sounds->BB_6);
    // The basket can be hit from here on, but the ray and the handler follow only after 5 s more,
    // 2 s before the glow and 3 s after it.
    sim->BB_Assembly->Get<BoxCollider>()->SetEnabled(true);
    co_await Wait(2000);
    Pulse(sim->BB, true);
    Remind(sim->sounds->BB_6b, 1);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &Bottom_Basket::CheckBBAssembly);
}

// Acts once: the basket keeps its collider, and selecting it again must not start the glide anew.
void Bottom_Basket::CheckBBAssembly(PointerEventData data) {
    sim->BB->StopPulse();
    if (!Tagged(data, "BB")) return;
    sim->straightPointer->Selected.Remove(this, &Bottom_Basket::CheckBBAssembly);
    Chime();
    Ray(false);
    // The flag is up only for the glide: it is set at the selection, and `checklerping` clears it
    // when `PosLerp` reports the arrival and then closes the sub-step.
    sim->lerPing->checklerp = true;
    ListenOnce(sim->lerPing->PosLerp, &Bottom_Basket::checklerping);
    StopReminder();
    Log::Info("checking");
}

void Bottom_Basket::checklerping() {
    sim->lerPing->checklerp = false;
    Chime();
    Log::Info("ischeckedtrue");
    CompleteInternalStep();
}

Routine Bottom_Basket::Step7() {
    Log::Info("Step7");
    co_await Say(sim->sounds->BB_7);
    Blend(sim->BB_FeelerGauge);
    Pulse(sim->FeelerGauge);
    Remind(sim->sounds->BB_7b, 1);
    // The rest of the step hangs on two events in turn, the grab here and the snap that
    // `FeelerGaugeGrabbed` arms.
    Once(sim->Gauge->Grabbed, &Bottom_Basket::FeelerGaugeGrabbed);
}

Routine Bottom_Basket::FeelerGaugeGrabbed() {
    Chime();
    sim->FeelerGauge->StopPulse();
    Log::Info("Gauge Grabbed");
    co_await Wait(1000);
    StopReminder();
    co_await Wait(2000);
    // The zone was hidden when the cloth was taken in `ClothGrabbed`. It comes back 3 s after the
    // gauge is grabbed (1000 + 2000 ms), and its glow follows at 5 s.
    sim->SnapZoneforFeller->Show();
    sim->FeelerGaugeAnim->PlayDefault();
    co_await Wait(2000);
    sim->HighlightMeshContainerforGauge->Show();
    Pulse(sim->SnapZoneHightlighter, true);
    // A gauge laid in while its zone was still coming counts.
    Once(sim->Feeler->Snapped, &Bottom_Basket::GaugeSnapped);
}

Routine Bottom_Basket::GaugeSnapped() {
    Chime();
    sim->HighlightMeshContainerforGauge->Hide();
    sim->SnapZoneHightlighter->StopPulse();
    // The gauge is seen lying in its zone for a second before it is hidden and the sub-step
    // closes.
    co_await Wait(1000);
    sim->FeerlerGaugeGameObj->Hide();
    CompleteInternalStep();
}

Routine Bottom_Basket::Step8() {
    Log::Info("Step8");
    co_await Say(sim->sounds->BB_8);
    // The pose is set while the cloth is still to be shown, so it does not appear for a moment
    // where it was last left.
    sim->ClothObj->SetPose({{0, 3.416f, 0}, Euler(0, 0, 0)});
    sim->ClothObj->Show();
    co_await Wait(2000);
    Pulse(sim->Cloth);
    Once(sim->cloth->Grabbed, &Bottom_Basket::CleaningClothGrabbed);
    sim->ClothInteractionUIFill->Show();
    sim->DirtSlider->SetValue(0);
    Remind(sim->sounds->BB_8b, 1);
}

void Bottom_Basket::CleaningClothGrabbed() {
    Chime();
    sim->Cloth->StopPulse();
    Log::Info("Cleaning before Subcriber{}", World::Current().Now().count());
    // The basket's grime counts the cloth only from now on: before, the cloth was at other work.
    if (const Ref<Collider> trigger = sim->BBDirt->Get<Collider>()) trigger->SetEnabled(true);
    // Armed only at the grab, so a finished wipe is not listened for before the cloth has been
    // taken in this step.
    Once(sim->BBDirt->cleaningBB, &Bottom_Basket::CleaningForBottomBasket);
    StopReminder();
}

// Runs when the grime reports the wipe finished. The cloth is put away first, and only then is the
// sub-step completed.
Routine Bottom_Basket::CleaningForBottomBasket() {
    Log::Info("Cleaning Subcriber{}", World::Current().Now().count());
    co_await PutTheClothAway();
    StopReminder();
    Log::Info("CleaningCloth Grabbed");
    CompleteInternalStep();
}

}  // namespace tavik
