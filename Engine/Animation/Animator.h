#pragma once

#include "Engine/Animation/AnimationClip.h"

namespace tavik {

/// Poses its object by named parameters, each of which has a clip.
///
/// A number from 0 to 1 picks that share of its clip. A switch plays its clip forwards while it is on and
/// backwards while it is off. Where several parameters move one part, each adds how far its clip has come
/// from its first key, within the range that the clips span.
class Animator : public Component {
public:
    FIELD(Named<Asset<const AnimationClip>>, parameters);

    /// A parameter without a clip is remembered and moves nothing.
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool on);
    OPERATION(SetFloat);
    OPERATION(SetBool);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    void OnRead(const Value& source) override;
    void OnLateFrame() override;
    int ExecutionOrder() const override { return order::kEngine; }

private:
    struct Parameter {
        float value = 0;
        float goal = 0;
    };

    void ShowPose();

    Named<Parameter> values_;
    bool changed_ = false;
};

}  // namespace tavik
