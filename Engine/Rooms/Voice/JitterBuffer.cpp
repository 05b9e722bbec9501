#include "Engine/Rooms/Voice/JitterBuffer.h"

#include <algorithm>

namespace tavik {
namespace {

/// About five seconds of frames in time before the buffer holds one frame less.
constexpr int kTurnsBeforeShrinking = 250;
/// Frames far ahead of the flow mean that the speaker started over.
constexpr uint32_t kFarAhead = 500;

}  // namespace

JitterBuffer::JitterBuffer(Settings settings) : settings_{settings}, target_{settings.least} {}

void JitterBuffer::Push(uint32_t sequence, Bytes frame) {
    if (playing_ && Before(sequence, next_)) {
        // Its turn has passed. It would have needed a longer wait, so wait longer from now on.
        ++late_;
        Grow();
        return;
    }
    if (playing_ && sequence - next_ > kFarAhead) {
        frames_.clear();
        playing_ = false;
    }
    frames_.emplace(sequence, std::move(frame));
    // A full buffer lets the oldest go: the flow has fallen behind.
    while (frames_.size() > static_cast<size_t>(2 * settings_.most)) frames_.erase(frames_.begin());
}

void JitterBuffer::Grow() {
    target_ = std::min(target_ + 1, settings_.most);
    turnsInTime_ = 0;
}

JitterBuffer::Out JitterBuffer::Pop() {
    if (!playing_) {
        if (frames_.size() < static_cast<size_t>(target_)) return {};
        // Numbers wrap: the flow starts at the first frame after the largest gap.
        playing_ = true;
        next_ = frames_.begin()->first;
        for (auto it = frames_.begin(); std::next(it) != frames_.end(); ++it) {
            if (std::next(it)->first - it->first > kFarAhead) next_ = std::next(it)->first;
        }
        std::erase_if(frames_, [&](const auto& held) { return Before(held.first, next_); });
        missingInARow_ = 0;
    }
    // Held well past the target: the flow lags behind the speaker, so skip a frame to catch up.
    if (frames_.size() > static_cast<size_t>(target_ + 2)) {
        const auto oldest = frames_.find(next_);
        if (oldest != frames_.end()) frames_.erase(oldest);
        ++next_;
    }
    if (++turnsInTime_ >= kTurnsBeforeShrinking) {
        turnsInTime_ = 0;
        target_ = std::max(target_ - 1, settings_.least);
    }
    const auto found = frames_.find(next_);
    if (found != frames_.end()) {
        Out out{Turn::Frame, std::move(found->second)};
        frames_.erase(found);
        ++next_;
        missingInARow_ = 0;
        return out;
    }
    if (!frames_.empty()) {
        // Later frames are here already: this one is lost.
        ++next_;
        return {Turn::Missing, {}};
    }
    // Nothing is here: the frame may only be late, so its turn waits, the flow falls a frame behind, and
    // the buffer aims to hold more.
    if (missingInARow_ == 0) Grow();
    if (++missingInARow_ >= settings_.silence) {
        playing_ = false;
        return {};
    }
    return {Turn::Missing, {}};
}

}  // namespace tavik
