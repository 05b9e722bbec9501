/*
 * Keeps playback as arithmetic on the world's clock: a position is stored with the moment it was
 * taken, and later positions are worked out from the two. Starting, resuming and changing pitch
 * all go through `Rebase`, which stores a new pair and raises `starts_`. `OnFrame` notices a
 * changed pitch and the end of a clip.
 */
#include "Engine/Audio/AudioSource.h"

#include <cmath>

namespace tavik {
namespace {

struct LiveSources {
    std::vector<Ref<AudioSource>> all;
};

}  // namespace

std::vector<Ref<AudioSource>> AudioSource::AllLive() {
    auto& live = PerWorld<LiveSources>().all;
    std::erase_if(live, [](const Ref<AudioSource>& source) { return !source; });
    return live;
}

void AudioSource::OnEnable() {
    PerWorld<LiveSources>().all.emplace_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(PerWorld<LiveSources>().all, Ref<AudioSource>{this});
}

void AudioSource::Play() {
    if (!clip && !stream_) return Stop();
    playing_ = true;
    paused_ = false;
    Rebase(0s);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    pausedAt_ = 0s;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    pausedAt_ = Position();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Rebase(pausedAt_);
}

void AudioSource::Rebase(Seconds position) {
    pausedAt_ = position;
    startedAt_ = Now();
    runningPitch_ = pitch;
    ++starts_;
}

Seconds AudioSource::Position() const {
    if (!playing_) return 0s;
    if (paused_) return pausedAt_;
    // Rebased at 2 s with pitch 1.5, it stands at 2 + 4 * 1.5 = 8 s four seconds later. A negative
    // pitch counts as 0 and holds the position still.
    return pausedAt_ + (Now() - startedAt_) * static_cast<double>(std::max(runningPitch_, 0.0f));
}

bool AudioSource::IsPlaying() const {
    if (stream_) return playing_ && !paused_ && stream_->IsSounding();
    if (!playing_ || paused_ || !clip) return false;
    return loop || Position() + kTimeTolerance < clip->Length();
}

Seconds AudioSource::Time() const {
    if (!playing_ || !clip) return 0s;
    const Seconds length = clip->Length();
    const Seconds position = Position();
    if (loop && length > 0s) return Seconds{std::fmod(position.count(), length.count())};
    return std::min(position, length);
}

void AudioSource::SetTime(Seconds time) {
    if (!playing_) return;
    if (paused_) {
        pausedAt_ = time;
        ++starts_;
    } else {
        Rebase(time);
    }
}

void AudioSource::OnFrame() {
    if (!playing_ || paused_ || stream_) return;
    if (!clip) return Stop();
    // `Time` folds a loop where `Position` does not: 7 s into a looping 3 s clip goes on from 1 s.
    if (pitch != runningPitch_) Rebase(Time());
    if (loop || IsPlaying()) return;
    // Stopping comes before the event, so that a handler can call `Play` again without having it
    // undone.
    Stop();
    Finished();
}

}  // namespace tavik
