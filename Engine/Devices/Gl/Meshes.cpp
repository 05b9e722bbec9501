/*
 * Turns meshes into vertex arrays on the graphics card and caches them. For first gets the mesh's
 * shared entry from Base, then returns that geometry or, where blend weights are set, a vertex
 * array with the renderer's own positions and normals over the shared uvs, colours and indices.
 * Both caches mark what is asked for, and Sweep drops the rest. An OpenGL context must be current
 * for all of this, destruction included.
 */
#include "Engine/Devices/Gl/Meshes.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Devices/Gl/Buffers.h"

namespace tavik::gl {
namespace {

/// Why a mesh cannot be drawn, or nothing.
std::string Fault(const Mesh& mesh) {
    // These checks let the later code index by vertex without testing: an index equal to the count
    // is already one too far. Empty normals, uvs and colours are allowed, as Base fills them in or
    // leaves them out, and a blend shape may have fewer deltas than there are vertices.
    const size_t count = mesh.positions.size();
    if (count == 0 || mesh.indices.empty()) return "it has no triangles";
    if (mesh.indices.size() % 3 != 0) return "its indices are not whole triangles";
    if (!mesh.normals.empty() && mesh.normals.size() != count) return "it has not one normal for each vertex";
    if (!mesh.uvs.empty() && mesh.uvs.size() != count) return "it has not one uv for each vertex";
    if (!mesh.colors.empty() && mesh.colors.size() != count) return "it has not one colour for each vertex";
    if (std::ranges::any_of(mesh.indices, [&](uint32_t index) { return index >= count; })) {
        return "an index lies past its vertices";
    }
    for (const BlendShape& shape : mesh.blendShapes) {
        if (shape.positionDeltas.size() > count || shape.normalDeltas.size() > count) {
            return Format("its blend shape '{}' has more deltas than vertices", shape.name);
        }
    }
    return {};
}

}  // namespace

struct Meshes::Shared {
    std::weak_ptr<Mesh> mesh;
    // Never used twice by one Meshes, so a Blended entry can tell that the base whose buffers it
    // borrows has been replaced.
    uint64_t serial = 0;
    unsigned version = 0;
    bool used = true;
    Geometry geometry;
    std::unique_ptr<Buffers> buffers;
    // Shared with the renderers that have vertices of their own.
    GLuint uvs = 0, colors = 0, indices = 0;
};

struct Meshes::Blended {
    Ref<const MeshRenderer> renderer;
    uint64_t baseSerial = 0;
    unsigned weightsVersion = 0;
    bool used = true;
    Geometry geometry;
    std::unique_ptr<Buffers> buffers;
};

// Defined here because the maps own Shared and Blended, which are incomplete types in the header.
Meshes::Meshes() = default;
Meshes::~Meshes() = default;

Meshes::Shared& Meshes::Base(const Asset<Mesh>& asset) {
    auto& entry = meshes_[asset.Get()];
    // The key is a bare address, which a new mesh may get after an old one has died. The weak
    // pointer tells the two apart without keeping the mesh alive, and the version catches changes
    // to the same mesh.
    if (entry && entry->mesh.lock() == asset.Shared() && entry->version == asset->Version()) {
        entry->used = true;
        return *entry;
    }
    entry = std::make_unique<Shared>();
    entry->serial = ++serials_;
    entry->mesh = asset.Shared();
    const Mesh& mesh = *asset;
    // Stored before the check, so that a faulty mesh also counts as cached: it is not checked and
    // logged again while it is in use and unchanged.
    entry->version = mesh.Version();
    if (const std::string fault = Fault(mesh); !fault.empty()) {
        Log::Warning("The mesh '{}' is not drawn: {}", mesh.name, fault);
        return *entry;
    }

    const size_t count = mesh.positions.size();
    entry->buffers = std::make_unique<Buffers>();
    glBindVertexArray(entry->buffers->vertexArray);
    auto& buffers = entry->buffers->buffers;
    buffers.push_back(Upload(GL_ARRAY_BUFFER, mesh.positions));
    Attribute(0, buffers.back(), 3);
    buffers.push_back(mesh.normals.empty() ? Upload(GL_ARRAY_BUFFER, std::vector<Vec3>(count, kUp))
                                           : Upload(GL_ARRAY_BUFFER, mesh.normals));
    Attribute(1, buffers.back(), 3);
    buffers.push_back(mesh.uvs.empty() ? Upload(GL_ARRAY_BUFFER, std::vector<Vec2>(count, Vec2{0}))
                                       : Upload(GL_ARRAY_BUFFER, mesh.uvs));
    entry->uvs = buffers.back();
    Attribute(2, entry->uvs, 2);
    // Without colours attribute 3 stays disabled, and the shader reads the context's constant
    // value for it.
    if (!mesh.colors.empty()) {
        std::vector<Color> linear(mesh.colors.size());
        std::ranges::transform(mesh.colors, linear.begin(), Linear);
        buffers.push_back(Upload(GL_ARRAY_BUFFER, linear));
        entry->colors = buffers.back();
        Attribute(3, entry->colors, 4);
    }
    // The index buffer's binding belongs to the vertex array, so it is uploaded before that is
    // unbound.
    buffers.push_back(Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices));
    entry->indices = buffers.back();
    glBindVertexArray(0);

