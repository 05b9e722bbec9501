#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Visuals/Mesh.h"

namespace tavik {

/// A closed shell that nothing is seen through, such as a vessel's wall or a windowless room: from inside it,
/// nothing that lies wholly outside it is drawn, and from outside, nothing that lies wholly inside. What
/// crosses it, such as the wall itself, is always drawn.
///
/// An upright cylinder of `radius` and `height` when it has a radius, else a box of `size`, in the world's
/// axes, with its middle at `center` from its object:
///
///     Enclosure: {radius: 2.03, height: 26.2, center: [0, 13.9, 0]}
class Enclosure : public Component {
public:
    FIELD(float, radius, 0.0f);
    FIELD(float, height, 0.0f);
    FIELD(Vec3, size, Vec3{0});
    FIELD(Vec3, center, Vec3{0});

    /// Where it is in the world now.
    struct Shape {
        Vec3 middle{0};
        /// Half its extent along each axis; along X and Z that of a cylinder's radius.
        Vec3 half{0};
        bool round = false;

        bool Contains(Vec3 point) const;
        bool Contains(const Bounds& box) const;
        bool Excludes(const Bounds& box) const;
    };
    Shape Placed() const;
};

}  // namespace tavik
