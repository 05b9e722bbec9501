// The six locking bars that will hold the insert, shown.

#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

Routine M4_S3_Prepare_ManwayInsert::LockingBarPulseHighlight() {
    const std::vector<Ref<ObjectHighlighter>> bars{sim->LockingBar1, sim->LockingBar2, sim->LockingBar3,
                                                   sim->LockingBar4, sim->LockingBar5, sim->LockingBar6};
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO9);
    sim->Arrow->Show();
    // This is the arrow that M4_S2 used and hid. Its new place and turn are not undone at the end,
    // so a later use has to set its own.
    sim->Arrow->SetPosition(Vec3{0, 12, 0});
    sim->Arrow->SetRotation(Euler(90, 0, 90));
    sim->CurvedArrowS3->Show();
    sim->LittleArrowS3->Show();
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    // Each bar is initialized before the first one pulses. M4_S5 pulses LockingBar1 to LockingBar3
    // again without another Init.
    for (const Ref<ObjectHighlighter>& bar : bars) bar->Init();
    for (const Ref<ObjectHighlighter>& bar : bars) Pulse(bar);
    co_await Wait(2500);
    for (const Ref<ObjectHighlighter>& bar : bars) bar->StopPulse();
    sim->LittleArrowS3->Hide();
    sim->CurvedArrowS3->Hide();
    sim->Arrow->Hide();
    // This chime closes the showing of the bars; the one after VO10 closes the sub-step.
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO10);
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
