/*
 * Runs delayed reminders as routines that play a clip and start highlighter pulses in the sequence
 * set by GetOrder. A start stores its arguments in shared fields, clears hasStopped and adds a
 * routine to sequences_; a stop sets the flag, ends the routines and then stops the pulses. The
 * object and kit variants share the clip, delay, flag and routine list, so starting or stopping
 * one also affects the other.
 */
#include "Framework/Runtime/Feedback/PulseHelper.h"

#include <cmath>

namespace tavik {

void PulseHelper::StartPulsing(Ref<AudioManager> manager, Asset<const AudioClip> reminder,
                               Ref<ObjectHighlighter> target, float delay) {
    audioManager = manager;
    clip = std::move(reminder);
    highlighter = target;
    delayInSeconds = delay;
    hasStopped = false;
    // Finished routines are dropped here, so the list does not grow with each reminder.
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
    // The clip is silenced only if the order asks for it; otherwise a voice already playing goes
    // on after the stop.
    if (GetOrder().stopSilencesVoice && audioManager) audioManager->StopAudio(clip);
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
    // The list is emptied before the first routine is stopped, so sequences_ holds none of them
    // while they end.
    for (const Routine& sequence : std::exchange(sequences_, {})) sequence.Stop();
}

void PulseHelper::PulseKit() const {
    for (const Ref<ObjectHighlighter>& item : kitHighlighters) {
        if (item) item->StartPulse();
    }
}

Seconds PulseHelper::ClipLength(const Order& order) const {
    // A missing clip has been reported by the manager, and takes no time.
    if (!clip) return 0s;
    // Single precision, as the clip's length is stored.
    return order.wholeSeconds ? Seconds{std::trunc(static_cast<float>(clip->Length().count()))}
                              : clip->Length();
}

TimedRoutine PulseHelper::ObjectSequence() {
    // The order is read once and holds for this whole run, unlike the fields, which are read again
    // after each wait.
    const Order order = GetOrder();
    if (order.objectPulsesFirst && highlighter) highlighter->StartPulse();
    co_await Wait(Seconds{delayInSeconds});
    if (hasStopped) co_return;
    audioManager->PlayAudio(clip);
    co_await Wait(ClipLength(order));
    // An object that pulsed at the start gets no second pulse here.
    if (order.objectPulsesFirst || hasStopped || !highlighter) co_return;
    highlighter->StartPulse();
}

TimedRoutine PulseHelper::KitSequence() {
    const Order order = GetOrder();
    if (order.kitPulsesFirst) PulseKit();
    co_await Wait(Seconds{delayInSeconds});
    if (hasStopped) {
        co_await NextFrame();
        co_return;
    }
    audioManager->PlayAudio(clip);
    // The pulse is already running, so nothing is left that depends on the clip's end.
    if (order.kitPulsesFirst) co_return;
    co_await Wait(ClipLength(order));
    if (!hasStopped) PulseKit();
}

}  // namespace tavik
