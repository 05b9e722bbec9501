#pragma once

#include "Engine/Visuals/Material.h"
#include "Engine/Visuals/Mesh.h"

namespace tavik {

/// A mesh with its materials, one for each of its groups: what a `MeshRenderer` shows.
///
/// Content builds models from parametric shapes, merged per material, or names a glTF file:
///
///     shapes:
///       - {box: [0.2, 0.01, 1.2], material: shared/materials/steel}
///       - {cylinder: {radius: 0.02, height: 0.1}, at: [0, 0.05, 0], material: shared/materials/brass}
///     blendShapes: ...
///
///     file: models/pump.glb
class Model {
public:
    Asset<Mesh> mesh;
    std::vector<Asset<Material>> materials;
    std::string name;

    static Asset<Model> Load(const Value& value);
};

}  // namespace tavik
