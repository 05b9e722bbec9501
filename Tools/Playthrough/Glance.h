#pragma once

#include <string>

#include "Engine/Core/World.h"

namespace tavik {

/// Where a person in the headset looks from, and how much the headset shows: the playthrough's pictures
/// are taken through the same.
struct Eyes {
    Pose pose;
    /// Vertical, in degrees.
    float fieldOfView = 70;
    float aspect = 16.0f / 9;
    /// What is nearer than this is not drawn: an eye within a piece sees out of it.
    float near = 0.05f;
};

/// What the eyes make of an object at one moment.
struct Glimpse {
    enum class Kind {
        /// Some of what it draws is in frame and reaches the eye.
        Seen,
        /// It is inactive, or draws nothing.
        NotShown,
        /// All it draws lies outside the frame.
        OutOfFrame,
        /// What of it is in frame shows only its backs: the eye is within it, or behind it.
        FacingAway,
        /// What of it is in frame lies behind something drawn.
        Hidden,
    };
    Kind kind = Kind::NotShown;
    /// For `Hidden`: what hides the most of it.
    std::string by;

    bool Seen() const { return kind == Kind::Seen; }
    /// "CPU is behind Case/Lid": for messages and the playthrough's line.
    std::string Describe(const std::string& what) const;
};

/// Judges whether `target` is seen from `eyes`: a set of points on the triangles that it draws (a widget of
/// a panel: on its rectangle; what draws nothing: on its colliders) is tried, and it is seen if some point
/// lies in frame, on a face turned to the eye, and with no opaque surface of another object between. What is
/// see-through, glows or is lettering hides nothing, nor does a collider that draws nothing, nor anything
/// within `ignoring` (the viewer's own rig) or held in a hand.
Glimpse Glance(const World& world, const Eyes& eyes, const Object& target, const Object* ignoring = nullptr);

}  // namespace tavik
