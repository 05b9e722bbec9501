// The wedge stays, and the split keys between the panels, along them and at the support ring.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void QK_Step4::OnEnter() {
    snapCount_Wedge = snapCount_SplitKeys_BetweenVQPanels = snapCount_SplitKeys_AboveVQPanels =
        snapCount_SplitKeys_AtSupportRing = 0;
    sim->UngrabFromBothHands();
    StartSubSteps();
}

void QK_Step4::ShowSet(const std::vector<Ref<InteractableEventSync>>& parts) {
    for (const Ref<InteractableEventSync>& part : parts) Grow(part->GetObject());
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    SetGrab(parts.at(0), false);
    SetGrab(parts.at(1), false);
}

void QK_Step4::OpenSet(const std::vector<Ref<InteractableEventSync>>& parts,
                       const std::vector<Ref<SnapZoneSync>>& zones,
                       const std::vector<Ref<ObjectHighlighter>>& glows, int& counter) {
    for (const Ref<ObjectHighlighter>& glow : glows) Pulse(glow, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    SetGrab(parts.at(0), true);
    SetGrab(parts.at(1), true);
    zones.at(0)->Show();
    zones.at(1)->Show();
    const bool wedges = &parts == &sim->Interactable_WedgeStay;
    PlacePair(
        parts, zones,
        [this, parts, zones, glows, wedges, &counter](int index, Ref<Object> part) {
            PlaySFXAudio(sim->sounds->PlaceMent_SE);
            glows.at(index)->StopPulse();
            if (wedges) {
                SetColliders(part, false);
                SetColliders(zones.at(index)->GetObject(), false);
            }
            SetGrab(parts.at(index), false);
            Log::Info("{}", ++counter);
        },
        [this, parts, zones, wedges] {
            // Wedge stays finish before their colliders go; keys after.
            if (!wedges) DisableColliders(parts, zones);
            CompleteInternalStep();
            if (wedges) DisableColliders(parts, zones);
        });
}

Routine QK_Step4::InternalStepOne() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO17);
    co_await Wait(500);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO18);
    ShowSet(sim->Interactable_WedgeStay);
    co_await Wait(3000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO19);
    OpenSet(sim->Interactable_WedgeStay, sim->SnapZone_WedgeStay, {sim->OH_WedgeStaay1, sim->OH_WedgeStaay2},
            snapCount_Wedge);
}

Routine QK_Step4::InternalStepTwo() {
    co_await Wait(1000);
    co_await Say(sim->sounds->LetMeTheRest);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    const Ref<Object> group = sim->GO_WedgeStayAll;
    group->SetActive(true);
    for (Object* wedge : group->Children()) ScaleTo(*wedge, Vec3{1}, 2.5s);
    co_await Wait(2500);
    Pulse(sim->OH_WedgeStaayAll, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    MoveTo(group, Vec3{0}, 2.5s);
    co_await Wait(2500);
    sim->OH_WedgeStaayAll->StopPulse();
    CompleteInternalStep();
}

Routine QK_Step4::InternalStepThree() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO20);
    ShowSet(sim->Interactable_SplitKeys_BetweenVQPanels);
    co_await Wait(3000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO21);
    OpenSet(sim->Interactable_SplitKeys_BetweenVQPanels, sim->SnapZone_SplitKeys_BetweenVQPanels,
            sim->OH_SplitKeys_BetweenVQPanels, snapCount_SplitKeys_BetweenVQPanels);
}

Routine QK_Step4::KeysByThemselves(Ref<Object> group, Ref<ObjectHighlighter> glow) {
    co_await Wait(1000);
    co_await Say(sim->sounds->LetMeTheRest);
    group->SetActive(true);
    glow->Init();
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    for (Object* key : group->Children()) Grow(*key);
    co_await Wait(2500);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(glow);
    MoveTo(group, Vec3{0}, 2.5s);
    co_await Wait(2500);
    glow->StopPulse();
    for (Object* key : group->Children()) sim->bs->CallCoroutine(key->Get<MeshRenderer>(), 0);
    co_await Wait(2500);
}

Routine QK_Step4::InternalStepFour() {
    co_await KeysByThemselves(sim->GO_SplitKeysBetweenPanels, sim->OH_SplitKeys_BetweenVQPanelsAll);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO22);
    ShowSet(sim->Interactable_SplitKeys_AlongVQPanels);
    co_await Wait(2500);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO23);
    OpenSet(sim->Interactable_SplitKeys_AlongVQPanels, sim->SnapZone_SplitKeys_AlongVQPanels,
            sim->OH_SplitKeys_AlongVQPanels, snapCount_SplitKeys_AboveVQPanels);
}

Routine QK_Step4::InternalStepFive() {
    co_await KeysByThemselves(sim->GO_SplitKeysAlongPanels, sim->OH_SplitKeys_AlongVQPanelsAll);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO24);
    sim->GO_Scaffold->SetLocalPosition(Vec3{0, -1, 0});
    co_await Say(sim->sounds->Teleport_VO);
    sim->SurfaceColliderTwo->SetActive(true);
    MultiplayerTeleporter(sim->BB_TrainerPos2, sim->SpawnPointsForReactor2);
    co_await Wait(1500);
    sim->SurfaceColliderOne->SetActive(false);
    ShowSet(sim->Interactable_SplitKeys_AtSupportRing);
    co_await Wait(2500);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO25);
    OpenSet(sim->Interactable_SplitKeys_AtSupportRing, sim->SnapZone_SplitKeys_AtSupportRing,
            sim->OH_SplitKeys_AtSupportRing, snapCount_SplitKeys_AtSupportRing);
}

Routine QK_Step4::InternalStepSix() {
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(500);
    co_await Say(sim->sounds->LetMeTheRest);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    const Ref<Object> ring = sim->GO_SplitKeysSupportRing;
    const Ref<MeshRenderer> keys = ring->Get<MeshRenderer>();
    sim->bs->CallCoroutine(keys, 1);
    co_await Wait(2500);
    const Ref<ObjectHighlighter> glow = ring->Get<ObjectHighlighter>();
    Pulse(glow);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    sim->bs->CallCoroutine(keys, 0);
    co_await Wait(2500);
    glow->StopPulse();
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO26);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
