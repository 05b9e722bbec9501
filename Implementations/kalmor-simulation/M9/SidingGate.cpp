/*
 * Records whether the gate is open and turns its leaves to match.
 */
#include "Implementations/kalmor-simulation/M9/SidingGate.h"

#include "Engine/Core/Math.h"

namespace tavik {

void SidingGate::Swing(bool open) {
    open_ = open;
    if (southLeaf) southLeaf->SetLocalRotation(Euler(0, open ? openTurn : 0, 0));
    // Shut, this leaf stands at 180 against the south leaf's 0; open, both share openTurn, 90 by
    // default.
    if (northLeaf) northLeaf->SetLocalRotation(Euler(0, open ? openTurn : 180, 0));
}

}  // namespace tavik
