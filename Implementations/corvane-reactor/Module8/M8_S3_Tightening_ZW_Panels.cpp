// The panels locked with split keys: two by hand, and the rest slid home along the seams by themselves.

#include "Implementations/corvane-reactor/Module8/Steps.h"

namespace tavik {

void M8_S3_Tightening_ZW_Panels::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
    // Nothing in this step switches these on again. The list is optional, and an empty one leaves
    // the loop with nothing to do.
    for (const Ref<Collider>& collider : sim->M8DisableColliders) collider->SetEnabled(false);
    Jump(sim->forAcrossZWSplitkeys, sim->instantTeleporter);
}

Routine M8_S3_Tightening_ZW_Panels::SplitKeyPlace() {
    co_await Wait(1500);
    co_await Say(sim->soundDataM8->Standard_ZW_Tray_VO11, 1000);
    co_await Say(sim->soundDataM8->Standard_ZW_Tray_VO12);
    // With afterBlink false the blink is started but not waited for, so the keys are offered while
    // it may still be sounding.
    co_await PlacePair({.parts = {{sim->M8SplitKey1Interactable, sim->M8SplitKey1Sanpzone,
                                   sim->M8SplitKey1ObjHighlighter, sim->M8SplitKey1Highlighter},
                                  {sim->M8SplitKey2Interactable, sim->M8SplitKey2Sanpzone,
                                   sim->M8SplitKey2ObjHighlighter, sim->M8SplitKey2Highlighter}},
                        .line = sim->soundDataM8->Standard_ZW_Tray_VO13,
                        .afterBlink = false});
}

Routine M8_S3_Tightening_ZW_Panels::AutoPlace() {
    // A reference to the script's own list, held across every wait below, so the list must not
    // change while this routine runs.
    const std::vector<Ref<ObjectHighlighter>>& keys = sim->AutoPlaceSplitkeyObjHighlighters;
    co_await Wait(1500);
    co_await Say(sim->sounds->DoRestVO);
    for (const Ref<ObjectHighlighter>& key : keys) key->GetObject().SetActive(true);
    PlaySFXAudio(sim->sounds->PopSFX);
    // Each key takes 1.5 s to grow, and the 2500 ms wait leaves a second at full size before the
    // glow.
    for (const Ref<ObjectHighlighter>& key : keys) Grow(key->GetObject(), 1.5f);
    co_await Wait(2500);
    PulseEach(keys);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(1500);
    StopEach(keys);
    // Neither move is awaited, so all four rows slide at the same time; the 2500 ms wait after
    // them holds the chime back.
    MoveEach({sim->AutoPlaceSplitkeyLeft, sim->AutoPlaceSplitkeyRight}, Axis::X, 0, 2);
    MoveEach({sim->AutoPlaceSplitkeyForward, sim->AutoPlaceSplitkeyBackward}, Axis::Z, 0, 2);
    co_await Wait(2500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    co_await Say(sim->soundDataM8->Standard_ZW_Tray_VO14, 1000);
    CompleteInternalStep();
}

}  // namespace tavik
