/*
 * Builds meshes as `Piece` values from a few sizes or a 2-D outline. `Box` lists its own corners;
 * the turned, extruded and swept shapes share another path: the outline is made counter-clockwise,
 * `Edges` gives it normals and running distances, and quads are written edge by edge. Flat ends go
 * through `Triangulate` and `FlatFace`, while cylinders, tubes and ring sectors merely describe a
 * profile for `Turn`. The winding must be settled before `Edges` runs, because that alone decides
 * which side its normals point to.
 */
#include "Engine/Visuals/Models/Shapes.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "Engine/Visuals/Models/Triangulate.h"

namespace tavik {
namespace {

// Expects unit vectors. Rounding can push their dot product just past 1, where `acos` gives NaN,
// hence the clamp. A zero vector gives a dot of 0 and so counts as 90 degrees.
float AngleBetween(Vec2 a, Vec2 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

/// The edges of a line of points, each with the outward normals at its two ends: shared with a neighbour
/// where the line bends gently (or always, or never, as `smooth` says), and its own where it bends sharply.
struct Edge {
    Vec2 from, to;
    Vec2 fromNormal, toNormal;
    float start = 0;  // the distance along the line at `from`
    float length = 0;
};

// Gives one edge per pair of neighbouring points, plus one from last to first if closed. Repeated
// points still yield an edge, with zero length and a zero normal, so callers must skip those
// before drawing.
std::vector<Edge> Edges(const std::vector<Vec2>& points, bool closed, std::optional<bool> smooth) {
    const size_t count = closed ? points.size() : points.size() - 1;
    std::vector<Vec2> normals(count);
    std::vector<Edge> edges(count);
    float along = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        const Vec2 direction = to - from;
        const float length = glm::length(direction);
        // Counter-clockwise, the outside lies to the right of the way round.
        normals[i] = length > 0 ? Vec2{direction.y, -direction.x} / length : Vec2{0};
        edges[i] = {from, to, normals[i], normals[i], along, length};
        along += length;
    }
    // An unset `smooth` leaves the choice to the angle: a 24-sided circle turns 15 degrees per
    // corner and is joined, an 8-sided one turns 45 and stays crisp.
    const auto joins = [&](size_t a, size_t b) {
        return smooth.value_or(AngleBetween(normals[a], normals[b]) < kSmoothAngle);
    };
    for (size_t i = 0; i < count; ++i) {
        // The last edge of an open line has no successor; in a closed one it wraps round to edge
        // 0.
        if (i + 1 < count || closed) {
            const size_t next = (i + 1) % count;
            if (joins(i, next)) {
                // Opposite normals sum to zero, which cannot be normalised; the tiny offset gives
                // such a sum a direction and is too small to matter otherwise.
                const Vec2 shared = glm::normalize(normals[i] + normals[next] + Vec2{1e-9f, 0});
                edges[i].toNormal = shared;
                edges[next].fromNormal = shared;
            }
        }
    }
    return edges;
}

// An open profile is measured as if its last point were joined to its first, so this works for it
// too.
std::vector<Vec2> CounterClockwise(std::vector<Vec2> points) {
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    return points;
}

// Turns a (radius, height) pair about Y: 0 degrees puts the radius on +Z, 90 degrees on +X.
// Profile normals go through it as well, since they are pairs of the same kind.
Vec3 Around(Vec2 point, float degrees) {
    const float angle = glm::radians(degrees);
    return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

/// A face of flat triangles in a plane, from 2-D points and the triangles between them.
void FlatFace(Piece& piece, const std::vector<Vec2>& points, const std::vector<uint32_t>& triangles,
              const auto& place, Vec3 normal) {
    std::vector<uint32_t> vertices;
    // Vertices are added in the order of `points`, so the triangle indices can be looked up here
    // directly. The 2-D point doubles as the texture coordinate.
    for (Vec2 point : points) vertices.push_back(piece.Vertex(place(point), normal, point));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        piece.Triangle(vertices[triangles[i]], vertices[triangles[i + 1]], vertices[triangles[i + 2]]);
}

// The shortest rotation taking one unit direction to another, such as 90 degrees about +Y from +Z
// to +X. Parallel and opposite directions both leave the cross product without a usable axis, and
// give no rotation.
Quat Between(Vec3 from, Vec3 to) {
    const Vec3 axis = glm::cross(from, to);
    const float sine = glm::length(axis);
    if (sine < 1e-6f) return kNoRotation;
    return AngleAxis(glm::degrees(std::atan2(sine, glm::dot(from, to))), axis / sine);
}

}  // namespace

Piece Box(Vec3 size, float bevel) {
    Piece piece;
    const Vec3 half = glm::abs(size) / 2.0f;
    // A bevel deeper than the smallest half size would turn `inner` negative and the faces inside
    // out.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - bevel;
    // A point given per axis by how far out it lies: on a face (the half size) or short of it.
    const auto point = [&](int axis, float side, Vec3 at) {
        Vec3 result = at;
        result[axis] = side * half[axis];
        return result;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Each face lies at the full half size but spans only `inner`. A 2 m cube with a bevel of
        // 0.25 has faces at 1 that reach 0.75 to either side.
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Vec3> corners;
            for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                Vec3 at{0};
                at[u] = su * inner[u];
                at[v] = sv * inner[v];
                corners.push_back(point(axis, side, at));
            }
            piece.FlatPolygon(corners, Vec3{0});
        }
    }
    // Without a bevel `inner` equals `half`, so the six faces already meet.
    if (bevel <= 0) return piece;

