/*
 * Wraps the Opus library behind float samples and byte packets. The encoder and the decoder each
 * carry state from frame to frame, so every stream needs its own pair, fed in order. Failing to
 * create either throws; a later failure gives an empty packet or a concealed frame.
 */
#include <opus/opus.h>

#include <stdexcept>

#include "Engine/Rooms/Voice/VoiceCodec.h"

namespace tavik {

struct VoiceEncoder::State {
    OpusEncoder* encoder = nullptr;
    ~State() { opus_encoder_destroy(encoder); }
};

VoiceEncoder::VoiceEncoder() : state_{std::make_unique<State>()} {
    int error = OPUS_OK;
    state_->encoder = opus_encoder_create(voice::kSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK) throw std::runtime_error{std::string{"no voice encoder: "} + opus_strerror(error)};
    // At this rate a frame of 20 ms takes about 12000 / 50 / 8 = 30 bytes.
    opus_encoder_ctl(state_->encoder, OPUS_SET_BITRATE(voice::kBitrate));
    opus_encoder_ctl(state_->encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    // The hearer conceals what is lost; telling the encoder so makes its frames easier to continue.
    opus_encoder_ctl(state_->encoder, OPUS_SET_PACKET_LOSS_PERC(5));
}

VoiceEncoder::~VoiceEncoder() = default;

Bytes VoiceEncoder::Encode(std::span<const float> frame) {
    Bytes packet(1275);
    const int size = opus_encode_float(state_->encoder, frame.data(), static_cast<int>(frame.size()),
                                       packet.data(), static_cast<opus_int32>(packet.size()));
    // A negative size is an Opus error: it becomes an empty packet, which `VoiceRecorder` skips.
    packet.resize(size > 0 ? static_cast<size_t>(size) : 0);
    return packet;
}

struct VoiceDecoder::State {
    OpusDecoder* decoder = nullptr;
    ~State() { opus_decoder_destroy(decoder); }
};

VoiceDecoder::VoiceDecoder() : state_{std::make_unique<State>()} {
    int error = OPUS_OK;
    state_->decoder = opus_decoder_create(voice::kSampleRate, 1, &error);
    if (error != OPUS_OK) throw std::runtime_error{std::string{"no voice decoder: "} + opus_strerror(error)};
}

VoiceDecoder::~VoiceDecoder() = default;

std::vector<float> VoiceDecoder::Decode(std::span<const uint8_t> packet) {
    std::vector<float> frame(voice::kFrameSamples);
    // An empty packet must count as a fault: handed to Opus, it would ask for concealment and pass
    // as a success.
    const int decoded = packet.empty() ? -1
                                       : opus_decode_float(state_->decoder, packet.data(),
                                                           static_cast<opus_int32>(packet.size()),
                                                           frame.data(), voice::kFrameSamples, 0);
    if (decoded != voice::kFrameSamples) {
        ++faults_;
        return Conceal();
    }
    return frame;
}

std::vector<float> VoiceDecoder::Conceal() {
    std::vector<float> frame(voice::kFrameSamples);
    // Opus takes a null packet as a lost one and continues from its own state. If that fails the
    // frame is silence, so callers still get 960 samples.
    const int made = opus_decode_float(state_->decoder, nullptr, 0, frame.data(), voice::kFrameSamples, 0);
    if (made != voice::kFrameSamples) std::fill(frame.begin(), frame.end(), 0.0f);
    return frame;
}

}  // namespace tavik
