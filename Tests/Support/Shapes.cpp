/*
 * Builds small meshes face by face for drawing tests and shows them on objects. Both shapes go
 * through AddFace, which keeps winding, normals and picture coordinates alike.
 */
#include "Tests/Support/Shapes.h"

namespace tavik {
namespace {

/// One face, wound clockwise as seen from outside: `right` and `up` as the one who looks at it sees them.
void AddFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Vec3 normal) {
    // Indices count from the whole mesh's start: the second face begins at 4 and adds 4, 5, 6, 4,
    // 6, 7.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        mesh.positions.push_back(center + right * corner.x + up * corner.y);
        mesh.normals.push_back(normal);
        // A picture's top row is where v is 0.
        mesh.uvs.push_back({corner.x * 0.5f + 0.5f, 0.5f - corner.y * 0.5f});
    }
    for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + index);
}

}  // namespace

Asset<Mesh> BoxMesh(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "test box";
    const Vec3 half = size * 0.5f;
    for (const Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Top and bottom need another up: crossed with a parallel vector, the normal would give
        // zero and the face would collapse.
        const Vec3 up = std::abs(normal.y) > 0 ? kForward : kUp;
        const Vec3 right = glm::cross(normal, up);
        AddFace(*mesh, normal * half, right * half, up * half, normal);
    }
    mesh->Changed();
    return mesh;
}

Asset<Mesh> QuadMesh(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "test quad";
    // Half of each side, because the corners lie at -1 and 1.
    AddFace(*mesh, Vec3{0}, kRight * size.x * 0.5f, kUp * size.y * 0.5f, -kForward);
    mesh->Changed();
    return mesh;
}

Ref<MeshRenderer> Show(Object& object, Asset<Mesh> mesh, Asset<Material> material) {
    auto model = std::make_shared<Model>();
    model->mesh = std::move(mesh);
    model->materials = {std::move(material)};
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetModel(model); });
}

}  // namespace tavik
