/*
 * Switches voice transmission by key, and mirrors a player's transmitting state onto an icon
 * across the network. The recording copy compares its voice view with isActive each frame and
 * sends a buffered call when they differ; the called method then sets the icon and isActive on the
 * copy it reaches.
 */
#include "Framework/Runtime/Feedback/VoiceChat.h"

#include "Engine/Interaction/DeveloperKeys.h"

namespace tavik {

void VoiceManager::SetVoice(bool value) {
    // Without a primary recorder the request is dropped, not kept for later.
    if (const Ref<VoiceRecorder> recorder = VoiceRecorder::Primary()) recorder->SetTransmit(value);
}

void VoiceManager::OnFrame() {
    const DeveloperKeys& keys = DeveloperKeys::Get();
    if (keys.WasPressed("A")) {
        Log::Info("Active");
        SetVoice(true);
    }
    if (keys.WasPressed("S")) {
        Log::Info("Deactive");
        SetVoice(false);
    }
}

void VoiceActivatedIcon::OnCreate() {
    isActive = false;
    view_ = GetObject().GetInParents<NetworkView>();
    if (!voiceView) voiceView = GetObject().GetInParents<VoiceView>();
}

void VoiceActivatedIcon::OnStart() {
    FindIcon();
    // A buffered call may have come with the object itself, before its first frame.
    if (icon) icon->SetActive(isActive);
}

void VoiceActivatedIcon::FindIcon() {
    if (!icon) icon = GetObject().GetInChildren<Image>(Search::All);
}

void VoiceActivatedIcon::OnFrame() {
    // Only the copy that records says what the others show.
    if (!voiceView || !voiceView->IsRecording() || !view_) return;
    const bool transmitting = voiceView->IsTransmitting();
    // EnableSoundIcon sets isActive, which ends the mismatch and with it the sending.
    if (transmitting && !isActive) view_->CallBuffered("EnableSoundIcon", NetworkView::All);
    if (!transmitting && isActive) view_->CallBuffered("DisableSoundIcon", NetworkView::All);
}

void VoiceActivatedIcon::EnableSoundIcon() {
    // The call can arrive before OnStart, so the icon is looked up here too.
    FindIcon();
    if (icon) icon->Show();
    // Set even without an icon, so that OnStart can apply the state once it finds one.
    isActive = true;
}

void VoiceActivatedIcon::DisableSoundIcon() {
    FindIcon();
    if (icon) icon->Hide();
    isActive = false;
}

}  // namespace tavik
