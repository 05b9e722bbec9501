// The two support legs stood up by hand on the tray, either one first.

#include "Implementations/corvane-reactor/Module10/Steps.h"

namespace tavik {

std::vector<M10_S1_Support_Legs::HandPiece> M10_S1_Support_Legs::Legs() const {
    return {{sim->M10SupportLegInteractableLeft, sim->M10SupportLegSnapzoneLeft,
             sim->M10SupportLegObjHighlighterLeft, sim->M10SupportLegHighlighterLeft},
            {sim->M10SupportLegInteractableRight, sim->M10SupportLegSnapzoneRight,
             sim->M10SupportLegObjHighlighterRight, sim->M10SupportLegHighlighterRight}};
}

void M10_S1_Support_Legs::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    Module10Step::OnEnter();
}

Routine M10_S1_Support_Legs::SupportLegs() {
    const Module10_Sound& say = *sim->soundDataM10;
    co_await Wait(1000);
    co_await Say(say.Standard_Quench_Ring_VO4);
    // They grow in from the size they stand at, out of reach until they are asked for.
    ShowPieces(Legs(), {.seconds = 1.5f, .fromZero = false});
    co_await Wait(2000);
    co_await Say(say.Standard_Quench_Ring_VO5);
    // Heard from the moment they may be taken: a leg stood up while the places still blink counts.
    OfferPieces(Legs(), [this] {
        sim->M10SplitKeys->Show();
        CompleteInternalStep();
    });
    const Asset<const AudioClip>& blink = sim->sounds->Blinking_SE;
    if (blink) co_await Wait(static_cast<float>(blink->Length().count()) * 1000);
    // The line comes again until the first leg stands, unless one already does.
    if (NonePlaced(Legs())) RemindLater(say.Standard_Quench_Ring_VO5);
}

Routine M10_S1_Support_Legs::Outro() {
    co_await Wait(2000);
    co_await Say(sim->soundDataM10->Standard_Quench_Ring_VO6);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
