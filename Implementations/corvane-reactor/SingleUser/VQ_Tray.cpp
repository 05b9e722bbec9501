// The whole distribution tray, for one who trains alone.

#include "Framework/Platform/Panels/PointerPager.h"
#include "Implementations/corvane-reactor/SingleUser/Steps.h"

namespace tavik {

// Leads one trainee through building the tray in fifteen sub-steps, each closed by a
// CompleteInternalStep call that lets the next begin. Typically a StepN routine speaks, brings
// parts into view with a higher blend shape, then either places them itself or turns on the ray
// and listens for a selection. The selection handler checks the tag, runs shape 0 and passes a
// completion handler to WhenBuilt, which calls it when the blend ends. The checklist and the cloth
// are driven by pager, grab and wipe events instead. Code that waits notes its sub-step first, so
// late work cannot complete a later one.
void VQ_Tray::OnEnter() {
    StartSubSteps();
    // count picks the line in _ShowNextText, so a value of 3 left from an earlier run would leave
    // every page silent.
    count = 0;
    // The order is the page order, since count is the index. VQ_1a and VQ_1b are not in the list
    // because Step1 speaks them itself.
    sounds = {sim->sounds->VQ_1c, sim->sounds->VQ_1d, sim->sounds->VQ_1e};
}

// The start

Routine VQ_Tray::Step0() {
    co_await Wait(2000);
    Jump(sim->firstPosition);
    co_await Wait(2000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::VQ_Tray_scene_Start);
}

void VQ_Tray::VQ_Tray_scene_Start(PointerEventData data) {
    if (!Tagged(data, "VQ_Start")) return;
    // Nothing in this step shows the stick movement again. When it was taken from the rig,
    // SoloReactor_Sim::OnDestroy brings it back.
    sim->AxisMovemovement->Hide();
    Ray(false);
    Jump(sim->SecondPosition);
    sim->VQ_tray_StartUI->Hide();
    CompleteInternalStep();
}

// The checklist, page by page

Routine VQ_Tray::Step1() {
    co_await Say(sim->sounds->VQ_1a);
    co_await Wait(1000);
    sim->Instriction_Vq_Tray_UI->Show();
    co_await Wait(2000);
    Ray(true);
    // Unlike the Say above, this line is not awaited: the pager listener is added while it still
    // plays, so the trainee can turn pages without hearing it out.
    PlayAudio(sim->sounds->VQ_1b);
    UI_Handler::UI_Next().Add(this, &VQ_Tray::_ShowNextText);
}

Routine VQ_Tray::_ShowNextText(int c) {
    Chime();
    // The first three page turns play entries 0, 1 and 2. A fourth finds count at 3, so it chimes
    // without a line, and the bound keeps the index inside the three-entry list.
    if (count >= 0 && count < 3) PlayAudio(sounds[count]);
    ++count;
    CheckTextComplete(c);
    co_return;
}

void VQ_Tray::CheckTextComplete(int c) {
    // The end depends on the page number the pager reports, not on count, which only chooses the
    // spoken line.
    if (c != 4) return;
    // The pager event is reached through a static call rather than through this step, so the
    // handler is taken off here; otherwise later page turns would still chime and could complete
    // another sub-step.
    UI_Handler::UI_Next().Remove(this, &VQ_Tray::_ShowNextText);
    sim->Instriction_Vq_Tray_UI->Hide();
    Log::Info("All Text Complete");
    CompleteInternalStep();
}

// The main beams

Routine VQ_Tray::Step2() {
    // The checklist leaves the ray on. It goes off here so that nothing can be selected until the
    // beams have been introduced and their colliders are on.
    Ray(false);
    co_await Say(sim->sounds->VQ_2a);
    co_await Wait(2000);
    Blend(sim->SM_VQ_MainBeams, 1);
    co_await Wait(2000);
    Pulse(sim->VQ_MainBeam);
    co_await Wait(2000);
    SetBoxColliders(sim->Main_Beams, true, 2);
    // A start of 0 begins the reminder at once. By the rule in Remind, a five-second clip then
    // comes back every twelve seconds until MainBeamAnimComplete stops it.
    Remind(sim->sounds->VQ_2b, 0);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::CheckMainBeam);
}

