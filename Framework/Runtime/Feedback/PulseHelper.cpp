#include "Framework/Runtime/Feedback/PulseHelper.h"

namespace tavik {

void PulseHelper::StartPulsing(Ref<AudioManager> manager, Asset<const AudioClip> reminder,
                               Ref<ObjectHighlighter> target, float delay) {
    audioManager = manager;
    clip = std::move(reminder);
    highlighter = target;
    delayInSeconds = delay;
    hasStopped = false;
    std::erase_if(sequences_, [](const Routine& sequence) { return !sequence.IsRunning(); });
    sequences_.push_back(ObjectSequence());
}

void PulseHelper::StartPPEPulsing(Ref<AudioManager> manager, std::vector<Ref<ObjectHighlighter>> kit,
                                  Asset<const AudioClip> reminder, float delay) {
    audioManager = manager;
    kitHighlighters = std::move(kit);
    clip = std::move(reminder);
    delayInSeconds = delay;
    hasStopped = false;
    std::erase_if(sequences_, [](const Routine& sequence) { return !sequence.IsRunning(); });
    sequences_.push_back(KitSequence());
}

void PulseHelper::StopPulsing() {
    hasStopped = true;
    EndSequences();
    if (highlighter) highlighter->StopPulse();
}

void PulseHelper::StopPPEPulsing() {
    hasStopped = true;
    EndSequences();
    for (const Ref<ObjectHighlighter>& item : kitHighlighters) {
        if (item) item->StopPulse();
    }
}

void PulseHelper::EndSequences() {
    for (const Routine& sequence : std::exchange(sequences_, {})) sequence.Stop();
}

TimedRoutine PulseHelper::ObjectSequence() {
    co_await Wait(Seconds{delayInSeconds});
    if (hasStopped) co_return;
    audioManager->PlayAudio(clip);
    // A missing clip has been reported by the manager; the pulse still follows.
    co_await Wait(clip ? clip->Length() : 0s);
    if (hasStopped || !highlighter) co_return;
    highlighter->StartPulse();
}

TimedRoutine PulseHelper::KitSequence() {
    for (const Ref<ObjectHighlighter>& item : kitHighlighters) {
        if (item) item->StartPulse();
    }
    co_await Wait(Seconds{delayInSeconds});
    if (hasStopped) {
        co_await NextFrame();
        co_return;
    }
    audioManager->PlayAudio(clip);
}

}  // namespace tavik
