#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Devices/Eye.h"
#include "Engine/Devices/Picture.h"

namespace tavik {

/// One draw call of a view: what it went to.
struct DrawCall {
    /// The object drawn, or the first of those drawn together; or "sky", "ground patches".
    std::string what;
    /// The material, as its shading and colour.
    std::string material;
    /// How many objects' surfaces it drew.
    int surfaces = 1;
    int triangles = 0;
};

/// What drawing one view cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Each call, while the renderer lists them (`ListCalls`).
    std::vector<DrawCall> calls;
};

/// The calls of a view as lines of a table, those that share an object's name and a material counted
/// together, the most first.
std::string CallsTable(const DrawStats& stats);

/// Draws what a world shows, from one or two eyes, with OpenGL; it changes nothing in the world.
///
/// Every live `MeshRenderer` is drawn with its materials and blend-shape weights, lit by the `Light`s and the
/// last `Environment`, under its sky. Each live `Camera` with a `target` first draws into that texture.
/// Surfaces outside an eye's view are dropped, and those that share a mesh and a material are drawn at once;
/// surfaces that stay where they are and share a material are merged into one mesh (`gl::StaticBatches`).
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
    /// Whether `Stats` lists every call, for finding what a scene's calls go to. It costs a string a call.
    void ListCalls(bool list);
    /// How many samples a pixel the eyes' pictures are drawn with: 4 unless told otherwise, 1 for none.
    void SetSamples(int samples);
    /// Whether the context draws on the processor (a software rasterizer) rather than a graphics card.
    bool Software() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tavik