    Bounds bounds = mesh.GetBounds();
    for (const BlendShape& shape : mesh.blendShapes) {
        // Each shape is added at a weight of 100: a vertex at height 1 with a delta of 0.5
        // stretches the box to 1.5. Blended entries take over this box, so it need not be measured
        // again when weights change.
        for (size_t i = 0; i < shape.positionDeltas.size(); ++i) {
            bounds.Include(mesh.positions[i] + shape.positionDeltas[i]);
        }
    }
    entry->geometry = {entry->buffers->vertexArray, bounds, mesh.indices.size(), true};
    if (mesh.blendShapes.empty()) entry->geometry.footprint = std::make_shared<const Footprint>(mesh);
    return *entry;
}

const Geometry& Meshes::For(const MeshRenderer& renderer) {
    const Asset<Mesh>& asset = renderer.model->mesh;
    Shared& base = Base(asset);
    const auto& weights = renderer.BlendShapeWeights();
    // An invalid mesh stops here, before its deltas are read. With no weights at all, all_of is
    // true and the base is used as well.
    if (!base.geometry.valid || std::ranges::all_of(weights, [](float weight) { return weight == 0; })) {
        return base.geometry;
    }

    auto& entry = blended_[&renderer];
    if (entry && entry->renderer.Get() == &renderer && entry->baseSerial == base.serial &&
        entry->weightsVersion == renderer.WeightsVersion()) {
        entry->used = true;
        return entry->geometry;
    }
    entry = std::make_unique<Blended>();
    entry->renderer = renderer;
    entry->baseSerial = base.serial;
    entry->weightsVersion = renderer.WeightsVersion();

    // Applied here rather than in the shader: weights change seldom, and the shader stays one for all.
    std::vector<Vec3> positions, normals;
    Pulled(*asset, weights, positions, normals);

    entry->buffers = std::make_unique<Buffers>();
    glBindVertexArray(entry->buffers->vertexArray);
    entry->buffers->buffers.push_back(Upload(GL_ARRAY_BUFFER, positions));
    Attribute(0, entry->buffers->buffers.back(), 3);
    entry->buffers->buffers.push_back(Upload(GL_ARRAY_BUFFER, normals));
    Attribute(1, entry->buffers->buffers.back(), 3);
    Attribute(2, base.uvs, 2);
    if (base.colors) Attribute(3, base.colors, 4);
    // Recorded in the new vertex array, which has no index buffer until then.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, base.indices);
    glBindVertexArray(0);
    entry->geometry = {entry->buffers->vertexArray, base.geometry.bounds, base.geometry.indexCount, true};
    return entry->geometry;
}

void Meshes::Sweep() {
    // Reads each mark and clears it for the next round. A Blended entry that stays has its base
    // stay too, because For goes through Base before it marks the entry.
    std::erase_if(blended_, [](auto& entry) { return !std::exchange(entry.second->used, false); });
    std::erase_if(meshes_, [](auto& entry) { return !std::exchange(entry.second->used, false); });
}

}  // namespace tavik::gl
