#pragma once

#include <string>
#include <vector>

namespace tavik {

/// A short sound that content plays by its name below `shared/sounds`.
struct Effect {
    std::string name;
    /// One channel, from -1 to 1.
    std::vector<float> samples;
};

inline constexpr int kEffectRate = 48000;

/// Chime, pop, buzzer, confirmation, error, click, placement, blink, explosion and match-strike, made from
/// sine waves and noise.
std::vector<Effect> MakeEffects();

}  // namespace tavik
