// The insert's two halves bolted together on the stand, over the pre-cut gasket.

#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

void M4_S1_Preassembly_ManwayInsert::OnEnter() {
    StartSubSteps();
    sim->PersistentMenu->BackToSteps();
    // Cleared on each entry, so that a step entered again does not begin with a half already
    // marked as placed.
    ManwayInsertLeftSnapped = ManwayInsertRightSnapped = false;
}

// The sub-step does not end with this routine: its last statement hands the halves to PlacePair
// and returns, and PlacePair's second callback completes the sub-step.
Routine M4_S1_Preassembly_ManwayInsert::ManWayInsertPreAssembly() {
    const Asset<Module4_Sound>& lines = sim->sounddataM4;
    const std::vector<Ref<InteractableEventSync>> halves{sim->ManWayInsertLeft, sim->ManWayInsertRight};
    const std::vector<Ref<SnapZoneSync>> zones{sim->ManWayInsertLeftSnapzone, sim->ManWayInsertRightSnapzone};
    co_await Say(lines->Bathtub_Manway_Insert_VO2);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    // The halves are in sight but can be neither grabbed nor touched while the gasket is shown and
    // laid. The loop after the VO4 line gives both back.
    for (const Ref<InteractableEventSync>& half : halves) {
        SpawnAnimation(half);
        SetGrab(half, false);
        SetColliders(half->GetObject(), false);
    }
    co_await Wait(2000);

    co_await Say(lines->Bathtub_Manway_Insert_VO3);
    const Ref<Object> gasket = sim->AutoPlacedPreCutGasketMod4;
    gasket->Show();
    PlaySFXAudio(sim->sounds->Introduction_SE);
    // The gasket starts flat and grows in Y from 0 to 1, while X and Z stay full. The growth takes
    // 2.5 s and is not awaited, so after the 2 s wait the pulse starts in its last half second.
    gasket->SetLocalScale(Vec3{1, 0, 1});
    ScaleTo(gasket, Axis::Y, 1, 2.5s);
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(gasket->Get<ObjectHighlighter>());
    co_await Wait(1500);
    gasket->Get<ObjectHighlighter>()->StopPulse();
    sim->PrecutGasketStaticHighlighter->Show();
    Pulse(sim->PrecutGasketStaticHighlighter);
    co_await Wait(1500);
    // The move runs on by itself for 2.5 s. The placement sound comes at 1.5 s, and the further 1
    // s lets the move finish before the gasket is given a new parent; a shorter wait would change
    // the parent in mid-move.
    MoveTo(gasket, Axis::Z, -0.236f, 2.5s);
    co_await Wait(1500);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    sim->PrecutGasketStaticHighlighter->StopPulse();
    sim->PrecutGasketStaticHighlighter->Hide();
    co_await Wait(1000);

    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Remind(lines->Bathtub_Manway_Insert_VO4);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    for (const Ref<InteractableEventSync>& half : halves) {
        Pulse(OwnGlow(half));
        SetGrab(half, true);
        SetColliders(half->GetObject(), true);
    }
    // The bars are worked in M4_S5; with their colliders off they take no touch while the halves
    // are handled.
    for (const Ref<AngularDriveFacadeSync>& bar :
         {sim->LockingBarMovable1, sim->LockingBarMovable2, sim->LockingBarMovable3})
        SetColliders(bar->GetObject(), false);
    for (const Ref<SnapZoneSync>& zone : zones) zone->Show();
    sim->ManWayInsertLeftHighlighter->Show();
    sim->ManWayInsertRightHighlighter->Show();
    Pulse(sim->ManWayInsertLeftHighlighter, true);
    Pulse(sim->ManWayInsertRightHighlighter, true);
    // From now on the gasket goes with the left half.
    gasket->SetParent(sim->ManWayInsertLeft->GetObject().Children().front());
    // Both lists run left, then right, and OnHalfPlaced picks its objects by that index: 0 is the
    // left half, zone and marker, 1 the right. Reorder one list and the other must follow.
    PlacePair(
        halves, zones, [this](int index, Ref<Object> half) { OnHalfPlaced(index, half); },
        [this] { CompleteInternalStep(); });
}

