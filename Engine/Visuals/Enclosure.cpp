/*
 * Places an enclosure in the world and tells whether a box lies wholly inside or wholly outside
 * it. A box that crosses the shell gets false from both Contains and Excludes.
 */
#include "Engine/Visuals/Enclosure.h"

#include <algorithm>
#include <cmath>

namespace tavik {

Enclosure::Shape Enclosure::Placed() const {
    const Vec3 middle = GetObject().ToWorld(center);
    // A radius above 0 makes it a cylinder, whatever `size` says. Only the middle follows the
    // object; the extents stay as given, along the world's axes.
    if (radius > 0) return {middle, {radius, height / 2, radius}, true};
    return {middle, size / 2.0f, false};
}

bool Enclosure::Shape::Contains(Vec3 point) const {
    const Vec3 d = point - middle;
    if (std::abs(d.y) > half.y) return false;
    if (round) return d.x * d.x + d.z * d.z <= half.x * half.x;
    return std::abs(d.x) <= half.x && std::abs(d.z) <= half.z;
}

bool Enclosure::Shape::Contains(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    // Two opposite corners are enough, since both boxes lie along the same axes.
    if (!round) return Contains(box.min) && Contains(box.max);
    if (box.min.y < middle.y - half.y || box.max.y > middle.y + half.y) return false;
    // A box is inside an upright cylinder when all four of its corners across are.
    for (const float x : {box.min.x, box.max.x}) {
        for (const float z : {box.min.z, box.max.z}) {
            // Height was tested above, so middle.y leaves only the circle to test.
            if (!Contains(Vec3{x, middle.y, z})) return false;
        }
    }
    return true;
}

bool Enclosure::Shape::Excludes(const Bounds& box) const {
    if (box.IsEmpty()) return true;
    if (box.max.y < middle.y - half.y || box.min.y > middle.y + half.y) return true;
    if (!round) {
        return box.max.x < middle.x - half.x || box.min.x > middle.x + half.x ||
               box.max.z < middle.z - half.z || box.min.z > middle.z + half.z;
    }
    // The box's nearest point to the axis, across.
    const float x = std::clamp(middle.x, box.min.x, box.max.x) - middle.x;
    const float z = std::clamp(middle.z, box.min.z, box.max.z) - middle.z;
    // With radius 2, a box whose nearest point is 1.5 off along X and Z is outside: 4.5 > 4.
    return x * x + z * z > half.x * half.x;
}

}  // namespace tavik
