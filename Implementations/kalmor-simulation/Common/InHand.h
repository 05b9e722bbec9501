#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Visuals/Camera.h"

/// Things the trainee is given rather than takes: a piece put into the hand without a grab, to be carried to
/// where it is fitted, and a sheet held up before the eyes to be read.
namespace tavik::plant {

/// Where a piece sits in the hand that carries it: a local position in metres, Euler angles in degrees.
struct Grip {
    Vec3 position;
    Vec3 rotation;
};

/// Makes `piece` a child of `hand` at `grip`, so that it moves with the hand until it is fitted; returns
/// where it came from. It is not shown here: a piece can go into the hand out of sight.
Ref<Object> PutIntoHand(const Ref<Object>& piece, const Ref<Object>& hand, const Grip& grip);

/// The eye that draws to the screen: the live camera with the highest priority.
Ref<Camera> Eye(const World& world);

/// Holds `sheet` up `distance` metres along the trainee's gaze, pitch included, at a fixed world rotation
/// whatever the heading, and grows it to `scale` over `grow`. It stays there while it is read.
void HoldUpBeforeTheEyes(const Ref<Object>& sheet, float distance, Vec3 rotation, Vec3 scale, Seconds grow);

}  // namespace tavik::plant