// Fixes one half in its place. The object handed in is not used; the half comes from the index, as
// its zone and marker do.
void M4_S1_Preassembly_ManwayInsert::OnHalfPlaced(int index, Ref<Object>) {
    const Ref<InteractableEventSync> half = index == 0 ? sim->ManWayInsertLeft : sim->ManWayInsertRight;
    const Ref<SnapZoneSync> zone =
        index == 0 ? sim->ManWayInsertLeftSnapzone : sim->ManWayInsertRightSnapzone;
    const Ref<ObjectHighlighter> place =
        index == 0 ? sim->ManWayInsertLeftHighlighter : sim->ManWayInsertRightHighlighter;
    // Both colliders go off before Unsnap, so that the half, once let go by its zone, has no
    // contact left through which to snap again.
    SetColliders(half->GetObject(), false);
    SetColliders(zone->GetObject(), false);
    zone->snapZone->Unsnap();
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    OwnGlow(half)->StopPulse();
    place->StopPulse();
    place->Hide();
    SetGrab(half, false);
    // Called for each half, so the reminder already ends with the first one placed and not with
    // the pair.
    StopReminder();
    (index == 0 ? ManwayInsertLeftSnapped : ManwayInsertRightSnapped) = true;
}

void M4_S1_Preassembly_ManwayInsert::OnInternalStepComplete(Ref<InternalStepsHandler>,
                                                            CompleteStepArgs args) {
    // The placing of the halves has no closing chime of its own; AutoPlacedBoltsAndNuts plays one
    // itself.
    if (args.CompletedStepIndex == 0) Chime();
}

// Started without being awaited, so it runs beside the next sub-step. That one also opens with a 1
// s wait, which brings the chime and the VO5 line at about the same moment.
Routine M4_S1_Preassembly_ManwayInsert::Chime() {
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
}

Routine M4_S1_Preassembly_ManwayInsert::AutoPlacedBoltsAndNuts() {
    const std::vector<Object*> bolts = sim->AutoPlacedBolts->Children();
    const std::vector<Object*> nuts = sim->AutoPlacedNuts->Children();
    co_await Wait(1000);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO5);
    // The pieces are shown and then shrunk to nothing with no wait between, so they do not appear
    // at full size before they grow.
    for (Object* piece : bolts) piece->Show();
    for (Object* piece : nuts) piece->Show();
    for (Object* piece : bolts) piece->SetLocalScale(Vec3{0});
    for (Object* piece : nuts) piece->SetLocalScale(Vec3{0});
    PlaySFXAudio(sim->sounds->Introduction_SE);
    for (Object* piece : bolts) ScaleTo(piece, Vec3{1}, 2.5s);
    for (Object* piece : nuts) ScaleTo(piece, Vec3{1}, 2.5s);
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    for (Object* piece : bolts) Pulse(piece->Get<ObjectHighlighter>());
    for (Object* piece : nuts) Pulse(piece->Get<ObjectHighlighter>());
    co_await Wait(1500);
    for (Object* piece : bolts) piece->Get<ObjectHighlighter>()->StopPulse();
    for (Object* piece : nuts) piece->Get<ObjectHighlighter>()->StopPulse();
    sim->AutoplacedNutsHighlighter->Show();
    sim->AutoplacedBoltsHighlighter->Show();
    Pulse(sim->AutoplacedNutsHighlighter);
    Pulse(sim->AutoplacedBoltsHighlighter);
    // Bolts and nuts travel by their parents, which keeps the pieces of a group in place relative
    // to each other. The nuts are also turned one by one, each about its own origin; turning the
    // parent would swing them round it.
    MoveEach({sim->AutoPlacedBolts, sim->AutoPlacedNuts}, Axis::Z, 0, 2.5f);
    for (Object* nut : nuts) RotateTo(nut, Euler(0, 0, 180), 2.5s);
    co_await Wait(1500);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    sim->AutoplacedBoltsHighlighter->StopPulse();
    sim->AutoplacedNutsHighlighter->StopPulse();
    sim->AutoplacedBoltsHighlighter->Hide();
    sim->AutoplacedNutsHighlighter->Hide();
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO6);
    CompleteInternalStep();
}

}  // namespace tavik
