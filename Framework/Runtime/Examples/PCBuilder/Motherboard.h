#pragma once

#include "Framework/Runtime/Mechanics/BaseInteractable.h"

namespace tavik {

/// The board that the CPU and the RAM go into. It lies where it is put and never goes back to a start of
/// its own; the steps switch its grab, so that the finished board can be picked up at the end.
class Motherboard : public BaseInteractable {
public:
    void OnStart() override {}
    /// Without the base's check for a fall to the floor.
    void OnFrame() override {}
};

}  // namespace tavik
