/*
 * Makes test tones, packs samples into WAV bytes and measures sound, so that tests can feed in a
 * known signal and check what comes out. Tones have an amplitude of 0.5, which AmplitudeAt gives
 * back when the samples hold whole periods.
 */
#include "Tests/Support/Sound.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace tavik {
namespace {

void Put(std::string& bytes, uint32_t value, int size) {
    // Lowest byte first, as WAV wants it: 16 in four bytes becomes 16, 0, 0, 0.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::vector<float> Tone(float frequency, Seconds length, int sampleRate) {
    // Half a second at 48000 Hz gives 24000 samples.
    std::vector<float> samples(static_cast<size_t>(std::llround(length.count() * sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / sampleRate));
    return samples;
}

std::shared_ptr<AudioClip> ToneClip(float frequency, Seconds length, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples = Tone(frequency, length, sampleRate);
    clip->sampleRate = sampleRate;
    clip->name = Format("tone {} Hz", frequency);
    return clip;
}

std::string WavFile(std::span<const float> samples, int sampleRate) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data header, then
    // the samples.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, 1, 2);  // one channel
    Put(bytes, sampleRate, 4);
    Put(bytes, sampleRate * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (const float sample : samples) {
        // Clamped first, since a louder sample would wrap round in 16 bits; 1 becomes 32767 and -1
        // becomes -32767.
        Put(bytes,
            static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767))),
            2);
    }
    return bytes;
}

std::vector<float> Channel(std::span<const float> interleaved, int channel, int channels) {
    std::vector<float> one;
    for (size_t i = channel; i < interleaved.size(); i += channels) one.push_back(interleaved[i]);
    return one;
}

float RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

float AmplitudeAt(std::span<const float> samples, float frequency, int sampleRate) {
    // The Goertzel algorithm: a two-step recurrence that picks out one frequency without a full
    // transform.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / sampleRate);
    double previous = 0, beforeThat = 0;
    for (const float sample : samples) {
        const double next = sample + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = next;
    }
    const double power = previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
    // Rounding can push a power near zero below it, hence the max.
    return samples.empty() ? 0.0f : static_cast<float>(2 * std::sqrt(std::max(power, 0.0)) / samples.size());
}

}  // namespace tavik
