/*
 * Draws a world for one or more eyes with OpenGL and reads the pictures back. Draw gathers lights,
 * surfaces, ground patches and particles into one Scene, draws the cameras that fill textures,
 * then each eye. A view runs in a fixed order: opaque surfaces, ground patches, sky, blended
 * surfaces, overlays. Surfaces and shader forms hold pointers into the Scene, which last only
 * until the next Gather, and SetView must run before Use picks a form. Present and Read work on
 * the framebuffers that Draw left behind. The OpenGL context must be current throughout.
 */
#include "Engine/Devices/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Devices/Frustum.h"
#include "Engine/Devices/Gl/Framebuffer.h"
#include "Engine/Devices/Gl/Meshes.h"
#include "Engine/Devices/Gl/Program.h"
#include "Engine/Devices/Gl/Shaders.h"
#include "Engine/Devices/Gl/StaticBatches.h"
#include "Engine/Devices/Gl/Textures.h"
#include "Engine/Devices/GroundShadows.h"
#include "Engine/Devices/MaterialLook.h"
#include "Engine/Visuals/Camera.h"
#include "Engine/Visuals/Enclosure.h"
#include "Engine/Visuals/Light.h"
#include "Engine/Visuals/ParticleSystem.h"

namespace tavik {
namespace {

using glm::mat3;

// Pads to four digits, as OpenGL's error codes are usually written: 1282 gives "0502".
std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

/// A material as a list of calls names it: its shading and colour.
std::string Describe(const Material& material) {
    const Color c = material.GetColor("_Color");
    // Clamps first, so that a colour brighter than 1 still fits two hex digits, then rounds to the
    // nearest: 0.5 gives 128, written as 80.
    const auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    char color[16];
    std::snprintf(color, sizeof color, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return Format("{} {}", EnumName(material.shading), color);
}

/// Per instance: the model matrix, then the matrix for normals.
constexpr int kInstanceFloats = 16 + 9;

// Surfaces name a placement by its index in Scene::placements, so the vector may grow while they
// are gathered. All groups of one renderer share one placement.
struct Placement {
    Mat4 model;
    mat3 normal;
    /// A mirroring scale turns the triangles' winding round.
    bool mirrored = false;
};

/// One group of a renderer's mesh, with its material, in the world.
struct Surface {
    // Where its indices lie: `indexCount` of them from `firstIndex` on. Gather cuts the count down
    // to whole triangles.
    const gl::Geometry* geometry = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const Material* material = nullptr;
    const MaterialLook* look = nullptr;
    int queue = 0;
    size_t placement = 0;
    Bounds bounds;
    /// Renderer by renderer, group by group.
    size_t order = 0;
    /// What it shows, for the list of calls: the renderer, or the first of those merged into it.
    const MeshRenderer* renderer = nullptr;
    // How many gathered surfaces were merged into this one, for the count of surfaces in the
    // statistics.
    int members = 1;
    /// The enclosures that it lies wholly inside, and wholly outside, one bit each.
    uint32_t inside = 0, outside = 0;
    /// The lamps that may reach it, one bit each (Scene::LampsReaching).
    uint32_t lamps = 0;
};

// A light as the shader takes it. The fourth number of `position` is 1, that of `direction` is the
// cosine of half the spot's angle, and that of `color` is one over the range squared.
struct SceneLight {
    Vec4 position, direction, color;
    Light::Kind kind = Light::Kind::Directional;
    Vec3 place{0};
    float range = 0;

    bool Directional() const { return kind == Light::Kind::Directional; }
    /// The box that a lamp's light stays inside.
    Bounds Reach() const { return {place - Vec3{range}, place + Vec3{range}}; }
    /// Whether any of its light may fall on a box.
    bool Reaches(const Bounds& box) const {
        // The point of the box nearest to the lamp, which is the lamp's own place if it is inside
        // the box. For a lamp at x = 5 and a box that ends at x = 2, it is 3 away, so a range of 3
        // just reaches and one of 2.9 does not.
        const Vec3 nearest = glm::clamp(place, box.min, box.max);
        return Directional() || glm::dot(nearest - place, nearest - place) <= range * range;
    }
};

/// A particle system's quads, which turn to face each eye.
struct Particles {
    // Keeps hold of the system, since DrawParticles reads its particles again for each view.
    Ref<ParticleSystem> system;
    const MaterialLook* look = nullptr;
    Bounds bounds;
    int queue = 0;
    size_t order = 0;
    uint32_t inside = 0, outside = 0;
};

/// What the world shows, gathered once for all the views of a frame.
struct Scene {
    // Indexed by Surface::placement. The last one gathered is the identity, which the merged
    // batches share.
    std::vector<Placement> placements;
    std::vector<Surface> surfaces;
    // A deque, because adding to its end leaves the others where they are: surfaces, particles and
    // shader forms point at the looks.
    std::deque<MaterialLook> looks;
    // Filled before any view is drawn and left alone after that, since Reaches finds a light's
    // index from its address.
    std::vector<SceneLight> lights;
    std::vector<ShadowDisc> shadows;
    Vec3 skyAmbient{0}, groundAmbient{0}, horizon{0}, zenith{0};
    // The fog's colour in linear light, then its density. At a density of 0 the shader is built
    // without fog.
    Vec4 fog{0};
    std::vector<std::pair<Asset<Texture>, Ref<Camera>>> targets;
    std::vector<Particles> particles;
    /// At most 16, so that a surface's sides of them fit in a batch's zone.
    std::vector<Enclosure::Shape> enclosures;

    /// Which enclosures a box lies wholly inside, and which wholly outside.
    std::pair<uint32_t, uint32_t> Sides(const Bounds& box) const {
        uint32_t inside = 0, outside = 0;
        // A box that cuts through an enclosure's wall gets neither bit, so that enclosure does not
        // hide it from any eye.
        for (size_t i = 0; i < enclosures.size(); ++i) {
            if (enclosures[i].Contains(box)) inside |= 1u << i;
            if (enclosures[i].Excludes(box)) outside |= 1u << i;
        }
        return {inside, outside};
    }
    /// The lamps whose light may fall on a box, one bit each; those after the first 32 reach everything.
    uint32_t LampsReaching(const Bounds& box) const {
        uint32_t lamps = 0;
        for (size_t i = 0; i < std::min<size_t>(lights.size(), 32); ++i) {
            // Suns get no bit, as they light everything. That keeps two surfaces under the same
            // suns equal in `lamps`, so that they can be drawn together.
            if (!lights[i].Directional() && lights[i].Reaches(box)) lamps |= 1u << i;
        }
        return lamps;
    }
    bool Reaches(const SceneLight& light, uint32_t lamps) const {
        // `light` must be an element of `lights` itself: a copy would give a meaningless index.
        const auto index = static_cast<size_t>(&light - lights.data());
        // The check of the index comes before the shift, because shifting 32 bits by 32 or more is
        // undefined.
        return light.Directional() || index >= 32 || (lamps >> index & 1) != 0;
    }
    /// Whether the walls of the enclosures hide a box of these sides from an eye inside `eyeInside`.
    static bool Hidden(uint32_t inside, uint32_t outside, uint32_t eyeInside) {
        // A box is hidden if it lies wholly inside an enclosure that the eye is not in, or wholly
        // outside one that the eye is in. With the eye in enclosure 1 only (binary 10), a box
        // inside enclosure 0 (binary 01) gives 01 & ~10 = 01, so it is hidden.
        return (inside & ~eyeInside) != 0 || (outside & eyeInside) != 0;
    }
};

/// Something to draw in one view: a surface, or a particle system's quads.
struct Item {
    // Null for a particle system's item. Exactly one of `surface` and `particles` is set.
    const Surface* surface;
    // From the eye to the middle of the bounds. It orders the blended pass only.
    float distance;
    const Particles* particles = nullptr;

    int Queue() const { return particles ? particles->queue : surface->queue; }
    size_t Order() const { return particles ? particles->order : surface->order; }
};

}  // namespace

// Holds all the OpenGL objects and the state shared between the steps of a frame. `bound`,
// `applied` and each form's record mirror what the driver was last given, so code that changes
// programs, culling, blending or textures behind their back must call SetView before Use is called
// again.
struct Renderer::Impl {
    /// A form of the surface shader, and what it was last given: its uniforms outlast a switch to another.
    struct SurfaceProgram {
        std::unique_ptr<gl::Program> program;
        // Starts at 0, while SetView counts up before the first use, so a new form takes its
        // view's uniforms at once.
        uint64_t view = 0;
        std::vector<const SceneLight*> lights;
        const MaterialLook* look = nullptr;
    };
    /// Each compiled when first needed.
    std::map<gl::SurfaceForm, SurfaceProgram> surfaceForms;
    // The form whose program is in use, or null if another program may have taken its place.
    SurfaceProgram* bound = nullptr;
    /// The look whose culling, blending and textures are set.
    const MaterialLook* applied = nullptr;
    /// What the surfaces are seen by: counted, so that each form takes it anew.
    uint64_t view = 0;
    // Taken from the eye by SetView and handed to each form when it is first used in that view.
    Mat4 viewProjection{1};
    Vec3 viewPosition{0};
    /// Suns, then the lamps that may light what the eye sees, nearest first.
    std::vector<const SceneLight*> viewLights;
    gl::Program sky{"sky", gl::kSkyVertex, gl::kSkyFragment};
    gl::Program shadow{"shadow", gl::kShadowVertex, gl::kShadowFragment};
    gl::Program present{"present", gl::kSkyVertex, gl::kPresentFragment};
    gl::Meshes meshes;
    gl::Textures textures;
    std::vector<std::unique_ptr<gl::Framebuffer>> eyes;
    // One framebuffer for each texture that a camera draws into. Draw drops those whose texture is
    // no longer a target.
    std::unordered_map<const Texture*, std::unique_ptr<gl::Framebuffer>> targets;
    std::vector<DrawStats> stats;
    // Lives as long as the renderer, so a property without effect is warned of once and not once a
    // frame.
    std::set<std::string, std::less<>> warned;
    // `emptyArray` has no attributes: the sky and Present draw three vertices without any data,
    // yet a core profile still needs a vertex array bound.
    GLuint emptyArray = 0, instances = 0, shadowArray = 0, shadowBuffer = 0, particleArray = 0,
           particleBuffer = 0;
    // Kept from one Read to the next and made anew only when the size changes.
    GLuint readTexture = 0, readFramebuffer = 0;
    Size readSize;
    Scene scene;
    gl::StaticBatches batches;
    bool reportedError = false;
    // Whether Count keeps a line for each call, besides the totals.
    bool listCalls = false;
    int samples = 4;
    /// Without a material of their own, particles are soft white discs tinted by their colour.
    const Asset<Material> softParticles = Material::Make(Shading::Transparent, {});
    /// What a scene without an `Environment` looks like.
    const Environment noEnvironment;

