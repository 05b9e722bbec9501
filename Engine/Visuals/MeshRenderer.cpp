/*
 * Holds what one object shows of a model: a material for each mesh group and a weight for each
 * blend shape. OnRead and SetModel size these lists to the mesh, and the other methods rely on
 * those sizes. Materials stay shared until OwnMaterial clones one, which own_ records group by
 * group.
 */
#include "Engine/Visuals/MeshRenderer.h"

#include <charconv>

#include "Engine/Core/Content/Value.h"

namespace tavik {

void MeshRenderer::OnRead(const Value& source) {
    if (!model || !model->mesh) source.Fail("the model has no mesh");
    const Mesh& mesh = *model->mesh;
    materials_ = model->materials;
    // Surplus materials are dropped, and missing ones become null until the loop below fills them
    // with plain lit ones.
    materials_.resize(mesh.SubmeshCount());
    for (size_t i = 0; i < materials.size() && i < materials_.size(); ++i) materials_[i] = materials[i];
    for (auto& material : materials_) {
        if (!material) material = Material::Make(Shading::Lit, {});
    }
    own_.assign(materials_.size(), false);
    weights_.assign(mesh.blendShapes.size(), 0.0f);
    for (const auto& [shape, weight] : blendWeights) {
        const int index = mesh.BlendShapeIndex(shape);
        if (index < 0) source["blendWeights"].Fail("the model has no blend shape '{}'", shape);
        weights_[index] = weight;
    }
}

void MeshRenderer::SetSharedMaterial(size_t group, Asset<Material> material) {
    if (group >= materials_.size()) return;
    materials_[group] = std::move(material);
    // The new material is shared, so the next OwnMaterial call has to clone it rather than hand it
    // out.
    own_[group] = false;
}

Asset<Material> MeshRenderer::OwnMaterial(size_t group) {
    if (group >= materials_.size()) return nullptr;
    if (!own_[group]) {
        materials_[group] = materials_[group]->Clone();
        own_[group] = true;
    }
    return materials_[group];
}

std::vector<Asset<Material>> MeshRenderer::OwnMaterials() {
    for (size_t group = 0; group < materials_.size(); ++group) OwnMaterial(group);
    return materials_;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0.0f;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Setting the same weight again leaves the version alone, so it does not count as a change.
    if (index < 0 || static_cast<size_t>(index) >= weights_.size() || weights_[index] == weight) return;
    weights_[index] = weight;
    ++weightsVersion_;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh& mesh = GetMesh();
    Bounds local = mesh.GetBounds();
    // Each shape is taken at full weight, whatever its weight is now, so the box holds still while
    // weights move. A vertex at x = 1 with a delta of 0.5 stretches it to at least 1.5.
    for (const BlendShape& shape : mesh.blendShapes) {
        for (size_t i = 0; i < shape.positionDeltas.size() && i < mesh.positions.size(); ++i) {
            local.Include(mesh.positions[i] + shape.positionDeltas[i]);
        }
    }
    return local.Transformed(GetObject().Matrix());
}

bool MeshRenderer::SetProperty(std::string_view property, float value) {
    if (!property.starts_with("blend.")) return false;
    // Skips the six characters of "blend.".
    const std::string_view shape = property.substr(6);
    int index = -1;
    const auto [end, error] = std::from_chars(shape.data(), shape.data() + shape.size(), index);
    // The number must fill the whole rest: "blend.2" means index 2, while "blend.2nd" is looked up
    // as a name.
    if (error != std::errc{} || end != shape.data() + shape.size()) index = GetMesh().BlendShapeIndex(shape);
    if (index < 0 || static_cast<size_t>(index) >= weights_.size()) return false;
    SetBlendShapeWeight(index, value);
    return true;
}

// The model must be there and have a mesh, as both are used unchecked. The `materials` and
// `blendWeights` fields are not applied here: the new model's own materials show, with weights at
// 0.
void MeshRenderer::SetModel(Asset<const Model> shown) {
    model = std::move(shown);
    materials_ = model->materials;
    materials_.resize(model->mesh->SubmeshCount());
    for (auto& material : materials_) {
        if (!material) material = Material::Make(Shading::Lit, {});
    }
    own_.assign(materials_.size(), false);
    weights_.assign(model->mesh->blendShapes.size(), 0.0f);
}

}  // namespace tavik
