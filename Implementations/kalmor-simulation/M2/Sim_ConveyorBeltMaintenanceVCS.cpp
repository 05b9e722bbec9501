/*
 * Gives the changing room this module's look at creation, by putting PPERoomMaterial into the
 * first material slot of an object found by name.
 */
#include "Implementations/kalmor-simulation/M2/Sim_ConveyorBeltMaintenanceVCS.h"

#include "Engine/Core/World.h"

namespace tavik {

void Sim_ConveyorBeltMaintenanceVCS::OnCreate() {
    PlantSim::OnCreate();
    const Ref<Object> room = GetWorld().FindNamed("PPERoom_2");
    const Ref<MeshRenderer> walls = room ? room->Get<MeshRenderer>() : nullptr;
    // Reached both when the room is not found and when it has no MeshRenderer; the room then keeps
    // its look.
    if (!walls) return Log::Warning("there is no changing room PPERoom_2 to give its look");
    walls->SetSharedMaterial(0, PPERoomMaterial);
}

}  // namespace tavik
