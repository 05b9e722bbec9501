/*
 * Turns a glTF file into a `Model`. `ReadGltf` locates the file and has tinygltf parse its bytes,
 * with callbacks that decode pictures and open the files beside it; the parsed document then goes
 * to `GltfReader`. The reader walks the node tree depth first, multiplying matrices on the way,
 * and hands each triangle primitive as a `Piece` to a `MeshBuilder`, which merges them by
 * material. Morph targets are collected by name during the walk and become blend shapes only after
 * it, since their delta lists must be as long as the finished vertex list.
 */
#include <stb_image.h>
#include <tiny_gltf.h>
#include <filesystem>
#include <fstream>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "Engine/Core/Content/Content.h"
#include "Engine/Visuals/Models/MeshBuilder.h"
#include "Engine/Visuals/Models/Readers.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// Roots have depth 0, so 65 levels are read. Nodes that form a loop run into this limit instead of
// recursing until the stack is used up.
constexpr int kDeepestNode = 64;

/// glTF is right-handed with Y up; this world is left-handed. Turning Z round keeps +X and +Y where they
/// are, and the front of a model that faced +Z there faces -Z here.
const Mat4 kToLeftHanded = glm::scale(Mat4{1}, Vec3{1, 1, -1});

/// glTF gives colours as light, without the curve that colour pickers show.
float ToSrgb(float linear) {
    // The curve is meant for 0 to 1, and a negative number must not reach `pow`. A linear 0.5
    // comes out as about 0.735.
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// The factor may be shorter than four numbers: a missing colour component counts as 1 and a
// missing alpha as `alpha`. Alpha is coverage, not light, so it is clamped but not put through the
// curve.
Color ToColor(const std::vector<double>& factor, float alpha) {
    const auto at = [&](size_t i, float fallback) {
        return i < factor.size() ? static_cast<float>(factor[i]) : fallback;
    };
    return {ToSrgb(at(0, 1)), ToSrgb(at(1, 1)), ToSrgb(at(2, 1)), std::clamp(at(3, alpha), 0.0f, 1.0f)};
}

// Pictures inside a model are read by the same reader as all others.
bool DecodeImage(tinygltf::Image* image, int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the picture holds, so `channels`, which
    // receives the picture's own count, is not used afterwards.
    stbi_uc* pixels = stbi_load_from_memory(bytes, size, &width, &height, &channels, 4);
    if (!pixels) {
        *error += Format("picture {} cannot be read: {}", index, stbi_failure_reason());
        return false;
    }
    // `TextureOf` accepts only pictures of four 8-bit components, so these fields must describe
    // the converted pixels and not the encoded picture.
    image->width = width;
    image->height = height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    // The cast makes the whole product a `size_t`: 30000 by 30000 pixels of 4 bytes are 3.6
    // billion, more than an `int` holds.
    image->image.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    // stb_image leaves its buffer to the caller; the pixels have been copied by now.
    stbi_image_free(pixels);
    return true;
}

/// Buffers and pictures beside a model are read only from inside the content folders.
struct Files {
    // Canonical paths, filled in by `ReadGltf` before loading, because `Allows` compares them part
    // by part with a canonical path.
    std::vector<fs::path> folders;

    bool Allows(const std::string& path) const {
        std::error_code ignored;
        // Resolves `..` and links first, so that a path is judged by where it leads and not by how
        // it is written.
        const fs::path full = fs::weakly_canonical(path, ignored);
        for (const fs::path& folder : folders) {
            // Compares whole path parts, not characters: `/content` contains `/content/a.bin` but
            // not `/content2/a.bin`. The path is inside when the folder's parts run out without a
            // difference.
            const auto [end, _] = std::ranges::mismatch(folder, full);
            if (end == folder.end()) return true;
        }
        return false;
    }

    // `files` is the pointer that `ReadGltf` gave to `SetFsCallbacks`; these functions are static,
    // so it is their only way to the folders. A file outside them is reported just like one that
    // does not exist.
    static bool Exists(const std::string& path, void* files) {
        std::error_code ignored;
        return static_cast<Files*>(files)->Allows(path) && fs::is_regular_file(path, ignored);
    }
    // Paths stay as written: `~` or a variable in one is not expanded.
    static std::string Expand(const std::string& path, void*) { return path; }
    static bool Read(std::vector<unsigned char>* out, std::string* error, const std::string& path,
                     void* files) {
        // Checks the folders again here, so that reading does not depend on the loader having
        // asked `Exists` first.
        if (!Exists(path, files)) {
            *error += Format("there is no file '{}' in the content folders", path);
            return false;
        }
        std::ifstream in{path, std::ios::binary};
        out->assign(std::istreambuf_iterator<char>{in}, {});
        return true;
    }
    static bool Write(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
        *error += "models are not written";
        return false;
    }
};

// Builds one model from one parsed file. `Read` is meant to be called once: the builder and the
// morph targets gather up during the walk and are not reset.
class GltfReader {
public:
    GltfReader(const Value& file, const tinygltf::Model& gltf)
        : file_{file}, name_{file.Name()}, gltf_{gltf} {}

    Asset<Model> Read() {
        // Without scenes, the roots are the nodes that no other node lists as a child. If node 0
        // of three has child 2, the walk starts at 0 and 1, and reaches 2 through its parent.
        if (gltf_.scenes.empty()) {
            std::vector<bool> isChild(gltf_.nodes.size());
            for (const auto& node : gltf_.nodes) {
                for (int child : node.children) {
                    // A child index out of range is passed over here, because `AddNode` reports it
                    // when the walk reaches it.
                    if (child >= 0 && static_cast<size_t>(child) < isChild.size()) isChild[child] = true;
                }
            }
            for (size_t i = 0; i < gltf_.nodes.size(); ++i) {
                if (!isChild[i]) AddNode(static_cast<int>(i), kToLeftHanded, 0);
            }
        } else {
            // tinygltf leaves -1 when the file names no default scene; the first one is taken
            // then. The other scenes are not read.
            const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
            for (int node : At(gltf_.scenes, scene, "scene").nodes) AddNode(node, kToLeftHanded, 0);
        }
        // This happens when the file has only lines or points, which `AddMesh` skips, or when each
        // piece was left out by the builder.
        if (builder_.Pieces().empty()) Fail("it holds no triangles");
        Mesh& mesh = builder_.GetMesh();
        // The map is sorted, so blend shapes come in the order of their names and not in that of
        // the file.
        for (const auto& [shapeName, deltas] : morphs_) {
            BlendShape shape{shapeName, deltas.positions, deltas.normals};
            // A list reaches only to the end of the last piece that has this target. If that is
            // vertex 40 of 100, the 60 added zeros keep the later pieces still.
            shape.positionDeltas.resize(mesh.positions.size());
            shape.normalDeltas.resize(mesh.positions.size());
            mesh.blendShapes.push_back(std::move(shape));
        }
        return builder_.Finish(name_);
    }

private:
    // Offsets of one morph target, indexed by vertex of the merged mesh and not of the primitive
    // they came from.
    struct Deltas {
        std::vector<Vec3> positions, normals;
    };

    // `noreturn` lets the checks below use a value right after testing it, without a branch for
    // the failed case.
    [[noreturn]] void Fail(std::string_view problem) const { file_.Fail("'{}': {}", name_, problem); }

    // tinygltf stores -1 for a reference that is not there, and that fails here too. Callers for
    // whom it is optional test for it first.
    template <class T>
    const T& At(const std::vector<T>& list, int index, std::string_view what) const {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            Fail(Format("there is no {} {}", what, index));
        return list[index];
    }

    /// The bytes of each element of an accessor, checked to lie inside its buffer.
    std::vector<const unsigned char*> Elements(int index, size_t elementSize) const {
        const auto& accessor = At(gltf_.accessors, index, "accessor");
        // A sparse accessor replaces some elements with values kept elsewhere; reading its base
        // alone would give wrong numbers without a word.
        if (accessor.sparse.isSparse) Fail("sparse accessors are not read");
        std::vector<const unsigned char*> elements;
        // An accessor without a buffer view stands for zeros in glTF. The null pointers carry that
        // on: `Floats` and `Indices` read each as 0.
        if (accessor.bufferView < 0) return std::vector<const unsigned char*>(accessor.count, nullptr);
        const auto& view = At(gltf_.bufferViews, accessor.bufferView, "buffer view");
        const auto& buffer = At(gltf_.buffers, view.buffer, "buffer");
        // A stride of 0 means that the elements are packed tightly. Positions interleaved with
        // normals have a stride of 24 for elements of 12 bytes.
        const size_t stride = view.byteStride ? view.byteStride : elementSize;
        const size_t start = view.byteOffset + accessor.byteOffset;
        // A view may claim more bytes than its buffer holds, so the nearer of the two ends counts.
        const size_t end = std::min(view.byteOffset + view.byteLength, buffer.data.size());
        // Only the last element's own bytes must fit, not the gap after it: three elements of 12
        // bytes at stride 16 need 44 bytes, not 48. The count is tested first because `count - 1`
        // would wrap round at 0.
        if (accessor.count > 0 &&
            (start + stride * (accessor.count - 1) + elementSize > end || stride < elementSize))
            Fail(Format("accessor {} reaches past the end of its buffer", index));
        for (size_t i = 0; i < accessor.count; ++i)
            elements.push_back(buffer.data.data() + start + stride * i);
        return elements;
    }

    /// A float attribute of `width` components; texture coordinates may also be normalised whole numbers.
    std::vector<Vec4> Floats(int index, int width) const {
        const auto& accessor = At(gltf_.accessors, index, "accessor");
        // tinygltf gives -1 for a type it does not know. The test of type and width below turns
        // that away before the two numbers are multiplied into an element size.
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        const bool normalized =
            accessor.normalized && (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                    accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        if (components != width || (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT && !normalized))
            Fail(Format("accessor {} does not hold {} floats an element", index, width));
        std::vector<Vec4> values;
        for (const unsigned char* element : Elements(index, static_cast<size_t>(components * size))) {
            // Components beyond `width` stay 0, and so does the whole value when `element` is
            // null. That lets the check for finite numbers add up all four.
            Vec4 value{0};
            for (int c = 0; element && c < components; ++c) {
                const unsigned char* at = element + c * size;
                if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
                    // Copied and not cast, since an element may lie at an address that is not
                    // aligned for a float.
                    std::memcpy(&value[c], at, sizeof(float));
                } else if (size == 1) {
                    // The full range maps to 0 to 1: 255 gives 1, and 51 gives 0.2.
                    value[c] = *at / 255.0f;
                } else {
                    uint16_t whole = 0;
                    std::memcpy(&whole, at, sizeof whole);
                    value[c] = whole / 65535.0f;
                }
            }
            // One number that is infinite or not a number spoils the sum, so a single test covers
            // all four.
            if (!std::isfinite(value.x + value.y + value.z + value.w))
                Fail(Format("accessor {} holds a number that is not finite", index));
            values.push_back(value);
        }
        return values;
    }

    // Widens indices of one, two or four bytes to 32 bits. Each is checked against `vertexCount`,
    // because `SmoothNormals` looks up positions by them without a check: with 4 vertices, 3
    // passes and 4 fails.
    std::vector<uint32_t> Indices(int index, size_t vertexCount) const {
        const auto& accessor = At(gltf_.accessors, index, "accessor");
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        // A float also has four bytes, so the size alone would let it through.
        if (accessor.type != TINYGLTF_TYPE_SCALAR || (size != 1 && size != 2 && size != 4) ||
            accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
            Fail(Format("accessor {} does not hold whole numbers", index));
        std::vector<uint32_t> indices;
        for (const unsigned char* element : Elements(index, static_cast<size_t>(size))) {
            uint32_t value = 0;
            if (size == 1) value = element ? *element : 0;
            // glTF stores the low byte first: the bytes 0x34, 0x12 give 0x1234.
            if (size == 2 && element) value = element[0] | (element[1] << 8);
            if (size == 4 && element) std::memcpy(&value, element, 4);
            if (value >= vertexCount)
                Fail(Format("accessor {} names vertex {} of {}", index, value, vertexCount));
            indices.push_back(value);
        }
        return indices;
    }

    // Makes each texture once and shares it between materials. The key is the texture and not its
    // picture, since two textures may show one picture with different samplers.
    Asset<Texture> TextureOf(int index) {
        if (const auto known = textures_.find(index); known != textures_.end()) return known->second;
        const auto& texture = At(gltf_.textures, index, "texture");
        const auto& image = At(gltf_.images, texture.source, "picture");
        if (image.image.empty() || image.component != 4 || image.bits != 8)
            Fail(Format("picture {} is empty", texture.source));
        auto made = std::make_shared<Texture>(image.width, image.height, image.image);
        // An unnamed picture 3 of `models/pump.glb` is called `models/pump.glb#3`.
        made->name = Format("{}#{}", name_, image.name.empty() ? ToText(texture.source) : image.name);
        // One flag serves both directions, so `wrapS` decides and `wrapT` is not read. Mirrored
        // repeat counts as repeat.
        if (texture.sampler >= 0)
            made->repeat =
                At(gltf_.samplers, texture.sampler, "sampler").wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        return textures_[index] = made;
    }

    // Returns the same material for the same index. `MeshBuilder` looks for an equal material to
    // choose a group, so this cache is what brings primitives with one material together.
    Asset<Material> MaterialOf(int index) {
        if (const auto known = materials_.find(index); known != materials_.end()) return known->second;
        // A primitive without a material has index -1 and gets a plain lit one, kept in the cache
        // under that index like the others.
        if (index < 0) return materials_[index] = Material::Make(Shading::Lit, {});
        const auto& source = At(gltf_.materials, index, "material");
        const auto& pbr = source.pbrMetallicRoughness;
        // Masked materials blend too; their cutoff is not read.
        const bool blends = source.alphaMode == "BLEND" || source.alphaMode == "MASK";
        Shading shading = blends ? Shading::Transparent : Shading::Lit;
        // Tested last, so it wins over blending: a material that is both unlit and `BLEND` becomes
        // `Unlit`.
        if (source.extensions.contains("KHR_materials_unlit")) shading = Shading::Unlit;
        Asset<Material> material = Material::Make(shading, ToColor(pbr.baseColorFactor, 1));
        material->twoSided = source.doubleSided;
        if (pbr.baseColorTexture.index >= 0)
            material->SetTexture("_MainTex", TextureOf(pbr.baseColorTexture.index));
        const Color emission = ToColor(source.emissiveFactor, 1);
        // `ToColor` gives no negative components, so the sum is above zero exactly when one of
        // them is.
        if (emission.r + emission.g + emission.b > 0) material->SetColor("_EmissionColor", emission);
        material->SetFloat("_Metallic", static_cast<float>(pbr.metallicFactor));
        // Smoothness is the opposite of roughness: 0.3 becomes 0.7.
        material->SetFloat("_Smoothness", 1 - static_cast<float>(pbr.roughnessFactor));
        return materials_[index] = material;
    }

    // A node holds either a whole matrix or separate translation, rotation and scale. Sixteen
    // numbers mean the matrix; otherwise each part that is missing takes its neutral value.
    static Mat4 LocalMatrix(const tinygltf::Node& node) {
        if (node.matrix.size() == 16) {
            Mat4 matrix;
            // Both glTF and glm go column by column, so number 12 lands in `matrix[3][0]`, the
            // movement along X.
            for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
            return matrix;
        }
        const auto& t = node.translation;
        const auto& r = node.rotation;
        const auto& s = node.scale;
        const Vec3 position = t.size() == 3 ? Vec3{t[0], t[1], t[2]} : Vec3{0};
        // glTF writes x, y, z, w, while the constructor takes w first: 0, 0, 0, 1 in the file is
        // no rotation.
        const Quat rotation = r.size() == 4
                                  ? glm::normalize(Quat{static_cast<float>(r[3]), static_cast<float>(r[0]),
                                                        static_cast<float>(r[1]), static_cast<float>(r[2])})
                                  : kNoRotation;
        const Vec3 scale = s.size() == 3 ? Vec3{s[0], s[1], s[2]} : Vec3{1};
        return Compose(position, rotation, scale);
    }

    // Places the node's mesh before going on to its children. A mesh that several nodes name is
    // added once for each of them, with its own vertices.
    void AddNode(int index, const Mat4& parent, int depth) {
        if (depth > kDeepestNode) Fail("its nodes are nested too deeply, or contain themselves");
        const auto& node = At(gltf_.nodes, index, "node");
        // The child's own matrix acts first and the parent's after it, so the turn to left-handed
        // space, which the roots start from, comes last.
        const Mat4 matrix = parent * LocalMatrix(node);
        if (node.mesh >= 0) AddMesh(At(gltf_.meshes, node.mesh, "mesh"), matrix);
        for (int child : node.children) AddNode(child, matrix, depth + 1);
    }

    // Names come from `targetNames` in the mesh's extras, a common custom outside the standard
    // itself; without a usable one, target 0 is `target0`. Targets with equal names share one
    // entry in `morphs_`, even across meshes, so one weight moves them together.
    std::string TargetName(const tinygltf::Mesh& mesh, size_t target) const {
        if (mesh.extras.Has("targetNames")) {
            const auto& names = mesh.extras.Get("targetNames");
            if (names.IsArray() && target < names.ArrayLen() &&
                names.Get(static_cast<int>(target)).IsString())
                return names.Get(static_cast<int>(target)).Get<std::string>();
        }
        return Format("target{}", target);
    }

    // Makes one piece of each primitive. The builder places its vertices, but the morph deltas are
    // transformed here, and only once the builder has said where the piece lies.
    void AddMesh(const tinygltf::Mesh& mesh, const Mat4& matrix) {
        // Without the translation: deltas are differences between points, and moving the node must
        // not change them.
        const glm::mat3 linear{matrix};
        // The inverse transpose keeps normals upright on their faces under uneven scale. For a
        // matrix that flattens it is of no use, but the builder leaves such a piece out and the
        // loop goes on before it is needed.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        for (const auto& primitive : mesh.primitives) {
            // An unset mode means triangles in glTF. Strips, fans, lines and points are passed
            // over without an error.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
            const auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end()) Fail("a primitive has no positions");
            Piece piece;
            for (Vec4 point : Floats(position->second, 3)) piece.positions.emplace_back(point);
            const size_t count = piece.positions.size();
            // Gives zeros for an attribute that is absent, so that UVs and normals are as many as
            // the positions; `MeshBuilder::Add` reads all three lists with one index.
            const auto attribute = [&](const char* key, int width) {
                const auto found = primitive.attributes.find(key);
                std::vector<Vec4> values = found == primitive.attributes.end()
                                               ? std::vector<Vec4>(count, Vec4{0})
                                               : Floats(found->second, width);
                if (values.size() != count) Fail(Format("its {} do not match its positions", key));
                return values;
            };
            for (Vec4 uv : attribute("TEXCOORD_0", 2)) piece.uvs.emplace_back(uv);
            for (Vec4 normal : attribute("NORMAL", 3)) piece.normals.emplace_back(normal);
            if (primitive.indices >= 0) {
                piece.indices = Indices(primitive.indices, count);
            } else {
                for (uint32_t i = 0; i < count; ++i) piece.indices.push_back(i);
            }
            // Drops an unfinished triangle at the end: 8 indices become 6.
            piece.indices.resize(piece.indices.size() / 3 * 3);
            // Needs the final indices, and the zero normals that `attribute` filled in, because it
            // adds to them.
            if (primitive.attributes.find("NORMAL") == primitive.attributes.end()) SmoothNormals(piece);

            // The count tells whether the builder kept the piece. Without this test, `back()`
            // would be an earlier piece, and the deltas would land on its vertices.
            const size_t before = builder_.Pieces().size();
            builder_.Add(piece, matrix, MaterialOf(primitive.material));
            if (builder_.Pieces().size() == before) continue;
            const auto& placed = builder_.Pieces().back();
            for (size_t t = 0; t < primitive.targets.size(); ++t) {
                Deltas& deltas = morphs_[TargetName(mesh, t)];
                // Grows the lists to the end of this piece: a first vertex of 100 and 20 vertices
                // make 120. Earlier pieces without this target get zeros.
                deltas.positions.resize(placed.firstVertex + count);
                deltas.normals.resize(placed.firstVertex + count);
                for (const auto& [key, accessor] : primitive.targets[t]) {
                    if (key != "POSITION" && key != "NORMAL") continue;
                    const std::vector<Vec4> values = Floats(accessor, 3);
                    if (values.size() != count)
                        Fail(Format("morph target {} does not match its positions", t));
                    for (size_t i = 0; i < count; ++i) {
                        if (key == "POSITION") {
                            deltas.positions[placed.firstVertex + i] = linear * Vec3{values[i]};
                        } else {
                            deltas.normals[placed.firstVertex + i] = normalMatrix * Vec3{values[i]};
                        }
                    }
                }
            }
        }
    }

    // Gives each vertex the average direction of its faces. Vertices shared between triangles look
    // round, and those that are not shared look flat.
    static void SmoothNormals(Piece& piece) {
        for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
            const Vec3 a = piece.positions[piece.indices[i]], b = piece.positions[piece.indices[i + 1]],
                       c = piece.positions[piece.indices[i + 2]];
            // The length is twice the triangle's area, so larger faces weigh more. Corners
            // (0,0,0), (2,0,0) and (0,2,0) give (0,0,4) for an area of 2.
            const Vec3 face = glm::cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) piece.normals[piece.indices[i + k]] += face;
        }
        for (Vec3& normal : piece.normals) normal = Normalized(normal);
    }

    // Neither `file_` nor `gltf_` is owned: both must outlive the reader.
    const Value& file_;
    std::string name_;
    const tinygltf::Model& gltf_;
    MeshBuilder builder_;
    std::map<int, Asset<Material>> materials_;
    std::map<int, Asset<Texture>> textures_;
    std::map<std::string, Deltas> morphs_;
};

}  // namespace

