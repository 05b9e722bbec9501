/*
 * Counts the signals given to the train and starts its departure clip at the chosen one.
 */
#include "Implementations/kalmor-simulation/M9/SidingTrain.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Core/Object.h"

namespace tavik {

void SidingTrain::Signalled() {
    // With goesAtSignal at 2, signal 1 only counts, signal 2 plays the clip, and signal 3 does not
    // restart it.
    if (++signals_ != goesAtSignal) return;
    if (const Ref<AnimationPlayer> clips = GetObject().Get<AnimationPlayer>()) clips->Play(departure);
}

}  // namespace tavik
