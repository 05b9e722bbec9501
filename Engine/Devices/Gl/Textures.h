#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "Engine/Devices/Picture.h"
#include "Engine/Visuals/Texture.h"

namespace tavik::gl {

/// Keeps each texture on the graphics card while it lives, and takes its pixels again when they have changed.
/// A texture's first row, the top of its picture, is where v is 0, as in glTF.
class Textures {
public:
    Textures();
    Textures(const Textures&) = delete;
    ~Textures();

    /// The texture to sample, or a white one for none.
    GLuint For(const Asset<Texture>& texture);
    /// A soft white disc, for particles without a picture of their own.
    GLuint SoftDisc() const { return softDisc_; }
    GLuint White() const { return white_; }

    /// A texture that a camera draws into, at the texture's size (or 256 pixels square if it has none); the
    /// texture's own pixels are not used. While `drawing` is set, surfaces that show it get black instead.
    GLuint Target(const Asset<Texture>& texture, Size& size);
    void SetDrawing(const Texture* texture) { drawing_ = texture; }

    void Sweep();

private:
    struct Entry;

    std::unordered_map<const Texture*, std::unique_ptr<Entry>> textures_;
    const Texture* drawing_ = nullptr;
    GLuint white_ = 0;
    GLuint black_ = 0;
    GLuint softDisc_ = 0;
};

}  // namespace tavik::gl
