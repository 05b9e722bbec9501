// The clamps that hold the panels to the ring, and the split keys between the panels and by the clamps:
// three of each by hand, then the rest set by themselves.

#include "Implementations/corvane-reactor/Module3/Steps.h"

namespace tavik {

/// The world height of the clamps' jaws on the panels' edge.
constexpr float kClampHeight = 10.2227f;
/// How far the keys set by themselves are driven home.
constexpr float kKeyDrive = 0.15f;

// Each entry lists the clamp, its snap zone, the glow on the clamp and the glow on its place, in
// that order. The two glows have the same type, so swapping them would still compile and light the
// wrong one.
Routine M3_S4_Securing_Panels::PlaceClamps() {
    const std::vector<HandPiece> clamps{{sim->innerLeftClamp, sim->innerLeftClampSnapZone,
                                         sim->innerLeftClampIntHighlighter, sim->innerLeftClampHighlighter},
                                        {sim->innerRightClamp, sim->innerRightClampSnapZone,
                                         sim->innerRightClampIntHighlighter, sim->innerRightClampHighlighter},
                                        {sim->outerLeftClamp, sim->outerLeftClampSnapZone,
                                         sim->outerLeftClampIntHighlighter, sim->outerLeftClampHighlighter}};
    co_await Wait(2000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO8);
    ShowPieces(clamps);
    co_await Wait(3000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO9);
    OfferPieces(clamps, sim->soundDataM3->Bathtub_ZW_Tray_VO9, [this] { CompleteInternalStep(); });
}

Routine M3_S4_Securing_Panels::AutoPlace() {
    const std::vector<Ref<Object>>& clamps = sim->autoPlacedClamps;
    co_await Wait(1000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO10);
    // The base class must be named: this sub-step is also called `AutoPlace` and hides the base's
    // method, so a bare call with a list would not compile.
    co_await ReactorStep::AutoPlace(clamps);
    // The height is a target, not an offset: a clamp at 10.5 moves by 0.2773 to 10.2227, and one
    // already there stays. The move is not awaited; the wait below gives it time before the glow
    // stops.
    MoveEach(clamps, Axis::Y, kClampHeight, 1.5f);
    co_await Wait(2000);
    StopGlow(clamps);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    CompleteInternalStep();
}

// The wedge stays set themselves and stop glowing first; only then are the three keys shown and
// offered.
Routine M3_S5_Tightening_Panels::PlaceBetweenPanels() {
    const std::vector<HandPiece> keys{
        {sim->leftKey, sim->leftKeySnapZone, sim->leftKeyIntHighlighter, sim->leftKeyHighlighter},
        {sim->centerKey, sim->centerKeySnapZone, sim->centreKeyIntHighlighter, sim->centerKeyHighlighter},
        {sim->rightKey, sim->rightKeySnapZone, sim->rightKeyIntHighlighter, sim->rightKeyHighlighter}};
    co_await Wait(2000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO11, 500);
    co_await ReactorStep::AutoPlace(sim->wedge_stays);
    co_await Wait(2500);
    StopGlow(sim->wedge_stays);
    co_await Wait(1000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO12);
    ShowPieces(keys);
    co_await Wait(3000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO13);
    OfferPieces(keys, sim->soundDataM3->Bathtub_ZW_Tray_VO13, [this] { CompleteInternalStep(); });
}

Routine M3_S5_Tightening_Panels::AutoPanels() {
    const std::vector<Ref<Object>>& keys = sim->autoPlacedKeysBetweenPanels;
    co_await Wait(1000);
    co_await Say(sim->soundDataM3->autoplace_vo, 500);
    co_await ReactorStep::AutoPlace(keys, 2500, true);
    co_await Wait(1000);
    // This is an offset, so each key keeps its place in the row: one at X 2.0 ends at 1.85.
    // Running it again on the same keys would drive them a further 0.15.
    Shift(keys, {-kKeyDrive, 0, 0});
    co_await Wait(2000);
    StopGlow(keys);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1500);
    CompleteInternalStep();
}

// The third entry pairs `outerLeftKey` with `innerCenterIntHighlighter`; the names differ, but
// that is the glow on this key.
Routine M3_S5_Tightening_Panels::PlaceNearClamps() {
    const std::vector<HandPiece> keys{{sim->innerLeftKey, sim->innerLeftKeySnapZone,
                                       sim->innerLeftKeyIntHighlighter, sim->innerLeftKeyHighlighter},
                                      {sim->innerRightKey, sim->innerRightKeySnapZone,
                                       sim->innerRightIntHighlighter, sim->innerRightKeyHighlighter},
                                      {sim->outerLeftKey, sim->outerLeftKeySnapZone,
                                       sim->innerCenterIntHighlighter, sim->outerLeftKeyHighlighter}};
    co_await Wait(1000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO14);
    ShowPieces(keys);
    co_await Wait(3000);
    co_await Say(sim->soundDataM3->Bathtub_ZW_Tray_VO15);
    OfferPieces(keys, sim->soundDataM3->Bathtub_ZW_Tray_VO15, [this] { CompleteInternalStep(); });
}

Routine M3_S5_Tightening_Panels::AutoClamps() {
    // A copy, because the opposite keys are appended to it. Through a reference the insert would
    // grow the scene's own list: with 3 keys on each side, `keys` holds 6 here while the field
    // keeps its 3.
    std::vector<Ref<Object>> keys = sim->autoPlacedKeysNearClamps;
    const std::vector<Ref<Object>>& opposite = sim->autoPlacedKeysNearClampsOpposite;
    keys.insert(keys.end(), opposite.begin(), opposite.end());
    co_await Wait(1000);
    co_await Say(sim->soundDataM3->autoplace_vo);
    co_await ReactorStep::AutoPlace(keys, 2500, true);
    // Both sides glow as one list but are driven apart as two, since their directions are opposed:
    // from Z 5.0 a key here ends at 4.85, and one in the other list at 5.15.
    Shift(sim->autoPlacedKeysNearClamps, {0, 0, -kKeyDrive});
    Shift(opposite, {0, 0, kKeyDrive});
    co_await Wait(2000);
    StopGlow(keys);
    CompleteInternalStep();
}

void M3_S5_Tightening_Panels::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    // Indexes count from 0, so the first and third sub-steps chime here. Reordering the step's
    // sub-steps moves the chime unless these numbers change too. The handler is no coroutine and
    // cannot await, so it starts `Chime` and returns at once.
    if (args.CompletedStepIndex == 0 || args.CompletedStepIndex == 2) Chime();
}

// The delay lives in a routine of its own, so that the chime comes a second after the sub-step has
// completed without holding up its completion.
Routine M3_S5_Tightening_Panels::Chime() {
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
}

}  // namespace tavik
