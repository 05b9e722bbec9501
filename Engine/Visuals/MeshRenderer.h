#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Visuals/Model.h"

namespace tavik {

/// Shows a model at its object's place. Blend-shape weights run from 0 to 100.
///
///     MeshRenderer: {model: shared/models/hex-bolt}
///     MeshRenderer: {model: ./beam, materials: [shared/materials/painted-steel]}
class MeshRenderer : public Component {
public:
    FIELD(Asset<const Model>, model);
    /// In place of the model's own, group by group. Shared with every other user of the same material.
    OPTIONAL_FIELD(std::vector<Asset<Material>>, materials);
    /// Starting blend-shape weights, by name.
    OPTIONAL_FIELD(Named<float>, blendWeights);
    /// Whether it throws a grounding shadow.
    FIELD(bool, castShadows, true);

    /// Shows another model, with its own materials: for code that builds models as it goes.
    void SetModel(Asset<const Model> shown);

    const Mesh& GetMesh() const { return *model->mesh; }
    /// The materials as they are drawn, one per group of the mesh.
    const std::vector<Asset<Material>>& SharedMaterials() const { return materials_; }
    Asset<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(size_t group, Asset<Material> material);
    /// This renderer's own copy of its first material, or of one group's, made on first use; changing it
    /// changes nothing else.
    Asset<Material> OwnMaterial(size_t group = 0);
    /// All of this renderer's own copies.
    std::vector<Asset<Material>> OwnMaterials();

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    const std::vector<float>& BlendShapeWeights() const { return weights_; }
    /// Changes with every weight that is set.
    unsigned WeightsVersion() const { return weightsVersion_; }

    /// The box around what it shows, in the world, with blend shapes at their full extent.
    Bounds WorldBounds() const;

    /// Keyframe clips write "blend.NAME" or "blend.INDEX".
    bool SetProperty(std::string_view property, float value) override;
    void OnRead(const Value& source) override;
    int ExecutionOrder() const override { return order::kEngine; }

private:
    std::vector<Asset<Material>> materials_;
    std::vector<bool> own_;
    std::vector<float> weights_;
    unsigned weightsVersion_ = 0;
};

}  // namespace tavik
