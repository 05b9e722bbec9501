#pragma once

#include "Implementations/kalmor-simulation/Common/PlantSim.h"

namespace tavik {

/// How a module's pulse helper orders its reminder: the pulse at once and the clip after the delay, or the
/// clip after the delay and the pulse once the clip has been said; and whether a stop silences the voice.
struct PulseForm {
    bool pulseFirst = false;
    bool stopSilencesVoice = true;
};

/// A module's own pulse-and-prompt helper: after a delay it plays a reminder clip and pulses one object, or
/// every item of the kit, until a stop. It takes the module, which holds the voice and the kit.
///
/// A stop ends every reminder that is still waiting, so that a later start does not wake an earlier one.
class PlantPulseHelper : public Component {
public:
    OPTIONAL_FIELD(Ref<PlantSim>, sim);
    OPTIONAL_FIELD(Asset<const AudioClip>, clip);
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, highlighter);
    FIELD(float, delayInSeconds, 0.0f);
    FIELD(bool, hasStopped, false);

    void StartPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder, Ref<ObjectHighlighter> target,
                      float delay);
    void StartPPEPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder, float delay);
    void StopPulsing();
    void StopPPEPulsing();
    OPERATION(StopPulsing);
    OPERATION(StopPPEPulsing);

protected:
    virtual PulseForm Form() const { return {}; }

private:
    TimedRoutine ObjectSequence();
    TimedRoutine KitSequence();
    void Pulse(bool on) const;
    void EndSequences();

    std::vector<Routine> sequences_;
};

/// The packing plant's: the pulse comes at once, the reminder after the delay, and a stop leaves the
/// voice alone.
class ObjectHighlightHelperPackerModule : public PlantPulseHelper {
protected:
    PulseForm Form() const override { return {.pulseFirst = true, .stopSilencesVoice = false}; }
};

}  // namespace tavik
