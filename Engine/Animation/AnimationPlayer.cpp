/*
 * Keeps the name and start time of one playing clip and, late in each frame, shows that clip at
 * the time elapsed since. Reading the data settles the default clip and checks each clip against
 * the object, which playback then relies on.
 */
#include "Engine/Animation/AnimationPlayer.h"

#include <cmath>

namespace tavik {

void AnimationPlayer::OnRead(const Value& source) {
    if (defaultClip.empty() && clips.size() == 1) defaultClip = clips.begin()->first;
    if ((playAutomatically || !defaultClip.empty()) && !clips.contains(defaultClip)) {
        source.Fail("there is no default clip named '{}'", defaultClip);
    }
    for (const auto& [name, clip] : clips) {
        if (!clip) source.Fail("the clip '{}' is missing", name);
        clip->CheckTargets(GetObject(), source);
    }
}

void AnimationPlayer::OnEnable() {
    if (playAutomatically && !IsPlaying()) PlayDefault();
}

void AnimationPlayer::Play(const std::string& name) {
    if (!clips.contains(name)) return Log::Error("'{}' has no animation named '{}'", GetObject().name, name);
    playing_ = name;
    startedAt_ = Now();
}

Seconds AnimationPlayer::Length(std::string_view name) const {
    const auto clip = clips.find(name);
    return clip == clips.end() ? 0s : clip->second->Length();
}

void AnimationPlayer::OnLateFrame() {
    if (!IsPlaying()) return;
    // A copy, because Stop clears the playing name and Finished still needs it.
    const std::string name = playing_;
    const AnimationClip& clip = *clips.at(name);
    const Seconds time = Now() - startedAt_;

    // A looping clip of 2s shows its 1s pose after 5s. Zero length is kept out because the
    // remainder would be NaN.
    if ((looping_.contains(name) ? looping_.at(name) : clip.loop) && clip.Length() > 0s) {
        return clip.Show(GetObject(), Seconds{std::fmod(time.count(), clip.Length().count())});
    }
    if (time + kTimeTolerance < clip.Length()) return clip.Show(GetObject(), time);
    // Stopping before Finished is raised lets a handler start another clip without having it
    // cleared here.
    Stop();
    clip.Show(GetObject(), clip.Length());
    Finished(name);
}

}  // namespace tavik
