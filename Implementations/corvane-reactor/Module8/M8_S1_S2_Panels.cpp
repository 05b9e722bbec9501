// The tray's panels by twos: the outer ones at the rim, the middle ones, and the two by the manway.

#include "Implementations/corvane-reactor/Module8/Steps.h"

namespace tavik {

void M8_S1_Install_Outer_ZW_Tray::OnEnter() {
    // The first pair pops in and is placed with these sounds, so they are set before a sub-step
    // can start.
    UseModuleSounds();
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

// The routine ends as soon as the panels may be taken. The sub-step stays open until both are
// placed and CompleteAfter has waited its 1000 ms.
Routine M8_S1_Install_Outer_ZW_Tray::InstallOuterZWPanels() {
    co_await Say(sim->soundDataM8->Standard_ZW_Tray_VO4);
    co_await PlacePair({.parts = {{sim->M8OuterZWPanel1Interactable, sim->M8OuterZWPanel1Sanpzone,
                                   sim->M8OuterZWPanel1ObjHighlighter, sim->M8OuterZWPanel1Highlighter},
                                  {sim->M8OuterZWPanel2Interactable, sim->M8OuterZWPanel2Snapzone,
                                   sim->M8OuterZWPanel2ObjHighlighter, sim->M8OuterZWPanel2Highlighter}},
                        .line = sim->soundDataM8->Standard_ZW_Tray_VO5});
}

// Hands on CloseWith's routine as its own: 1500 ms of quiet, the line, the chime, and 1000 ms
// later the sub-step is completed there, so nothing may complete it here as well.
Routine M8_S1_Install_Outer_ZW_Tray::StepEnd() {
    return CloseWith(sim->soundDataM8->Standard_ZW_Tray_VO6);
}

void M8_S2_Install_inner_ZW_Panels::OnEnter() {
    UseModuleSounds();
    // The opening line has begun when everyone is moved to the middle panels.
    StartSubSteps();
    Jump(sim->forParallelZWpanels, sim->instantTeleporter);
}

Routine M8_S2_Install_inner_ZW_Panels::MiddlePanel() {
    co_await Say(sim->soundDataM8->Standard_ZW_Tray_VO7);
    // VO8 serves twice, as the request once the panels have grown in and as the reminder
    // afterwards; VO7 is said just once, ahead of them.
    co_await PlacePair({.parts = {{sim->M8MiddleZWPanel1Interactable, sim->M8MiddleZWPanel1Sanpzone,
                                   sim->M8MiddleZWPanel1ObjHighlighter, sim->M8MiddleZWPanel1Highlighter},
                                  {sim->M8MiddleZWPanel2Interactable, sim->M8MiddleZWPanel2Sanpzone,
                                   sim->M8MiddleZWPanel2ObjHighlighter, sim->M8MiddleZWPanel2Highlighter}},
                        .line = sim->soundDataM8->Standard_ZW_Tray_VO8});
}

// No line leads in here. The move comes after 1500 ms and the panels pop in 1000 ms later;
// PlacePair then waits 2500 ms, so VO9 begins about 5000 ms after the sub-step does.
Routine M8_S2_Install_inner_ZW_Panels::ManwayPanel() {
    co_await Wait(1500);
    Jump(sim->forAcrossZWpanels, sim->instantTeleporter);
    co_await Wait(1000);
    // The manway panels keep the colliders the scene gives them, on to be taken.
    co_await PlacePair({.parts = {{sim->M8ManwayZWPanel1Interactable, sim->M8ManwayZWPanel1Sanpzone,
                                   sim->M8ManwayZWPanel1ObjHighlighter, sim->M8ManwayZWPanel1Highlighter},
                                  {sim->M8ManwayZWPanel2Interactable, sim->M8ManwayZWPanel2Sanpzone,
                                   sim->M8ManwayZWPanel2ObjHighlighter, sim->M8ManwayZWPanel2Highlighter}},
                        .line = sim->soundDataM8->Standard_ZW_Tray_VO9,
                        .switchColliders = false});
}

Routine M8_S2_Install_inner_ZW_Panels::Outro() {
    return CloseWith(sim->soundDataM8->Standard_ZW_Tray_VO10);
}

}  // namespace tavik
