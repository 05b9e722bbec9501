// The quench insert's body: the lower gasket, the two halves with their gaskets, the washers, bolts and
// nuts, and the body set on the support ring. Then, from the tray beside it, the lower locking bars are
// turned under the ring and their split keys set, and the upper gasket is laid.

#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

void M5_S3_Installing_Quench_Insert_Body::OnEnter() {
    StartSubSteps();
}

void M5_S3_Installing_Quench_Insert_Body::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                                 CompleteStepArgs args) {
    // The cases go by the position of a sub-step, so adding or moving one means renumbering them.
    // After 0 the halves' zones are put away, after 2 the body's zone is hidden, and after 5 the
    // marks of keys 2 and 4 are cleared and the zones of keys 1 and 3 put away.
    switch (args.CompletedStepIndex) {
    case 0:
        PutAway(sim->M5QuenchInsertSnapzone1);
        PutAway(sim->M5QuenchInsertSnapzone2);
        break;
    case 2: sim->M5QuenchInsertParentSnapzone->Hide(); break;
    case 5:
        sim->lowerSplitKey2Highlighter->StopPulse();
        sim->lowerSplitKey2Highlighter->GetObject().Hide();
        sim->lowerSplitKey4Highlighter->StopPulse();
        sim->lowerSplitKey4Highlighter->GetObject().Hide();
        PutAway(sim->M5LowerSplitKeySnapzone1);
        PutAway(sim->M5LowerSplitKeySnapzone3);
        break;
    default: break;
    }
}

// Runs from the lower gasket to the placing of the halves. The parts that move by themselves are
// timed with waits, since the scaling and moving calls are not awaited; then the routine ends and
// the snapping callbacks take over.
Routine M5_S3_Installing_Quench_Insert_Body::PreInstall() {
    const Module5_Sound& say = *sim->soundDataM5;
    co_await Say(say.Bathtub_Quench_VO15);
    co_await Wait(1000);
    sim->M5ArrowPointer->Show();
    co_await Wait(1000);
    co_await Say(say.Bathtub_Quench_VO16);
    // The lower gasket onto the support ring.
    sim->lowerGasket->Show();
    PlayAudio(sim->sounds->Introduction_SE);
    ScaleTo(sim->lowerGasket, Vec3{1}, 1.5s);
    co_await Wait(1500);
    PlayAudio(sim->sounds->Blinking_SE);
    sim->M5innerGasketObjHighlight->GetObject().Show();
    PulseEach({sim->M5innerGasketObjHighlight, sim->M5lowerGasket});
    co_await Wait(1500);
    sim->M5lowerGasket->StopPulse();
    // The move takes 1.5 s and is covered by two waits: after 1000 the destination mark is hidden,
    // as the gasket is nearly down, and the further 500 let it arrive before the arrow goes. A
    // longer move needs longer waits.
    MoveTo(sim->lowerGasket, Axis::Y, 10.79f, 1.5s);
    co_await Wait(1000);
    sim->M5innerGasketObjHighlight->GetObject().Hide();
    co_await Wait(500);
    sim->M5ArrowPointer->Hide();
    co_await Say(say.Bathtub_Quench_VO17);
    // The halves, and the gaskets that go between their joint flanges.
    const std::vector<Ref<InteractableEventSync>> halves{sim->M5QuenchInsertInteractable1,
                                                         sim->M5QuenchInsertInteractable2};
    PlayAudio(sim->sounds->Introduction_SE);
    // Grabbing stays off until the gaskets have been fitted, so that a half cannot be carried off
    // while they are moving to it.
    for (const Ref<InteractableEventSync>& half : halves) {
        half->Show();
        SetGrab(half, false);
        ScaleTo(half, Vec3{1}, 1.5s);
    }
    co_await Wait(2000);
    co_await Say(say.Bathtub_Quench_VO17_1);
    sim->M5QuenchInsertGaskets->Show();
    PlayAudio(sim->sounds->Introduction_SE);
    ScaleTo(sim->M5QuenchInsertGaskets, Vec3{1}, 1.5s);
    co_await Wait(1500);
    PlayAudio(sim->sounds->Blinking_SE);
    Pulse(sim->M5QuenchInsertGasketHighlighter);
    co_await Wait(1500);
    sim->M5QuenchInsertGasketHighlighter->StopPulse();
    // The gaskets' place is local zero, reached in 1.5 s; the wait of 2500 leaves a second to look
    // at them before the next instruction.
    MoveLocalTo(sim->M5QuenchInsertGaskets, Vec3{0}, 1.5s);
    co_await Wait(2500);
    co_await Say(say.Bathtub_Quench_VO17_2);
    for (const Ref<InteractableEventSync>& half : halves) SetGrab(half, true);
    sim->M5QuenchInsertSnapzone1->Show();
    sim->M5QuenchInsertSnapzone2->Show();
    ShowPulsing({sim->M5QuenchInsertHighlighter1, sim->M5QuenchInsertHighlighter2});
    PlayAudio(sim->sounds->Blinking_SE);
    PulseEach({sim->M5QuenchInsertObjHighlighter1, sim->M5QuenchInsertObjHighlighter2});
    RemindLater(say.Bathtub_Quench_VO17_2);
    // OnInsertSnapped settles a single half, and the last callback ends the sub-step.
    PlacePair(
        halves, {sim->M5QuenchInsertSnapzone1, sim->M5QuenchInsertSnapzone2},
        [this](int index, Ref<Object> snapped) { OnInsertSnapped(index, snapped); },
        [this] { CompleteInternalStep(); }, sim->grabbed_sfx);
}

