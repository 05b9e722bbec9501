// The tray's outer and inner panels, two of each, laid by hand.

#include "Implementations/corvane-reactor/Module3/Steps.h"

namespace tavik {

// This override calls no base `OnEnter`, so it starts the sub-steps itself; without that call
// `PlaceOuterPanels` would not begin.
void M3_S1_Installing_Outer_Panels::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    StartSubSteps();
}

// Shows both panels three seconds before the second line and offers them only after it, so the
// instruction is heard before anything can be placed.
Routine M3_S1_Installing_Outer_Panels::PlaceOuterPanels() {
    const std::vector<HandPiece> panels{{sim->outerVQPanelRight, sim->outerVQPanelRightSnapZone,
                                         sim->outerVQPanelRightHighlighter, sim->outerPanelRightHighlighter},
                                        {sim->outerVQPanelLeft, sim->outerVQPanelLeftSnapZone,
                                         sim->outerVQPanelLeftHighlighter, sim->outerPanelLeftHighlighter}};
    co_await Wait(2000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO2);
    ShowPieces(panels);
    co_await Wait(3000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO3);
    // The routine ends here, but the sub-step stays open until the callback runs. The lambda
    // captures only `this`, so it does not depend on `panels`, which dies with the routine.
    OfferPieces(
        panels, sim->soundDataM3->Bathtub_ZW_Tray_VO3, [this] { CompleteInternalStep(); }, true);
}

// Same course as the outer panels, with the inner pair and its own two lines.
Routine M3_S2_Installing_Inner_Panels::PlaceInnerPanels() {
    const std::vector<HandPiece> panels{{sim->innerVQPanelRight, sim->innerVQPanelRightSnapZone,
                                         sim->innerVQPanelRightHighlighter, sim->innerPanelRightHighlighter},
                                        {sim->innerVQPanelLeft, sim->innerVQPanelLeftSnapZone,
                                         sim->innerVQPanelLeftHighlighter, sim->innerPanelLeftHighlighter}};
    co_await Wait(2000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO4);
    ShowPieces(panels);
    co_await Wait(3000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO5);
    OfferPieces(panels, sim->soundDataM3->Bathtub_ZW_Tray_VO5, [this] { CompleteInternalStep(); });
}

}  // namespace tavik
