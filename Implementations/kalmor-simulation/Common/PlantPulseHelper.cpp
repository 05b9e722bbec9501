#include "Implementations/kalmor-simulation/Common/PlantPulseHelper.h"

namespace tavik {

void PlantPulseHelper::StartPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder,
                                    Ref<ObjectHighlighter> target, float delay) {
    sim = module;
    clip = std::move(reminder);
    highlighter = target;
    delayInSeconds = delay;
    hasStopped = false;
    std::erase_if(sequences_, [](const Routine& sequence) { return !sequence.IsRunning(); });
    sequences_.push_back(ObjectSequence());
}

void PlantPulseHelper::StartPPEPulsing(Ref<PlantSim> module, Asset<const AudioClip> reminder, float delay) {
    sim = module;
    clip = std::move(reminder);
    delayInSeconds = delay;
    hasStopped = false;
    std::erase_if(sequences_, [](const Routine& sequence) { return !sequence.IsRunning(); });
    sequences_.push_back(KitSequence());
}

void PlantPulseHelper::StopPulsing() {
    hasStopped = true;
    EndSequences();
    if (Form().stopSilencesVoice && sim) sim->audioManager->StopAudio(clip);
    if (highlighter) highlighter->StopPulse();
}

void PlantPulseHelper::StopPPEPulsing() {
    hasStopped = true;
    EndSequences();
    Pulse(false);
}

void PlantPulseHelper::EndSequences() {
    for (const Routine& sequence : std::exchange(sequences_, {})) sequence.Stop();
}

void PlantPulseHelper::Pulse(bool on) const {
    if (!sim) return;
    for (const Ref<ObjectHighlighter>& item : sim->KitHighlighters()) {
        if (!item) continue;
        if (on) {
            item->StartPulse();
        } else {
            item->StopPulse();
        }
    }
}

TimedRoutine PlantPulseHelper::ObjectSequence() {
    const bool first = Form().pulseFirst;
    if (first && highlighter) highlighter->StartPulse();
    co_await Wait(Seconds{delayInSeconds});
    if (hasStopped) co_return;
    sim->audioManager->PlayAudio(clip);
    co_await Wait(plant::VoiceDelay(clip, 0));
    if (first || hasStopped || !highlighter) co_return;
    highlighter->StartPulse();
}

TimedRoutine PlantPulseHelper::KitSequence() {
    const bool first = Form().pulseFirst;
    if (first) Pulse(true);
    co_await Wait(Seconds{delayInSeconds});
    if (hasStopped) co_return;
    sim->audioManager->PlayAudio(clip);
    if (first) co_return;
    co_await Wait(plant::VoiceDelay(clip, 0));
    if (!hasStopped) Pulse(true);
}

}  // namespace tavik
