#pragma once

#include <optional>
#include <unordered_map>

#include "Engine/UI/CanvasMesh.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

class Canvas;
class RowLayout;
class ScrollView;
class Selectable;

/// What a pointer meets on a canvas.
struct CanvasHit {
    Ref<Canvas> canvas;
    /// The topmost graphic that stops pointers, and the widget that takes it, if any.
    Ref<Graphic> graphic;
    Ref<Selectable> widget;
    /// In canvas units, and in the world.
    Vec2 point{0};
    Vec3 worldPoint{0};
    /// Along the ray, in metres.
    float distance = 0;
};

/// An object's rectangle in its own units: that of its graphic, else of its row layout.
std::optional<Rect> LocalRectOf(const Object& object);

/// Makes its object a panel in the world, on which the `Graphic`s below it are drawn.
///
/// Places and sizes below it are in canvas units; the object's scale says how many metres a unit is. Its
/// front faces along -Z: a viewer reads it looking along its forward direction. Children are drawn after
/// their parents and siblings in order, each in front of what came before; inactive objects and disabled
/// graphics are left out. In every frame in which something has changed, it builds one mesh anew and shows
/// it through a `MeshRenderer` that it adds to its own object.
class Canvas : public Component {
public:
    /// The first graphic that stops pointers where a ray from `origin` meets the canvas, from the front.
    std::optional<CanvasHit> Raycast(Vec3 origin, Vec3 direction);
    /// The same at a point of the canvas, in canvas units.
    std::optional<CanvasHit> Raycast(Vec2 point);
    /// The nearest hit on any live canvas of the world.
    static std::optional<CanvasHit> RaycastAll(Vec3 origin, Vec3 direction);

    /// Where a ray meets the canvas's plane, in canvas units, if it does from the front.
    std::optional<Vec2> PointOf(Vec3 origin, Vec3 direction) const;
    /// A point of the canvas in the space of an object below it, in that object's units.
    Vec2 ToLocal(const Object& object, Vec2 point) const;
    /// An object's rectangle in canvas units, from its graphic, its layout or its scroll view.
    std::optional<Rect> RectOf(const Object& object) const;

    /// Lays out and rebuilds now, if anything has changed, rather than at the end of the frame.
    void Refresh();
    Ref<MeshRenderer> Renderer() const { return renderer_; }
    const Mesh& GetMesh() const { return *mesh_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// After everything else that runs late in the frame, so that the frame's changes are all in.
    int ExecutionOrder() const override { return 1000; }

private:
    struct Drawn {
        Graphic* graphic;
        /// The graphic again, if it is one of these.
        const Image* image;
        const Text* text;
        Mat4 matrix;
        std::optional<Rect> clip;
    };

    /// Walks the graphics in drawing order.
    void Visit(const Object& object, const Mat4& matrix, std::optional<Rect> clip,
               std::vector<Drawn>& drawn) const;
    std::vector<Drawn> Collect() const;
    void ApplyLayouts(Object& object);
    uint64_t Signature(const std::vector<Drawn>& drawn);
    void Rebuild(const std::vector<Drawn>& drawn);
    /// One graphic's shapes.
    void Add(CanvasMesh& mesh, const Drawn& item, Vec2 atlasSize);
    const TextLayout& LayoutOf(const Text& text);
    Asset<Material> MaterialFor(const Image& image);
    Mat4 MatrixOf(const Object& object) const;

    Ref<MeshRenderer> renderer_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    Asset<Material> text_, opaque_, transparent_;
    std::unordered_map<const Texture*, Asset<Material>> sprites_;
    struct CachedLayout {
        uint64_t key;
        TextLayout layout;
        /// The last signature that drew it.
        unsigned seen = 0;
    };
    std::unordered_map<const Text*, CachedLayout> layouts_;
    std::optional<uint64_t> signature_;
    /// Counts refreshes, to let go of what the last one did not meet.
    unsigned generation_ = 0;
    /// What an object below holds, that the walks need.
    struct Parts {
        unsigned seen = 0;
        /// Each component and its class, to notice a change.
        std::vector<std::pair<const void*, const void*>> components;
        std::vector<Drawn> graphics;
        RowLayout* layout = nullptr;
        ScrollView* scroll = nullptr;
        bool canvas = false;
    };
    mutable std::unordered_map<const Object*, Parts> parts_;
    const Parts& PartsOf(const Object& object) const;
};

}  // namespace tavik
