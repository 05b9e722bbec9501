#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "Engine/Core/Math.h"

namespace tavik {

/// A point given on a command line as X,Y,Z.
inline Vec3 ParsePoint(const std::string& text) {
    Vec3 v{0};
    if (std::sscanf(text.c_str(), "%f,%f,%f", &v.x, &v.y, &v.z) != 3) {
        throw std::invalid_argument{"'" + text + "' is not a point: write X,Y,Z"};
    }
    return v;
}

}  // namespace tavik
