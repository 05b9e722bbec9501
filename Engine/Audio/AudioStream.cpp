#include "Engine/Audio/AudioStream.h"

#include <utility>

namespace tavik {
namespace {

/// A little more than the gap between two frames of a voice.
constexpr Seconds kSounding = 100ms;

}  // namespace

void AudioStream::Push(std::span<const float> samples) {
    if (!samples.empty()) lastSound_ = Now();
    queued_.insert(queued_.end(), samples.begin(), samples.end());
    if (queued_.size() > kMostQueued) {
        queued_.erase(queued_.begin(), queued_.end() - static_cast<std::ptrdiff_t>(kMostQueued));
    }
}

bool AudioStream::IsSounding() const {
    return Now() - lastSound_ < kSounding;
}

std::vector<float> AudioStream::TakeAll() {
    return std::exchange(queued_, {});
}

}  // namespace tavik