    // Twelve strips, one per edge, each joining the borders of two neighbouring faces. In the cube
    // above, one runs from (1, 0.75) to (0.75, 1) across the edge. The four corners are listed in
    // order round the strip, so that it does not cross itself.
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, along = (a + 2) % 3;
        for (float sa : {-1.0f, 1.0f}) {
            for (float sb : {-1.0f, 1.0f}) {
                std::vector<Vec3> corners;
                for (auto [onA, end] :
                     {std::pair{true, -1.0f}, {true, 1.0f}, {false, 1.0f}, {false, -1.0f}}) {
                    Vec3 at{0};
                    at[a] = sa * (onA ? half[a] : inner[a]);
                    at[b] = sb * (onA ? inner[b] : half[b]);
                    at[along] = end * inner[along];
                    corners.push_back(at);
                }
                piece.FlatPolygon(corners, Vec3{0});
            }
        }
    }
    // Eight triangles fill the corners, each taking one point from each of the three faces that
    // meet there.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                const Vec3 sign{sx, sy, sz};
                std::vector<Vec3> corners;
                for (int axis = 0; axis < 3; ++axis) corners.push_back(point(axis, sign[axis], sign * inner));
                piece.FlatPolygon(corners, Vec3{0});
            }
        }
    }
    return piece;
}

Piece Turn(const Lathe& lathe) {
    Piece piece;
    const std::vector<Vec2> profile = CounterClockwise(lathe.profile);
    const int sides = std::max(lathe.sides, 1);
    const bool whole = std::abs(lathe.arc) >= 360 - 1e-3f;
    const float step = lathe.arc / static_cast<float>(sides);
    // Here the angle is the step round the axis: 24 sides over 360 degrees make 15 and are smooth,
    // while 9 sides make exactly 40 and are faceted.
    const bool smooth = lathe.smooth.value_or(std::abs(step) < kSmoothAngle);
    float reach = 0;
    for (Vec2 point : profile) reach = std::max(reach, point.x);
    // Makes U the distance travelled at the widest radius, so a quarter turn at radius 1 covers
    // about 1.57.
    const float uPerDegree = glm::radians(reach);

    // `lathe.smooth` is not passed on: it rules only the shading round the axis, so a smooth
    // cylinder still keeps a crisp rim.
    for (const Edge& edge : Edges(profile, lathe.closed, {})) {
        if (edge.length <= 0) continue;
        // Position and normal take separate angles, so that a facet can use one normal for all its
        // corners.
        const auto vertex = [&](bool atEnd, float angle, float normalAngle) {
            return piece.Vertex(Around(atEnd ? edge.to : edge.from, angle),
                                Around(atEnd ? edge.toNormal : edge.fromNormal, normalAngle),
                                {angle * uPerDegree, edge.start + (atEnd ? edge.length : 0)});
        };
        if (smooth) {
            std::vector<uint32_t> from, to;
            // One column more than there are sides: after a full turn the last lies on the first
            // but needs its own U, or the texture would run backwards across the final side.
            for (int i = 0; i <= sides; ++i) {
                const float angle = lathe.from + step * static_cast<float>(i);
                from.push_back(vertex(false, angle, angle));
                to.push_back(vertex(true, angle, angle));
            }
            for (int i = 0; i < sides; ++i) piece.Quad(from[i], to[i], to[i + 1], from[i + 1]);
        } else {
            for (int i = 0; i < sides; ++i) {
                // Each facet has four vertices of its own, with normals taken at its middle angle,
                // so nothing is blended with the next.
                const float a = lathe.from + step * static_cast<float>(i), b = a + step,
                            middle = a + step / 2;
                piece.Quad(vertex(false, a, middle), vertex(true, a, middle), vertex(true, b, middle),
                           vertex(false, b, middle));
            }
        }
    }
    if (!whole) {
        // The end faces fill the profile as a closed polygon, even where the profile itself is
        // open.
        const std::vector<uint32_t> triangles = Triangulate(profile);
        for (float angle : {lathe.from, lathe.from + lathe.arc}) {
            const float sign = angle == lathe.from ? -1.0f : 1.0f;
            const float radians = glm::radians(angle);
            // The direction of travel at this angle, reversed for a negative arc. The start face
            // looks against it and the end face along it: for 0 to 90 degrees, towards -X and then
            // -Z.
            const Vec3 onwards =
                Vec3{std::cos(radians), 0, -std::sin(radians)} * (lathe.arc < 0 ? -1.0f : 1.0f);
            FlatFace(
                piece, profile, triangles, [&](Vec2 point) { return Around(point, angle); }, onwards * sign);
        }
    }
    return piece;
}

