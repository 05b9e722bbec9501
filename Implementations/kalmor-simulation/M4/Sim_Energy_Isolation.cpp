/*
 * Puts the kit picture on the changing room's screen and announces released objects.
 */
#include "Implementations/kalmor-simulation/M4/Sim_Energy_Isolation.h"

namespace tavik {

void Sim_Energy_Isolation::ChangePPEScreen() {
    ModScreen->SetTexture("_Albedo", PPEScreen);
}

void M4_UnGrab::OnUngrabbed() {
    OnObjectDisabled()(ObjectRef{this});
}

}  // namespace tavik
