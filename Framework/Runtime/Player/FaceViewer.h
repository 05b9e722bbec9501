#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Turns a canvas about the vertical to face whoever looks at it, so that a name above an avatar reads from
/// anywhere in the room. It turns after the avatar's parts have moved.
class FaceViewer : public Component {
public:
    int ExecutionOrder() const override { return order::kDefault + 1; }
    void OnLateFrame() override;
};

}  // namespace tavik
