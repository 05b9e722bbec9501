#pragma once

#include <cmath>
#include <numbers>

#include "Engine/Audio/Microphone.h"

namespace tavik {

/// A microphone that hears a steady tone, as many samples each frame as the world's clock has moved on.
class ToneMicrophone : public Microphone::Source {
public:
    ToneMicrophone(const World& world, float frequency, float amplitude = 0.5f)
        : world_{world}, frequency_{frequency}, amplitude_{amplitude} {}

    void Read(std::vector<float>& samples) override {
        due_ += world_.FrameDuration().count() * Microphone::kSampleRate;
        for (; due_ >= 1; due_ -= 1, ++made_) {
            const double phase =
                2 * std::numbers::pi * frequency_ * static_cast<double>(made_) / Microphone::kSampleRate;
            samples.push_back(amplitude_ * static_cast<float>(std::sin(phase)));
        }
    }

private:
    const World& world_;
    float frequency_, amplitude_;
    double due_ = 0;
    uint64_t made_ = 0;
};

}  // namespace tavik
