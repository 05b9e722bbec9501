#include "Implementations/kalmor-simulation/M1/Kalmor_Sim.h"

namespace tavik {

void Kalmor_Sim::OnStart() {
    LiftinRod->Hide();
    PackerJunctionBoxMaterial->SetFloat("_ColourSwitch", 0);
}

}  // namespace tavik