Routine VQ_Tray::CheckMainBeam(PointerEventData data) {
    const int at = CurrentSubStep();
    sim->VQ_MainBeam->StopPulse();
    if (!Tagged(data, "MainBeam")) co_return;
    Ray(false);
    Chime();
    Blend(sim->SM_VQ_MainBeams, 0);
    WhenBuilt(at, &VQ_Tray::MainBeamAnimComplete);
}

void VQ_Tray::MainBeamAnimComplete() {
    Chime();
    // The Selected handler is not removed here, so the colliders go off to keep the finished beams
    // from being picked again in a later sub-step.
    SetBoxColliders(sim->Main_Beams, false, 2);
    StopReminder();
    CompleteInternalStep();
}

// The closing plates

Routine VQ_Tray::Step3() {
    co_await Wait(2000);
    co_await Say(sim->sounds->VQ_3a);
    Blend(sim->SM_VQ_ClosingGates, 1);
    co_await Wait(2000);
    Pulse(sim->VQ_ClosingPlates);
    co_await Wait(2000);
    SetColliders(sim->ClosingPlates, true);
    Remind(sim->sounds->VQ_3b, 0);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::CheckClosingPlates);
}

void VQ_Tray::CheckClosingPlates(PointerEventData data) {
    const int at = CurrentSubStep();
    if (!Tagged(data, "ClosingPlates")) return;
    // The pulse stops after the tag check, so selecting some other part leaves the plates pulsing
    // and the ray on.
    sim->VQ_ClosingPlates->StopPulse();
    Ray(false);
    Chime();
    Blend(sim->SM_VQ_ClosingGates, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForClosingPlates);
}

void VQ_Tray::CheckAnimDoneForClosingPlates() {
    Chime();
    SetColliders(sim->ClosingPlates, false);
    StopReminder();
    CompleteInternalStep();
}

// The glued tape gasket, placed for the trainee

Routine VQ_Tray::Step4() {
    // Taken before the first wait. If the sub-step has moved on by the time the routine reaches
    // WhenBuilt, the numbers differ and no completion is registered.
    const int at = CurrentSubStep();
    co_await Say(sim->sounds->VQ_4a);
    Blend(sim->SM_VQ_GlueTapeGasket, 1);
    Pulse(sim->VQ_GlueCutGasket);
    co_await Wait(2000);
    sim->VQ_GlueCutGasket->StopPulse();
    Chime();
    Blend(sim->SM_VQ_GlueTapeGasket, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForGlueGasket);
}

void VQ_Tray::CheckAnimDoneForGlueGasket() {
    Built(false);
}

// The tray panels

Routine VQ_Tray::Step5() {
    co_await Wait(2000);
    co_await Say(sim->sounds->VQ_6a);
    // The panels arrive in stages: shape 2, then shape 1 two seconds later, both before the ray is
    // on. Shape 0 is kept for CheckVQPanels, so the last move answers the trainee's selection.
    Blend(sim->SM_VQ_VQPanels, 2);
    co_await Wait(2000);
    Blend(sim->SM_VQ_VQPanels, 1);
    co_await Wait(2000);
    SetColliders(sim->VQ_Panels_Parts, true);
    Pulse(sim->VQ_PanelsParts);
    Remind(sim->sounds->VQ_6b, 0);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::CheckVQPanels);
}

Routine VQ_Tray::CheckVQPanels(PointerEventData data) {
    const int at = CurrentSubStep();
    if (!Tagged(data, "VQPanels")) co_return;
    sim->VQ_PanelsParts->StopPulse();
    Ray(false);
    Chime();
    Blend(sim->SM_VQ_VQPanels, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForPanelParts);
}