    Impl();
    ~Impl();
    void Gather(World& world);
    DrawStats DrawView(const Eye& eye, gl::Framebuffer& target, Size size, GLuint texture);
    /// While a camera draws into a texture: its picture is drawn upside down, so that its top row is where v
    /// is 0, like that of any texture.
    bool upsideDown = false;
    void SetView(const Eye& eye);
    SurfaceProgram& Form(const gl::SurfaceForm& form);
    /// Sets up a look's form of the shader and its state, lit by the suns and by those of the view's lamps
    /// that are among `lamps` (Scene::LampsReaching). Particles without a picture of their own take a soft
    /// disc.
    void Use(const MaterialLook& look, uint32_t lamps, bool particles = false);
    void DrawSurfaces(std::vector<Item>& items, Pass pass, const Eye& eye, DrawStats& stats);
    void DrawShadows(const Eye& eye, DrawStats& stats);
    void DrawParticles(const Particles& particles, const Eye& eye, DrawStats& stats);
    void DrawSky(const Eye& eye, DrawStats& stats);
    void Count(DrawStats& stats, std::string what, std::string material, int surfaces, int triangles) const;
};

// Sets up the vertex layouts that stay the same for the renderer's life. The layout of the
// surfaces' instances is not among them: DrawSurfaces sets it batch by batch.
Renderer::Impl::Impl() {
    glGenVertexArrays(1, &emptyArray);
    glGenBuffers(1, &instances);
    glGenVertexArrays(1, &shadowArray);
    glGenBuffers(1, &shadowBuffer);
    glBindVertexArray(shadowArray);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer);
    glEnableVertexAttribArray(0);
    // The pointer takes the buffer bound at this moment. Six floats a vertex: the place, then the
    // corner from -1 to 1 in two directions and the darkness, as DrawShadows writes them.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glGenVertexArrays(1, &particleArray);
    glGenBuffers(1, &particleBuffer);
    glBindVertexArray(particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    // Index, number of floats and offset in floats: place, normal, texture coordinates and colour.
    // Twelve floats make a stride of 48 bytes, with the parts at bytes 0, 12, 24 and 32.
    // DrawParticles must write them in this order.
    for (const auto& [index, size, offset] : {std::tuple{0, 3, 0}, {1, 3, 3}, {2, 2, 6}, {3, 4, 8}}) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, 12 * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
    }
    glBindVertexArray(0);
    // A mesh without colours is white.
    glVertexAttrib4f(3, 1, 1, 1, 1);

