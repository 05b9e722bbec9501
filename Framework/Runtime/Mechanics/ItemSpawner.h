#pragma once

#include "Engine/Interaction/Interactable.h"

namespace tavik {

/// Keeps an item waiting at a spawn point: each time the waiting one is taken, a fresh copy appears there a
/// few seconds later.
class ItemSpawner : public Component {
public:
    /// The parent of each copy.
    FIELD(Ref<Object>, spawnPoint);
    FIELD(Template, Item);
    /// The item waiting to be taken: the scene's first, then each copy.
    FIELD(Ref<Object>, levelItem);
    /// Replacements after the first item; one more than this is made.
    FIELD(int, maxItems, 999);
    FIELD(float, spawnWaitTime, 3.0f);
    int currentItems = 0;
    Ref<Interactable> interactableFacade;

    void OnStart() override { SetupThisItem(); }

private:
    void SetupThisItem();
    void onItemGrabbed();
    TimedRoutine AddNewItem();
};

}  // namespace tavik
