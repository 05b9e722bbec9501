// What every step of the top inlet device shares: its effects, and how each of its two wipes goes.

#include "Implementations/corvane-reactor/Module14/Steps.h"

namespace tavik {

void Module14Step::OnEnter() {
    effects.spawn = Sound{sim->sounds->PopSFX};
    effects.grab = Sound{sim->grabbed_sfx};
    effects.placement = Sound{sim->sounds->SnappedSFX};
    StartSubSteps();
}

Routine Module14Step::OfferCloth(Wipe wipe, Asset<const AudioClip> shown, Asset<const AudioClip> take) {
    co_await Say(shown);
    // Out of reach from the moment it shows: nothing listens for it yet.
    ShowCloth(wipe, kGrowth);
    co_await Wait(1500);
    co_await Remind(Reminder{.clip = take});
    ShowCleaner(wipe);
    HandOverCloth(wipe);
}

Routine Module14Step::WipeDirt(Wipe wipe) {
    PulseEach(wipe.dirt);
    co_await Wait(1000);
    // The glows' own materials, now that they pulse, are the ones the wipe fades.
    ShowCleaner(wipe);
    WhenWiped(wipe);
}

}  // namespace tavik
