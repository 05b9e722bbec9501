// The closing plates and the ring gasket set into the manway.

#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

// The arrow stays up over both sub-steps: it is shown here and hidden at the end of
// AutoPlacedRingGasket, so the two belong together in this order.
Routine M4_S2_Install_ClosingPlate_And_RingGasket::AutoPlacedClosingPLates() {
    const Ref<Object> plates = sim->AutoPlacedClosingPlatesMod4;
    sim->Arrow->Show();
    co_await Wait(1000);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO7);
    plates->Show();
    PlaySFXAudio(sim->sounds->Introduction_SE);
    // X keeps its 0.96 throughout, since the growth touches Z alone, from 0 to 1.
    plates->SetLocalScale(Vec3{0.96f, 1, 0});
    ScaleTo(plates, Axis::Z, 1, 2.5s);
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(plates->Get<ObjectHighlighter>());
    co_await Wait(1500);
    plates->Get<ObjectHighlighter>()->StopPulse();
    sim->ClosingPlateStaticHighlighter->Show();
    Pulse(sim->ClosingPlateStaticHighlighter);
    co_await Wait(1500);
    // The two waits that follow, 1.5 s and 1 s, add up to the 2.5 s of the move, so the chime
    // comes as the plates come to rest.
    MoveTo(plates, Axis::Y, 9.7617f, 2.5s);
    co_await Wait(1500);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    sim->ClosingPlateStaticHighlighter->StopPulse();
    sim->ClosingPlateStaticHighlighter->Hide();
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

Routine M4_S2_Install_ClosingPlate_And_RingGasket::AutoPlacedRingGasket() {
    const Ref<Object> gasket = sim->AutoPlacedRingGasketMod4;
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO8);
    SpawnAnimation(gasket);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    co_await Wait(2000);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(gasket->Get<ObjectHighlighter>());
    co_await Wait(1500);
    gasket->Get<ObjectHighlighter>()->StopPulse();
    sim->TapeGasketStaticHighlighter->Show();
    Pulse(sim->TapeGasketStaticHighlighter);
    // Unlike the plates, the gasket sets out as soon as its marker is shown, with no pause to look
    // at it. Its target of 9.7666 is 0.0049 above the plates' 9.7617.
    MoveTo(gasket, Axis::Y, 9.7666f, 2.5s);
    co_await Wait(1500);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    sim->TapeGasketStaticHighlighter->StopPulse();
    sim->TapeGasketStaticHighlighter->Hide();
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(2000);
    sim->Arrow->Hide();
    CompleteInternalStep();
}

}  // namespace tavik
