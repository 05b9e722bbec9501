#pragma once

#include "Engine/Interaction/Interactable.h"

namespace tavik {

/// The board that the CPU and the RAM go into. It lies where it is put and never goes back to a start of
/// its own; the steps switch its grab, so that the finished board can be picked up at the end.
class Motherboard : public Component {
public:
    /// On its object or below it.
    Ref<Interactable> interactableObj;

    void OnCreate() override { interactableObj = GetObject().GetInChildren<Interactable>(Search::All); }
};

}  // namespace tavik
