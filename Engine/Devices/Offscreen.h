#pragma once

#include <memory>

namespace tavik {

/// An OpenGL context without a display or a window, for pictures: surfaceless EGL, which Mesa's software
/// rasteriser provides where there is no graphics card. It is current on this thread from its creation.
class OffscreenContext {
public:
    /// Throws, with one line that says why, if there is no such context to be had.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void MakeCurrent();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace tavik
