/*
 * Draws a tree of graphics as one mesh and finds which of them a point or ray hits. `Refresh`
 * arranges the layouts, collects the enabled graphics in drawing order and hashes them; the mesh
 * is rebuilt only when that hash changes. Raycasts walk the same kind of list from its end, so
 * what is drawn last is hit first. Component lookups and text layouts are cached, stamped with a
 * generation, and dropped once a refresh no longer touches them. A nested canvas looks after its
 * own subtree.
 */
#include "Engine/UI/Canvas.h"

#include <cstring>

#include "Engine/UI/ImageShape.h"
#include "Engine/UI/RowLayout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"

namespace tavik {
namespace {

/// Every live canvas of the world, for pointers that may meet any of them.
struct LiveCanvases {
    std::vector<Canvas*> all;
};

/// Enough to notice a change, and cheap: FNV-1a taken eight bytes at a time, every canvas hashes its whole
/// tree in every frame.
class Hash {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            uint64_t word;
            std::memcpy(&word, bytes, 8);
            Mix(word);
        }
        // Up to seven bytes remain. Their count goes into the top byte, so that one zero byte and
        // two hash differently.
        if (size > 0) {
            uint64_t word = 0;
            std::memcpy(&word, bytes, size);
            Mix(word ^ size << 56);
        }
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    void Add(std::string_view text) {
        // Without the length, one text of 16 bytes would hash like two of 8.
        Add(text.size());
        Add(text.data(), text.size());
    }
    uint64_t Value() const { return value_; }

private:
    void Mix(uint64_t word) {
        value_ = (value_ ^ word) * 1099511628211ull;
        value_ ^= value_ >> 29;
    }

    uint64_t value_ = 14695981039346656037ull;
};

Vec2 Apply(const Mat4& matrix, Vec2 point) {
    return Vec2{matrix * Vec4{point, 0, 1}};
}

// All four corners are needed, since rotation can make any of them the outermost: a unit square
// turned by 45 degrees is bounded by one about 1.41 wide. The bound starts inside out, so the
// first corner sets both ends.
Rect Bound(const Mat4& matrix, const Rect& rect) {
    Rect bound{Vec2{1e30f}, Vec2{-1e30f}};
    for (const Vec2 corner :
         {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        const Vec2 placed = Apply(matrix, corner);
        bound.min = glm::min(bound.min, placed);
        bound.max = glm::max(bound.max, placed);
    }
    return bound;
}

// The object's origin lies at the pivot: a size of 100 by 40 with the pivot at 0.5, 0.5 gives -50,
// -20 to 50, 20.
Rect RectOf(const Graphic& graphic) {
    const Vec2 min = -graphic.pivot * graphic.size;
    return {min, min + graphic.size};
}

// Empty for a matrix that flattens, such as a scale of zero; the raycasts then miss instead of
// dividing by nearly nothing.
std::optional<Mat4> Inverse(const Mat4& matrix) {
    if (std::abs(glm::determinant(matrix)) < 1e-12f) return {};
    return glm::inverse(matrix);
}

}  // namespace

std::optional<Rect> LocalRectOf(const Object& object) {
    if (const auto graphic = object.Get<Graphic>()) return RectOf(*graphic);
    if (const auto layout = object.Get<RowLayout>()) return layout->LocalRect();
    return {};
}

void Canvas::OnCreate() {
    text_ = Material::Make(Shading::Text, {});
    text_->SetTexture("_MainTex", GlyphAtlas::Get().GetTexture());
    text_->twoSided = false;
    opaque_ = Material::Make(Shading::Unlit, {});
    transparent_ = Material::Make(Shading::Transparent, {});
    renderer_ = GetObject().Get<MeshRenderer>();
    if (!renderer_)
        renderer_ =
            GetObject().Add<MeshRenderer>([](MeshRenderer& renderer) { renderer.castShadows = false; });
    auto model = std::make_shared<Model>();
    model->mesh = mesh_;
    model->name = GetObject().name;
    renderer_->SetModel(model);
}

void Canvas::OnEnable() {
    PerWorld<LiveCanvases>().all.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(PerWorld<LiveCanvases>().all, this);
}

void Canvas::OnLateFrame() {
    Refresh();
}

// The order matters: the generation must advance before anything stamps a cache entry with it, and
// the layouts must place their objects before `Collect` takes the matrices.
void Canvas::Refresh() {
    ++generation_;
    ApplyLayouts(GetObject());
    const std::vector<Drawn> drawn = Collect();
    const uint64_t signature = Signature(drawn);
    if (signature_ == signature) return;
    signature_ = signature;
    Rebuild(drawn);
}

// Climbs from the object to the canvas, setting each parent's transform to the left, so the result
// maps the object's space to the canvas's. The canvas's own transform is left out; for the canvas
// itself this is the identity.
Mat4 Canvas::MatrixOf(const Object& object) const {
    Mat4 matrix{1};
    for (const Object* at = &object; at && at != &GetObject(); at = at->Parent().Get()) {
        matrix = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
    }
    return matrix;
}

const Canvas::Parts& Canvas::PartsOf(const Object& object) const {
    // Looking a component's class up is slow, and a canvas walks its tree in every frame: what an object
    // holds is kept, and looked up again only when its components have changed.
    Parts& parts = parts_[&object];
    parts.seen = generation_;
    const auto& components = object.Components();
    const bool same = parts.components.size() == components.size() &&
                      std::equal(components.begin(), components.end(), parts.components.begin(),
                                 [](const auto& component, const std::pair<const void*, const void*>& known) {
                                     // The address alone is not enough: a new component of another
                                     // class may take the place of a freed one.
                                     const Component& each = *component;
                                     return &each == known.first && &typeid(each) == known.second;
                                 });
    // Whether a component is enabled is not part of what is kept, so callers must ask each time.
    if (same) return parts;
    parts = Parts{.seen = generation_};
    for (const auto& component : components) {
        const Component& each = *component;
        parts.components.emplace_back(&each, &typeid(each));
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            parts.graphics.push_back(
                {graphic, dynamic_cast<const Image*>(graphic), dynamic_cast<const Text*>(graphic)});
        }
        if (auto* layout = dynamic_cast<RowLayout*>(component.get()); layout && !parts.layout)
            parts.layout = layout;
        if (auto* scroll = dynamic_cast<ScrollView*>(component.get()); scroll && !parts.scroll)
            parts.scroll = scroll;
        parts.canvas = parts.canvas || dynamic_cast<Canvas*>(component.get());
    }
    return parts;
}

