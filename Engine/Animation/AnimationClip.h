#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Component.h"

namespace tavik {

/// Keyframes for an object and its parts. Each curve maps seconds to a value:
///
///     loop: true
///     tracks:
///       self: {at: {0: [0, 0, 0], 2: [0, 0, 3]}}
///       LeftArm: {rotate: {0: [0, 0, 0], 1: [-80, 0, 0], 2: [0, 0, 0]}, ease: Linear}
///       Helmet: {active: {0: true, 1.5: false}}
///
/// `at`, `rotate` and `scale` are local. Any other name is a number for `Component::SetProperty`.
class AnimationClip : public DataAsset {
public:
    struct Curve {
        std::string part;
        std::string property;
        Ease ease = Ease::InOutQuad;
        std::map<float, Vec3> keys;

        Vec3 At(float time) const;
        /// What the curve acts on: a part of `root`, else a descendant by its names.
        Ref<Object> Target(Object& root) const;
        void Write(Object& root, Vec3 value) const;
    };
    struct Tracks {
        std::vector<Curve> curves;
    };

    FIELD(bool, loop);
    FIELD(Tracks, tracks);

    /// The time of the last key.
    Seconds Length() const { return length_; }

    /// Fails at `source` if `root` lacks a part that the clip moves.
    void CheckTargets(Object& root, const Value& source) const;
    /// Sets `root` and its parts to how they are at `time`.
    void Show(Object& root, Seconds time) const;

    void OnRead(const Value& source) override;

private:
    Seconds length_{0};
};

void Decode(const Value& value, AnimationClip::Tracks& tracks);

}  // namespace tavik