// The open profile starts and ends on the axis, so its three edges give the bottom disc, the wall
// and the top disc. On the discs, two corners of each quad coincide at the centre.
Piece Cylinder(float radius, float height, int sides, std::optional<bool> smooth) {
    const float h = height / 2;
    return Turn({.profile = {{0, -h}, {radius, -h}, {radius, h}, {0, h}}, .sides = sides, .smooth = smooth});
}

// A full turn, for which `Turn` adds no end faces.
Piece Tube(float outer, float inner, float height, int sides, std::optional<bool> smooth) {
    return RingSector(outer, inner, height, 0, 360, sides, smooth);
}

Piece RingSector(float outer, float inner, float height, float from, float arc, int sides,
                 std::optional<bool> smooth) {
    const float h = height / 2;
    // Closing the profile adds the edge from the inner top to the inner bottom, which becomes the
    // inner wall facing the axis.
    return Turn({.profile = {{inner, -h}, {outer, -h}, {outer, h}, {inner, h}},
                 .closed = true,
                 .sides = sides,
                 .from = from,
                 .arc = arc,
                 .smooth = smooth});
}

Piece Extrude(const std::vector<Vec2>& outline, const std::vector<std::vector<Vec2>>& holes, float depth,
              std::optional<bool> smooth) {
    Piece piece;
    const float h = depth / 2;
    // The caps number their points as `Triangulate` does; the sides go round each loop the right way.
    std::vector<Vec2> points = outline;
    std::vector<std::vector<Vec2>> loops{CounterClockwise(outline)};
    for (const auto& hole : holes) {
        loops.push_back(CounterClockwise(hole));
        // Holes run clockwise, so that the right-hand side used by `Edges` points into the hole,
        // away from the material.
        std::ranges::reverse(loops.back());
        // The hole goes in as given, not reversed, because the triangle indices refer to the
        // caller's order.
        points.insert(points.end(), hole.begin(), hole.end());
    }
    const std::vector<uint32_t> triangles = Triangulate(outline, holes);
    for (float z : {-h, h}) {
        FlatFace(
            piece, points, triangles,
            [&](Vec2 point) {
                return Vec3{point, z};
            },
            Vec3{0, 0, z});
    }
    for (const auto& loop : loops) {
        for (const Edge& edge : Edges(loop, true, smooth)) {
            if (edge.length <= 0) continue;
            const float u0 = edge.start, u1 = edge.start + edge.length;
            piece.Quad(piece.Vertex({edge.from, -h}, {edge.fromNormal, 0}, {u0, -h}),
                       piece.Vertex({edge.to, -h}, {edge.toNormal, 0}, {u1, -h}),
                       piece.Vertex({edge.to, h}, {edge.toNormal, 0}, {u1, h}),
                       piece.Vertex({edge.from, h}, {edge.fromNormal, 0}, {u0, h}));
        }
    }
    return piece;
}

