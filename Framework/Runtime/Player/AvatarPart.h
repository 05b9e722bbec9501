#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// One piece of an avatar model, kept on the streamed head or hand that it belongs to, after that has
/// moved for the frame. An upright piece, such as the torso or the name above the head, turns only with the
/// heading of what it follows, so that nodding does not swing the body.
class AvatarPart : public Component {
public:
    OPTIONAL_FIELD(Ref<Object>, target);
    /// Where the piece sits from the target, in the target's frame (its heading's, when upright).
    FIELD(Vec3, offset, Vec3{0});
    FIELD(bool, upright, false);

    void OnLateFrame() override;
};

}  // namespace tavik
