#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace tavik {

/// A sine tone at half of full scale.
std::vector<float> Tone(float frequency, Seconds length, int sampleRate = 48000);
std::shared_ptr<AudioClip> ToneClip(float frequency, Seconds length, int sampleRate = 48000);

/// The bytes of a 16-bit WAV file of one channel.
std::string WavFile(std::span<const float> samples, int sampleRate = 48000);

/// One channel of interleaved samples.
std::vector<float> Channel(std::span<const float> interleaved, int channel, int channels = 2);
float RootMeanSquare(std::span<const float> samples);
/// The amplitude of the samples' component at one frequency (Goertzel): 0.5 for a `Tone` of it.
float AmplitudeAt(std::span<const float> samples, float frequency, int sampleRate = 48000);

}  // namespace tavik
