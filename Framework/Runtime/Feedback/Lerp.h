#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Moves one object to where another is, at a fixed speed. On arrival it says so every frame until someone
/// clears `checklerp`.
class LerpPos : public Component {
public:
    EVENT(PosLerp);
    FIELD(bool, checklerp, false);
    /// Metres a second.
    FIELD(float, Ttime, 1.0f);
    OPTIONAL_FIELD(Ref<Object>, target);
    OPTIONAL_FIELD(Ref<Object>, BB_Basket);

    void ActiveLerp(bool lp) { checklerp = lp; }
    OPERATION(ActiveLerp);

    void OnFrame() override;
};

/// Grows or shrinks a list of objects to one local scale, and says when all are there.
class LerpScale : public Component {
public:
    enum class Mode { Lerp = 0, MoveTowards = 1 };

    EVENT(LerpComplete);
    FIELD(Vec3, targetScale, Vec3{1});
    /// `MoveTowards`: units a second. `Lerp`: the share of the remaining way covered a second.
    FIELD(float, speed, 1.0f);
    FIELD(Mode, mode, Mode::Lerp);
    FIELD(bool, IsActive, false);
    OPTIONAL_FIELD(std::vector<Ref<Object>>, currentgameobj);
    /// How many of the objects were found at the target in the last check.
    int count = 0;

    /// Scales these objects, in place of those of any earlier run, and runs while `istrue`.
    void Run(Vec3 target, std::vector<Ref<Object>> obj, bool istrue, Mode _mode, float _speed);
    void Run(Vec3 target, Ref<Object> _obj, bool istrue, Mode _mode, float _speed);
    /// Leaves the objects where they are.
    void StopLerp() { IsActive = false; }
    OPERATION(StopLerp);

    void OnFrame() override;
};

}  // namespace tavik
