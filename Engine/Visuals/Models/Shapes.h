#pragma once

#include <optional>

#include "Engine/Visuals/Models/Piece.h"

namespace tavik {

// The parametric shapes of which models are made, each in its own space, in metres. Where a shape may be
// smooth or faceted, `smooth` decides; left unset, surfaces that turn by less than `kSmoothAngle` between
// neighbouring faces are shaded smooth and sharper edges stay crisp.

inline constexpr float kSmoothAngle = 40;

/// A box centred on its origin. A bevel cuts every edge at 45 degrees, that far back from it.
Piece Box(Vec3 size, float bevel = 0);

/// A profile of (radius, height) points turned about Y, from `from` through `arc` degrees, starting at +Z
/// and turning towards +X. An open profile ends on the axis or leaves its ends open; a partial turn has its
/// two ends closed.
struct Lathe {
    std::vector<Vec2> profile;
    bool closed = false;
    int sides = 24;
    float from = 0;
    float arc = 360;
    std::optional<bool> smooth;
};
Piece Turn(const Lathe& lathe);

Piece Cylinder(float radius, float height, int sides, std::optional<bool> smooth = {});
Piece Tube(float outer, float inner, float height, int sides, std::optional<bool> smooth = {});
/// A slice of a tube, such as one segment of a support ring.
Piece RingSector(float outer, float inner, float height, float from, float arc, int sides,
                 std::optional<bool> smooth = {});

/// An outline in the XY plane, with holes, extruded along Z and centred on Z = 0.
Piece Extrude(const std::vector<Vec2>& outline, const std::vector<std::vector<Vec2>>& holes, float depth,
              std::optional<bool> smooth = {});

/// A closed profile swept along a path of at least two points: a pipe, a handrail, a cable. The profile's
/// X lies along the path's side and its Y along the path's up, which starts as near to world up as it can.
struct Sweep {
    std::vector<Vec2> profile;
    std::vector<Vec3> path;
    bool caps = true;
    std::optional<bool> smooth;
};
Piece SweepAlong(const Sweep& sweep);

/// A regular polygon: a circle's profile.
std::vector<Vec2> Circle(float radius, int sides);
/// Points on an arc about Y at this radius, like `Lathe`'s angles.
std::vector<Vec3> ArcPath(float radius, float from, float arc, int segments);

}  // namespace tavik
