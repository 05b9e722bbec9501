#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Devices/Gl/Meshes.h"

namespace tavik::gl {

/// Merges the opaque surfaces of one figure or assembly (the tree of one root object) that look alike into
/// one mesh for each look and stretch of space, so that a scene's parts take a few draw calls however many
/// objects they are built of.
///
/// Surfaces that stay where they are are merged once and drawn from that mesh until one of them changes.
/// Nothing marks a part as fixed: a surface seen for the first time joins at once, since nearly all of a
/// scene that has just opened stays where it is. One that moves, or changes its mesh, its blend shapes or its
/// material, leaves in that picture and comes back once it has stayed as it is for `kSettle` of the world's
/// time. Meanwhile, if it is small (a finger, a figure's forearm, a key in the hand), it is merged afresh
/// in every picture with the other small moving surfaces of its figure that look like it; a large one is
/// drawn by itself.
class StaticBatches {
public:
    /// How long a surface that has changed must stay as it is before it is merged again.
    static constexpr double kSettle = 0.5;
    /// The edge of the cubes of space that batches are cut into, so that what is out of view is still left
    /// out, in metres.
    static constexpr float kCell = 8;
    /// The most vertices of a moving surface that is merged in every picture.
    static constexpr size_t kSmall = 1000;

    StaticBatches();
    StaticBatches(const StaticBatches&) = delete;
    ~StaticBatches();

    /// Starts gathering a picture at the world's time `now`.
    void Begin(double now);
    /// Whether one group of a renderer's mesh, placed at `model` with `material`, may be merged; remembers
    /// how it is for the next picture. Ask once a picture for every opaque surface.
    bool Still(const MeshRenderer& renderer, size_t group, const Mat4& model, const Material* material);
    /// Whether a surface that is not still is small enough to be merged in every picture.
    static bool Small(const MeshRenderer& renderer) { return renderer.GetMesh().positions.size() <= kSmall; }
    /// Puts a still surface, or a small moving one, into its batch with those that have the same `look` (what
    /// the caller draws them with), `zone` and `lights` (the lamps that reach it, one bit each, so that a
    /// batch costs no more light than its parts). `index` is the caller's name for it.
    void Add(const MeshRenderer& renderer, size_t group, const Mat4& model, const void* look,
             const Bounds& bounds, bool still, int zone, uint32_t lights, size_t index);

    struct Batch {
        /// The merged mesh, in the world; null for a batch of one, which is drawn as it is.
        const Geometry* geometry = nullptr;
        const void* look = nullptr;
        Bounds bounds = Bounds::Empty();
        /// The callers' names of the surfaces in it.
        std::vector<size_t> parts;
    };
    /// This picture's batches, built where what they hold has changed. Forgets the batches and surfaces
    /// that this picture did not have.
    std::vector<Batch> Finish();

private:
    struct Track;
    struct Member;
    struct Merged;
    struct Key {
        const void* look;
        bool still;
        int zone;
        uint32_t lights;
        /// The root of the surface's object.
        const Object* figure;
        int x, y, z;
        auto operator<=>(const Key&) const = default;
    };

    /// Fills `merged` with the members' surfaces, in the world, on buffers that it may already have.
    static void Build(Merged& merged, const std::vector<Member>& members);

    double now_ = 0;
    uint64_t picture_ = 0;
    uint64_t stamps_ = 0;
    std::unordered_map<const MeshRenderer*, std::vector<Track>> tracks_;
    std::map<Key, std::vector<Member>> gathered_;
    /// By the first of their members, since what the caller draws with changes from picture to picture.
    std::map<std::tuple<const MeshRenderer*, size_t, bool>, std::unique_ptr<Merged>> merged_;
};

}  // namespace tavik::gl
