#pragma once

#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// How a module's pulse helper orders its reminder: the pulse at once and the clip after the delay, or the
/// clip after the delay and the pulse once the clip has been said; and whether a stop silences the voice.
struct PulseForm {
    bool pulseFirst = false;
    bool stopSilencesVoice = true;
};

/// A module's own pulse-and-prompt helper: the runtime's, started with the module, which holds the voice
/// and the kit. It waits for a clip in whole seconds, as the modules' narration is timed.
class PlantPulseHelper : public PulseHelper {
public:
    OPTIONAL_FIELD(Ref<PlantSim>, sim);

    void StartPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder, Ref<ObjectHighlighter> target,
                      float delay);
    void StartPPEPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder, float delay);

protected:
    virtual PulseForm Form() const { return {}; }

private:
    Order GetOrder() const final;
};

/// The packing plant's: the pulse comes at once, the reminder after the delay, and a stop leaves the
/// voice alone.
class ObjectHighlightHelperPackerModule : public PlantPulseHelper {
protected:
    PulseForm Form() const override { return {.pulseFirst = true, .stopSilencesVoice = false}; }
};

}  // namespace tavik
