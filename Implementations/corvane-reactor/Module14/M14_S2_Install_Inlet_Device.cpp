// The inlet device set into the nozzle by hand. Once in, no part of it can be taken again, by anyone in
// the room.

#include "Implementations/corvane-reactor/Module14/Steps.h"

namespace tavik {

void M14_S2_Install_Inlet_Device::OnEnter() {
    Module14Step::OnEnter();
    sim->dirtMaterial2->SetFloat("_Transtion1", 0);
}

Routine M14_S2_Install_Inlet_Device::InletDevice() {
    const Module14_Sound& say = *sim->soundDataM14;
    const HandPiece device{sim->InletDeviceInteractable, sim->InletDeviceSanpzone,
                           sim->InletDeviceObjHighlighter, sim->InletDeviceHighlighter};
    co_await Wait(1500);
    co_await Say(say.Top_Inlet_Device_VO9);
    ShowPieces({device}, kGrowth);
    co_await Wait(1500);
    co_await Wait(1000);
    co_await Remind(Reminder{.clip = say.Top_Inlet_Device_VO10});
    // Placed, it snaps, its glows end, the reminder stops and every collider on it and its place is off.
    OfferPieces({device}, [this] { CompleteInternalStep(); });
}

Routine M14_S2_Install_Inlet_Device::Closing() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM14->Top_Inlet_Device_VO11);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
