/*
 * Builds a one-triangle glTF model in memory, loads it through the content system and checks what
 * becomes of its axes, winding, morph target and material. Small helpers encode base64, raw
 * numbers and a PNG; TriangleFile joins them into JSON and a binary buffer, and can pack both into
 * a .glb. The offsets in the JSON repeat the order in which the buffer is filled, so the two
 * change together. One test loads the sound model in both forms, the other damages it and expects
 * an error that names the file.
 */
#include <stb/stb_image_write.h>
#include <cstring>

#include "Engine/Core/Content/Content.h"
#include "Engine/Visuals/Model.h"
#include "Tests/Engine/Visuals/MeshChecks.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// Packs three bytes into 24 bits and writes them as four digits of six bits each, with '=' for
// digits that have no byte behind them. The single byte "M" gives "TQ==".
std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned keeps a byte above 127 from being sign-extended over the rest of
        // the group.
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 2]);
        // Each digit after the first holds the last bits of byte k - 1 of the group, so it is real
        // as long as i + k does not exceed the size.
        for (size_t k = 0; k < 4; ++k)
            text += i + k <= bytes.size() + (k == 0) ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// The caller names T, because it sets the width of each number written: {0, 1, 2, 0} is eight
// bytes as uint16_t. The bytes go out in the machine's own order, and glTF expects little-endian.
template <class T>
void Append(std::string& bytes, std::initializer_list<T> values) {
    for (T value : values) bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string Png(int width, int height, const std::vector<uint8_t>& rgba) {
    std::string png;
    // stb hands over the encoded bytes with their length, so zeros inside the PNG are kept.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
        },
        &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

/// One triangle in glTF's own axes, facing +Z there, with a morph target that moves it 0.5 along +Z, a
/// coloured, textured, blended material, and two nodes: one moved, one turned about Y.
struct TriangleFile {
    // With `embedded`, the JSON gets its own copy of these bytes on construction, and later
    // changes here do not reach it. Without, the buffer has no URI and its bytes come from the
    // .glb's binary chunk.
    std::string buffer;
    std::string json;

    explicit TriangleFile(bool embedded, std::string_view extraAccessor = "") {
        Append<float>(buffer, {0, 0, 0, 1, 0, 0, 0, 1, 0});           // positions, 0
        Append<float>(buffer, {0, 0, 1, 0, 0, 1, 0, 0, 1});           // normals, 36
        Append<float>(buffer, {0, 0, 1, 0, 0, 1});                    // texture coordinates, 72
        Append<float>(buffer, {0, 0, 0.5f, 0, 0, 0.5f, 0, 0, 0.5f});  // the morph target, 96
        // The fourth number only pads the buffer to 140 bytes; the view covers six bytes and the
        // accessor reads three indices.
        Append<uint16_t>(buffer, {0, 1, 2, 0});                       // indices, 132
        const std::string picture = Png(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
        json = Format(
            R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"mesh": 0, "translation": [2, 0, 3]}, {"mesh": 0, "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3,
                              "material": 0, "targets": [{"POSITION": 4}]}],
              "extras": {"targetNames": ["Lift"]}}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.2140, 0, 0.5], "metallicFactor": 0.8,
                                          "roughnessFactor": 0.25, "baseColorTexture": {"index": 0}},
                 "emissiveFactor": [0, 0, 1], "alphaMode": "BLEND", "doubleSided": true}],
  "textures": [{"source": 0}],
  "images": [{"uri": "data:image/png;base64,{}"}],
  "buffers": [{"byteLength": {}{}}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 132}, {"buffer": 0, "byteOffset": 132, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 3, "type": "VEC2"},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 3, "type": "VEC3"}{}]
})",
            Base64(picture), buffer.size(),
            embedded ? Format(R"(, "uri": "data:application/octet-stream;base64,{}")", Base64(buffer)) : "",
            extraAccessor);
    }

    // A header of 12 bytes, then two chunks, each with 8 bytes of length and type before its data.
    // Chunks are padded to four bytes: the JSON with spaces, which a parser skips, and the data
    // with zeros.
    std::string Binary() const {
        std::string padded = json, data = buffer;
        while (padded.size() % 4) padded += ' ';
        while (data.size() % 4) data += '\0';
        std::string file = "glTF";
        Append<uint32_t>(file, {2, static_cast<uint32_t>(12 + 8 + padded.size() + 8 + data.size()),
                                static_cast<uint32_t>(padded.size()), 0x4E4F534A});
        file += padded;
        Append<uint32_t>(file, {static_cast<uint32_t>(data.size()), 0x004E4942});
        return file + data;
    }
};

