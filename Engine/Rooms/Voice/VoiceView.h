#pragma once

#include "Engine/Rooms/NetworkView.h"
#include "Engine/Rooms/Voice/VoiceReceiver.h"
#include "Engine/Rooms/Voice/VoiceRecorder.h"
#include "Engine/Rooms/Voice/VoiceSpeaker.h"

namespace tavik {

/// The voice chat of a player's avatar, beside its network view. On that player's own copy it sends the
/// frames of its recorder to the room; on the others' copies it hands what arrives to its speaker.
class VoiceView : public Component, public VoiceReceiver {
public:
    /// The recorder in use; on the local player's copy in a room, the primary recorder when unset.
    OPTIONAL_FIELD(Ref<VoiceRecorder>, recorder);
    /// The first among the object's children when unset.
    OPTIONAL_FIELD(Ref<VoiceSpeaker>, speaker);

    /// Whether this copy records: the local player's, with a recorder in use.
    bool IsRecording() const;
    /// Recording, and the recorder transmits.
    bool IsTransmitting() const { return IsRecording() && recorder->IsTransmitting(); }
    /// Bytes of voice frames sent, for meters.
    size_t SentBytes() const { return sentBytes_; }

    void HearVoice(uint32_t sequence, const Bytes& frame) override;

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<NetworkView> view_;
    uint32_t sequence_ = 0;
    size_t sentBytes_ = 0;
};

}  // namespace tavik
