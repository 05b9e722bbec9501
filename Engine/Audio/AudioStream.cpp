#include "Engine/Audio/AudioStream.h"

#include <utility>

namespace tavik {

void AudioStream::Push(std::span<const float> samples) {
    queued_.insert(queued_.end(), samples.begin(), samples.end());
    if (queued_.size() > kMostQueued) {
        queued_.erase(queued_.begin(), queued_.end() - static_cast<std::ptrdiff_t>(kMostQueued));
    }
}

std::vector<float> AudioStream::TakeAll() {
    return std::exchange(queued_, {});
}

}  // namespace tavik
