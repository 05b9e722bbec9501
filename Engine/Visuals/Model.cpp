#include "Engine/Visuals/Model.h"

#include "Engine/Core/Content/Content.h"
#include "Engine/Visuals/Models/Readers.h"

namespace tavik {
namespace {

/// A model made, with what making it cost the load: building a mesh takes about three times as long as
/// decoding as many bytes.
std::shared_ptr<Model> Made(Content& content, const Asset<Model>& model) {
    if (model && model->mesh) {
        const Mesh& mesh = *model->mesh;
        content.Spend(3 *
                      (mesh.positions.size() * 12 * sizeof(float) + mesh.indices.size() * sizeof(uint32_t)));
    }
    return model.Shared();
}

Asset<Model> Read(const Value& document, const std::string& name) {
    if (document.IsMap() && document["file"]) {
        document.AllowOnly({"params", "file"});
        return ReadGltf(document["file"]);
    }
    return ReadShapes(document, name);
}

}  // namespace

Asset<Model> Model::Load(const Value& value) {
    Content& content = value.GetContent();
    if (value.IsText()) {
        const std::string name = value.Name();
        if (IsGltfName(name))
            return content.Cached<Model>(name, [&] { return Made(content, ReadGltf(value)); });
        return content.Cached<Model>(name, [&] { return Made(content, Read(content.Open(value), name)); });
    }
    if (!value.IsMap()) value.Fail("a model is a name, a file or a map of shapes");
    // Equal values make equal keys, so that every bolt of one size shares one mesh.
    if (const Value base = value["use"]) {
        value.AllowOnly({"use", "with"});
        return content.Cached<Model>(value.Key(), [&] {
            return Made(content, Read(content.Open(base, {value["with"]}), base.Name()));
        });
    }
    return content.Cached<Model>(value.Key(), [&] { return Made(content, Read(value, "")); });
}

}  // namespace tavik