Routine VQ_Tray::CheckAnimDoneForPanelParts() {
    const int at = CurrentSubStep();
    Chime();
    SetColliders(sim->VQ_Panels_Parts, false);
    // The reminder ends here, not in the last handler, because the full set of panels still has to
    // build and the trainee has nothing left to select. That is why CheckAnimDoneForAllPanels
    // passes false to Built.
    StopReminder();
    co_await Wait(2000);
    Blend(sim->SM_VQ_PanelsAll, 1);
    Chime();
    co_await Wait(2000);
    Blend(sim->SM_VQ_PanelsAll, 0);
    // A second wait within the same sub-step. It is accepted because WhenBuilt sets building_ back
    // to -1 before calling this handler; otherwise the guard against double selection would turn
    // it away and the sub-step would never complete.
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForAllPanels);
}

void VQ_Tray::CheckAnimDoneForAllPanels() {
    Built(false);
}

// The pre-cut gasket, placed for the trainee

Routine VQ_Tray::Step6() {
    const int at = CurrentSubStep();
    co_await Say(sim->sounds->VQ_5a);
    Blend(sim->SM_VQ_PreCutGasketParts, 2);
    Pulse(sim->VQ_PrecutGasket);
    co_await Wait(2000);
    sim->VQ_PrecutGasket->StopPulse();
    Blend(sim->SM_VQ_PreCutGasketParts, 1);
    co_await Wait(2000);
    Blend(sim->SM_VQ_PreCutGasketParts, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForPrecutGasket);
}

Routine VQ_Tray::CheckAnimDoneForPrecutGasket() {
    const int at = CurrentSubStep();
    co_await Wait(2000);
    Blend(sim->SM_Pre_Cut_Gasket_All, 1);
    Pulse(sim->VQ_PreCutGAsketAll);
    co_await Wait(2000);
    sim->VQ_PreCutGAsketAll->StopPulse();
    Blend(sim->SM_Pre_Cut_Gasket_All, 0);
    // Chained like the panels: the parts end first, then the whole gasket, and this second end
    // completes the sub-step.
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForAllPreGasket);
}

void VQ_Tray::CheckAnimDoneForAllPreGasket() {
    Built(false);
}

// The rope gasket, placed for the trainee

Routine VQ_Tray::Step7() {
    const int at = CurrentSubStep();
    co_await Say(sim->sounds->VQ_7a);
    Blend(sim->SM_RopeCutGasket, 1);
    Pulse(sim->VQ_RopeGasket);
    co_await Wait(2000);
    sim->VQ_RopeGasket->StopPulse();
    Blend(sim->SM_RopeCutGasket, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForRopeGasket);
}

void VQ_Tray::CheckAnimDoneForRopeGasket() {
    Built(false);
}

// The thermocouple

Routine VQ_Tray::Step8() {
    co_await Say(sim->sounds->VQ_8a);
    Blend(sim->SM_Thermocouple, 1);
    Pulse(sim->VQ_Thermocouple);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::CheckThermoCouple);
}

// Acts once: the thermocouple keeps its colliders, and selecting it in a later sub-step must not complete
// that one with its work undone.
Routine VQ_Tray::CheckThermoCouple(PointerEventData data) {
    const int at = CurrentSubStep();
    if (!Tagged(data, "Thermocouple")) co_return;
    sim->straightPointer->Selected.Remove(this, &VQ_Tray::CheckThermoCouple);
    // The empty reference makes Accepted skip the collider switch, so removing the listener above
    // is what stops a second selection.
    co_await Accepted({sim->VQ_Thermocouple}, {});
    Blend(sim->SM_Thermocouple, 0);
    StopReminder();
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForThermocouple);
}

void VQ_Tray::CheckAnimDoneForThermocouple() {
    Built(false);
}

// The manway, placed for the trainee

