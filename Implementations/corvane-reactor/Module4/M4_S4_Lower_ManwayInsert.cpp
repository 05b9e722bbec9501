// The bolted insert carried over the manway and lowered into it.

#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

// Returns with two listeners in place; the sub-step completes in OnManwayInsertcombinedSnaped.
Routine M4_S4_Lower_ManwayInsert::LoweringManwayInsertCombined() {
    const Ref<InteractableEventSync> insert = sim->ManWayInsertCombined;
    co_await Remind(sim->sounddataM4->Bathtub_Manway_Insert_VO11);
    // The bolts and nuts go with the insert from now on.
    Object* carrier = insert->GetObject().Children().front();
    sim->AutoPlacedBolts->SetParent(carrier);
    sim->AutoPlacedNuts->SetParent(carrier);
    // The single combined insert takes the place of the two halves. The gasket, put under the left
    // half in M4_S1, goes out of sight with it.
    sim->ManWayInsertLeft->Hide();
    sim->ManWayInsertRight->Hide();
    insert->Show();
    sim->ManywayCombinedCollider->SetEnabled(true);
    Pulse(insert->Get<ObjectHighlighter>(), true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    sim->ManwayInsertCombinedSnapzone->Show();
    sim->ManWayInsertCombinedHighlighter->Show();
    Pulse(sim->ManWayInsertCombinedHighlighter, true);
    // Listen stays on, so picking the insert up again pops again, while Once answers a single
    // snap. The snap handler therefore has to remove this listener itself.
    Listen(insert->Grabbed, &M4_S4_Lower_ManwayInsert::OnGrabbed);
    Once(sim->ManwayInsertCombinedSnapzone->Snapped, &M4_S4_Lower_ManwayInsert::OnManwayInsertcombinedSnaped);
}

void M4_S4_Lower_ManwayInsert::OnGrabbed() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

Routine M4_S4_Lower_ManwayInsert::OnManwayInsertcombinedSnaped() {
    const Ref<InteractableEventSync> insert = sim->ManWayInsertCombined;
    const Ref<SnapZoneSync> zone = sim->ManwayInsertCombinedSnapzone;
    insert->Grabbed.Remove(this, &M4_S4_Lower_ManwayInsert::OnGrabbed);
    sim->ManywayCombinedCollider->SetEnabled(false);
    SetColliders(insert->GetObject(), false);
    SetColliders(zone->GetObject(), false);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    insert->Get<ObjectHighlighter>()->StopPulse();
    StopReminder();
    sim->ManWayInsertCombinedHighlighter->StopPulse();
    sim->ManWayInsertCombinedHighlighter->Hide();
    SetGrab(insert, false);
    // Let go by the zone only after colliders and grabbing are off, so that AutoPlacedManWay can
    // then lower the insert without a hand or the zone holding it.
    zone->snapZone->Unsnap();
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

Routine M4_S4_Lower_ManwayInsert::AutoPlacedManWay() {
    MoveTo(sim->ManWayInsertCombined, Vec3{-0.021f, 9.99f, 0.03f}, 2s);
    // As long as the move itself, so the line starts once the insert is down.
    co_await Wait(2000);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO12_Extra);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
