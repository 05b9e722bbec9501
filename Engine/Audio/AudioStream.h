#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Time.h"

namespace tavik {

/// Sound that arrives while it plays, such as another member's voice: mono samples that a producer adds
/// and whatever makes them heard takes. With nobody taking them it keeps only the latest, so that a world
/// without speakers holds no more than a moment of it.
class AudioStream {
public:
    static constexpr int kSampleRate = 48000;
    /// Half a second.
    static constexpr size_t kMostQueued = kSampleRate / 2;

    void Push(std::span<const float> samples);
    /// Everything queued, oldest first.
    std::vector<float> TakeAll();
    size_t Queued() const { return queued_.size(); }
    /// Whether sound has come in the last moment, by the current world's clock.
    bool IsSounding() const;

private:
    std::vector<float> queued_;
    Seconds lastSound_{-1e9};
};

}  // namespace tavik
