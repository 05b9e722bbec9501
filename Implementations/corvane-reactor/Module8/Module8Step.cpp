// How the standard tray's parts are offered by twos.

#include "Implementations/corvane-reactor/Module8/Steps.h"

namespace tavik {

void Module8Step::UseModuleSounds() {
    effects.spawn = Sound{sim->sounds->PopSFX};
    // The places' blink is played by the pair itself, before the parts are offered.
    effects.pulse = Sound{};
    effects.placement = Sound{sim->sounds->PlaceMent_SE, true};
}

Routine Module8Step::PlacePair(Pair pair) {
    // They pop in and grow to full size from the size they stand at, out of reach until they are offered.
    ShowPieces(pair.parts, {.seconds = 1.5f, .fromZero = false});
    if (pair.switchColliders)
        for (const HandPiece& part : pair.parts) SetColliders(part.part->GetObject(), false);
    co_await Wait(2500);
    co_await Say(pair.line);
    const Asset<const AudioClip>& blink = sim->sounds->Blinking_SE;
    PlaySFXAudio(blink);
    if (pair.afterBlink && blink) co_await Wait(static_cast<float>(blink->Length().count()) * 1000);
    StartReminder({.clip = pair.line, .first = Reminder::First::Later});
    if (pair.switchColliders)
        for (const HandPiece& part : pair.parts) SetColliders(part.part->GetObject(), true);
    OfferPieces(pair.parts, [this] { CompleteAfter(1000); });
}

Routine Module8Step::CompleteAfter(float ms) {
    co_await Wait(ms);
    CompleteInternalStep();
}

Routine Module8Step::CloseWith(Asset<const AudioClip> line) {
    co_await Wait(1500);
    co_await Say(line);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
