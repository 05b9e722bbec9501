#pragma once

#include <epoxy/gl.h>

#include "Engine/Devices/Picture.h"

namespace tavik::gl {

/// Where one view is drawn: a colour and depth buffer in linear light, stored as sRGB, multisampled or not,
/// and the texture that it is resolved into.
class Framebuffer {
public:
    Framebuffer() = default;
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Makes it ready to draw into at this size, with `samples` a pixel (1 for none, at most what the driver
    /// has). Resolves into `texture` if one is given (a camera's target, made elsewhere), else into a texture
    /// of its own.
    void Bind(Size size, GLuint texture = 0, int samples = 4);
    /// Averages the samples into the texture.
    void Resolve();
    GLuint Texture() const { return texture_ ? texture_ : ownTexture_; }
    Size GetSize() const { return size_; }

private:
    void Release();

    Size size_;
    int samplesAsked_ = 0;
    GLuint texture_ = 0;
    GLuint ownTexture_ = 0;
    GLuint samples_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint resolved_ = 0;
};

}  // namespace tavik::gl
