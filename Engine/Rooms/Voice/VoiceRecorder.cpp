/*
 * Cuts the microphone's samples into 20 ms frames, measures how loud each is and, while
 * transmitting in a room, encodes them into a short queue. `OnFrame` fills the queue and
 * `TakeFrames` empties it; samples that do not fill a frame wait for the next call. Enabled
 * recorders stand in a list for each world, from which `Primary` picks.
 */
#include "Engine/Rooms/Voice/VoiceRecorder.h"

#include <cmath>

#include "Engine/Audio/Microphone.h"
#include "Engine/Rooms/RoomClient.h"

namespace tavik {
namespace {

/// A fifth of a second: a sender that stops taking frames does not get a backlog.
constexpr size_t kMostWaiting = 10;

struct LiveRecorders {
    std::vector<Ref<VoiceRecorder>> all;
};

}  // namespace

// Dead references go first, so the front is the recorder that has been enabled longest; one that
// was disabled rejoins at the back.
Ref<VoiceRecorder> VoiceRecorder::Primary() {
    auto& live = PerWorld<LiveRecorders>().all;
    std::erase_if(live, [](const Ref<VoiceRecorder>& recorder) { return !recorder; });
    return live.empty() ? Ref<VoiceRecorder>{} : live.front();
}

void VoiceRecorder::OnEnable() {
    PerWorld<LiveRecorders>().all.emplace_back(this);
}

void VoiceRecorder::OnDisable() {
    std::erase(PerWorld<LiveRecorders>().all, Ref<VoiceRecorder>{this});
    pending_.clear();
    frames_.clear();
    level_ = 0;
}

bool VoiceRecorder::IsTransmitting() const {
    return transmit && GetWorld().Get<Microphone>().IsPresent();
}

std::vector<Bytes> VoiceRecorder::TakeFrames() {
    std::vector<Bytes> taken{std::make_move_iterator(frames_.begin()),
                             std::make_move_iterator(frames_.end())};
    frames_.clear();
    return taken;
}

void VoiceRecorder::OnFrame() {
    const std::span<const float> captured = GetWorld().Get<Microphone>().Captured();
    pending_.insert(pending_.end(), captured.begin(), captured.end());
    // Outside a room nobody would hear it: compressing then only costs the frame its time.
    const bool transmitting = IsTransmitting() && GetWorld().Get<RoomClient>().InRoom();
    size_t used = 0;
    // With 1500 samples pending, one frame of 960 is used and 540 stay.
    for (; pending_.size() - used >= voice::kFrameSamples; used += voice::kFrameSamples) {
        const std::span<const float> frame{pending_.data() + used, voice::kFrameSamples};
        double sum = 0;
        for (const float sample : frame) sum += static_cast<double>(sample) * sample;
        level_ = static_cast<float>(std::sqrt(sum / voice::kFrameSamples));
        // The level is measured even while not transmitting, and the samples are used up, so
        // switching on sends no old speech.
        if (!transmitting) continue;
        Bytes packet = encoder_.Encode(frame);
        if (packet.empty()) continue;
        frames_.push_back(std::move(packet));
        if (frames_.size() > kMostWaiting) frames_.pop_front();
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace tavik
