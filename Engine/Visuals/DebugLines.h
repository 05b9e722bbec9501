#pragma once

#include <vector>

#include "Engine/Core/ClassWide.h"
#include "Engine/Core/Math.h"

namespace tavik {

/// Lines that diagnostic components draw for one frame, such as where a ray points: state only, for a
/// renderer or a test to read. Each frame starts with none.
class DebugLines : public System {
public:
    struct Line {
        Vec3 from{0};
        Vec3 to{0};
        Color color;
    };

    static DebugLines& Get() { return PerWorld<DebugLines>(); }
    static void DrawRay(Vec3 origin, Vec3 direction, Color color) {
        Get().lines.push_back({origin, origin + direction, color});
    }

    void BeforeFrame() override { lines.clear(); }

    std::vector<Line> lines;
};

}  // namespace tavik