Routine VQ_Tray::Step9() {
    const int at = CurrentSubStep();
    co_await Say(sim->sounds->VQ_9a);
    Blend(sim->SM_Manway, 1);
    Pulse(sim->VQ_ManWay);
    co_await Wait(2000);
    sim->VQ_ManWay->StopPulse();
    Blend(sim->SM_Manway, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForManway);
}

void VQ_Tray::CheckAnimDoneForManway() {
    Built(false);
}

// The selections of the thermocouple and the split keys, one family: on a match the pulses stop, the
// ray goes off, the part's colliders too, and two seconds after the chime the part builds into place.
Routine VQ_Tray::Accepted(std::vector<Ref<ObjectHighlighter>> pulses, Ref<Object> colliders) {
    for (const Ref<ObjectHighlighter>& pulse : pulses) pulse->StopPulse();
    Ray(false);
    if (colliders) SetColliders(colliders, false);
    Chime();
    // Callers resume after this wait, by which time the sub-step may have changed. They therefore
    // read CurrentSubStep before awaiting Accepted, not after.
    co_await Wait(2000);
}

// A build-up that the step waited for has ended.
void VQ_Tray::Built(bool stopReminder) {
    Chime();
    // True is passed where the reminder still runs when the build ends, as for the three split key
    // groups. Sub-steps that start no reminder, or have already stopped it, pass false.
    if (stopReminder) StopReminder();
    CompleteInternalStep();
}

// The split keys between the panels, with the wedge stays

Routine VQ_Tray::Step10() {
    co_await Say(sim->sounds->VQ_10a);
    // The wedge stays run shape 0 straight away and need no selection; the split keys stop at
    // shape 1 and wait for the trainee.
    Blend(sim->SM_WedgeStayForPAnel, 0);
    Blend(sim->SM_SpitSetsForPanel, 1);
    Pulse(sim->VQ_WedgeStay);
    Pulse(sim->VQ_SpitSetsForPanel);
    SetColliders(sim->SplitSets_VQPanel, true);
    Remind(sim->sounds->VQ_10b, 0);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::CheckSplitSetFor_VQ_Panel);
}

Routine VQ_Tray::CheckSplitSetFor_VQ_Panel(PointerEventData data) {
    const int at = CurrentSubStep();
    if (!Tagged(data, "SplitSetPanel")) co_return;
    co_await Accepted({sim->VQ_SpitSetsForPanel, sim->VQ_WedgeStay}, sim->SplitSets_VQPanel);
    Blend(sim->SM_SpitSetsForPanel, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForSpitSetPanel);
}

void VQ_Tray::CheckAnimDoneForSpitSetPanel() {
    Built(true);
}

// The split keys at the main beams

Routine VQ_Tray::Step11() {
    co_await Say(sim->sounds->VQ_11a);
    Blend(sim->SM_SplitForMainBeam, 2);
    Pulse(sim->Vq_SplitSetForMainBeam);
    SetColliders(sim->Splitset_MainBeam, true);
    Remind(sim->sounds->VQ_11b, 0);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::CheckSplitSetFor_MainBeam);
}

Routine VQ_Tray::CheckSplitSetFor_MainBeam(PointerEventData data) {
    const int at = CurrentSubStep();
    if (!Tagged(data, "SplitSetMainBeam")) co_return;
    co_await Accepted({sim->Vq_SplitSetForMainBeam}, sim->Splitset_MainBeam);
    // Both end in the same frame; the first end completes the sub-step, once.
    Blend(sim->SM_SplitForMainBeam, 1);
    Blend(sim->SM_SplitForMainBeam, 0);
    // Registered once for the two blends. The first end clears the listener and completes the
    // sub-step, so the second finds nothing to call.
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForSplitMainBeam);
}

void VQ_Tray::CheckAnimDoneForSplitMainBeam() {
    Built(true);
}

// The split keys at the support ring, from the scaffolding there

