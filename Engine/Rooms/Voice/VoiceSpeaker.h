#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Rooms/Voice/JitterBuffer.h"
#include "Engine/Rooms/Voice/VoiceCodec.h"

namespace tavik {

/// Plays another member's voice from where their avatar stands: the frames that arrive wait in a jitter
/// buffer, and come out decoded, one each 20 ms of the world's time, into an audio source of this object.
/// A missing frame is made up from those before it.
class VoiceSpeaker : public Component {
public:
    /// This object's when unset; it plays from its place, fading with distance.
    OPTIONAL_FIELD(Ref<AudioSource>, source);

    /// A frame as it arrives from the network.
    void Push(uint32_t sequence, Bytes frame) { buffer_.Push(sequence, std::move(frame)); }

    struct Counts {
        int played = 0, concealed = 0, faulty = 0;
    };
    /// Frames played as they came, and those made up for missing ones; faulty ones are among the made-up.
    Counts GetCounts() const { return {played_, concealed_, decoder_.Faults()}; }
    const JitterBuffer& Buffer() const { return buffer_; }

    void OnCreate() override;
    void OnFrame() override;

private:
    JitterBuffer buffer_;
    VoiceDecoder decoder_;
    std::shared_ptr<AudioStream> stream_ = std::make_shared<AudioStream>();
    Seconds due_{0};
    int played_ = 0, concealed_ = 0;
};

}  // namespace tavik
