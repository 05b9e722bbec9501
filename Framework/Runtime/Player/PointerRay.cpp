/*
 * Draws a pointer's path as flat strips while the pointer is on. Mesh, material and renderer are
 * set up once at creation; each late frame then recolours the material and refills the same mesh,
 * so creation must come first.
 */
#include "Framework/Runtime/Player/PointerRay.h"

namespace tavik {

void PointerRay::OnCreate() {
    if (!pointer) pointer = GetObject().GetInParents<ObjectPointer>();
    material_ = Material::Make(Shading::Unlit, missColor);
    material_->twoSided = true;
    renderer_ = GetObject().Get<MeshRenderer>();
    if (!renderer_) {
        renderer_ =
            GetObject().Add<MeshRenderer>([](MeshRenderer& renderer) { renderer.castShadows = false; });
    }
    auto model = std::make_shared<Model>();
    model->mesh = mesh_;
    model->materials = {material_};
    model->name = GetObject().name;
    renderer_->SetModel(model);
    // Hidden until a late frame finds a path of at least two points.
    renderer_->SetEnabled(false);
}

void PointerRay::OnLateFrame() {
    const bool on = pointer && pointer->IsLive() && pointer->IsActivated() && pointer->Path().size() >= 2;
    renderer_->SetEnabled(on);
    if (!on) return;
    material_->SetColor("_Color", pointer->Hit() ? hitColor : missColor);
    Build(pointer->Path());
}

void PointerRay::Build(const std::vector<Vec3>& path) {
    // Two crossed strips along each piece of the path, so that it reads as a line from any side.
    Mesh& mesh = *mesh_;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.indices.clear();
    const Object& own = GetObject();
    // Points are in local space, so the width is divided by the object's scale: 0.004 at scale 2
    // gives 0.001 here, which is 0.002 in the world. The lower bound prevents division by zero.
    const float half = width / 2 / std::max(own.WorldScale().x, 1e-6f);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 from = own.ToLocal(path[i]), to = own.ToLocal(path[i + 1]);
        const Vec3 along = Normalized(to - from);
        // Two equal points give no direction, so that piece is left out.
        if (along == Vec3{0}) continue;
        // Crossing with a nearly parallel vector gives almost nothing, so steep pieces use
        // `kRight` instead of `kUp`.
        const Vec3 side = Normalized(glm::cross(along, std::abs(along.y) < 0.9f ? kUp : kRight));
        for (const Vec3 across : {side, glm::cross(along, side)}) {
            const auto first = static_cast<uint32_t>(mesh.positions.size());
            for (const Vec3 corner :
                 {from - across * half, from + across * half, to + across * half, to - across * half}) {
                mesh.positions.push_back(corner);
                mesh.normals.push_back(glm::cross(across, along));
                mesh.uvs.emplace_back(0, 0);
            }
            // Two triangles share corners 0 and 2. The second strip starts at vertex 4, so its
            // indices are 4, 5, 6, 4, 6, 7.
            for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + index);
        }
    }
    mesh.Changed();
}

}  // namespace tavik