// Parents come before children, and siblings in their order, so later entries lie in front. The
// clip is passed by value: a scroll view narrows it for its own descendants, not for its siblings
// or its own graphics, which are already listed.
void Canvas::Visit(const Object& object, const Mat4& matrix, std::optional<Rect> clip,
                   std::vector<Drawn>& drawn) const {
    const Parts& parts = PartsOf(object);
    for (const Drawn& graphic : parts.graphics) {
        if (graphic.graphic->IsEnabled())
            drawn.push_back({graphic.graphic, graphic.image, graphic.text, matrix, clip});
    }
    if (ScrollView* scroll = parts.scroll; scroll && scroll->IsEnabled()) {
        if (Graphic* viewport = parts.graphics.empty() ? nullptr : parts.graphics.front().graphic) {
            const Rect bound = Bound(matrix, tavik::RectOf(*viewport));
            clip = clip ? clip->Intersect(bound) : bound;
        }
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf() || PartsOf(*child).canvas) continue;
        Visit(*child, matrix * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
              clip, drawn);
    }
}

std::vector<Canvas::Drawn> Canvas::Collect() const {
    std::vector<Drawn> drawn;
    Visit(GetObject(), Mat4{1}, std::nullopt, drawn);
    return drawn;
}

// Works from the leaves up, so nested layouts are arranged before the layout that holds them, and
// a scroll view places its content after both.
void Canvas::ApplyLayouts(Object& object) {
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf() && !PartsOf(*child).canvas) ApplyLayouts(*child);
    }
    const Parts& parts = PartsOf(object);
    if (RowLayout* layout = parts.layout; layout && layout->IsEnabled()) layout->Arrange();
    if (ScrollView* scroll = parts.scroll; scroll && scroll->IsEnabled()) scroll->PlaceContent();
}

