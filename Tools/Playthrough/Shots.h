#pragma once

#include <memory>
#include <string>

#include "Engine/Devices/PictureTaker.h"

namespace tavik {

/// Pictures from the viewer's eyes during a playthrough, numbered in the order they were taken; `calls.txt`
/// beside them lists what the draw calls of the costliest picture went to.
class Shots {
public:
    /// Makes the folder if there is none. Throws if there is no drawing without a display.
    explicit Shots(std::string folder);

    /// Writes a picture of what the viewer sees now, named after `moment`.
    void Take(World& world, const std::string& moment);
    /// The most that one picture's eye has cost.
    const DrawStats& Most() const { return most_; }

private:
    std::string folder_;
    PictureTaker pictures_;
    int taken_ = 0;
    DrawStats most_;
};

}  // namespace tavik
