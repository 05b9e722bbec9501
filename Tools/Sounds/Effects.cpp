#include "Tools/Sounds/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace tavik {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

/// `seconds` of samples, each from its time.
std::vector<float> Make(double seconds, const std::function<double(double)>& at) {
    std::vector<float> samples(static_cast<size_t>(seconds * kEffectRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(at(static_cast<double>(i) / kEffectRate));
    return samples;
}

/// Rises over `attack` seconds, then dies away by `decay` (a time constant).
double Envelope(double t, double attack, double decay) {
    return std::min(t / attack, 1.0) * std::exp(-std::max(t - attack, 0.0) / decay);
}

/// Ends every sound softly, so that its last sample is no click.
void FadeOut(std::vector<float>& samples, double seconds = 0.01) {
    const auto length = std::min(samples.size(), static_cast<size_t>(seconds * kEffectRate));
    for (size_t i = 0; i < length; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / length;
}

/// A bell: a fundamental with inharmonic partials that fade faster than it.
double Bell(double t, double frequency) {
    return 0.5 * std::sin(kTau * frequency * t) * Envelope(t, 0.004, 0.45) +
           0.2 * std::sin(kTau * frequency * 2.76 * t) * Envelope(t, 0.004, 0.18) +
           0.1 * std::sin(kTau * frequency * 5.4 * t) * Envelope(t, 0.004, 0.08);
}

/// A soft tone that starts at `start` and lasts `length`.
double Note(double t, double start, double length, double frequency) {
    if (t < start || t > start + length) return 0;
    const double local = t - start;
    const double shape = std::sin(std::numbers::pi * std::min(local / 0.01, 1.0) / 2) *
                         std::min((start + length - t) / 0.03, 1.0);
    return shape * (std::sin(kTau * frequency * local) + 0.25 * std::sin(kTau * 2 * frequency * local));
}

/// The same noise in every build.
class Noise {
public:
    double operator()() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53) * 2 - 1;
    }

private:
    uint64_t state_ = 7;
};

}  // namespace

std::vector<Effect> MakeEffects() {
    std::vector<Effect> effects;
    const auto add = [&](std::string name, std::vector<float> samples) {
        FadeOut(samples);
        effects.push_back({std::move(name), std::move(samples)});
    };

    // Two bell strokes, a major third apart: something has been done right.
    add("chime", Make(1.4, [](double t) {
            return 0.7 * (Bell(t, 1046.5) + (t > 0.18 ? Bell(t - 0.18, 1318.5) : 0));
        }));
    // A short drop in pitch: something appears.
    add("pop", Make(0.09, [](double t) {
            const double phase = kTau * (900 * t - 3500 * t * t);
            return 0.8 * std::sin(phase) * Envelope(t, 0.002, 0.025);
        }));
    // A harsh low tone of odd harmonics: not like that.
    add("buzzer", Make(0.6, [](double t) {
            double square = 0;
            for (int harmonic = 1; harmonic <= 15; harmonic += 2)
                square += std::sin(kTau * 150 * harmonic * t) / harmonic;
            return 0.45 * square * std::min(t / 0.01, 1.0) * std::min((0.6 - t) / 0.05, 1.0);
        }));
    // Two rising notes: accepted.
    add("confirmation",
        Make(0.36, [](double t) { return 0.4 * (Note(t, 0, 0.14, 880) + Note(t, 0.15, 0.2, 1318.5)); }));
    // Two falling notes: refused.
    add("error",
        Make(0.46, [](double t) { return 0.45 * (Note(t, 0, 0.2, 415.3) + Note(t, 0.22, 0.24, 311.1)); }));
    // A very short tick of filtered noise: a button.
    Noise clickNoise;
    double smoothed = 0;
    add("click", Make(0.02, [&](double t) {
            smoothed += 0.5 * (clickNoise() - smoothed);
            return 0.9 * smoothed * Envelope(t, 0.0005, 0.003) +
                   0.3 * std::sin(kTau * 2000 * t) * Envelope(t, 0.0005, 0.002);
        }));
    // A dull low knock with a little rattle: a part set into its place.
    Noise clunkNoise;
    double rumble = 0;
    add("placement", Make(0.3, [&](double t) {
            rumble += 0.08 * (clunkNoise() - rumble);
            const double knock = std::sin(kTau * (95 * t - 40 * t * t)) * Envelope(t, 0.002, 0.07);
            return 0.7 * knock + 0.5 * rumble * Envelope(t, 0.001, 0.03);
        }));
    // A light, high double sparkle: look here.
    add("blink", Make(0.22, [](double t) {
            const double first = std::sin(kTau * 1760 * t) * Envelope(t, 0.003, 0.03);
            const double second =
                t > 0.08 ? std::sin(kTau * 2349.3 * (t - 0.08)) * Envelope(t - 0.08, 0.003, 0.04) : 0;
            return 0.4 * (first + second);
        }));
    // A shell landing close by: a sharp crack, a deep boom that drops in pitch and a long rumble.
    Noise blastNoise;
    double crack = 0, rumbleLow = 0, rumbleLower = 0;
    add("explosion", Make(2.6, [&](double t) {
            const double noise = blastNoise();
            crack += 0.6 * (noise - crack);
            rumbleLow += 0.03 * (noise - rumbleLow);
            rumbleLower += 0.03 * (rumbleLow - rumbleLower);
            const double boom = std::sin(kTau * (70 * t - 9 * t * t)) * Envelope(t, 0.004, 0.35);
            return 0.4 * crack * Envelope(t, 0.0008, 0.04) + 0.45 * boom +
                   4.0 * rumbleLower * Envelope(t, 0.02, 0.7);
        }));
    // A match: the head scratched along the box, then the hiss of its flare.
    Noise matchNoise;
    double grit = 0, gritLow = 0, hiss = 0;
    add("match-strike", Make(0.9, [&](double t) {
            const double noise = matchNoise();
            grit += 0.7 * (noise - grit);
            gritLow += 0.15 * (grit - gritLow);
            hiss += 0.35 * (noise - hiss);
            // The scratch is rough: the head catches and slips forty times a second.
            const double scratch = (grit - gritLow) * (0.6 + 0.4 * std::sin(kTau * 40 * t)) *
                                   std::min(t / 0.01, 1.0) * std::clamp((0.2 - t) / 0.03, 0.0, 1.0);
            const double flare = t > 0.14 ? hiss * Envelope(t - 0.14, 0.04, 0.25) : 0;
            return 0.9 * scratch + 0.5 * flare;
        }));
    // Wind over open ground: low rushing noise that rises and falls in gusts.
    Noise windNoise;
    double rush = 0, rushLow = 0;
    add("wind", Make(5.0, [&](double t) {
            const double noise = windNoise();
            rush += 0.05 * (noise - rush);
            rushLow += 0.02 * (rush - rushLow);
            const double gusts =
                0.55 + 0.3 * std::sin(kTau * 0.23 * t) + 0.15 * std::sin(kTau * 0.71 * t + 1);
            return 5.0 * rushLow * gusts * std::min(t / 0.6, 1.0);
        }));
    return effects;
}

}  // namespace tavik
