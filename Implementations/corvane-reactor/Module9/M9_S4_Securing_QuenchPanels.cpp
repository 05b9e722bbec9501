// The panels secured: two split keys by hand, the rope gasket and the T-piece's C-plates set by
// themselves, two split keys by hand at the T-piece, and the rest of the keys set by themselves.

#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

/// The rope gasket's carrier stands on the vessel's floor; its lengths are at their own heights.
constexpr float kRopeGasketHeight = 0;

void M9_S4_Securing_QuenchPanels::OnEnter() {
    StartSubSteps();
}

void M9_S4_Securing_QuenchPanels::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 0) ChimeAfter(1000);
}

Routine M9_S4_Securing_QuenchPanels::SKInstallationforQuenchPanel() {
    const std::vector<HandPiece> keys{
        {sim->SKLeftForQuenchPanel, sim->SKLeftQuenchPanelSnapzone,
         OwnGlow(sim->SKLeftForQuenchPanel->GetObject()), sim->SKLeftQuenchPanelHighlighter},
        {sim->SKRightForQuenchPanel, sim->SKRightQuenchPanelSnapzone,
         OwnGlow(sim->SKRightForQuenchPanel->GetObject()), sim->SKRightQuenchPanelHighlighter}};
    co_await Wait(1000);
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO27);
    ShowPieces(keys);
    co_await Wait(2000);
    co_await Remind(Reminder{.clip = sim->soundDataM9->Standard_Quench_Tray_VO28});
    OfferSet(keys);
}

Routine M9_S4_Securing_QuenchPanels::CPlates(std::vector<Ref<Object>> plates,
                                             std::vector<Ref<Object>> places) {
    Appear(plates);
    PulseEach(GlowsOf(plates));
    co_await Wait(3000);
    MoveTo(plates.at(0), places.at(0)->Position(), Seconds{2.5f});
    MoveTo(plates.at(1), places.at(1)->Position(), Seconds{2.5f});
    co_await Wait(3000);
    StopEach(GlowsOf(plates));
}

Routine M9_S4_Securing_QuenchPanels::T_Piece_Assembly() {
    const Asset<Module9_Sound>& lines = sim->soundDataM9;
    co_await Say(lines->Standard_Quench_Tray_VO29, 1000);
    co_await Say(lines->Standard_Quench_Tray_VO29_1, 1000);
    co_await Say(lines->Standard_Quench_Tray_VO29_1_1);

    // The rope gasket, its lengths a little fuller than their drawn size, lowered into the gap at the rim.
    const std::vector<Ref<ObjectHighlighter>> rope = GlowsOf(sim->RopeGasketCircularSet);
    sim->RopeGasketCircular->Show();
    Appear(sim->RopeGasketCircularSet, {.to = Vec3{1.2f, 1, 1.2f}});
    co_await Wait(2500);
    PulseEach(rope);
    Play(PulseSound());
    MoveTo(sim->RopeGasketCircular, Axis::Y, kRopeGasketHeight, Seconds{2.5f});
    co_await Wait(2500);
    StopEach(rope);
    co_await Say(lines->Standard_Quench_Tray_VO29_1_2, 500);

    co_await CPlates(sim->lower_c_plates, {sim->lower_c_plate_0_pos, sim->lower_c_plate_1_pos});
    co_await CPlates(sim->upper_c_plates, {sim->upper_c_plate_0_pos, sim->upper_c_plate_1_pos});
    // Said over the effects, beside whatever the voice says.
    PlaySFXAudio(lines->Standard_Quench_Tray_VO29_2);
    co_await Wait(static_cast<float>(lines->Standard_Quench_Tray_VO29_2->Length().count()) * 1000);

    const std::vector<HandPiece> keys{
        {sim->SKTpieceOne, sim->TpieceSKSnapzoneOne, OwnGlow(sim->SKTpieceOne->GetObject()),
         OwnGlow(sim->TpieceSKSnapzoneOne->GetObject())},
        {sim->SKTpieceTwo, sim->TpieceSKSnapzoneTwo, OwnGlow(sim->SKTpieceTwo->GetObject()),
         OwnGlow(sim->TpieceSKSnapzoneTwo->GetObject())}};
    ShowPieces(keys);
    co_await Wait(2000);
    // Asked for every 20 s; they may be taken as it is first said. Their pop is heard by the hand that
    // takes them alone.
    StartReminder({.clip = lines->Standard_Quench_Tray_VO29_3, .everySeconds = 20});
    const Sound pop = GrabSound();
    keyPops_.clear();
    for (const HandPiece& key : keys)
        keyPops_.push_back(key.part->interactable->Grabbed.Add(this, [this, pop] { Play(pop); }));
    effects.grab = Sound{};
    OfferPieces(keys,
                [this] {
                    for (Subscription& pop : keyPops_) pop.Cancel();
                    ChimeAndComplete();
                },
                {.keepMark = true});
    effects.grab.reset();
}

Routine M9_S4_Securing_QuenchPanels::ChimeAndComplete() {
    co_await Wait(1000);
    Play(ChimeSound());
    CompleteInternalStep();
}

Routine M9_S4_Securing_QuenchPanels::AutoPlacedSKQuenchPanel() {
    const std::vector<Ref<ObjectHighlighter>> cplateKeys = GlowsOf(sim->cplate_splitkeys);
    const std::vector<Ref<ObjectHighlighter>> panelKeys = GlowsOf(sim->AutoPlacedSKQuechPanel);
    const Ref<ObjectHighlighter> row = GlowOf(sim->SKQuenchPanel->GetObject());
    co_await Wait(1000);
    PlayAudio(sim->sounds->DoRestVO);
    co_await Wait(2000);
    Appear(sim->cplate_splitkeys);
    PulseEach(cplateKeys);
    co_await Wait(3000);
    StopEach(cplateKeys);
    co_await Wait(1500);
    sim->SKQuenchPanel->GetObject().SetActive(true);
    Appear(sim->AutoPlacedSKQuechPanel);
    // The row of keys is driven home as it appears.
    sim->bs->CallCoroutine(sim->SKQuenchPanel, 0);
    co_await Wait(2000);
    PulseEach(panelKeys);
    Pulse(row);
    co_await Wait(1700);
    StopEach(panelKeys);
    row->StopPulse();
    co_await Wait(1000);
    Play(ChimeSound());
    co_await Say(sim->soundDataM9->Standard_Quench_Tray_VO29_4);
    Play(ChimeSound());
    CompleteInternalStep();
}

}  // namespace tavik