Piece SweepAlong(const Sweep& sweep) {
    Piece piece;
    const std::vector<Vec2> profile = CounterClockwise(sweep.profile);
    std::vector<Vec3> path;
    for (Vec3 point : sweep.path) {
        // Repeated points would give a segment of no length, whose direction cannot be normalised.
        if (path.empty() || glm::distance(path.back(), point) > 1e-6f) path.push_back(point);
    }
    // Too little path or profile gives an empty piece.
    if (path.size() < 2 || profile.size() < 3) return piece;

    const size_t segments = path.size() - 1;
    std::vector<Vec3> forward(segments), up(segments), side(segments);
    for (size_t i = 0; i < segments; ++i) forward[i] = glm::normalize(path[i + 1] - path[i]);
    // World up is no guide for a path that starts within about 8 degrees of vertical, so forward
    // takes its place.
    const Vec3 world = std::abs(forward[0].y) > 0.99f ? kForward : kUp;
    up[0] = glm::normalize(world - glm::dot(world, forward[0]) * forward[0]);
    for (size_t i = 1; i < segments; ++i) {
        // Carried along without twisting, so that a rail's profile stays upright through gentle bends.
        const Vec3 carried = Between(forward[i - 1], forward[i]) * up[i - 1];
        // Removes whatever part of the carried vector lies along the segment, so that rounding
        // does not build up over a long path.
        up[i] = glm::normalize(carried - glm::dot(carried, forward[i]) * forward[i]);
    }
    for (size_t i = 0; i < segments; ++i) side[i] = glm::cross(up[i], forward[i]);

    // At each joint the profile lies in the plane that halves the bend, so that neighbours meet exactly.
    const auto mitre = [&](size_t joint) {
        if (joint == 0) return forward.front();
        if (joint == segments) return forward.back();
        const Vec3 sum = forward[joint - 1] + forward[joint];
        return glm::length(sum) > 1e-4f ? glm::normalize(sum) : forward[joint];
    };
    // Slides the profile point along its segment until it lies in the joint's plane. At a
    // right-angle bend, a point 0.1 out in the plane of the bend moves by 0.1; at the ends nothing
    // moves.
    const auto place = [&](size_t segment, size_t joint, Vec2 point) {
        const Vec3 across = side[segment] * point.x + up[segment] * point.y;
        const Vec3 plane = mitre(joint);
        return path[joint] + across -
               forward[segment] * (glm::dot(across, plane) / glm::dot(forward[segment], plane));
    };
    // Only inner joints count, which keeps `normal` from reaching past either end of the path.
    // `sweep.smooth` has no say here, as it concerns the profile's own corners.
    const auto smoothJoint = [&](size_t joint) {
        return joint > 0 && joint < segments && Angle(forward[joint - 1], forward[joint]) < kSmoothAngle;
    };
    const auto normal = [&](size_t segment, size_t joint, Vec2 normal2) {
        Vec3 result = side[segment] * normal2.x + up[segment] * normal2.y;
        if (smoothJoint(joint)) {
            // The neighbour across the joint: the previous segment at this one's start, the next
            // at its end. Both sides add the same pair, so their normals agree.
            const size_t other = joint == segment ? segment - 1 : segment + 1;
            result += side[other] * normal2.x + up[other] * normal2.y;
        }
        return result;
    };

    float along = 0;
    const std::vector<Edge> edges = Edges(profile, true, sweep.smooth);
    for (size_t segment = 0; segment < segments; ++segment) {
        const float length = glm::distance(path[segment], path[segment + 1]);
        for (const Edge& edge : edges) {
            if (edge.length <= 0) continue;
            const auto vertex = [&](bool atEnd, size_t joint) {
                const Vec2 point = atEnd ? edge.to : edge.from;
                return piece.Vertex(
                    place(segment, joint, point),
                    normal(segment, joint, atEnd ? edge.toNormal : edge.fromNormal),
                    {edge.start + (atEnd ? edge.length : 0), along + (joint > segment ? length : 0)});
            };
            piece.Quad(vertex(false, segment), vertex(true, segment), vertex(true, segment + 1),
                       vertex(false, segment + 1));
        }
        along += length;
    }
    // The path is never closed up: even if it returns to its start, both ends remain separate and
    // are capped.
    if (sweep.caps) {
        const std::vector<uint32_t> triangles = Triangulate(profile);
        FlatFace(
            piece, profile, triangles, [&](Vec2 point) { return place(0, 0, point); }, -forward.front());
        FlatFace(
            piece, profile, triangles, [&](Vec2 point) { return place(segments - 1, segments, point); },
            forward.back());
    }
    return piece;
}

// Counter-clockwise from +X. The first point is not repeated, since users of a closed profile wrap
// round themselves.
std::vector<Vec2> Circle(float radius, int sides) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// Both ends are included, so there is one point more than segments, and a full turn ends where it
// began.
std::vector<Vec3> ArcPath(float radius, float from, float arc, int segments) {
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) {
        points.push_back(
            Around({radius, 0}, from + arc * static_cast<float>(i) / static_cast<float>(segments)));
    }
    return points;
}

}  // namespace tavik
