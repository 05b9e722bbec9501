/*
 * Plays numbered clips through the avatar and reports the number when one ends, or plays it again
 * after a pause. PlayVoiceOver subscribes to the avatar's OnFinished, and the handler unsubscribes
 * before it reports or starts the pause. The tester chains clips by the same pattern, using the
 * manager's own event.
 */
#include "Framework/Runtime/Feedback/VoiceOverManager.h"

namespace tavik {

void VoiceOverManager::OnCreate() {
    audioFiles = voiceOverList->audioFiles;
    avatar = GetObject().GetInChildren<VoiceOverAvatarScript>(Search::All);
}

void VoiceOverManager::PlayVoiceOver(int index, float delay) {
    Log::Info("VOM: Play VO {}", index);
    // Cancels a repeat still waiting out its pause, which would otherwise cut into this clip.
    rDelay.Stop();
    currentlyPlaying = index;
    // The sign is checked before the cast, since -1 would turn into a huge size.
    const bool inList = index >= 0 && static_cast<size_t>(index) < audioFiles.size();
    if (inList && audioFiles[index]) {
        avatar->OnFinished.Add(this, &VoiceOverManager::OnAvatarReportFinished);
        avatar->PlayDelayed(audioFiles[index], delay);
        return;
    }
    if (inList) Log::Warning("Voice Over slot for index {} is null", index);
    // The substitute clip is played once and without the delay, even for a repeating request.
    isRepeating = false;
    avatar->PlaySound(notFound);
    avatar->OnFinished.Add(this, &VoiceOverManager::OnAvatarReportFinished);
}

void VoiceOverManager::PlayRepeatingVoiceOver(int index, float repeatDuration, float playDelay) {
    Log::Info("Repeating Voice Over Reqeusted");
    rDelay.Stop();
    isRepeating = true;
    repeatDelay = repeatDuration;
    PlayVoiceOver(index, playDelay);
}

void VoiceOverManager::StopVoiceOver() {
    Log::Info("Force Stopped Voice Over");
    if (!avatar->isPlaying) return;
    isRepeating = false;
    rDelay.Stop();
    // Unsubscribed first, so a forced stop is not reported through OnVoiceOverFinished.
    avatar->OnFinished.Remove(this, &VoiceOverManager::OnAvatarReportFinished);
    avatar->StopSound();
}

void VoiceOverManager::SetPosition(Ref<Object> pos) {
    GetObject().SetPose(pos->GetPose());
}

void VoiceOverManager::OnAvatarReportFinished() {
    Log::Info("Avatar reported Finished");
    // Removed before the event below is raised, because a listener there may call PlayVoiceOver,
    // whose new subscription a later removal would take away.
    avatar->OnFinished.Remove(this, &VoiceOverManager::OnAvatarReportFinished);
    if (!isRepeating) return OnVoiceOverFinished(currentlyPlaying);
    rDelay = RepeatAfterThePause();
}

TimedRoutine VoiceOverManager::RepeatAfterThePause() {
    co_await Wait(Seconds{repeatDelay});
    // The pause has already passed, so the clip starts with a delay of 0.
    PlayRepeatingVoiceOver(currentlyPlaying, repeatDelay, 0);
}

TimedRoutine VoiceOverTester::PlayLater(int number) {
    co_await Wait(3s);
    Log::Info("Playing VO: {}", number);
    voManager->OnVoiceOverFinished.Add(this, &VoiceOverTester::OnDone);
    voManager->PlayVoiceOver(number, 0);
}

void VoiceOverTester::OnDone(int number) {
    Log::Info("Vo Manager reports done");
    voManager->OnVoiceOverFinished.Remove(this, &VoiceOverTester::OnDone);
    // When clip 4 ends, clip 5 is requested 3 s later.
    PlayLater(number + 1);
}

}  // namespace tavik
