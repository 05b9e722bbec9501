#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Keeps its object where another object is, and turned as it is, frame by frame.
class FollowTransforms : public Component {
public:
    OPTIONAL_FIELD(Ref<Object>, FollowThis);
    FIELD(bool, followRotation, true);
    FIELD(bool, followPosition, true);

    void OnCreate() override { startPosition_ = GetObject().LocalPosition(); }
    void OnFrame() override;

private:
    Vec3 startPosition_{0};
};

}  // namespace tavik
