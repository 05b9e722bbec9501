// How the manway insert's diameter is measured: the tape across the manway, its arrows at the edges.

#include "Implementations/corvane-reactor/Module3/Steps.h"

namespace tavik {

Routine M3_S3_Measuring_Manway_Insert::ShowMeasuringTape() {
    const Ref<ObjectHighlighter> diameter = sim->manwayInsertDiameterHighlighter;
    co_await Wait(2000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO6);
    sim->measureTape->Show();
    diameter->Show();
    Pulse(diameter);
    for (const Ref<Object>& arrow : {sim->arrow_left, sim->arrow_right}) {
        arrow->Show();
        MoveLocalTo(arrow, Axis::Y, 0.076f, 1s);
        Pulse(arrow->Get<ObjectHighlighter>());
    }
    co_await Wait(2000);
    diameter->StopPulse();
    diameter->Hide();
    sim->measureTape->Hide();
    sim->arrow_left->Hide();
    sim->arrow_right->Hide();
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO7);
    CompleteInternalStep();
}

}  // namespace tavik
