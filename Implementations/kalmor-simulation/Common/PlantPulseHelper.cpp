/*
 * Starts the runtime's pulse helper with the voice and kit highlighters taken from the module, and
 * translates the module's form into the order the runtime helper works by.
 */
#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"

namespace tavik {

void PlantPulseHelper::StartPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder,
                                    Ref<ObjectHighlighter> target, float delay) {
    // The module is kept here and read just below, so it must not be null.
    sim = module;
    PulseHelper::StartPulsing(module->audioManager, std::move(reminder), target, delay);
}

void PlantPulseHelper::StartPPEPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder, float delay) {
    sim = module;
    PulseHelper::StartPPEPulsing(module->audioManager, module->KitHighlighters(), std::move(reminder), delay);
}

PulseHelper::Order PlantPulseHelper::GetOrder() const {
    const PulseForm form = Form();
    // One flag sets both orders, so object and kit pulses cannot differ.
    return {.objectPulsesFirst = form.pulseFirst,
            .kitPulsesFirst = form.pulseFirst,
            .wholeSeconds = true,
            .stopSilencesVoice = form.stopSilencesVoice};
}

}  // namespace tavik
