/*
 * Merges placed pieces into one mesh. `Add` appends the vertices to the mesh at once but keeps the
 * indices in one list per material; `Finish` then joins those lists, each as a submesh. `Finish`
 * comes last and once, because it appends to the mesh that it hands out.
 */
#include "Engine/Visuals/Models/MeshBuilder.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace tavik {

void MeshBuilder::Add(const Piece& piece, const Mat4& matrix, const Asset<Material>& material,
                      std::string part) {
    const glm::mat3 linear{matrix};
    const float determinant = glm::determinant(linear);
    // The inverse below needs a determinant away from zero. A scale of 0.00001 on all three axes
    // gives about 1e-15, the limit.
    if (std::abs(determinant) < 1e-15f || piece.indices.empty()) return;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));

    auto group = std::ranges::find(materials_, material);
    if (group == materials_.end()) {
        materials_.push_back(material);
        groups_.emplace_back();
        group = materials_.end() - 1;
    }
    std::vector<uint32_t>& indices = groups_[static_cast<size_t>(group - materials_.begin())];

    Mesh& mesh = *mesh_;
    // Indices in a piece start at 0: index 2 of a piece placed after 100 vertices becomes 102.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (size_t i = 0; i < piece.positions.size(); ++i) {
        mesh.positions.push_back(Vec3{matrix * Vec4{piece.positions[i], 1}});
        mesh.normals.push_back(Normalized(normalMatrix * piece.normals[i]));
        mesh.uvs.push_back(piece.uvs[i]);
    }
    // A mirror turns every triangle's winding round; swapping two corners turns it back.
    const bool mirrored = determinant < 0;
    for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
        indices.insert(indices.end(),
                       {first + piece.indices[i], first + piece.indices[i + (mirrored ? 2 : 1)],
                        first + piece.indices[i + (mirrored ? 1 : 2)]});
    }
    placed_.push_back({first, static_cast<uint32_t>(piece.positions.size()), std::move(part)});
}

Asset<Model> MeshBuilder::Finish(std::string name) {
    auto model = std::make_shared<Model>();
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Records the start before the insert below moves the end of the list.
        mesh_->submeshes.push_back(
            {static_cast<uint32_t>(mesh_->indices.size()), static_cast<uint32_t>(groups_[i].size())});
        mesh_->indices.insert(mesh_->indices.end(), groups_[i].begin(), groups_[i].end());
    }
    mesh_->name = name;
    mesh_->Changed();
    model->mesh = mesh_;
    model->materials = materials_;
    model->name = std::move(name);
    return model;
}

}  // namespace tavik
