/*
 * Turns a `repeat` map into one pose per copy, in order along a ring or a row, and faults unknown
 * keys and counts out of range.
 */
#include "Engine/Core/Content/Repeat.h"

namespace tavik {
namespace {

constexpr int kMostCopies = 2000;

int Count(const Value& value) {
    const int count = value.As<int>();
    if (count < 0 || count > kMostCopies) value.Fail("expected between 0 and {} copies", kMostCopies);
    return count;
}

}  // namespace

std::vector<Pose> RepeatPoses(const Value& repeat) {
    std::vector<Pose> poses;
    if (repeat["ring"]) {
        repeat.AllowOnly({"ring", "radius", "from", "arc"});
        const int count = Count(repeat["ring"]);
        const float arc = repeat["arc"].Or(360.0f);
        // A full ring of 12 steps by 360 / 12 = 30 degrees; an arc of 90 with 4 copies steps by 90
        // / 3 = 30, reaching both ends. The max avoids dividing by zero.
        const float spacing = arc / std::max(std::abs(arc) < 360 ? count - 1 : count, 1);
        for (int i = 0; i < count; ++i) {
            const Quat heading = AngleAxis(repeat["from"].Or(0.0f) + spacing * i, kUp);
            poses.push_back({heading * kForward * repeat["radius"].Or(0.0f), heading});
        }
    } else {
        repeat.AllowOnly({"row", "step", "centered"});
        const int count = Count(repeat["row"]);
        // Five centered copies start at -2 steps, four at -1.5.
        const float first = repeat["centered"].Or(false) ? (1 - count) / 2.0f : 0;
        for (int i = 0; i < count; ++i) poses.push_back({repeat["step"].Or(Vec3{0}) * (first + i)});
    }
    return poses;
}

}  // namespace tavik