// Index 0 is the first half and any other the second, in the order of the lists given to
// PlacePair. The destination mark is hidden, while the glow on the half is only stopped, as the
// half itself must stay visible until the joined body replaces it.
void M5_S3_Installing_Quench_Insert_Body::OnInsertSnapped(int index, Ref<Object> snapped) {
    const Ref<InteractableEventSync> half =
        index == 0 ? sim->M5QuenchInsertInteractable1 : sim->M5QuenchInsertInteractable2;
    Release(half);
    PlacedPart(half, index == 0 ? sim->M5QuenchInsertSnapzone1 : sim->M5QuenchInsertSnapzone2, snapped);
    StopReminder();
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopAndHide({index == 0 ? sim->M5QuenchInsertHighlighter1 : sim->M5QuenchInsertHighlighter2});
    (index == 0 ? sim->M5QuenchInsertObjHighlighter1 : sim->M5QuenchInsertObjHighlighter2)->StopPulse();
    DisableFirstCollider(half->GetObject());
    if (const Ref<ObjectHighlighter> glow = GlowOf(half)) glow->StopPulse();
}

// Exchanges the two placed halves for the joined body and then fits washers, bolts and nuts
// without the trainee's hand. Each set grows and glows before it moves, and each is finished
// before the next begins.
Routine M5_S3_Installing_Quench_Insert_Body::BoltTighten() {
    co_await Wait(1500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO17_3);
    // The halves are one body now; the washers, bolts and nuts go through its joint flanges.
    sim->M5ArrowPointerNutBolt->Show();
    sim->M5QuenchInsertParentInteractable->Show();
    // The joined body is not to be carried before it is bolted; PlaceBody turns grabbing on.
    SetGrab(sim->M5QuenchInsertParentInteractable, false);
    sim->M5QuenchInsertInteractable1->Hide();
    sim->M5QuenchInsertInteractable2->Hide();
    // The washers have no move of their own: they grow where they already sit. Growing and glowing
    // run together for 1.5 s, then the glow is stopped.
    for (const Ref<ObjectHighlighter>& washer : sim->M5BodyWashers) {
        washer->GetObject().Show();
        ScaleTo(washer, Vec3{1}, 1.5s);
        Pulse(washer);
    }
    co_await Wait(1500);
    StopEach(sim->M5BodyWashers);
    co_await GrowAndGlow(sim->M5BodyBolts);
    co_await Wait(1000);
    PlayAudio(sim->sounds->PlaceMent_SE);
    // The bolts and the nuts are sent to the same local offset, each as one object. The offset
    // counts from the parent, so moving either object to another parent changes where the set
    // ends.
    MoveLocalTo(sim->M5BodyBoltsObject, Vec3{-0.013f, -10.94f, 0.0093f}, 1.5s);
    co_await Wait(2000);
    co_await GrowAndGlow(sim->M5BodyNuts);
    co_await Wait(1000);
    PlayAudio(sim->sounds->PlaceMent_SE);
    MoveLocalTo(sim->M5BodyNutsObject, Vec3{-0.013f, -10.94f, 0.0093f}, 1.5s);
    co_await Wait(2000);
    sim->M5ArrowPointerNutBolt->Hide();
    CompleteInternalStep();
}

