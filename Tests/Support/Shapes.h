#pragma once

#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

/// Meshes for tests that draw, built here so that they depend on nothing but the mesh itself.
Asset<Mesh> BoxMesh(Vec3 size = Vec3{1});
/// A square in the XY plane, facing -Z: towards an eye that looks along +Z.
Asset<Mesh> QuadMesh(Vec2 size = Vec2{1});

/// Shows `mesh` at `object`'s place with one material, as a scene file would.
Ref<MeshRenderer> Show(Object& object, Asset<Mesh> mesh, Asset<Material> material);

}  // namespace tavik