Routine VQ_Tray::Step12() {
    co_await Wait(2000);
    // The scaffolding is swapped around the jump: the old one goes before the trainee moves and
    // the new one appears after. Step13 does the reverse on the way back to SecondPosition.
    sim->Vq_Scaffolding->Hide();
    Jump(sim->FourthPosition);
    sim->VQ_Scaffolding2->Show();
    co_await Wait(2000);
    co_await Say(sim->sounds->VQ_12a);
    Blend(sim->SM_SplitforSupportingRing, 1);
    Pulse(sim->Vq_SplitsetForSupportingRing);
    SetColliders(sim->Splitset_supportingRing, true);
    Remind(sim->sounds->VQ_12b, 0);
    co_await Wait(3000);
    Ray(true);
    Listen(sim->straightPointer->Selected, &VQ_Tray::CheckSplitSetFor_SupportingRing);
}

Routine VQ_Tray::CheckSplitSetFor_SupportingRing(PointerEventData data) {
    const int at = CurrentSubStep();
    if (!Tagged(data, "SplitSetSR")) co_return;
    co_await Accepted({sim->Vq_SplitsetForSupportingRing}, sim->Splitset_supportingRing);
    Blend(sim->SM_SplitforSupportingRing, 0);
    WhenBuilt(at, &VQ_Tray::CheckAnimDoneForSupportingRing);
}

void VQ_Tray::CheckAnimDoneForSupportingRing() {
    Built(true);
}

// The cloth, back on the tray

Routine VQ_Tray::Step13() {
    co_await Wait(2000);
    sim->VQ_Scaffolding2->Hide();
    Jump(sim->SecondPosition);
    sim->Vq_Scaffolding->Show();
    co_await Wait(2000);
    co_await Say(sim->sounds->VQ_13a);
    co_await Wait(1000);
    Remind(sim->sounds->VQ_13b, 1);
    sim->ClothObj->SetPose({{0, 10.3f, -0.3f}, Euler(0, 0, 0)});
    sim->ClothObj->Show();
    co_await Wait(2000);
    Pulse(sim->Cloth);
    // One grab is enough. The handler leaves after the first, so picking the cloth up again during
    // the wipe does not complete Step14 early.
    Once(sim->cloth->Grabbed, &VQ_Tray::CleaningClothGrabbed);
}

void VQ_Tray::CleaningClothGrabbed() {
    Chime();
    sim->Cloth->StopPulse();
    StopReminder();
    CompleteInternalStep();
}

// The main beams wiped, and the end

Routine VQ_Tray::Step14() {
    co_await Wait(2000);
    co_await Say(sim->sounds->VQ_14a);
    sim->SliderGO->SetPose({{-0.443f, 10.419f, -0.693f}, Euler(0, 40.363f, 0)});
    sim->ClothInteractionUIFill->Show();
    sim->DirtSlider->SetValue(0);
    // MainBeamAnimComplete switched these colliders off, so they are put back for the wipe. The
    // ray has been off since the support ring selection, so the beams cannot be picked with it
    // meanwhile.
    SetBoxColliders(sim->Main_Beams, true, 2);
    sim->Vq_matMainBeam = sim->SM_VQ_MainBeams->OwnMaterial();
    // The wipe must work on the material the beams are showing, so the one taken from their
    // renderer is handed over before the listener for the finished wipe is added.
    sim->VqPanelDirt->matMainBeam_dirt = sim->Vq_matMainBeam;
    Pulse(sim->VQ_MainBeam);
    co_await Wait(3000);
    sim->VQ_MainBeam->StopPulse();
    Once(sim->VqPanelDirt->CleaningBeam, &VQ_Tray::CleaningForMainBeam);
}

// The handler has left the event before its waits, so that wiping on completes nothing more.
Routine VQ_Tray::CleaningForMainBeam() {
    Log::Info("Cleaning Done");
    // The cloth and its progress are put away before the closing line, and the step completes
    // after that line, so the trainee hears it out.
    co_await PutTheClothAway();
    co_await Wait(2000);
    co_await Say(sim->sounds->VQ_14b);
    CompleteInternalStep();
}

}  // namespace tavik
