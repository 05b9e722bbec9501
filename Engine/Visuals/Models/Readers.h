#pragma once

#include "Engine/Visuals/Model.h"

namespace tavik {

/// A model made of the parametric shapes of a content file: see Docs/content.md.
Asset<Model> ReadShapes(const Value& document, const std::string& name);

/// A glTF 2.0 file (.gltf or .glb), named by `file` below the content folders.
Asset<Model> ReadGltf(const Value& file);
bool IsGltfName(std::string_view name);

}  // namespace tavik
