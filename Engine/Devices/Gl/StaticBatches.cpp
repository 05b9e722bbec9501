/*
 * Merges surfaces that look alike into shared world-space meshes and keeps those meshes from
 * picture to picture. A picture runs as Begin, then Still and Add for the surfaces, then Finish,
 * which hands back the batches. Still has to come before Add for the same surface, since Add reads
 * the track that Still leaves behind. The two ends are tied together by stamps: a changed surface
 * gets a new stamp, and Finish calls Build only where the stamps of a batch's members differ from
 * those it was built of. Finish and Build need the GL context to be current.
 */
#include "Engine/Devices/Gl/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "Engine/Devices/Gl/Buffers.h"

namespace tavik::gl {

/// How one group of a renderer's mesh was, the last time it was seen.
struct StaticBatches::Track {
    Ref<const MeshRenderer> renderer;
    std::weak_ptr<Mesh> mesh;
    unsigned meshVersion = 0;
    unsigned weightsVersion = 0;
    const Material* material = nullptr;
    Mat4 model{0};
    /// When it last changed; never for one seen just once.
    double changedAt = -std::numeric_limits<double>::infinity();
    /// Names this state of it: a batch built of the same stamps holds the same vertices.
    uint64_t stamp = 0;
    uint64_t seenIn = 0;
};

// One surface gathered for this picture; its bare renderer pointer is used only until Finish has
// run. `index` takes no part in the comparison with a merged mesh, so a caller that numbers its
// surfaces differently causes no rebuild.
struct StaticBatches::Member {
    const MeshRenderer* renderer;
    size_t group;
    uint64_t stamp;
    Mat4 model;
    Bounds bounds;
    size_t index;
};

struct StaticBatches::Merged {
    /// Renderer, group and stamp of each member, in order.
    std::vector<std::tuple<const MeshRenderer*, size_t, uint64_t>> members;
    std::unique_ptr<Buffers> buffers;
    Geometry geometry;
    uint64_t usedIn = 0;
};

// Defined here, where Track, Member and Merged are complete, because the header only declares them
// and the maps' destruction needs their full types.
StaticBatches::StaticBatches() = default;
StaticBatches::~StaticBatches() = default;

// Only the gathered surfaces are dropped; tracks and merged meshes stay, to be compared with this
// picture's.
void StaticBatches::Begin(double now) {
    now_ = now;
    ++picture_;
    gathered_.clear();
}

bool StaticBatches::Still(const MeshRenderer& renderer, size_t group, const Mat4& model,
                          const Material* material) {
    auto& tracks = tracks_[&renderer];
    if (tracks.size() <= group) tracks.resize(group + 1);
    Track& track = tracks[group];
    const Asset<Mesh>& mesh = renderer.model->mesh;
    // The map's key is a bare address, which a later renderer may come to occupy, so the renderer
    // and its mesh are checked as well. The material is compared by address alone.
    const bool same = track.renderer.Get() == &renderer && track.mesh.lock() == mesh.Shared() &&
                      track.meshVersion == mesh->Version() &&
                      track.weightsVersion == renderer.WeightsVersion() && track.material == material &&
                      track.model == model;
    if (!same) {
        // One that has just come into the world counts as having always been there.
        const bool known = track.renderer.Get() == &renderer;
        track = {.renderer = renderer,
                 .mesh = mesh.Shared(),
                 .meshVersion = mesh->Version(),
                 .weightsVersion = renderer.WeightsVersion(),
                 .material = material,
                 .model = model,
                 .changedAt = known ? now_ : -std::numeric_limits<double>::infinity(),
                 .stamp = ++stamps_};
    }
    track.seenIn = picture_;
    // A change at time 10 gives false at 10 and at 10.4, and true from 10.5 on. For a surface seen
    // for the first time the difference is infinite, so it is still at once.
    return now_ - track.changedAt >= kSettle;
}

void StaticBatches::Add(const MeshRenderer& renderer, size_t group, const Mat4& model, const void* look,
                        const Bounds& bounds, bool still, int zone, uint32_t lights, size_t index) {
    // Cells are centred on the world's origin, round which scenes are built.
    const Vec3 middle = bounds.Center() / kCell + 0.5f;
    // There is no check that the track exists: without an earlier Still for this group the index
    // would run past the vector.
    const Track& track = tracks_[&renderer][group];
    // Only the parts of one figure or assembly (one root object) are merged: what is out of view goes out
    // with its own, not with what another keeps in view.
    Key key{look, still, zone, lights, &renderer.GetObject(), 0, 0, 0};
    while (const Object* parent = key.figure->Parent().Get()) key.figure = parent;
    if (still) {
        // Cell 0 reaches from -4 up to 4 metres: a middle at 3 gives 0.875 and so 0, one at -5
        // gives -0.125 and so -1. A plain cast would round that to 0 as well. Moving surfaces keep
        // 0 for all three, so that crossing a cell's edge does not split them.
        key.x = static_cast<int>(std::floor(middle.x));
        key.y = static_cast<int>(std::floor(middle.y));
        key.z = static_cast<int>(std::floor(middle.z));
    }
    gathered_[key].push_back({&renderer, group, track.stamp, model, bounds, index});
}

std::vector<StaticBatches::Batch> StaticBatches::Finish() {
    std::vector<Batch> batches;
    for (auto& [key, members] : gathered_) {
        Batch& batch = batches.emplace_back(Batch{.look = key.look});
        for (const Member& member : members) {
            batch.parts.push_back(member.index);
            batch.bounds.Include(member.bounds);
        }
        // A batch of one keeps its null geometry, and a merged mesh it may have had before is not
        // marked as used, so it goes below.
        if (members.size() < 2) continue;
        // Sorting makes the comparison and the choice of the first member independent of the order
        // in which surfaces were added.
        std::ranges::sort(members, {}, [](const Member& m) { return std::pair{m.renderer, m.group}; });
        // With `still` in the key, the settled and the moving batch that start with the same
        // surface have separate entries.
        auto& merged = merged_[{members.front().renderer, members.front().group, key.still}];
        const bool same = merged && std::ranges::equal(merged->members, members, {}, {}, [](const Member& m) {
                              return std::tuple{m.renderer, m.group, m.stamp};
                          });
        if (!merged) merged = std::make_unique<Merged>();
        // A moving batch whose members have all kept their stamps since the last picture is not
        // built again either, even before they count as still.
        if (!same) Build(*merged, members);
        merged->usedIn = picture_;
        // The pointer stays good until the next Finish, which may rebuild or erase the mesh; the
        // map holds it by unique_ptr, so other entries coming and going do not move it.
        if (merged->geometry.valid) batch.geometry = &merged->geometry;
    }
    std::erase_if(merged_, [&](const auto& entry) { return entry.second->usedIn != picture_; });
    // A renderer that this picture did not have starts afresh when it comes back.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        // One group seen is enough to keep the tracks of all the renderer's groups.
        const bool seen =
            std::ranges::any_of(it->second, [&](const Track& t) { return t.seenIn == picture_; });
        it = seen ? std::next(it) : tracks_.erase(it);
    }
    return batches;
}

