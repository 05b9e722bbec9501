#pragma once

#include <memory>
#include <span>

#include "Engine/Devices/Eye.h"
#include "Engine/Devices/Picture.h"

namespace tavik {

/// What drawing one view cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws what a world shows, from one or two eyes, with OpenGL; it changes nothing in the world.
///
/// Every live `MeshRenderer` is drawn with its materials and blend-shape weights, lit by the `Light`s and the
/// last `Environment`, under its sky. Each live `Camera` with a `target` first draws into that texture.
/// Surfaces outside an eye's view are dropped, and those that share a mesh and a material are drawn at once.
class Renderer {
public:
    /// Needs a current OpenGL 3.3 or OpenGL ES 3.0 context, which must outlive it.
    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Draws each eye's picture at `size`. Throws if the graphics driver cannot.
    void Draw(World& world, std::span<const Eye> eyes, Size size);
    /// Shows one eye's last picture over the whole of the current context's own framebuffer: a window's.
    void Present(size_t eye, Size framebuffer);
    /// One eye's last picture, as `Present` would show it.
    Picture Read(size_t eye);
    /// What each eye of the last `Draw` cost.
    const std::vector<DrawStats>& Stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tavik
