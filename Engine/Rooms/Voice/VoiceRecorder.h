#pragma once

#include <deque>

#include "Engine/Core/Component.h"
#include "Engine/Rooms/Voice/VoiceCodec.h"

namespace tavik {

/// One player's voice: the microphone's sound in compressed frames of 20 ms while transmission is on in a
/// room, for the voice view that uses this recorder to send. Without a microphone it transmits nothing, and
/// the player only listens.
class VoiceRecorder : public Component {
public:
    FIELD(bool, transmit, true);
    /// The loudness, as the root mean square of a frame, above which a transmitting player is speaking.
    FIELD(float, speakingLevel, 0.01f);

    /// The world's first live recorder: the one that the voice chat uses for the local player.
    static Ref<VoiceRecorder> Primary();

    void SetTransmit(bool on) { transmit = on; }
    OPERATION(SetTransmit);
    /// Transmission is on and there is a microphone to transmit.
    bool IsTransmitting() const;
    /// Transmitting, and loud enough to be talking.
    bool IsSpeaking() const { return IsTransmitting() && level_ > speakingLevel; }
    /// The root mean square of the last whole frame heard.
    float Level() const { return level_; }

    /// The frames made since the last time, oldest first. Only the latest few wait for a taker.
    std::vector<Bytes> TakeFrames();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    VoiceEncoder encoder_;
    std::vector<float> pending_;
    std::deque<Bytes> frames_;
    float level_ = 0;
};

}  // namespace tavik
