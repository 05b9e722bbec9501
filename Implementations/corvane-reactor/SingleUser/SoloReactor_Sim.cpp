#include "Implementations/corvane-reactor/SingleUser/SoloReactor_Sim.h"

#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void SoloReactor_Sim::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
    straightPointer->Follow(playerRig->rightStraightPointer());
    // The rig outlives the module: what the steps switch off on it comes back at the end.
    fromRig_ = !AxisMovemovement && !PsuedoBodyGO;
    if (!AxisMovemovement && playerRig->AxisMoveSlide)
        AxisMovemovement = playerRig->AxisMoveSlide->GetObject();
    if (!PsuedoBodyGO && playerRig->GetPseudoBody()) PsuedoBodyGO = playerRig->GetPseudoBody()->GetObject();
}

void SoloReactor_Sim::OnDestroy() {
    if (activateRay) activateRay->Receive(false);
    if (!fromRig_) return;
    if (AxisMovemovement) AxisMovemovement->Show();
    if (PsuedoBodyGO) PsuedoBodyGO->Show();
}

}  // namespace tavik