    present.Use();
    glUniform1i(present.Uniform("u_picture"), 0);
    // Desktop OpenGL encodes linear colours to sRGB on writing only when asked to; OpenGL ES has
    // no such switch in its core and does it for any sRGB framebuffer.
    if (epoxy_is_desktop_gl()) glEnable(GL_FRAMEBUFFER_SRGB);
}

// Frees the plain names that Impl holds. The programs, meshes, textures and framebuffers are
// members and go after this body, so the context must outlive the whole Impl.
Renderer::Impl::~Impl() {
    glDeleteVertexArrays(1, &emptyArray);
    glDeleteVertexArrays(1, &shadowArray);
    glDeleteBuffers(1, &instances);
    glDeleteBuffers(1, &shadowBuffer);
    glDeleteVertexArrays(1, &particleArray);
    glDeleteBuffers(1, &particleBuffer);
    glDeleteFramebuffers(1, &readFramebuffer);
    glDeleteTextures(1, &readTexture);
}

// Turns the world into the Scene. The order matters: lights and enclosures come first, because
// each surface is marked with the lamps that reach it and the sides it lies on, and the particles
// come last, numbered after all the surfaces.
void Renderer::Impl::Gather(World& world) {
    // From here on, the pointers in the shader forms and in `viewLights` are stale until the next
    // SetView and Use.
    scene = {};
    // The look of each material met in this pass, so that one shared by many renderers is worked
    // out once.
    std::unordered_map<const Material*, const MaterialLook*> looks;
    std::vector<Solid> solids;
    // The opaque surfaces that may be merged, named by their place here.
    std::vector<Surface> merging;
    batches.Begin(world.Now().count());
    for (const Ref<Light>& light : world.FindAll<Light>()) {
        if (!light->IsLive() || light->intensity <= 0) continue;
        const Object& object = light->GetObject();
        // The shader compares cosines rather than angles. A spot of 60 degrees gives cos(30) =
        // 0.87. The clamp keeps the half angle between 0.5 and 89.5 degrees, so the cosine stays
        // above 0.
        const float edge = std::cos(glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) / 2));
        // The range goes in as one over its square, so 5 metres gives 0.04; the lower bound avoids
        // a division by zero for a range of 0.
        scene.lights.push_back({.position = {object.Position(), 1},
                                .direction = {Normalized(object.Forward()), edge},
                                .color = {LinearColor(light->color) * light->intensity,
                                          1 / std::max(light->range * light->range, 1e-8f)},
                                .kind = light->kind,
                                .place = object.Position(),
                                .range = light->range});
    }

    for (const Ref<Enclosure>& enclosure : world.FindAll<Enclosure>()) {
        // Further enclosures are left out and hide nothing: the sides of 16 fill the 32 bits of a
        // batch's zone.
        if (enclosure->IsLive() && scene.enclosures.size() < 16)
            scene.enclosures.push_back(enclosure->Placed());
    }
    for (const Ref<MeshRenderer>& renderer : world.FindAll<MeshRenderer>()) {
        if (!renderer->IsLive() || !renderer->model || !renderer->model->mesh) continue;
        const gl::Geometry& geometry = meshes.For(*renderer);
        if (!geometry.valid) continue;
        const Mat4& model = renderer->GetObject().Matrix();
        const mat3 linear{model};
        // The volume of a unit cube after scaling: below 0 for an odd number of mirrored axes. A
        // scale of (-1, 1, 1) gives -1 and turns the winding, while (-1, -1, 1) gives 1 and does
        // not.
        const float determinant = glm::determinant(linear);
        // Scaled to nothing: there is nothing to see, and no normal to light it by.
        if (std::abs(determinant) < 1e-12f) continue;
        const size_t placement = scene.placements.size();
        // Normals take the inverse transpose, so that they stay at right angles to a surface that
        // is stretched unevenly: a scale of 2 along x multiplies a normal's x by 0.5. The shared
        // index was taken before this line adds the placement.
        scene.placements.push_back({model, glm::transpose(glm::inverse(linear)), determinant < 0});
        const Bounds bounds = geometry.bounds.Transformed(model);
        // Worked out once for the whole mesh, so all of a renderer's groups count as on the same
        // side of a wall.
        const auto [inside, outside] = scene.Sides(bounds);

        const Mesh& mesh = renderer->GetMesh();
        const auto& materials = renderer->SharedMaterials();
        bool solid = false, casts = false;
        for (size_t group = 0; group < mesh.SubmeshCount(); ++group) {
            // The renderer's own material comes first, then the model's at the same index. A group
            // with neither is not drawn.
            Asset<Material> material = group < materials.size() ? materials[group] : nullptr;
            if (!material && group < renderer->model->materials.size())
                material = renderer->model->materials[group];
            if (!material) continue;
            const Mesh::Submesh part = mesh.GetSubmesh(group);
            // Skips an empty group and one whose indices run past the end of the uploaded
            // geometry.
            if (part.indexCount == 0 || part.firstIndex + part.indexCount > geometry.indexCount) continue;
            // A reference to the map's slot, null when the material is met for the first time, so
            // that filling it below also stores it.
            const MaterialLook*& look = looks[material.Get()];
            if (!look) {
                // Copies of a material that nobody has changed, such as a highlighter's, look as it does.
                MaterialLook made = MaterialLook::Of(*material, warned);
                // Compares by value, so that equal looks share one address. DrawSurfaces and Use
                // compare addresses, and this is what lets copies of a material be drawn in one
                // call.
                const auto same = std::ranges::find(scene.looks, made);
                look = same != scene.looks.end() ? &*same : &scene.looks.emplace_back(std::move(made));
            }
            // Comes before `solid` is set, so a renderer whose groups are all hidden throws no
            // patch on the ground either.
            if (look->pass == Pass::Hidden) continue;
            if (look->pass == Pass::Opaque) {
                solid = true;
                // One lit opaque group is enough for the whole renderer to cast.
                casts = casts || material->shading == Shading::Lit;
            }
            // The index count is rounded down to whole triangles: 32 indices draw as 30. Surfaces
            // that go on to `merging` get their final order when they leave it.
            const Surface surface{.geometry = &geometry,
                                  .firstIndex = part.firstIndex,
                                  .indexCount = part.indexCount - part.indexCount % 3,
                                  .material = material.Get(),
                                  .look = look,
                                  .queue = material->renderQueue,
                                  .placement = placement,
                                  .bounds = bounds,
                                  .order = scene.surfaces.size(),
                                  .renderer = renderer.Get(),
                                  .inside = inside,
                                  .outside = outside,
                                  .lamps = scene.LampsReaching(bounds)};
            // Still is asked about opaque groups only, as the first test stops the others short.
            const bool unmoved =
                look->pass == Pass::Opaque && batches.Still(*renderer, group, model, material.Get());
            // See-through surfaces stay single, since each must find its place by distance among
            // the others.
            if (look->pass == Pass::Opaque && (unmoved || gl::StaticBatches::Small(*renderer))) {
                // The zone packs the sides into one number, inside in the low 16 bits and outside
                // in the high 16: inside enclosure 0 and outside enclosure 1 gives 0x00020001. The
                // last argument is the place that the surface takes in `merging` on the next line,
                // so the two steps must stay in this order.
                batches.Add(*renderer, group, model, look, bounds, unmoved,
                            static_cast<int>(inside | outside << 16), surface.lamps, merging.size());
                merging.push_back(surface);
            } else {
                scene.surfaces.push_back(surface);
            }
        }
        // A piece drawn in to nothing by a blend shape at full weight, waiting to build itself up, is not
        // there to throw a patch or to take one.
        const bool collapsed =
            std::ranges::any_of(renderer->BlendShapeWeights(), [](float weight) { return weight >= 100; });
        // Only renderers with something opaque take part. One that casts nothing is still handed
        // over, with its second field false.
        if (solid && !collapsed)
            solids.push_back({bounds, casts && renderer->castShadows, geometry.footprint, model});
    }
    scene.shadows = GroundShadows(solids);

    // Merged meshes are already in the world.
    const size_t inPlace = scene.placements.size();
    // An identity that all batches share: moving their vertices by a model matrix again would put
    // them in the wrong place.
    scene.placements.push_back({Mat4{1}, mat3{1}, false});
    // Finish comes after the last Add. Its `parts` are indices into `merging`.
    for (const gl::StaticBatches::Batch& batch : batches.Finish()) {
        // A batch without geometry was not merged, so its parts are drawn one by one with their
        // own placements.
        if (!batch.geometry) {
            for (const size_t part : batch.parts) {
                scene.surfaces.push_back(merging[part]);
                // Already pushed, so its own index is the size less one.
                scene.surfaces.back().order = scene.surfaces.size() - 1;
            }
            continue;
        }
        // The first part's look, sides and lamps stand for the whole batch, so parts that differ
        // in any of these must not share one. The bounds are the batch's own.
        const Surface& first = merging[batch.parts.front()];
        scene.surfaces.push_back({.geometry = batch.geometry,
                                  .firstIndex = 0,
                                  .indexCount = static_cast<uint32_t>(batch.geometry->indexCount),
                                  .material = first.material,
                                  .look = first.look,
                                  .queue = first.queue,
                                  .placement = inPlace,
                                  .bounds = batch.bounds,
                                  .order = scene.surfaces.size(),
                                  .renderer = first.renderer,
                                  .members = static_cast<int>(batch.parts.size()),
                                  .inside = first.inside,
                                  .outside = first.outside,
                                  .lamps = first.lamps});
    }

    const auto environments = world.FindAll<Environment>();
    // Searches from the back, so the last live environment wins when there are several.
    const auto live =
        std::ranges::find_if(environments.rbegin(), environments.rend(),
                             [](const Ref<Environment>& environment) { return environment->IsLive(); });
    const Environment& environment = live == environments.rend() ? noEnvironment : **live;
    scene.skyAmbient = LinearColor(environment.skyAmbient);
    scene.groundAmbient = LinearColor(environment.groundAmbient);
    scene.horizon = LinearColor(environment.horizon);
    scene.zenith = LinearColor(environment.zenith);
    // A negative density counts as no fog.
    scene.fog = {LinearColor(environment.fogColor), std::max(environment.fogDensity, 0.0f)};

    for (const Ref<Camera>& camera : world.FindAll<Camera>()) {
        if (camera->IsLive() && camera->target) scene.targets.emplace_back(camera->target, camera);
    }

    for (const Ref<ParticleSystem>& system : world.FindAll<ParticleSystem>()) {
        if (!system->IsLive() || system->Particles().empty()) continue;
        const Asset<Material> material = system->material ? system->material : softParticles;
        // Their normals are made up, so they take no light: each shows its own colour.
        MaterialLook& look = scene.looks.emplace_back(MaterialLook::Of(*material, warned));
        // Each system has a look of its own, not shared through `looks`, so changing it here does
        // not alter any surface that uses the same material.
        if (look.mode == gl::kLit) look.mode = gl::kUnlit;
        // Quads are sorted and drawn with the see-through surfaces, even if their material is
        // opaque.
        if (look.pass == Pass::Opaque) look.pass = Pass::Blended;
        if (look.pass == Pass::Hidden) continue;
        Bounds bounds = Bounds::Empty();
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            // Takes in the full size on each side. The corners of a quad are size * 0.71 from its
            // middle whichever way it turns, so the box holds it for any eye.
            bounds.Include(particle.position - Vec3{particle.size});
            bounds.Include(particle.position + Vec3{particle.size});
        }
        const auto [inside, outside] = scene.Sides(bounds);
        scene.particles.push_back({system, &look, bounds, material->renderQueue,
                                   scene.surfaces.size() + scene.particles.size(), inside, outside});
    }
}

