#pragma once

#include <chrono>

namespace tavik {

using namespace std::chrono_literals;

/// A span of the world's time. `500ms` and `1.5s` convert to it; a number does so as `Seconds{number}`.
using Seconds = std::chrono::duration<double>;

inline constexpr Seconds kPhysicsStep = 20ms;

/// Forgives the rounding in a sum of frame times, so that a wait of 2 s ends in the frame that reaches 2 s.
inline constexpr Seconds kTimeTolerance = 1us;

/// The current world's time since it was made.
Seconds Now();

/// The duration of the current world's present frame, in seconds.
float FrameTime();

}  // namespace tavik