// First shows, for a second and a half, where the lower bars stand open, then clears those marks
// before the body can be taken. Otherwise the bars' marks and the body's destination would pulse
// at once.
Routine M5_S3_Installing_Quench_Insert_Body::PlaceBody() {
    const Ref<InteractableEventSync> body = sim->M5QuenchInsertParentInteractable;
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO18);
    // Where the lower locking bars stand open, so that the body goes down past them.
    sim->M5LowerLockingBarOpenIndicator->Show();
    co_await Wait(1000);
    PlayAudio(sim->sounds->Blinking_SE);
    // Three bars have a mark of their own here; the fourth, the one later turned by touch, is
    // shown through the glow on its drive, which is why it is started and stopped separately.
    const std::vector<Ref<ObjectHighlighter>> open{sim->M5QuenchInsertLockbarHighligter1,
                                                   sim->M5QuenchInsertLockbarHighligter3,
                                                   sim->M5QuenchInsertLockbarHighligter4};
    ShowPulsing(open);
    Pulse(GlowOf(sim->M5InnerlockingBarDrive));
    co_await Wait(1500);
    StopAndHide(open);
    GlowOf(sim->M5InnerlockingBarDrive)->StopPulse();
    sim->M5LowerLockingBarOpenIndicator->Hide();
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO19);
    SetGrab(body, true);
    PlayAudio(sim->sounds->Blinking_SE);
    sim->M5QuenchInsertParentSnapzone->Show();
    ShowPulsing({sim->M5QuenchInsertParentHighlighter1, sim->M5QuenchInsertParentHighlighter2});
    PulseEach({sim->M5QuenchInsertParentObjHighlighter1, sim->M5QuenchInsertParentObjHighlighter2});
    RemindLater(sim->soundDataM5->Bathtub_Quench_VO19);
    // There is a single part to place, so OnBodySnapped completes the sub-step and the end
    // callback does nothing; completing in both would count twice.
    PlaceAll(
        {body}, {sim->M5QuenchInsertParentSnapzone},
        [this](int, Ref<Object> snapped) { OnBodySnapped(snapped); }, [] {}, sim->grabbed_sfx);
}

void M5_S3_Installing_Quench_Insert_Body::OnBodySnapped(Ref<Object> snapped) {
    const Ref<InteractableEventSync> body = sim->M5QuenchInsertParentInteractable;
    SetCollider(snapped, false);
    SetCollider(sim->M5QuenchInsertParentSnapzone->GetObject(), false);
    StopReminder();
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopEach({sim->M5QuenchInsertParentObjHighlighter1, sim->M5QuenchInsertParentObjHighlighter2,
              sim->M5QuenchInsertParentHighlighter1, sim->M5QuenchInsertParentHighlighter2});
    // The zone lets go of the body before the sub-step completes, because completing leads to the
    // zone being hidden. Grabbing and the box colliders are turned off right after, so the freed
    // body stays where it was set.
    sim->M5QuenchInsertParentSnapzone->snapZone->Unsnap();
    SetGrab(body, false);
    if (const Ref<ObjectHighlighter> glow = GlowOf(body)) glow->StopPulse();
    SetBoxColliders(body->GetObject(), false);
    sim->M5QuenchInsertParentHighlighter1->GetObject().Hide();
    sim->M5QuenchInsertParentHighlighter2->GetObject().Hide();
    CompleteInternalStep();
}

// Both renderers are changed together so that the halves of the body never differ.
// RotateLockingBar makes them transparent and FinishingUp gives the original back; a way out
// between the two would have to do so as well.
void M5_S3_Installing_Quench_Insert_Body::BodyMaterial(const Asset<Material>& material) {
    SetMaterial(sim->M5quenchInsertParentRenderer1, material);
    SetMaterial(sim->M5quenchInsertParentRenderer2, material);
}

// Takes everyone to the lower level and prepares one bar to be touched. What it changes for that
// level, the surface colliders, the two ReactorMiddlle colliders and the body's material, lasts
// through the following sub-steps until FinishingUp reverses it.
Routine M5_S3_Installing_Quench_Insert_Body::RotateLockingBar() {
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Teleport_VO);
    // Down from the boards onto the tray beside the insert, where the lower bars are in reach.
    MultiplayerTeleporter(sim->slightlyBelowCenterOfBathtub.at(0), sim->slightlyBelowCenterOfBathtub);
    co_await Wait(1000);
    ModuleEnvironmentManager::instance()->HideAllCollider();
    sim->ReactorMiddlle->SetEnabled(false);
    sim->ReactorMiddlleSlightlyBelow->SetEnabled(true);
    BodyMaterial(sim->quenchInsertTransparent);
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO20);
    sim->UIPanelVideo->Show();
    co_await Wait(5000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO21);
    const Ref<InteractableEventSync> drive = sim->M5InnerlockingBarDrive;
    sim->M5LowerLockingBarDirection->Show();
    Pulse(GlowOf(drive));
    PlayAudio(sim->sounds->Blinking_SE);
    // What could catch the touch in place of the bar is switched off first, the body and the split
    // keys; only then does the bar's own box collider come on. The keys' colliders return in
    // AutoRotateLockingBar.
    SetBoxColliders(sim->quenchInsertBody, false);
    for (const Ref<Object>& key : sim->M5LowerSplitKeyColliders) SetCollider(key, false);
    SetBoxColliders(drive->GetObject(), true);
    Once(drive->Touched, &M5_S3_Installing_Quench_Insert_Body::OnInnerLockingBarTouched);
}

