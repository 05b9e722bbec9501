#include "Tools/Playthrough/Glance.h"

#include <algorithm>
#include <map>
#include <set>

#include <glm/matrix.hpp>

#include "Engine/Devices/Eye.h"
#include "Engine/Devices/MaterialLook.h"
#include "Engine/Interaction/Interactable.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {
namespace {

/// How many points of an object are tried at most.
constexpr size_t kSamples = 48;
/// A surface this close in front of the point is the point's own.
constexpr float kOwnSurface = 0.01f;

struct Sample {
    Vec3 point;
    /// Whether the face it lies on is turned to the eye, or drawn on both sides.
    bool facing = true;
};

/// How each group of a renderer is drawn, as the renderer decides it.
class Looks {
public:
    /// Whether the material is drawn at all, and whether it hides what lies behind it.
    std::pair<bool, bool> Of(const MeshRenderer& renderer, size_t group) {
        const auto& materials = renderer.SharedMaterials();
        Asset<Material> material = group < materials.size() ? materials[group] : nullptr;
        if (!material && group < renderer.model->materials.size())
            material = renderer.model->materials[group];
        if (!material) return {false, false};
        const auto [at, added] = passes_.try_emplace(material.Get());
        if (added) {
            const MaterialLook look = MaterialLook::Of(*material, warned_);
            at->second = {look.pass, look.twoSided || material->twoSided};
        }
        twoSided_ = at->second.second;
        return {at->second.first != Pass::Hidden, at->second.first == Pass::Opaque};
    }
    /// Of the last material asked about.
    bool TwoSided() const { return twoSided_; }

private:
    std::map<const Material*, std::pair<Pass, bool>> passes_;
    std::set<std::string, std::less<>> warned_;
    bool twoSided_ = false;
};

/// A corner as it is drawn: with the renderer's blend shapes at their weights.
Vec3 Corner(const MeshRenderer& renderer, uint32_t index) {
    const Mesh& mesh = renderer.GetMesh();
    Vec3 position = mesh.positions[index];
    const std::vector<float>& weights = renderer.BlendShapeWeights();
    for (size_t shape = 0; shape < mesh.blendShapes.size() && shape < weights.size(); ++shape) {
        const auto& deltas = mesh.blendShapes[shape].positionDeltas;
        if (weights[shape] != 0 && index < deltas.size()) position += deltas[index] * (weights[shape] / 100);
    }
    return position;
}

bool Drawable(const MeshRenderer& renderer) {
    return renderer.IsLive() && renderer.model && renderer.model->mesh &&
           std::abs(glm::determinant(glm::mat3{renderer.GetObject().Matrix()})) > 1e-12f;
}

/// The front of a triangle, as the renderer winds it: clockwise seen from in front, the other way in a
/// mirrored placement.
Vec3 FrontOf(Vec3 a, Vec3 b, Vec3 c, bool mirrored) {
    const Vec3 normal = glm::cross(b - a, c - a);
    return mirrored ? -normal : normal;
}

/// Points on the triangles that the object and what is below it draw.
std::vector<Sample> DrawnPoints(const Object& target, Vec3 eye, Looks& looks) {
    struct Triangle {
        const MeshRenderer* renderer;
        uint32_t first;
        bool twoSided;
    };
    std::vector<Triangle> triangles;
    for (const Ref<MeshRenderer>& renderer : target.GetAllInChildren<MeshRenderer>()) {
        if (!Drawable(*renderer)) continue;
        const Mesh& mesh = renderer->GetMesh();
        for (size_t group = 0; group < mesh.SubmeshCount(); ++group) {
            if (!looks.Of(*renderer, group).first) continue;
            const Mesh::Submesh part = mesh.GetSubmesh(group);
            const uint32_t end = std::min<uint32_t>(part.firstIndex + part.indexCount, mesh.indices.size());
            for (uint32_t i = part.firstIndex; i + 3 <= end; i += 3)
                triangles.push_back({renderer.Get(), i, looks.TwoSided()});
        }
    }
    std::vector<Sample> samples;
    // Spread evenly over the triangles, which a mesh lists surface by surface.
    const size_t count = std::min(kSamples, triangles.size());
    for (size_t k = 0; k < count; ++k) {
        const Triangle& triangle = triangles[k * triangles.size() / count];
        const Mesh& mesh = triangle.renderer->GetMesh();
        const Object& object = triangle.renderer->GetObject();
        const Vec3 a = object.ToWorld(Corner(*triangle.renderer, mesh.indices[triangle.first]));
        const Vec3 b = object.ToWorld(Corner(*triangle.renderer, mesh.indices[triangle.first + 1]));
        const Vec3 c = object.ToWorld(Corner(*triangle.renderer, mesh.indices[triangle.first + 2]));
        const bool mirrored = glm::determinant(glm::mat3{object.Matrix()}) < 0;
        const Vec3 middle = (a + b + c) / 3.0f;
        samples.push_back(
            {middle, triangle.twoSided || glm::dot(FrontOf(a, b, c, mirrored), eye - middle) > 0});
    }
    return samples;
}

/// A widget of a panel draws into its canvas's mesh: points on its rectangle, seen from the canvas's front.
std::vector<Sample> PanelPoints(const Object& target, Vec3 eye) {
    const Ref<Canvas> canvas = target.GetInParents<Canvas>();
    if (!canvas || !canvas->IsLive()) return {};
    const Ref<Graphic> graphic = target.Get<Graphic>();
    if (!graphic || !graphic->IsLive()) return {};
    // Text with no words in it shows nothing.
    if (const auto* text = dynamic_cast<const Text*>(graphic.Get()); text && text->text.empty()) return {};
    const std::optional<Rect> rect = canvas->RectOf(target);
    if (!rect || rect->IsEmpty()) return {};
    const Object& panel = canvas->GetObject();
    const bool front = panel.ToLocal(eye).z < 0;
    std::vector<Sample> samples;
    for (const float u : {0.1f, 0.5f, 0.9f}) {
        for (const float v : {0.1f, 0.5f, 0.9f}) {
            const Vec2 at = rect->min + (rect->max - rect->min) * Vec2{u, v};
            samples.push_back({panel.ToWorld(Vec3{at, 0}), front});
        }
    }
    return samples;
}

/// What draws nothing, such as a zone, is looked for where its colliders are.
std::vector<Sample> ColliderPoints(const Object& target) {
    Bounds box = Bounds::Empty();
    for (const Ref<Collider>& collider : target.GetAllInChildren<Collider>())
        box.Include(collider->WorldBounds());
    if (box.IsEmpty()) return {};
    std::vector<Sample> samples{{box.Center()}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 far{corner & 1 ? 0.9f : 0.1f, corner & 2 ? 0.9f : 0.1f, corner & 4 ? 0.9f : 0.1f};
        samples.push_back({box.min + box.Size() * far});
    }
    return samples;
}

/// An opaque surface that may stand between the eye and the target.
struct Occluder {
    const MeshRenderer* renderer;
    Bounds bounds;
    Mat4 toLocal;
    bool mirrored;
    /// The groups of indices that hide, and whether each is drawn on both sides.
    std::vector<std::pair<Mesh::Submesh, bool>> parts;
};

bool SegmentMeetsBox(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    const Vec3 along = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-9f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float t0 = (box.min[axis] - from[axis]) / along[axis],
              t1 = (box.max[axis] - from[axis]) / along[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

/// Where along `from` to `from + along` (0 to 1) the ray meets the triangle's drawn side, if it does.
std::optional<float> Meets(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c, bool twoSided, bool mirrored) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = glm::cross(along, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    if (!twoSided && glm::dot(FrontOf(a, b, c, mirrored), from - a) <= 0) return std::nullopt;
    const Vec3 s = from - a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(along, q) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    return glm::dot(ac, q) / determinant;
}

}  // namespace

std::string Glimpse::Describe(const std::string& what) const {
    switch (kind) {
    case Kind::Seen: return what + " is in view";
    case Kind::NotShown: return what + " is not shown";
    case Kind::OutOfFrame: return what + " is out of frame";
    case Kind::FacingAway: return what + " shows only its back";
    case Kind::Hidden: return what + " is behind " + by;
    }
    return what;
}

Glimpse Glance(const World& world, const Eyes& eyes, const Object& target, const Object* ignoring) {
    if (!target.IsActive()) return {Glimpse::Kind::NotShown};
    Looks looks;
    const Vec3 eye = eyes.pose.position;
    std::vector<Sample> samples = DrawnPoints(target, eye, looks);
    if (samples.empty()) samples = PanelPoints(target, eye);
    if (samples.empty()) samples = ColliderPoints(target);
    if (samples.empty()) return {Glimpse::Kind::NotShown};

    const Mat4 viewProjection = Eye::At(eyes.pose, eyes.aspect, eyes.fieldOfView, eyes.near).ViewProjection();
    const Vec3 forward = eyes.pose.rotation * kForward;
    std::vector<Sample> framed;
    for (const Sample& sample : samples) {
        const Vec4 clip = viewProjection * Vec4{sample.point, 1};
        if (glm::dot(sample.point - eye, forward) < eyes.near || std::abs(clip.x) > clip.w ||
            std::abs(clip.y) > clip.w)
            continue;
        framed.push_back(sample);
    }
    if (framed.empty()) return {Glimpse::Kind::OutOfFrame};
    std::erase_if(framed, [](const Sample& sample) { return !sample.facing; });
    if (framed.empty()) return {Glimpse::Kind::FacingAway};

    // The canvas that a widget is drawn on lies in the widget's own plane; what a hand holds moves with the
    // trainee and hides nothing for long.
    const Ref<Canvas> panel = target.GetInParents<Canvas>();
    const auto skipped = [&](const Object& other) {
        if (other.IsWithin(target) || (ignoring && other.IsWithin(*ignoring))) return true;
        if (panel && &other == &panel->GetObject()) return true;
        const Ref<Interactable> piece = other.GetInParents<Interactable>();
        return piece && piece->IsGrabbed();
    };
    Bounds reach = Bounds::Empty();
    reach.Include(eye);
    for (const Sample& sample : framed) reach.Include(sample.point);
    std::vector<Occluder> occluders;
    for (const Ref<MeshRenderer>& renderer : world.FindAll<MeshRenderer>()) {
        if (!Drawable(*renderer) || skipped(renderer->GetObject())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (glm::any(glm::lessThan(bounds.max, reach.min)) ||
            glm::any(glm::greaterThan(bounds.min, reach.max)))
            continue;
        Occluder occluder{.renderer = renderer.Get(),
                          .bounds = bounds,
                          .toLocal = glm::inverse(renderer->GetObject().Matrix()),
                          .mirrored = glm::determinant(glm::mat3{renderer->GetObject().Matrix()}) < 0};
        const Mesh& mesh = renderer->GetMesh();
        for (size_t group = 0; group < mesh.SubmeshCount(); ++group) {
            if (looks.Of(*renderer, group).second)
                occluder.parts.emplace_back(mesh.GetSubmesh(group), looks.TwoSided());
        }
        if (!occluder.parts.empty()) occluders.push_back(std::move(occluder));
    }

    std::map<const MeshRenderer*, int> hiders;
    for (const Sample& sample : framed) {
        const float distance = glm::distance(eye, sample.point);
        const MeshRenderer* hider = nullptr;
        for (const Occluder& occluder : occluders) {
            if (!SegmentMeetsBox(eye, sample.point, occluder.bounds)) continue;
            const Vec3 from = occluder.toLocal * Vec4{eye, 1};
            const Vec3 along = Vec3{occluder.toLocal * Vec4{sample.point, 1}} - from;
            const Mesh& mesh = occluder.renderer->GetMesh();
            for (const auto& [part, twoSided] : occluder.parts) {
                const uint32_t end =
                    std::min<uint32_t>(part.firstIndex + part.indexCount, mesh.indices.size());
                for (uint32_t i = part.firstIndex; i + 3 <= end && !hider; i += 3) {
                    const MeshRenderer& renderer = *occluder.renderer;
                    const auto t = Meets(from, along, Corner(renderer, mesh.indices[i]),
                                         Corner(renderer, mesh.indices[i + 1]),
                                         Corner(renderer, mesh.indices[i + 2]), twoSided, occluder.mirrored);
                    // Nearer than the near plane it is not drawn; at the point itself it is the point's
                    // own surface.
                    if (t && *t * distance > eyes.near && *t * distance < distance - kOwnSurface)
                        hider = occluder.renderer;
                }
            }
            if (hider) break;
        }
        if (!hider) return {Glimpse::Kind::Seen};
        ++hiders[hider];
    }
    const auto most = std::ranges::max_element(hiders, {}, [](const auto& entry) { return entry.second; });
    return {Glimpse::Kind::Hidden, most->first->GetObject().Path()};
}

}  // namespace tavik
