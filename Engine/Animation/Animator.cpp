/*
 * Holds a value and a goal for each parameter and turns them into one blended pose. Setting a
 * float moves both at once, while a switch sets just the goal and the late frame walks the value
 * towards it. The pose is written only in frames where a value changed.
 */
#include "Engine/Animation/Animator.h"

namespace tavik {

void Animator::OnRead(const Value& source) {
    for (const auto& [name, clip] : parameters) {
        if (!clip) source.Fail("the clip of '{}' is missing", name);
        clip->CheckTargets(GetObject(), source);
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    // Compared before the new value is stored, so setting the same number again causes no new
    // pose.
    changed_ |= GetFloat(name) != value;
    values_[name] = {value, value};
}

void Animator::SetBool(const std::string& name, bool on) {
    values_[name].goal = on ? 1 : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = values_.find(name);
    return parameter == values_.end() ? 0 : parameter->second.value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto parameter = values_.find(name);
    return parameter != values_.end() && parameter->second.goal > 0;
}

void Animator::OnLateFrame() {
    for (auto& [name, parameter] : values_) {
        if (parameter.value == parameter.goal) continue;
        const auto length =
            static_cast<float>(parameters.contains(name) ? parameters.at(name)->Length().count() : 0);
        // The step is a share of the clip, so going from 0 to 1 takes the clip's length: a 0.1s
        // frame of a 2s clip moves 0.05. Without a length, the step of 1 arrives at once.
        parameter.value = MoveTowards(parameter.value, parameter.goal, length > 0 ? FrameTime() / length : 1);
        changed_ = true;
    }
    if (std::exchange(changed_, false)) ShowPose();
}

void Animator::ShowPose() {
    struct Blend {
        const AnimationClip::Curve* curve;
        Vec3 value, least, most;
    };
    std::map<std::pair<std::string_view, std::string_view>, Blend> blends;
    for (const auto& [name, clip] : parameters) {
        const float time = GetFloat(name) * static_cast<float>(clip->Length().count());
        for (const AnimationClip::Curve& curve : clip->tracks.curves) {
            const Vec3 rest = curve.keys.begin()->second;
            // The first clip to touch a property supplies the starting value; later clips find
            // that entry and add to it.
            Blend& blend = blends.try_emplace({curve.part, curve.property}, Blend{&curve, rest, rest, rest})
                               .first->second;
            blend.value += curve.At(time) - rest;
            for (const auto& [keyTime, key] : curve.keys) {
                blend.least = glm::min(blend.least, key);
                blend.most = glm::max(blend.most, key);
            }
        }
    }
    for (const auto& [key, blend] : blends) {
        // With keys spanning 0 to 80, offsets of 60 and 50 add up to 110 and are written as 80.
        blend.curve->Write(GetObject(), glm::clamp(blend.value, blend.least, blend.most));
    }
}

}  // namespace tavik