// The touch only sets off the turn; the bar then goes to its end pose by itself. Its colliders and
// grabbing are turned off at once, so a hand still resting on it cannot move it or touch it anew.
void M5_S3_Installing_Quench_Insert_Body::OnInnerLockingBarTouched() {
    const Ref<InteractableEventSync> drive = sim->M5InnerlockingBarDrive;
    RotateLocalTo(drive, Euler(0, 180, 0), 0.5s);
    StopAndHide({sim->lowerBar1Highlighter});
    GlowOf(drive)->StopPulse();
    SetBoxColliders(drive->GetObject(), false);
    Release(drive);
    SetGrab(drive, false);
    PlayAudio(sim->sounds->PlaceMent_SE);
    sim->M5LowerLockingBarDirection->Hide();
    // Completes while the bar is still turning. The turn takes 0.5 s and AutoRotateLockingBar
    // begins with a wait of 1000, so the bar is at rest before the others start.
    CompleteInternalStep();
}

Routine M5_S3_Installing_Quench_Insert_Body::AutoRotateLockingBar() {
    co_await Wait(1000);
    sim->lowerBar2Highlighter->StopPulse();
    co_await Wait(1500);
    PlayAudio(sim->sounds->Blinking_SE);
    const std::vector<Ref<ObjectHighlighter>> others{sim->lowerBar1Highlighter, sim->lowerBar3Highlighter,
                                                     sim->lowerBar4Highlighter};
    ShowPulsing(others);
    co_await Wait(500);
    // The angles are end poses in the parent's frame, not amounts to turn: 360 is the same pose as
    // 0, and the bars end at different angles because each has its own place around the body. All
    // three turn in 1.5 s, which the wait below matches.
    RotateLocalTo(sim->M5LowerBar1, Euler(0, 360, 0), 1.5s);
    RotateLocalTo(sim->M5LowerBar3, Euler(0, 180, 0), 1.5s);
    RotateLocalTo(sim->M5LowerBar4, Euler(0, 270, 0), 1.5s);
    co_await Wait(1500);
    sim->UIPanelVideo->Hide();
    SetBoxColliders(sim->M5InnerlockingBarDrive->GetObject(), false);
    StopAndHide(others);
    // The keys can be touched again only now that all the bars have turned and the drive's
    // colliders are off.
    for (const Ref<Object>& key : sim->M5LowerSplitKeyColliders) SetCollider(key, true);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(2000);
    CompleteInternalStep();
}

// Only keys 1 and 3 are placed by hand, so list positions and key numbers differ: index 0 is key 1
// and index 1 is key 3.
Routine M5_S3_Installing_Quench_Insert_Body::PlaceSplitKeys() {
    const std::vector<Ref<InteractableEventSync>> keys{sim->M5LowerSplitKeyInteractable1,
                                                       sim->M5LowerSplitKeyInteractable3};
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO22);
    PlayAudio(sim->sounds->Introduction_SE);
    // The keys grow for 1.5 s with grabbing off; the wait below gives them 2 s, and the
    // instruction is spoken before they can be taken.
    for (const Ref<InteractableEventSync>& key : keys) {
        key->Show();
        SetGrab(key, false);
        ScaleTo(key, Vec3{1}, 1.5s);
    }
    co_await Wait(2000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO23);
    PlayAudio(sim->sounds->Blinking_SE);
    for (const Ref<InteractableEventSync>& key : keys) {
        SetGrab(key, true);
        Pulse(GlowOf(key));
    }
    sim->M5LowerSplitKeySnapzone1->Show();
    sim->M5LowerSplitKeySnapzone3->Show();
    PulseEach({sim->M5LowerSplitKeyHighlighter1, sim->M5LowerSplitKeyHighlighter3});
    RemindLater(sim->soundDataM5->Bathtub_Quench_VO23);
    PlacePair(
        keys, {sim->M5LowerSplitKeySnapzone1, sim->M5LowerSplitKeySnapzone3},
        [this](int index, Ref<Object> snapped) { OnInnerSplitSnapped(index, snapped); },
        [this] { CompleteInternalStep(); }, sim->grabbed_sfx);
}