// The members are noted even if no triangle comes of them, so that an empty batch is not built
// again in every picture.
void StaticBatches::Build(Merged& merged, const std::vector<Member>& members) {
    merged.members.clear();
    merged.geometry.valid = false;
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    // One coloured member gives the whole mesh a colour for each vertex; members without colours
    // get white, which keeps the arrays equally long.
    const bool coloured =
        std::ranges::any_of(members, [](const Member& m) { return !m.renderer->GetMesh().colors.empty(); });
    std::vector<Vec3> pulledPositions, pulledNormals;
    std::vector<uint32_t> remap;
    for (const Member& member : members) {
        merged.members.emplace_back(member.renderer, member.group, member.stamp);
        const Mesh& mesh = member.renderer->GetMesh();
        const auto& weights = member.renderer->BlendShapeWeights();
        const bool pulled = std::ranges::any_of(weights, [](float weight) { return weight != 0; });
        if (pulled) Pulled(mesh, weights, pulledPositions, pulledNormals);
        const std::vector<Vec3>& from = pulled ? pulledPositions : mesh.positions;
        const std::vector<Vec3>* facing = pulled                 ? &pulledNormals
                                          : mesh.normals.empty() ? nullptr
                                                                 : &mesh.normals;

        const glm::mat3 linear{member.model};
        // Normals need the inverse transpose to stay upright on a surface that is scaled unevenly.
        // Their length is not restored here.
        const glm::mat3 turn = glm::transpose(glm::inverse(linear));
        // A mirroring placement turns the winding round; the merged mesh winds every triangle alike.
        const bool mirrored = glm::determinant(linear) < 0;
        const Mesh::Submesh part = mesh.GetSubmesh(member.group);
        // Indices left over after the last whole triangle are dropped: 8 become 6.
        const uint32_t count = part.indexCount - part.indexCount % 3;
        // Starts afresh for each member, since vertex numbers are the mesh's own. The largest
        // value means not placed yet, so a shared vertex is copied once and one that this group
        // does not use is left out.
        remap.assign(from.size(), std::numeric_limits<uint32_t>::max());
        for (uint32_t corner = 0; corner < count; ++corner) {
            const uint32_t within = corner % 3;
            // Mirrored, the second and third corners change places: corners 3, 4, 5 are read as 3,
            // 5, 4.
            const uint32_t at = corner - within + (mirrored && within != 0 ? 3 - within : within);
            const uint32_t vertex = mesh.indices[part.firstIndex + at];
            uint32_t& placed = remap[vertex];
            if (placed == std::numeric_limits<uint32_t>::max()) {
                placed = static_cast<uint32_t>(positions.size());
                positions.push_back(Vec3{member.model * Vec4{from[vertex], 1}});
                normals.push_back(turn * (facing ? (*facing)[vertex] : kUp));
                uvs.push_back(mesh.uvs.empty() ? Vec2{0} : mesh.uvs[vertex]);
                if (coloured)
                    colors.push_back(mesh.colors.empty() ? Color{1, 1, 1, 1} : Linear(mesh.colors[vertex]));
            }
            indices.push_back(placed);
        }
    }
    // `valid` is still false here, so Finish gives out no geometry, while any buffers stay for a
    // later build.
    if (indices.empty()) return;

    // The same buffers take the new vertices, so that merging the moving surfaces in every picture makes
    // no new ones.
    if (!merged.buffers) {
        merged.buffers = std::make_unique<Buffers>();
        // In order: positions, normals, texture coordinates, colours and indices.
        merged.buffers->buffers.resize(5);
        glGenBuffers(5, merged.buffers->buffers.data());
    }
    const auto& buffers = merged.buffers->buffers;
    const auto fill = [](GLenum target, GLuint buffer, const auto& data) {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(data[0])), data.data(),
                     GL_DYNAMIC_DRAW);
    };
    // Bound before the rest because the attributes and the index buffer's binding are recorded in
    // the vertex array.
    glBindVertexArray(merged.buffers->vertexArray);
    fill(GL_ARRAY_BUFFER, buffers[0], positions);
    Attribute(0, buffers[0], 3);
    fill(GL_ARRAY_BUFFER, buffers[1], normals);
    Attribute(1, buffers[1], 3);
    fill(GL_ARRAY_BUFFER, buffers[2], uvs);
    Attribute(2, buffers[2], 2);
    if (coloured) {
        fill(GL_ARRAY_BUFFER, buffers[3], colors);
        Attribute(3, buffers[3], 4);
    } else {
        // An earlier build on the same vertex array may have turned the colours on, and their old
        // buffer need not match the new vertices.
        glDisableVertexAttribArray(3);
    }
    fill(GL_ELEMENT_ARRAY_BUFFER, buffers[4], indices);
    // Released so that an index buffer bound later does not replace this one's.
    glBindVertexArray(0);
    Bounds bounds = Bounds::Empty();
    for (const Vec3& position : positions) bounds.Include(position);
    merged.geometry = {merged.buffers->vertexArray, bounds, indices.size(), true};
}

}  // namespace tavik::gl