TEST(GltfModel, TurnsRightHandedIntoLeftHandedKeepingXAndFrontFaces) {
    for (const std::string file : {"models/triangle.gltf", "models/triangle.glb"}) {
        SCOPED_TRACE(file);
        TestWorld world;
        const TriangleFile triangle{file.ends_with(".gltf")};
        world.folder.Write(file, file.ends_with(".gltf") ? triangle.json : triangle.Binary());
        const auto model = world.GetContent().Load<Asset<Model>>(file);
        const Mesh& mesh = *model->mesh;
        // Both nodes use the same mesh and are baked into one: vertices 0 to 2 come from the moved
        // node, 3 to 5 from the turned one.
        ASSERT_EQ(mesh.positions.size(), 6);

        // The moved node: +X stays +X, and the node's +Z becomes -Z.
        EXPECT_THAT(mesh.positions[1], IsAt(3, 0, -3));
        EXPECT_THAT(mesh.positions[2], IsAt(2, 1, -3));
        EXPECT_THAT(mesh.normals[0], IsAt(0, 0, -1));
        // The turned node: a quarter turn about Y takes glTF's +X to its -Z, which is +Z here.
        EXPECT_THAT(mesh.positions[4], IsAt(0, 0, 1));
        EXPECT_THAT(mesh.normals[3], IsAt(1, 0, 0));
        // Mirroring one axis turns every triangle's winding round, so the loader has to reverse
        // the order of the vertices as well as flip Z.
        EXPECT_EQ(Measure(mesh).facingAgainstNormals, 0)
            << "the front of each triangle is where its normal points";

        ASSERT_EQ(mesh.blendShapes.size(), 1);
        EXPECT_EQ(mesh.blendShapes[0].name, "Lift");
        // A delta is a direction: it is turned and mirrored with its node but does not take on the
        // node's translation.
        EXPECT_THAT(mesh.blendShapes[0].positionDeltas[0], IsAt(0, 0, -0.5f));
        EXPECT_THAT(mesh.blendShapes[0].positionDeltas[3], IsAt(0.5f, 0, 0));

        ASSERT_EQ(model->materials.size(), 1);
        const Material& material = *model->materials[0];
        EXPECT_EQ(material.shading, Shading::Transparent);
        EXPECT_TRUE(material.twoSided);
        const Color color = material.GetColor("_Color");
        EXPECT_NEAR(color.g, 0.5f, 0.01f) << "a linear 0.214 is a picker's 0.5";
        EXPECT_NEAR(color.a, 0.5f, 1e-6f);
        EXPECT_NEAR(material.GetColor("_EmissionColor").b, 1, 1e-6f);
        EXPECT_NEAR(material.GetFloat("_Metallic"), 0.8f, 1e-6f);
        // Smoothness is one minus the file's roughness of 0.25.
        EXPECT_NEAR(material.GetFloat("_Smoothness"), 0.75f, 1e-6f);
        const auto texture = material.GetTexture("_MainTex");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), 2);
        EXPECT_THAT(texture->Pixels(), ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
        EXPECT_THAT(mesh.uvs[1], testing::Eq(Vec2{1, 0}));
    }
}

TEST(GltfModel, BadFilesAreContentErrorsThatNameTheFile) {
    struct Case {
        std::string bytes;
        std::string fault;
    };
    std::string truncated = TriangleFile{false}.Binary();
    // Cuts into the binary chunk, while the lengths in the headers still promise all of it.
    truncated.resize(truncated.size() - 40);
    TriangleFile outOfRange{true};
    // Only accessor 2 is a VEC2, and the ten characters replaced are its `"count": 3`. Three
    // hundred coordinates of 8 bytes need 2400 bytes, and the buffer has 140.
    outOfRange.json.replace(outOfRange.json.find(R"("count": 3, "type": "VEC2")"), 10, R"("count": 300)");
    TriangleFile badIndex{false};
    // The indices start at byte 132 with two bytes each, so this is the low byte of the second
    // one. The buffer must not be embedded, or the JSON would still hold the old index.
    badIndex.buffer[134] = 7;
    const std::vector<Case> cases{
        {"{ not json", "is not a glTF model that can be read"},
        {truncated, "'models/bad.glb'"},
        {outOfRange.Binary(), "accessor 2 reaches past the end of its buffer"},
        {badIndex.Binary(), "accessor 3 names vertex 7 of 3"},
    };
    for (const Case& test : cases) {
        TestWorld world;
        world.folder.Write("models/bad.glb", test.bytes);
        world.folder.Write("pump.yaml", "params: {}\nfile: models/bad.glb");
        // ElementsAre also demands that a bad file gives exactly one error, placed at the line of
        // pump.yaml that names it.
        EXPECT_THAT(world.TryOpen("- MeshRenderer: {model: pump}"),
                    ElementsAre(AllOf(HasSubstr("pump.yaml:2: 'models/bad.glb"), HasSubstr(test.fault))));
    }
}

}  // namespace
}  // namespace tavik
