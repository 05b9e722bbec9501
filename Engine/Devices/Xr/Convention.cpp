#include "Engine/Devices/Xr/Convention.h"

#include <cmath>

namespace tavik::xr {

Mat4 Projection(const XrFovf& fov, float near, float far) {
    // X and Y are the same in both spaces, and the depth ahead is positive in the eye's: a point whose
    // direction has the tangent `left` across lands on the left edge, -1, and one at `right` on +1.
    const float left = std::tan(fov.angleLeft), right = std::tan(fov.angleRight);
    const float down = std::tan(fov.angleDown), up = std::tan(fov.angleUp);
    Mat4 projection{0};
    projection[0][0] = 2 / (right - left);
    projection[1][1] = 2 / (up - down);
    projection[2][0] = -(right + left) / (right - left);
    projection[2][1] = -(up + down) / (up - down);
    projection[2][2] = (far + near) / (far - near);
    projection[2][3] = 1;
    projection[3][2] = -2 * far * near / (far - near);
    return projection;
}

}  // namespace tavik::xr
