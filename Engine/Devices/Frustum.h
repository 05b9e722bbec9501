#pragma once

#include <array>

#include "Engine/Visuals/Mesh.h"

namespace tavik {

/// The six planes that bound what an eye sees, for dropping what lies wholly outside them.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const auto row = [&](int i) {
            return Vec4{viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                        viewProjection[3][i]};
        };
        planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                   row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    }

    /// Whether any of the box may be seen. `nearToo` is false for what is pinned to the screen.
    bool Sees(const Bounds& box, bool nearToo = true) const {
        for (size_t i = 0; i < planes_.size(); ++i) {
            if (i == 4 && !nearToo) continue;
            const Vec4& plane = planes_[i];
            // The corner furthest along the plane's normal.
            const Vec3 corner{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                              plane.z >= 0 ? box.max.z : box.min.z};
            if (glm::dot(Vec3{plane}, corner) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace tavik
