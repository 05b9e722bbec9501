/*
 * Keeps a video's time by the world's clock and readies the texture for its pictures, without
 * decoding any itself. While it plays, the position is `offset_` plus the time since `startedAt_`;
 * paused or stopped, it is `offset_` alone. `OnFrame` compares that position with the clip's
 * length to raise `EndReached`, and `ended_` then holds the time at the end.
 */
#include "Engine/Audio/VideoPlayer.h"

#include <cmath>

namespace tavik {
namespace {

struct LivePlayers {
    std::vector<Ref<VideoPlayer>> all;
};

}  // namespace

std::vector<Ref<VideoPlayer>> VideoPlayer::AllLive() {
    auto& live = PerWorld<LivePlayers>().all;
    std::erase_if(live, [](const Ref<VideoPlayer>& player) { return !player; });
    return live;
}

void VideoPlayer::OnEnable() {
    PerWorld<LivePlayers>().all.emplace_back(this);
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
    std::erase(PerWorld<LivePlayers>().all, Ref<VideoPlayer>{this});
}

void VideoPlayer::PrepareOutput() {
    if (!clip) return;
    if (targetTexture) {
        output_ = targetTexture;
        if (output_->Width() == 0 || output_->Height() == 0) output_->Resize(clip->width, clip->height);
        return;
    }
    // Unset, it is the renderer of its own object, as the field says.
    if (!targetRenderer) targetRenderer = GetObject().Get<MeshRenderer>();
    if (!targetRenderer) return;
    // A texture of the right size is kept across starts, so whoever holds `Output` goes on seeing
    // the same one.
    const bool fits = output_ && output_->Width() == clip->width && output_->Height() == clip->height;
    if (!fits) {
        output_ = std::make_shared<Texture>(clip->width, clip->height);
        output_->name = clip->name;
        output_->repeat = false;
    }
    if (const Asset<Material> material = targetRenderer->OwnMaterial())
        material->SetTexture("_MainTex", output_);
}

void VideoPlayer::Play() {
    if (!clip) return;
    PrepareOutput();
    // `offset_` already holds the place of the pause, so only the clock's base moves. `rounds_`
    // stays too, and ends already reported are not reported again.
    if (paused_) {
        paused_ = false;
        startedAt_ = Now();
        return;
    }
    // Starting a player that is running leaves its time alone.
    if (playing_) return;
    playing_ = true;
    ended_ = false;
    offset_ = 0s;
    rounds_ = 0;
    startedAt_ = Now();
}

void VideoPlayer::Stop() {
    playing_ = paused_ = ended_ = false;
    offset_ = 0s;
}

void VideoPlayer::Pause() {
    if (!playing_ || paused_) return;
    offset_ = Position();
    paused_ = true;
}

void VideoPlayer::SetTime(Seconds time) {
    offset_ = std::max(time, Seconds{0});
    startedAt_ = Now();
    rounds_ = 0;
    ended_ = false;
}

Seconds VideoPlayer::Position() const {
    return paused_ || !playing_ ? offset_ : offset_ + (Now() - startedAt_);
}

Seconds VideoPlayer::Time() const {
    if (!clip) return 0s;
    const Seconds length = clip->Length();
    if (ended_) return length;
    const Seconds position = Position();
    // The tolerance makes a position just short of a round's end count as the start of the next.
    if (loop && length > 0s)
        return Seconds{std::fmod(position.count() + kTimeTolerance.count(), length.count())};
    return std::min(position, length);
}

int64_t VideoPlayer::Frame() const {
    if (!clip) return 0;
    const auto frame = static_cast<int64_t>(std::floor((Time() + kTimeTolerance).count() * clip->frameRate));
    // At the end of a 10 s clip with 25 frames a second the product is 250, while the last picture
    // is 249.
    return std::clamp<int64_t>(frame, 0, clip->frameCount - 1);
}

void VideoPlayer::OnFrame() {
    if (!IsPlaying() || !clip) return;
    const Seconds length = clip->Length();
    // At 7 s a 3 s clip has passed its end twice. A frame that jumps over several ends raises the
    // event once, and a clip without length ends at once.
    const auto rounds = length > 0s ? static_cast<int64_t>((Position() + kTimeTolerance) / length) : 1;
    if (rounds <= rounds_) return;
    // All state is settled before the event, so a handler may call `Play` or `SetTime` and have it
    // last.
    rounds_ = rounds;
    if (!loop) {
        playing_ = false;
        ended_ = true;
    }
    EndReached(this);
}

}  // namespace tavik
