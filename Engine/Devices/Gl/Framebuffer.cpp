/*
 * Draws into renderbuffers and then copies the colour into a texture that can be sampled. Bind
 * builds both framebuffers when the size, target or sample count changes, and otherwise just binds
 * the one for drawing. Resolve follows the drawing; until then the texture does not have the new
 * picture.
 */
#include "Engine/Devices/Gl/Framebuffer.h"

#include <algorithm>
#include <stdexcept>

namespace tavik::gl {

Framebuffer::~Framebuffer() {
    Release();
}

// OpenGL ignores the name 0 in these calls, so this also works before the first Bind. A texture
// given from outside is not deleted; only ownTexture_ is.
void Framebuffer::Release() {
    glDeleteFramebuffers(1, &samples_);
    glDeleteFramebuffers(1, &resolved_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &ownTexture_);
    samples_ = resolved_ = colour_ = depth_ = ownTexture_ = 0;
}

void Framebuffer::Bind(Size size, GLuint texture, int samplesAsked) {
    // The count that was asked for is compared, not the clamped one: asking for 16 where the
    // driver has 8 would otherwise rebuild everything on each call. A zero samples_ means that
    // nothing is built yet.
    if (size != size_ || texture != texture_ || samplesAsked != samplesAsked_ || !samples_) {
        Release();
        size_ = size;
        texture_ = texture;
        samplesAsked_ = samplesAsked;
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // One sample is a plain buffer: a multisampled one of a single sample costs as much as four.
        const GLint samples = samplesAsked > 1 ? std::min(samplesAsked, most) : 0;

        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        // The same format and size as the texture made below, since a multisampled blit is strict
        // about both, above all in OpenGL ES.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_SRGB8_ALPHA8, size.width, size.height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.width,
                                         size.height);
        glGenFramebuffers(1, &samples_);
        glBindFramebuffer(GL_FRAMEBUFFER, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error{"the graphics driver cannot draw multisampled sRGB pictures"};
        }

        if (!texture_) {
            glGenTextures(1, &ownTexture_);
            glBindTexture(GL_TEXTURE_2D, ownTexture_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, size.width, size.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            // The default minifying filter needs mipmaps, and without them the texture would be
            // incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glGenFramebuffers(1, &resolved_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Texture(), 0);
    }
    // Building leaves resolved_ bound, so the framebuffer for drawing is bound again in either
    // case.
    glBindFramebuffer(GL_FRAMEBUFFER, samples_);
    glViewport(0, 0, size_.width, size_.height);
}

void Framebuffer::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // Only colour is copied; depth stays behind in its renderbuffer.
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tavik::gl