// Starts a view, or takes it up again after other programs have drawn. Forgetting `bound` and
// `applied` makes the next Use set everything anew, and the new number does the same for each
// form's uniforms. Without it, a form could take a look or a light of an earlier frame for one
// that now has the same address.
void Renderer::Impl::SetView(const Eye& eye) {
    ++view;
    viewProjection = eye.ViewProjection();
    viewPosition = eye.position;
    bound = nullptr;
    applied = nullptr;
    const Frustum frustum{viewProjection};
    viewLights.clear();
    for (const SceneLight& light : scene.lights) {
        // A lamp whose whole reach is outside the view cannot light anything seen in it.
        if (light.Directional() || frustum.Sees(light.Reach())) viewLights.push_back(&light);
    }
    // Lamps go by the distance to the edge of their light, not to their middle: one 10 away with a
    // range of 8 counts as 2 and comes before one 5 away with a range of 1, which counts as 4.
    // Suns get a number far below any lamp's, so they are the last to be dropped at the limit of
    // lights.
    std::ranges::stable_sort(viewLights, {}, [&](const SceneLight* light) {
        return light->Directional() ? -1e30f : glm::distance(light->place, eye.position) - light->range;
    });
}

// Finds the program for a form and compiles it on first use. The map's nodes stay where they are,
// so `bound` may point at one while others are added.
Renderer::Impl::SurfaceProgram& Renderer::Impl::Form(const gl::SurfaceForm& form) {
    SurfaceProgram& made = surfaceForms[form];
    if (!made.program) {
        made.program = std::make_unique<gl::Program>("surface", gl::kSurfaceVertex, gl::kSurfaceFragment,
                                                     form.Defines());
        made.program->Use();
        // Samplers are set once, as these units do not change: 0 for the main texture and 1 for
        // the detail, matching the bindings in Use.
        glUniform1i(made.program->Uniform("u_mainTex"), 0);
        glUniform1i(made.program->Uniform("u_detailTex"), 1);
        // Setting the samplers put this program in use, so whatever was recorded as bound no
        // longer is.
        bound = nullptr;
    }
    return made;
}

