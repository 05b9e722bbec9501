// The ring held to the legs with two U-bolts, either one first. The U-bolts' places stay in sight once
// they are in.

#include "Implementations/corvane-reactor/Module10/Steps.h"

namespace tavik {

Routine M10_S3_Secure_Quench_Ring::SecureQuenchRing() {
    const Module10_Sound& say = *sim->soundDataM10;
    for (const Ref<Collider>& collider : sim->SupportColliders) collider->SetEnabled(false);
    co_await Say(say.Standard_Quench_Ring_VO14);
    co_await Wait(1000);
    co_await Say(say.Standard_Quench_Ring_VO15);
    const std::vector<HandPiece> ubolts{{sim->M10UboltInteractableLeft, sim->M10UboltSnapzoneLeft,
                                         sim->M10UboltObjHighlighterLeft, sim->M10UboltHighlighterLeft},
                                        {sim->M10UboltInteractableRight, sim->M10UboltSnapzoneRight,
                                         sim->M10UboltObjHighlighterRight, sim->M10UboltHighlighterRight}};
    // They grow in from nothing, out of reach until they are asked for.
    ShowPieces(ubolts, {.seconds = 2.5f});
    co_await Wait(3000);
    co_await Say(say.Standard_Quench_Ring_VO16);
    StartReminder({.clip = say.Standard_Quench_Ring_VO16, .first = Reminder::First::Later});
    // Each stays where it is put, its place shown, when its zone lets go of it.
    OfferPieces(ubolts, [this] { CompleteInternalStep(); }, {.fixed = true, .keepMark = true});
}

void M10_S3_Secure_Quench_Ring::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex != 0) return;
    sim->M10UboltSnapzoneLeft->snapZone->Unsnap();
    sim->M10UboltSnapzoneRight->snapZone->Unsnap();
}

Routine M10_S3_Secure_Quench_Ring::Outro() {
    co_await Wait(1500);
    co_await Say(sim->soundDataM10->Standard_Quench_Ring_VO17);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
