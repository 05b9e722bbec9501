#pragma once

#include "Engine/Visuals/Model.h"
#include "Engine/Visuals/Models/Piece.h"

namespace tavik {

/// Merges placed pieces into one mesh with one group per material, in the order the materials first appear.
class MeshBuilder {
public:
    /// Where one placed piece's vertices lie in the mesh.
    struct Placed {
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        std::string part;
    };

    /// Adds `piece` placed by `matrix`. A matrix that mirrors keeps the fronts of the faces outwards; one
    /// that flattens the piece to nothing leaves it out.
    void Add(const Piece& piece, const Mat4& matrix, const Asset<Material>& material, std::string part = {});
    /// The mesh so far; its groups are made by `Finish`.
    Mesh& GetMesh() { return *mesh_; }
    const std::vector<Placed>& Pieces() const { return placed_; }

    Asset<Model> Finish(std::string name);

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    std::vector<Asset<Material>> materials_;
    std::vector<std::vector<uint32_t>> groups_;
    std::vector<Placed> placed_;
};

}  // namespace tavik