// Sends only what differs from last time, in three layers: uniforms of the view, of the lights and
// of the look belong to each program, while textures, culling and blending belong to the context
// and are followed through `applied`.
void Renderer::Impl::Use(const MaterialLook& look, uint32_t lamps, bool particles) {
    const bool softDisc = particles && !look.mainTexture;
    // A lamp whose light stops short of the surface costs as much as one that reaches it.
    std::vector<const SceneLight*> lights;
    // Other modes keep an empty list, so their form has no lights whatever is near.
    if (look.mode == gl::kLit) {
        for (const SceneLight* light : viewLights) {
            // The list runs from suns to the nearest lamps, so stopping here drops the furthest.
            if (lights.size() == gl::kMaxLights) break;
            if (scene.Reaches(*light, lamps)) lights.push_back(light);
        }
        // The form is told only how many lights of each kind there are, so the arrays must arrive
        // grouped by kind. The sort is stable and keeps the nearest first within each group.
        std::ranges::stable_sort(lights, {}, &SceneLight::kind);
    }
    const auto count = [&](Light::Kind kind) {
        return static_cast<int>(std::ranges::count(lights, kind, &SceneLight::kind));
    };
    // Under one sun, two point lamps and no spot, a lit look asks for the form with the counts 1,
    // 2 and 0. Each different mix of counts and features has a program of its own.
    SurfaceProgram& form = Form({.mode = look.mode,
                                 .suns = count(Light::Kind::Directional),
                                 .lamps = count(Light::Kind::Point),
                                 .spots = count(Light::Kind::Spot),
                                 .mainTexture = look.mainTexture || softDisc,
                                 .detailTexture = bool{look.detailTexture},
                                 .fog = scene.fog.w > 0,
                                 .grime = look.grime > 0});
    gl::Program& program = *form.program;
    if (bound != &form) {
        program.Use();
        bound = &form;
    }
    // The uniforms of a program last while others are in use, so this runs once for each form in
    // each view.
    if (form.view != view) {
        glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3fv(program.Uniform("u_eye"), 1, &viewPosition[0]);
        glUniform3fv(program.Uniform("u_skyAmbient"), 1, &scene.skyAmbient[0]);
        glUniform3fv(program.Uniform("u_groundAmbient"), 1, &scene.groundAmbient[0]);
        glUniform4fv(program.Uniform("u_fog"), 1, &scene.fog[0]);
        form.view = view;
        form.lights.clear();
        form.look = nullptr;
    }
    // Compares addresses in order. The form's counts match the list, so the arrays sent have the
    // length that the program was built for. An empty list has no first element to point at and
    // nothing to send.
    if (form.lights != lights && !lights.empty()) {
        std::vector<Vec4> positions, directions, colors;
        for (const SceneLight* light : lights) {
            positions.push_back(light->position);
            directions.push_back(light->direction);
            colors.push_back(light->color);
        }
        const auto size = static_cast<GLsizei>(lights.size());
        glUniform4fv(program.Uniform("u_lightPosition"), size, &positions[0][0]);
        glUniform4fv(program.Uniform("u_lightDirection"), size, &directions[0][0]);
        glUniform4fv(program.Uniform("u_lightColor"), size, &colors[0][0]);
        form.lights = std::move(lights);
    }
    // By address: looks stay in place in the Scene until the next Gather, and SetView makes every
    // form forget its look before that could mislead.
    if (form.look != &look) {
        glUniform1i(program.Uniform("u_blended"), look.pass != Pass::Opaque);
        glUniform1i(program.Uniform("u_pinned"), look.pass == Pass::Overlay);
        glUniform4fv(program.Uniform("u_color"), 1, &look.color[0]);
        glUniform4fv(program.Uniform("u_mainST"), 1, &look.mainScaleOffset[0]);
        glUniform4fv(program.Uniform("u_detailST"), 1, &look.detailScaleOffset[0]);
        glUniform3fv(program.Uniform("u_emission"), 1, &look.emission[0]);
        glUniform1f(program.Uniform("u_brightness"), look.brightness);
        glUniform1f(program.Uniform("u_metallic"), look.metallic);
        glUniform1f(program.Uniform("u_smoothness"), look.smoothness);
        glUniform1f(program.Uniform("u_fade"), look.fade);
        // Sent only to forms built with grime, which are the ones that a look with grime selects.
        if (look.grime > 0) glUniform2f(program.Uniform("u_grime"), look.grime, look.grimeReach);
        form.look = &look;
    }
    // The context's state has one record for all forms, since two forms may draw the same look in
    // turn under different lamps. Surfaces and particles do not share a look, so the choice of the
    // soft disc cannot change for the same address.
    if (applied == &look) return;
    applied = &look;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, softDisc ? textures.SoftDisc() : textures.For(look.mainTexture));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures.For(look.detailTexture));
    if (look.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    if (look.pass == Pass::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (look.additive) {
            // Adds the colour weighted by its alpha: 0.5 at alpha 0.5 over 0.2 gives 0.25 + 0.2 =
            // 0.45. The last two factors keep the target's alpha as it was, here and below.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            // Mixes instead: the same numbers give 0.25 + 0.2 * 0.5 = 0.35.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        }
    }
}

// Sorts `items` in place for the pass, gathers the placements of all of them into one buffer, then
// draws run by run. Batches point into `items`, so it must not change after the sort.
void Renderer::Impl::DrawSurfaces(std::vector<Item>& items, Pass pass, const Eye& eye, DrawStats& stats) {
    if (items.empty()) return;
    // Surfaces with equal keys can go into one call. The lamps are part of it because they choose
    // the shader's form and its lights. The queue comes first, so it outranks any grouping.
    const auto key = [](const Item& item) {
        const Surface* s = item.surface;
        return s ? std::tuple{s->queue, s->look, s->lamps, s->geometry, s->firstIndex, s->indexCount}
                 : std::tuple{item.Queue(), static_cast<const MaterialLook*>(nullptr),
                              0u,           static_cast<const gl::Geometry*>(nullptr),
                              0u,           0u};
    };
    if (pass == Pass::Opaque) {
        // Brings like surfaces next to each other. The depth buffer sorts out which is in front,
        // so their order is free.
        std::ranges::sort(items, {}, key);
    } else if (pass == Pass::Blended) {
        // Blending depends on the order, so the queue decides, then the distance, furthest first.
        // The order of gathering settles ties, so that surfaces equally far away do not swap from
        // frame to frame.
        std::ranges::sort(items, [](const Item& a, const Item& b) {
            if (a.Queue() != b.Queue()) return a.Queue() < b.Queue();
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.Order() < b.Order();
        });
    } else {
        // Overlays are drawn without a depth test, so a later one covers an earlier one: the queue
        // and the order of gathering alone decide.
        std::ranges::sort(items, {}, [](const Item& item) { return std::pair{item.Queue(), item.Order()}; });
    }

    // Runs of the same group of the same mesh with the same material are drawn as one.
    struct Batch {
        const Item* item;
        bool mirrored;
        // The first instance and the number of them in the buffer. The items of a run lie next to
        // each other from `item` on.
        size_t first, count;
    };
    std::vector<Batch> batches;
    std::vector<float> data;
    data.reserve(items.size() * kInstanceFloats);
    for (const Item& item : items) {
        if (item.particles) {
            // A particle system stands alone and ends the run before it, so surfaces behind and in
            // front of it are not joined. It adds nothing to the instance buffer.
            batches.push_back({&item, false, 0, 1});
            continue;
        }
        const Placement& placement = scene.placements[item.surface->placement];
        const Batch* last = batches.empty() ? nullptr : &batches.back();
        // Only neighbours are joined, which leaves the sorted order as it is. A mirrored placement
        // needs a call of its own, because the winding is set for a whole call.
        if (!last || last->item->particles || key(*last->item) != key(item) ||
            last->mirrored != placement.mirrored) {
            // With three instances written, the buffer holds 75 floats, so the new batch starts at
            // 75 / 25 = 3.
            batches.push_back({&item, placement.mirrored, data.size() / kInstanceFloats, 0});
        }
        ++batches.back().count;
        data.insert(data.end(), &placement.model[0][0], &placement.model[0][0] + 16);
        data.insert(data.end(), &placement.normal[0][0], &placement.normal[0][0] + 9);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Uploaded once for all batches, before the first is drawn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);

    for (const Batch& batch : batches) {
        if (batch.item->particles) {
            DrawParticles(*batch.item->particles, eye, stats);
            // The particles' vertices took the array buffer; the surfaces after them read their placements.
            glBindBuffer(GL_ARRAY_BUFFER, instances);
            continue;
        }
        const Surface& s = *batch.item->surface;
        Use(*s.look, s.lamps);
        // Clockwise triangles face front. A mirroring scale or an upside-down picture turns that
        // round, and the two together cancel out.
        glFrontFace(batch.mirrored != upsideDown ? GL_CCW : GL_CW);
        glBindVertexArray(s.geometry->vertexArray);
        constexpr GLsizei kStride = kInstanceFloats * sizeof(float);
        // Batch 3 starts at 3 * 100 = 300 bytes. Its normal matrix follows 64 bytes on, with its
        // second column at 300 + 64 + 12 = 376.
        const size_t offset = batch.first * kStride;
        // A matrix takes one attribute for each column: 4 to 7 for the model and 8 to 10 for the
        // normals. The mesh's vertex array remembers the pointers of its last batch, so they are
        // set for each one. They read from the array buffer bound now, which must be `instances`.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(4 + column);
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, kStride,
                                  reinterpret_cast<void*>(offset + column * 4 * sizeof(float)));
            // Steps once for each instance rather than for each vertex.
            glVertexAttribDivisor(4 + column, 1);
        }
        for (GLuint column = 0; column < 3; ++column) {
            glEnableVertexAttribArray(8 + column);
            glVertexAttribPointer(8 + column, 3, GL_FLOAT, GL_FALSE, kStride,
                                  reinterpret_cast<void*>(offset + (16 + column * 3) * sizeof(float)));
            glVertexAttribDivisor(8 + column, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(s.firstIndex * sizeof(uint32_t)),
                                static_cast<GLsizei>(batch.count));
        int surfaces = 0;
        // A merged surface counts as all its members.
        for (size_t i = 0; i < batch.count; ++i) surfaces += batch.item[i].surface->members;
        // A mesh of 36 indices drawn 4 times counts as 12 * 4 = 48 triangles.
        Count(stats, s.renderer ? s.renderer->GetObject().Path() : "?", Describe(*s.material), surfaces,
              static_cast<int>(s.indexCount / 3 * batch.count));
    }
    glBindVertexArray(0);
}