// Zone and mark are chosen by index, while the collider, grabbing and glow are taken from the
// object that snapped. A snapped object without an InteractableEventSync or a glow is simply
// passed over at that point.
void M5_S3_Installing_Quench_Insert_Body::OnInnerSplitSnapped(int index, Ref<Object> snapped) {
    StopReminder();
    SetCollider(snapped, false);
    SetCollider((index == 0 ? sim->M5LowerSplitKeySnapzone1 : sim->M5LowerSplitKeySnapzone3)->GetObject(),
                false);
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopAndHide({index == 0 ? sim->M5LowerSplitKeyHighlighter1 : sim->M5LowerSplitKeyHighlighter3});
    if (const Ref<InteractableEventSync> key = snapped->Get<InteractableEventSync>()) SetGrab(key, false);
    DisableFirstCollider(snapped);
    if (const Ref<ObjectHighlighter> glow = GlowOf(snapped)) glow->StopPulse();
}

// Sets the remaining keys, 2 and 4, without a hand: they appear, grow for 1.5 s, their marks
// pulse, and then they move.
Routine M5_S3_Installing_Quench_Insert_Body::AutoPlaceSplitKeys() {
    co_await Wait(1000);
    sim->AutolowerSplitKey2->Show();
    sim->AutolowerSplitKey4->Show();
    PlayAudio(sim->sounds->Introduction_SE);
    ScaleTo(sim->AutolowerSplitKey2, Vec3{1}, 1.5s);
    ScaleTo(sim->AutolowerSplitKey4, Vec3{1}, 1.5s);
    co_await Wait(2000);
    PlayAudio(sim->sounds->Blinking_SE);
    ShowPulsing({sim->lowerSplitKey2Highlighter, sim->lowerSplitKey4Highlighter});
    co_await Wait(1500);
    // Local positions, given for each key separately; they hold only as long as the key keeps its
    // parent and that parent its scale. The move takes 1.5 s and the marks pulse on until half a
    // second after it.
    MoveLocalTo(sim->AutolowerSplitKey2, Vec3{0.0417f, 11.0186f, -0.2991f}, 1.5s);
    MoveLocalTo(sim->AutolowerSplitKey4, Vec3{-0.0084f, 11.0189f, 0.3419f}, 1.5s);
    co_await Wait(2000);
    StopEach({sim->lowerSplitKey2Highlighter, sim->lowerSplitKey4Highlighter});
    CompleteInternalStep();
}

// Lays the upper gasket while everyone is still beside the insert, then takes them back up and
// undoes the changes RotateLockingBar made for the lower level.
Routine M5_S3_Installing_Quench_Insert_Body::FinishingUp() {
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO23_1);
    sim->M5ArrowPointer->Show();
    sim->upperGasket->Show();
    PlayAudio(sim->sounds->Introduction_SE);
    ScaleTo(sim->upperGasket, Vec3{1}, 1.5s);
    co_await Wait(2000);
    PlayAudio(sim->sounds->Blinking_SE);
    Pulse(GlowOf(sim->upperGasket));
    // The height is set by MoveTo on the Y axis alone, so the gasket has to stand above its seat
    // already. It ends at 11.129, which is 0.339 above the lower gasket's 10.79.
    MoveTo(sim->upperGasket, Axis::Y, 11.129f, 1.5s);
    co_await Wait(1500);
    GlowOf(sim->upperGasket)->StopPulse();
    sim->M5ArrowPointer->Hide();
    co_await Wait(500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO24);
    co_await Say(sim->soundDataM5->Teleport_VO);
    MultiplayerTeleporter(sim->TrainerPositionOne, sim->TraineeSpawnPointsForReactor1);
    co_await Wait(1000);
    // The floor of the module's own level was switched off with every other; it comes back with the boards.
    ModuleEnvironmentManager::instance()->RestoreSurfaceCollider(0);
    // The reverse of the switch in RotateLockingBar, made after the teleport and a second's wait,
    // so the upper collider comes back when people are at the upper level again.
    sim->ReactorMiddlle->SetEnabled(true);
    sim->ReactorMiddlleSlightlyBelow->SetEnabled(false);
    BodyMaterial(sim->quenchInsertOriginal);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