// A setting that changes the glyphs must go into the key, or the old layout is kept. A layout
// without lines is made again at each call.
const TextLayout& Canvas::LayoutOf(const Text& text) {
    Hash key;
    key.Add(std::string_view{text.text});
    key.Add(text.fontSize);
    key.Add(text.size);
    key.Add(text.color);
    key.Add(text.alignment);
    key.Add(text.wrap);
    key.Add(text.bold);
    key.Add(text.autoSize);
    key.Add(text.richText);
    CachedLayout& cached = layouts_[&text];
    cached.seen = generation_;
    if (cached.key != key.Value() || cached.layout.lines.empty()) {
        cached.layout = TextLayout::Make(text);
        cached.key = key.Value();
    }
    return cached.layout;
}

uint64_t Canvas::Signature(const std::vector<Drawn>& drawn) {
    Hash hash;
    for (const Drawn& item : drawn) {
        const Graphic& graphic = *item.graphic;
        hash.Add(item.graphic);
        hash.Add(item.matrix);
        hash.Add(item.clip.has_value());
        if (item.clip) hash.Add(*item.clip);
        hash.Add(graphic.color);
        hash.Add(graphic.size);
        hash.Add(graphic.pivot);
        if (const Image* image = item.image) {
            hash.Add(image->sprite.Get());
            hash.Add(image->fill);
            hash.Add(image->fillAmount);
            hash.Add(image->clockwise);
        } else if (const Text* text = item.text) {
            // Called for its effects: it brings the key up to date and stamps the entry, so that
            // the sweep below keeps it.
            LayoutOf(*text);
            hash.Add(layouts_[text].key);
        }
    }
    // What is no longer drawn is let go.
    std::erase_if(layouts_, [&](const auto& entry) { return entry.second.seen != generation_; });
    std::erase_if(parts_, [&](const auto& entry) { return entry.second.seen != generation_; });
    // Glyph coordinates are divided by the atlas size, so a resized atlas needs a rebuild even
    // when no text changed.
    hash.Add(GlyphAtlas::Get().SizeVersion());
    return hash.Value();
}

// Images with the same sprite share a material, and so do plain ones of the same kind. An image
// with a sprite counts as transparent even at full alpha, so it is drawn in order.
Asset<Material> Canvas::MaterialFor(const Image& image) {
    if (!image.sprite) return image.color.a < 1 ? transparent_ : opaque_;
    Asset<Material>& material = sprites_[image.sprite.Get()];
    if (!material) {
        material = Material::Make(Shading::Transparent, {});
        material->SetTexture("_MainTex", image.sprite);
    }
    return material;
}

void Canvas::Add(CanvasMesh& mesh, const Drawn& item, Vec2 atlasSize) {
    const Rect rect = tavik::RectOf(*item.graphic);
    const auto place = [&](std::vector<CanvasVertex> corners) {
        for (CanvasVertex& corner : corners) corner.position = Apply(item.matrix, corner.position);
        return corners;
    };
    if (const Image* image = item.image) {
        const Asset<Material> material = MaterialFor(*image);
        for (const auto& piece : ImageShape(*image, rect)) {
            mesh.AddPolygon(place(piece), image->color, material, item.clip);
        }
    } else if (const Text* text = item.text) {
        const Vec2 corner{rect.min.x, rect.max.y};
        for (const TextLayout::Glyph& glyph : LayoutOf(*text).glyphs) {
            const GlyphAtlas::Entry& entry = glyph.entry;
            if (entry.width == 0) continue;
            // An entry at x 64, 16 wide, in an atlas 256 wide spans 0.25 to 0.3125. Atlas rows run
            // downwards while the canvas's y runs up, so the glyph's lower edge takes `uvMax.y`.
            const Vec2 uvMin = Vec2{entry.x, entry.y} / atlasSize;
            const Vec2 uvMax = Vec2{entry.x + entry.width, entry.y + entry.height} / atlasSize;
            const Vec2 min = corner + glyph.min, max = corner + glyph.max;
            mesh.AddPolygon(place({{min, {uvMin.x, uvMax.y}},
                                   {{min.x, max.y}, uvMin},
                                   {max, {uvMax.x, uvMin.y}},
                                   {{max.x, min.y}, uvMax}}),
                            glyph.color, text_, item.clip);
        }
    }
}