// Builds the quads anew for each view, since both their order and the way they turn depend on the
// eye. It leaves its own buffer bound, which DrawSurfaces puts right.
void Renderer::Impl::DrawParticles(const Particles& particles, const Eye& eye, DrawStats& stats) {
    const auto& all = particles.system->Particles();
    std::vector<const ParticleSystem::Particle*> order;
    for (const auto& particle : all) order.push_back(&particle);
    // Furthest first, so that nearer particles blend over those behind. Pointers are sorted,
    // leaving the system's own list as it is.
    std::ranges::sort(order, std::greater{}, [&](const ParticleSystem::Particle* particle) {
        return glm::distance(particle->position, eye.position);
    });
    // The eye's own right and up, from the rows of its view.
    const Vec3 right{eye.view[0][0], eye.view[1][0], eye.view[2][0]};
    const Vec3 up{eye.view[0][1], eye.view[1][1], eye.view[2][1]};
    const Vec3 facing = -glm::cross(right, up);
    std::vector<float> vertices;
    // Two triangles of three corners for each particle, at 12 floats a corner.
    vertices.reserve(order.size() * 6 * 12);
    for (const ParticleSystem::Particle* particle : order) {
        const Vec3 color = LinearColor(particle->color);
        const float half = particle->size / 2;
        for (const Vec2 corner :
             {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
            // For a size of 0.2, the corner (-1, 1) lies 0.1 to the left and 0.1 up, with the
            // texture coordinates (0, 1).
            const Vec3 at = particle->position + (right * corner.x + up * corner.y) * half;
            vertices.insert(vertices.end(),
                            {at.x, at.y, at.z, facing.x, facing.y, facing.z, corner.x * 0.5f + 0.5f,
                             corner.y * 0.5f + 0.5f, color.r, color.g, color.b, particle->color.a});
        }
    }
    Use(*particles.look, 0, true);
    // After Use, which sets culling by the look. The next surface has another look, so its Use
    // sets culling again.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // Placed in the world already: the instance's matrices are constant identities.
    for (GLuint column = 0; column < 4; ++column) {
        // The particles' vertex array leaves attributes 4 to 10 switched off, so the shader reads
        // these constants for each vertex.
        glVertexAttrib4f(4 + column, column == 0, column == 1, column == 2, column == 3);
    }
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttrib3f(8 + column, column == 0, column == 1, column == 2);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 12));
    glBindVertexArray(0);
    Count(stats, particles.system->GetObject().Path(), "particles", 1, static_cast<int>(order.size() * 2));
}

