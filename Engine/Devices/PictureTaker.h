#pragma once

#include "Engine/Devices/Offscreen.h"
#include "Engine/Devices/Renderer.h"

namespace tavik {

/// Draws pictures of worlds without a display: the playthrough's shots, and tests that look at pixels.
class PictureTaker {
public:
    /// Throws if there is no offscreen context to be had.
    explicit PictureTaker(Size size = {1280, 720});

    /// What the viewer sees now.
    Picture Take(World& world);
    Picture Take(World& world, const Eye& eye);
    /// What the last picture cost.
    const DrawStats& Stats() const { return renderer_.Stats().front(); }
    Size GetSize() const { return size_; }
    /// For drawing several eyes at once.
    Renderer& GetRenderer() {
        context_.MakeCurrent();
        return renderer_;
    }

private:
    OffscreenContext context_;
    Renderer renderer_;
    Size size_;
};

}  // namespace tavik
