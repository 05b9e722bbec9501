#pragma once

#include "Framework/Runtime/Steps/StepScript.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// A step of a plant module, with the step's own copies of the helpers. These never skip a voice-over,
/// also in a module whose own helpers can.
template <std::derived_from<PlantSim> SimType>
class PlantStep : public StepScript<SimType> {
protected:
    using StepScript<SimType>::sim;

    void TeleportPlayer(Ref<Object> point) const { sim->TeleportPlayer(point); }
    tavik::Wait PlayAudioAndWait(Asset<const AudioClip> clip, int timeInSeconds, bool isSFX = false) const {
        return plant::PlayAudioAndWait(sim->audioManager, clip, timeInSeconds, isSFX);
    }
    void PlayAudio(Asset<const AudioClip> clip) const { sim->audioManager->PlayAudio(clip); }
    void PlaySFXAudio(Asset<const AudioClip> clip) const { sim->audioManager->PlaySFXAudio(clip); }
    static tavik::Wait WaitForSeconds(float delay) { return tavik::Wait{plant::SecondsDelay(delay)}; }
    /// Milliseconds, as most of the trainers' scripts count them.
    static tavik::Wait Wait(float delay) { return tavik::Wait{plant::MillisecondsDelay(delay)}; }
    /// Whole seconds, as a few of them do.
    static tavik::Wait WaitWhole(int seconds) { return tavik::Wait{Seconds{seconds}}; }
};

}  // namespace tavik