// Darkens the ground under solid things with one flat quad for each disc. It runs after the opaque
// surfaces, whose colours it dims, and before the sky.
void Renderer::Impl::DrawShadows(const Eye& eye, DrawStats& stats) {
    if (scene.shadows.empty()) return;
    std::vector<float> vertices;
    // Just above the surface, so that it is not lost in its depth.
    constexpr float kLift = 0.004f;
    for (const ShadowDisc& disc : scene.shadows) {
        const Vec3 c = disc.center + Vec3{0, kLift, 0};
        const Vec2 h = disc.halfSize;
        // Corners in x and z; the height is the same for all of them. The shader also gets the
        // corner itself, which tells it how far from the middle a point is.
        const std::array<Vec2, 6> corners{Vec2{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
        for (Vec2 corner : corners) {
            vertices.insert(vertices.end(), {c.x + corner.x * h.x, c.y, c.z + corner.y * h.y, corner.x,
                                             corner.y, disc.darkness});
        }
    }
    shadow.Use();
    glUniformMatrix4fv(shadow.Uniform("u_viewProjection"), 1, GL_FALSE, &eye.ViewProjection()[0][0]);
    glBindVertexArray(shadowArray);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Adds no colour and only scales what is there: an alpha of 0.3 leaves 70% of it.
    glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the depth towards the eye, on top of the lift, so that a patch wins against the
    // surface it lies on even when seen from far off.
    glPolygonOffset(-1, -1);
    // Patches are tested against depth but leave none, so they do not hide what is drawn later.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 6));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    Count(stats, "ground patches", "shadow", static_cast<int>(scene.shadows.size()),
          static_cast<int>(scene.shadows.size() * 2));
}

// Fills what the opaque surfaces left open with one triangle. The inverse matrix leads from a
// point of the screen back to a direction in the world.
void Renderer::Impl::DrawSky(const Eye& eye, DrawStats& stats) {
    sky.Use();
    const Mat4 inverse = glm::inverse(eye.ViewProjection());
    glUniformMatrix4fv(sky.Uniform("u_inverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(sky.Uniform("u_horizon"), 1, &scene.horizon[0]);
    glUniform3fv(sky.Uniform("u_zenith"), 1, &scene.zenith[0]);
    // The colour under the horizon, 40% horizon and 60% ground: 1.0 and 0.5 give 0.4 + 0.3 = 0.7.
    const Vec3 below = glm::mix(scene.horizon, scene.groundAmbient, 0.6f);
    glUniform3fv(sky.Uniform("u_below"), 1, &below[0]);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Stays off after the sky, so the blended surfaces and the overlays write no depth either,
    // until DrawView turns it on again.
    glDepthMask(GL_FALSE);
    // The depth is cleared to 1, and the plain less-than test would refuse a sky drawn at exactly
    // that depth.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    Count(stats, "sky", "sky", 1, 1);
}

// The totals are kept for each call, the names only if ListCalls asked for them.
void Renderer::Impl::Count(DrawStats& stats, std::string what, std::string material, int surfaces,
                           int triangles) const {
    ++stats.drawCalls;
    stats.triangles += triangles;
    if (listCalls) stats.calls.push_back({std::move(what), std::move(material), surfaces, triangles});
}

// Draws the gathered Scene for one eye, into `texture`, or for 0 into the framebuffer's own
// picture. It changes nothing in the Scene, so it can run for one eye after another.
DrawStats Renderer::Impl::DrawView(const Eye& eye, gl::Framebuffer& target, Size size, GLuint texture) {
    DrawStats stats;
    target.Bind(size, texture, samples);
    // Clearing the depth obeys the depth mask, so writing must be on before glClear.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glCullFace(GL_BACK);

    const Frustum frustum{eye.ViewProjection()};
    uint32_t eyeInside = 0;
    for (size_t i = 0; i < scene.enclosures.size(); ++i) {
        // The eye's place as one bit for each enclosure, with the same numbering as the sides of
        // the surfaces.
        if (scene.enclosures[i].Contains(eye.position)) eyeInside |= 1u << i;
    }
    std::vector<Item> opaque, blended, overlay;
    for (const Surface& s : scene.surfaces) {
        const Pass pass = s.look->pass;
        if (!frustum.Sees(s.bounds, pass != Pass::Overlay)) continue;
        // Overlays show through walls, since they are drawn over everything.
        if (pass != Pass::Overlay && Scene::Hidden(s.inside, s.outside, eyeInside)) continue;
        const Item item{&s, glm::distance(s.bounds.Center(), eye.position)};
        (pass == Pass::Opaque ? opaque : pass == Pass::Blended ? blended : overlay).push_back(item);
    }
    for (const Particles& particles : scene.particles) {
        if (!frustum.Sees(particles.bounds) || Scene::Hidden(particles.inside, particles.outside, eyeInside))
            continue;
        const Item item{nullptr, glm::distance(particles.bounds.Center(), eye.position), &particles};
        (particles.look->pass == Pass::Overlay ? overlay : blended).push_back(item);
    }

    SetView(eye);
    DrawSurfaces(opaque, Pass::Opaque, eye, stats);
    DrawShadows(eye, stats);
    DrawSky(eye, stats);
    // The patches and the sky used programs and state of their own, so what Use remembers is no
    // longer true. Without this, the first blended surface could draw with the sky's program.
    SetView(eye);
    // DrawSky left the test at less-or-equal.
    glDepthFunc(GL_LESS);
    DrawSurfaces(blended, Pass::Blended, eye, stats);
    glDisable(GL_DEPTH_TEST);
    DrawSurfaces(overlay, Pass::Overlay, eye, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Comes after the last pass: several samples a pixel must be merged before the picture can be
    // sampled or read.
    target.Resolve();
    return stats;
}

// Impl compiles shaders and makes buffers at once, so a context must already be current.
Renderer::Renderer() : impl_{std::make_unique<Impl>()} {}

// Defined here, where Impl is a complete type that the unique_ptr can delete.
Renderer::~Renderer() = default;

// Gathers once, fills the cameras' textures, then draws the eyes, so that a screen in the world
// shows this frame's picture and not the last one.
void Renderer::Draw(World& world, std::span<const Eye> eyes, Size size) {
    const World::Scope scope{world};
    Impl& impl = *impl_;
    impl.Gather(world);

    for (const auto& [texture, camera] : impl.scene.targets) {
        Size targetSize;
        // Also fills in `targetSize`, which the aspect of the camera's eye needs below.
        const GLuint id = impl.textures.Target(texture, targetSize);
        // Found by texture, so two cameras with the same target share a framebuffer, and the later
        // one's picture stays.
        auto& buffer = impl.targets[texture.Get()];
        if (!buffer) buffer = std::make_unique<gl::Framebuffer>();
        Eye eye = Eye::Through(*camera, targetSize.Aspect());
        // Negates y after the projection. That also turns the winding of all triangles, which
        // `upsideDown` makes up for in DrawSurfaces.
        eye.projection = glm::scale(Mat4{1}, Vec3{1, -1, 1}) * eye.projection;
        impl.textures.SetDrawing(texture.Get());
        impl.upsideDown = true;
        impl.DrawView(eye, *buffer, targetSize, id);
        impl.upsideDown = false;
        impl.textures.SetDrawing(nullptr);
    }
    std::erase_if(impl.targets, [&](const auto& entry) {
        return std::ranges::none_of(impl.scene.targets,
                                    [&](const auto& target) { return target.first.Get() == entry.first; });
    });

    // One entry for each eye, in the order given. What the cameras' textures cost is not counted.
    impl.stats.clear();
    while (impl.eyes.size() < eyes.size()) impl.eyes.push_back(std::make_unique<gl::Framebuffer>());
    for (size_t i = 0; i < eyes.size(); ++i)
        impl.stats.push_back(impl.DrawView(eyes[i], *impl.eyes[i], size, 0));

    impl.meshes.Sweep();
    impl.textures.Sweep();
    // A driver that refuses a call draws wrongly rather than failing: say so, once.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !std::exchange(impl.reportedError, true)) {
        Log::Warning("The graphics driver reported error 0x{} while drawing", Hex(error));
    }
}

// Draws an eye's picture over the whole of whichever framebuffer is bound, which is the caller's
// choice; Read binds its own first.
void Renderer::Present(size_t eye, Size framebuffer) {
    Impl& impl = *impl_;
    if (eye >= impl.eyes.size()) throw std::out_of_range{"no such eye has been drawn"};
    // The picture is decoded to linear light when it is sampled, and encoded here by hand, whether or not the
    // framebuffer would encode it.
    if (epoxy_is_desktop_gl()) glDisable(GL_FRAMEBUFFER_SRGB);
    glViewport(0, 0, framebuffer.width, framebuffer.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    impl.present.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, impl.eyes[eye]->Texture());
    glBindVertexArray(impl.emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Drawing a view counts on the encoding that the constructor turned on.
    if (epoxy_is_desktop_gl()) glEnable(GL_FRAMEBUFFER_SRGB);
}

// Presents the eye into a plain texture of 8 bits a channel and copies that out, so the bytes are
// encoded just as Present encodes them for a window.
Picture Renderer::Read(size_t eye) {
    Impl& impl = *impl_;
    if (eye >= impl.eyes.size()) throw std::out_of_range{"no such eye has been drawn"};
    const Size size = impl.eyes[eye]->GetSize();
    // At the first call the names are 0, which OpenGL's delete functions ignore.
    if (size != impl.readSize) {
        glDeleteFramebuffers(1, &impl.readFramebuffer);
        glDeleteTextures(1, &impl.readTexture);
        glGenTextures(1, &impl.readTexture);
        glBindTexture(GL_TEXTURE_2D, impl.readTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glGenFramebuffers(1, &impl.readFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, impl.readFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, impl.readTexture, 0);
        impl.readSize = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, impl.readFramebuffer);
    // Must follow the binding above, since it draws into the bound framebuffer.
    Present(eye, size);
    Picture picture{size, std::vector<uint8_t>(static_cast<size_t>(size.width) * size.height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // Leaves the default framebuffer bound, not the one that was bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL's rows go up from the bottom.
    const size_t row = static_cast<size_t>(size.width) * 4;
    // Swaps rows from the outside in: of 5 rows, 0 with 4 and 1 with 3, while the middle one
    // stays.
    for (int y = 0; y < size.height / 2; ++y) {
        std::swap_ranges(picture.rgba.begin() + y * row, picture.rgba.begin() + (y + 1) * row,
                         picture.rgba.begin() + (size.height - 1 - y) * row);
    }
    return picture;
}

// The reference stays good, but the next Draw replaces what it holds.
const std::vector<DrawStats>& Renderer::Stats() const {
    return impl_->stats;
}

void Renderer::ListCalls(bool list) {
    impl_->listCalls = list;
}

void Renderer::SetSamples(int samples) {
    // Handed to the framebuffer at the start of each view, so it takes effect at the next Draw.
    impl_->samples = samples;
}

bool Renderer::Software() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The name is null if the driver cannot give one, for instance without a current context; that
    // counts as not software.
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("SwiftShader") != std::string_view::npos;
}

// Adds up the listed calls that share a name and a material, so an object drawn in several views
// of the same list fills one row. Without ListCalls there are no rows, only the totals at the top.
std::string CallsTable(const DrawStats& stats) {
    struct Sum {
        int calls = 0, surfaces = 0, triangles = 0;
    };
    std::map<std::pair<std::string, std::string>, Sum> sums;
    for (const DrawCall& call : stats.calls) {
        Sum& sum = sums[{call.what, call.material}];
        ++sum.calls;
        sum.surfaces += call.surfaces;
        sum.triangles += call.triangles;
    }
    std::vector<std::pair<std::pair<std::string, std::string>, Sum>> rows(sums.begin(), sums.end());
    // Most calls first. The sort is stable, so rows with equal counts keep the map's order by name
    // and then material.
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row.second.calls; });
    std::string table = Format("{} draw calls, {} triangles\ncalls surfaces triangles  material  what\n",
                               stats.drawCalls, stats.triangles);
    for (const auto& [key, sum] : rows) {
        char numbers[48];
        std::snprintf(numbers, sizeof numbers, "%5d %8d %9d  ", sum.calls, sum.surfaces, sum.triangles);
        table += numbers + key.second + "  " + key.first + "\n";
    }
    return table;
}

}  // namespace tavik
