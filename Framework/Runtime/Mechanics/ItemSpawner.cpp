/*
 * Listens for the grab of the waiting item, then waits, creates the next copy and listens to that
 * one.
 */
#include "Framework/Runtime/Mechanics/ItemSpawner.h"

#include "Engine/Core/World.h"

namespace tavik {

void ItemSpawner::SetupThisItem() {
    interactableFacade =
        levelItem ? levelItem->GetInChildren<Interactable>(Search::All) : Ref<Interactable>{};
    if (interactableFacade) interactableFacade->Grabbed.Add(this, &ItemSpawner::onItemGrabbed);
    Log::Info("New Item is setup");
}

void ItemSpawner::onItemGrabbed() {
    // With `maxItems` 2, the grabs at counts 0, 1 and 2 pass, which makes three copies.
    if (currentItems > maxItems) return;
    ++currentItems;
    // Otherwise grabbing the same item again would spawn another.
    if (interactableFacade) interactableFacade->Grabbed.Remove(this, &ItemSpawner::onItemGrabbed);
    Log::Info("Grabbed Item, removed traces, making a new one");
    AddNewItem();
}

TimedRoutine ItemSpawner::AddNewItem() {
    co_await Wait(Seconds{spawnWaitTime});
    levelItem = GetWorld().Instantiate(Item, {.parent = spawnPoint});
    SetupThisItem();
}

}  // namespace tavik
