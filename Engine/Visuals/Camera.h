#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Visuals/Texture.h"

namespace tavik {

/// A view from its object, along its forward direction.
///
/// A camera with a `target` draws into that texture, which a material can show: a screen, a mirror. One
/// without is an eye: the player rig's head, or, in a scene seen without a rig, where the viewer stands.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    FIELD(float, fieldOfView, 70.0f);
    FIELD(float, near, 0.05f);
    FIELD(float, far, 500.0f);
    /// The texture it draws into, at that texture's size.
    OPTIONAL_FIELD(Asset<Texture>, target);
    /// Eyes: the one with the highest number is looked through.
    FIELD(int, priority, 0);
};

}  // namespace tavik
