/*
 * Keeps, for each watched event, the raises that came while nobody waited for it, so that a late
 * wait can still take them. WatchScene subscribes to the scene's events, and each raise then
 * passes through Fresh to reach its event's record. NewSubStep only moves a serial on; a record
 * left from an earlier sub-step is emptied when it is next asked for.
 */
#include "Implementations/corvane-reactor/Common/SubStepMemory.h"

#include "Engine/Core/World.h"
#include "Engine/UI/Selectable.h"
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Mechanics/CleaningFunctionality.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"
#include "Implementations/corvane-reactor/Common/CleaningTimers.h"

namespace tavik {

// Looks on the same object first, so that repeated calls share one memory and its records.
Ref<SubStepMemory> SubStepMemory::Of(Component& sim) {
    if (Ref<SubStepMemory> memory = sim.Get<SubStepMemory>()) return memory;
    return sim.GetObject().Add<SubStepMemory>();
}

void SubStepMemory::NewSubStep() {
    // The first call leaves the serial at 0, so raises recorded before it still count. The second
    // makes it 1, and every record marked 0 is then out of date.
    if (begun_) ++serial_;
    begun_ = true;
}

SubStepMemory::Record& SubStepMemory::Fresh(const EventBase& event) {
    Record& record = records_[&event];
    // Only the missed raises are dropped. The count of waits is kept, since a wait may begin in
    // one sub-step and call Heard in the next, and the two must balance.
    if (record.serial != serial_) {
        record.serial = serial_;
        record.missed.clear();
    }
    return record;
}

void SubStepMemory::WatchScene() {
    const World& world = GetWorld();
    for (const Ref<InteractableEventSync>& piece : world.FindAll<InteractableEventSync>(Search::All)) {
        Watch(piece->Grabbed);
        Watch(piece->Ungrabbed);
        Watch(piece->Touched);
    }
    for (const Ref<SnapZoneSync>& zone : world.FindAll<SnapZoneSync>(Search::All)) Watch(zone->Snapped);
    for (const Ref<BlendShapes>& shapes : world.FindAll<BlendShapes>(Search::All)) Watch(shapes->blendAnim);
    for (const Ref<CustomButton>& button : world.FindAll<CustomButton>(Search::All))
        Watch(button->OnButtonDown);
    for (const Ref<Button>& button : world.FindAll<Button>(Search::All)) Watch(button->onClick);
    for (const Ref<CleaningFunctionality>& surface : world.FindAll<CleaningFunctionality>(Search::All)) {
        Watch(surface->started);
        Watch(surface->cleaning);
    }
    for (const Ref<CleaningBB>& basket : world.FindAll<CleaningBB>(Search::All)) Watch(basket->cleaningBB);
    for (const Ref<CleaningVQMainBeams>& beams : world.FindAll<CleaningVQMainBeams>(Search::All))
        Watch(beams->CleaningBeam);
    // Reached through the class and not through an instance, so it needs no search of the scene.
    Watch(SurfaceCleaner::CleaningDone());
}

}  // namespace tavik
