#pragma once

#include "Tests/Support/Shapes.h"

namespace tavik {

/// A unit quad facing -Z with a blend shape "Grow" that doubles its height at full weight: a panel that
/// builds itself up.
inline Asset<Mesh> PanelMesh() {
    auto mesh = QuadMesh();
    for (const Vec3 corner : mesh->positions) {
        mesh->blendShapes.resize(1, {.name = "Grow"});
        mesh->blendShapes[0].positionDeltas.push_back(corner.y > 0 ? Vec3{0, 1, 0} : Vec3{0});
    }
    mesh->Changed();
    return mesh;
}

/// Gives `object` a renderer of the panel that shows `material`.
inline Ref<MeshRenderer> AddRenderer(Object& object, Asset<Material> material) {
    return Show(object, PanelMesh(), std::move(material));
}

}  // namespace tavik
