#pragma once

#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// A unit quad facing -Z, with a blend shape "Grow" that doubles its height at full weight.
inline Asset<const Model> TestQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->normals.assign(4, {0, 0, -1});
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->blendShapes = {{.name = "Grow", .positionDeltas = {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}}}};
    mesh->Changed();
    auto model = std::make_shared<Model>();
    model->mesh = mesh;
    return model;
}

/// Gives `object` a renderer of the test quad that shows `material`, as a scene file would.
inline Ref<MeshRenderer> AddRenderer(Object& object, Asset<Material> material) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.model = TestQuad();
        renderer.materials = {material};
        renderer.OnRead(Value{});
    });
}

}  // namespace tavik