// Upper and lower case differ: `pump.GLB` is not taken for a glTF file.
bool IsGltfName(std::string_view name) {
    return name.ends_with(".gltf") || name.ends_with(".glb");
}

Asset<Model> ReadGltf(const Value& file) {
    const std::string name = file.Name();
    if (!IsGltfName(name)) file.Fail("'{}' is not a glTF file: its name ends in .gltf or .glb", name);
    Content& content = file.GetContent();
    const auto path = content.Locate(name);
    if (!path) file.Fail("there is no model file '{}'", name);

    std::ifstream in{*path, std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>{in}, {}};
    Files files;
    std::error_code ignored;
    // Resolved the same way as in `Files::Allows`; a relative folder or a link would otherwise not
    // match the resolved path of a file inside it.
    for (const std::string& folder : content.Folders())
        files.folders.push_back(fs::weakly_canonical(folder, ignored));

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&DecodeImage, nullptr);
    // The loader uses these callbacks while it loads, so they are set before, and `files` must
    // live until loading ends.
    loader.SetFsCallbacks({&Files::Exists, &Files::Expand, &Files::Read, &Files::Write, &files});
    tinygltf::Model gltf;
    std::string error, warning;
    // Buffers and pictures named by relative paths are looked for beside the model.
    const std::string folder = fs::path{*path}.parent_path().string();
    bool read = false;
    // An exception leaves `read` false, so it ends in the same message as an ordinary failure.
    try {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        read = name.ends_with(".glb")
                   ? loader.LoadBinaryFromMemory(&gltf, &error, &warning, data,
                                                 static_cast<unsigned>(bytes.size()), folder)
                   : loader.LoadASCIIFromString(&gltf, &error, &warning, bytes.data(),
                                                static_cast<unsigned>(bytes.size()), folder);
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    // Trailing line breaks are cut off so that the loader's reason fits into one sentence.
    if (!read) {
        while (!error.empty() && std::isspace(static_cast<unsigned char>(error.back()))) error.pop_back();
        file.Fail("'{}' is not a glTF model that can be read: {}", name,
                  error.empty() ? "no reason given" : error);
    }
    return GltfReader{file, gltf}.Read();
}

}  // namespace tavik
