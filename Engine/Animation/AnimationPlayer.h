#pragma once

#include "Engine/Animation/AnimationClip.h"

namespace tavik {

/// Plays one keyframe clip at a time on its object. A finished clip stops writing.
class AnimationPlayer : public Component {
public:
    FIELD(Named<Asset<const AnimationClip>>, clips);
    /// The clip of `PlayDefault`; with a single clip, that one.
    FIELD(std::string, defaultClip);
    /// Plays the default clip whenever the object is shown.
    FIELD(bool, playAutomatically);
    /// Raised with the name of a clip that has played to its end.
    EVENT(Finished, std::string);

    /// Plays a clip from its start, in place of the present one. An unknown name is logged.
    void Play(const std::string& name);
    void PlayDefault() { Play(defaultClip); }
    void Stop() { playing_.clear(); }
    OPERATION(Play);
    OPERATION(PlayDefault);
    OPERATION(Stop);

    bool IsPlaying() const { return !playing_.empty(); }
    /// Zero for an unknown name.
    Seconds Length(std::string_view name) const;
    /// Overrides the clip's own `loop`, for this player only.
    void SetLooping(const std::string& name, bool loop) { looping_[name] = loop; }

    void OnRead(const Value& source) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;
    /// Ahead of whatever follows an animated object.
    int ExecutionOrder() const override { return order::kEngine; }

private:
    std::string playing_;
    Seconds startedAt_{0};
    Named<bool> looping_;
};

}  // namespace tavik
