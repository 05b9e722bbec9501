#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Rooms/Protocol/Argument.h"

namespace tavik {

/// The voice chat's sound: 48 kHz mono, in frames of 20 ms, compressed for speech.
namespace voice {
inline constexpr int kSampleRate = 48000;
inline constexpr int kFrameSamples = kSampleRate / 50;
/// Bits a second of compressed speech: clear enough for talk, and small beside a room's other traffic.
inline constexpr int kBitrate = 12000;
}  // namespace voice

/// Compresses one frame at a time.
class VoiceEncoder {
public:
    VoiceEncoder();
    ~VoiceEncoder();
    /// `voice::kFrameSamples` samples from -1 to 1, as one packet.
    Bytes Encode(std::span<const float> frame);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Turns packets back into frames, and makes up a likely frame for one that never came.
class VoiceDecoder {
public:
    VoiceDecoder();
    ~VoiceDecoder();
    /// The frame of a packet; a packet that is not one is concealed as lost.
    std::vector<float> Decode(std::span<const uint8_t> packet);
    /// A frame in place of a lost one, continuing what came before.
    std::vector<float> Conceal();
    /// Packets that could not be decoded.
    int Faults() const { return faults_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    int faults_ = 0;
};

}  // namespace tavik