void Canvas::Rebuild(const std::vector<Drawn>& drawn) {
    CanvasMesh mesh{*mesh_};
    const Texture& atlas = *GlyphAtlas::Get().GetTexture();
    const Vec2 atlasSize{atlas.Width(), atlas.Height()};
    // Opaque images first, all in one group: each keeps its layer's depth, so what lies in front still
    // hides what lies behind. Only what blends must be drawn in order, and the labels between opaque keys
    // then make one run, not one each.
    const auto opaque = [&](const Drawn& item) { return item.image && MaterialFor(*item.image) == opaque_; };
    for (const bool opaquePass : {true, false}) {
        int layer = 0;
        for (const Drawn& item : drawn) {
            // Counted before the skip, so an item has the same layer in both passes: with opaque
            // key, label, opaque key, the first pass adds layers 1 and 3 and the second adds 2.
            mesh.SetLayer(++layer);
            if (opaque(item) != opaquePass) continue;
            Add(mesh, item, atlasSize);
        }
    }
    auto model = std::make_shared<Model>();
    model->mesh = mesh_;
    model->materials = mesh.Finish();
    model->name = GetObject().name;
    renderer_->SetModel(model);
}

// Moves the ray into the canvas's space and cuts it with the plane z = 0. The ray must start at or
// below z 0 and head towards positive z, so only one side can be hit. From 0, 0, -2 along 0.5, 0,
// 1 it lands at 1, 0.
std::optional<Vec2> Canvas::PointOf(Vec3 origin, Vec3 direction) const {
    const auto inverse = Inverse(GetObject().Matrix());
    if (!inverse) return {};
    const Vec3 from = *inverse * Vec4{origin, 1};
    const Vec3 along = *inverse * Vec4{direction, 0};
    if (along.z <= 1e-9f || from.z > 0) return {};
    return Vec2{from + along * (-from.z / along.z)};
}

Vec2 Canvas::ToLocal(const Object& object, Vec2 point) const {
    const auto inverse = Inverse(MatrixOf(object));
    return inverse ? Apply(*inverse, point) : Vec2{0};
}

std::optional<Rect> Canvas::RectOf(const Object& object) const {
    const auto local = LocalRectOf(object);
    if (!local) return {};
    return Bound(MatrixOf(object), *local);
}

std::optional<CanvasHit> Canvas::Raycast(Vec2 point) {
    const std::vector<Drawn> drawn = Collect();
    for (auto item = drawn.rbegin(); item != drawn.rend(); ++item) {
        // The clip is in canvas space and takes the point as it is. The graphic's rect is in its
        // own space, so the point goes through the inverse, which keeps the test exact for turned
        // graphics.
        if (!item->graphic->raycastTarget || (item->clip && !item->clip->Contains(point))) continue;
        const auto inverse = Inverse(item->matrix);
        if (!inverse || !tavik::RectOf(*item->graphic).Contains(Apply(*inverse, point))) continue;
        CanvasHit hit{.canvas = this, .graphic = item->graphic, .point = point};
        // The nearest `Selectable` upwards is the widget, so a label on a button leads to the
        // button. The search ends at the canvas, and the widget may stay empty.
        for (const Object* at = &item->graphic->GetObject(); at; at = at->Parent().Get()) {
            if ((hit.widget = at->Get<Selectable>()) || at == &GetObject()) break;
        }
        hit.worldPoint = GetObject().ToWorld(Vec3{point, 0});
        return hit;
    }
    return {};
}

std::optional<CanvasHit> Canvas::Raycast(Vec3 origin, Vec3 direction) {
    const auto point = PointOf(origin, direction);
    if (!point) return {};
    auto hit = Raycast(*point);
    if (hit) hit->distance = glm::distance(origin, hit->worldPoint);
    return hit;
}

std::optional<CanvasHit> Canvas::RaycastAll(Vec3 origin, Vec3 direction) {
    std::optional<CanvasHit> nearest;
    // Goes over a copy, so a change to the list would not upset the loop. On equal distances the
    // canvas enabled earlier wins.
    for (Canvas* canvas : std::vector{PerWorld<LiveCanvases>().all}) {
        auto hit = canvas->Raycast(origin, direction);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace tavik
