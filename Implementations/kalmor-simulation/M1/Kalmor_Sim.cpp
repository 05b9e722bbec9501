#include "Implementations/kalmor-simulation/M1/Kalmor_Sim.h"

namespace tavik {

void Kalmor_Sim::OnStart() {
    LiftinRod->Hide();
    // Red until the step has checked it; a second run starts red again.
    PackerJunctionBoxMaterial->SetColor("_Color", Color{0.63f, 0.09f, 0.09f, 1});
    PackerJunctionBoxMaterial->SetColor("_EmissionColor", Color{1, 0.13f, 0.13f, 1});
}

}  // namespace tavik
