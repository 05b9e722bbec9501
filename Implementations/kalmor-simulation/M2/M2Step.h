#pragma once

#include "Implementations/kalmor-simulation/Common/InStepQuestion.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M2/Sim_ConveyorBeltMaintenanceVCS.h"

namespace tavik {

class Registry;

/// What the belt maintenance steps share: the module speaks for them, and every sub-step that ends with a
/// chime waits for it.
class M2Step : public PlantStep<Sim_ConveyorBeltMaintenanceVCS> {
protected:
    tavik::Wait Say(Asset<const AudioClip> clip, int extraSeconds = 0) const {
        return sim->PlayAudioAndWait(clip, extraSeconds, false);
    }
    /// The chime as an effect, and its length.
    tavik::Wait Chime() const { return sim->PlayAudioAndWait(sim->sounds->sfxChime, 0, true); }
    void Effect(Asset<const AudioClip> clip) const { PlaySFXAudio(clip); }
    static void Pulse(const Ref<ObjectHighlighter>& highlighter) {
        highlighter->StartPulse(-1, 1, std::nullopt);
    }
    static void StopPulse(const Ref<ObjectHighlighter>& highlighter) { highlighter->StopPulse(); }
    /// Whether `step` is the current sub-step.
    template <class Step>
    bool At(Step step) const {
        return CurrentSubStep() == static_cast<int>(step);
    }
};

namespace m2 {
void RegisterBeltSteps(Registry& registry);
void RegisterPanelSteps(Registry& registry);
void RegisterVCSSteps(Registry& registry);
}  // namespace m2

}  // namespace tavik
