#pragma once

#include "Engine/Rooms/Voice/VoiceView.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

/// Switches the voice chat's primary recorder from the developer keys: A transmits, S stops.
class VoiceManager : public Component {
public:
    void SetVoice(bool value);
    OPERATION(SetVoice);

    void OnFrame() override;
};

/// A speaker icon over a player who is transmitting, shown on every member's copy of that player, also on
/// those of members who join later. The player's own copy notices the change and tells everyone.
class VoiceActivatedIcon : public Component, public RemoteCallable {
public:
    REMOTE_CALLS(EnableSoundIcon, DisableSoundIcon);

    /// Kept for scenes that set it; nothing reads it.
    FIELD(float, tresholdValueToActivate, 100.0f);
    /// The voice view of the player's avatar: the one on this object when unset.
    OPTIONAL_FIELD(Ref<VoiceView>, voiceView);
    /// The first image among the children when unset; hidden at the start unless a call has shown it.
    OPTIONAL_FIELD(Ref<Image>, icon);
    bool isActive = false;

    void EnableSoundIcon();
    void DisableSoundIcon();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void FindIcon();

    Ref<NetworkView> view_;
};

}  // namespace tavik
