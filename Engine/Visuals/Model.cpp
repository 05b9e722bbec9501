#include "Engine/Visuals/Model.h"

#include "Engine/Core/Content/Content.h"
#include "Engine/Visuals/Models/Readers.h"

namespace tavik {
namespace {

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
        if (IsGltfName(name)) return content.Cached<Model>(name, [&] { return ReadGltf(value).Shared(); });
        return content.Cached<Model>(name, [&] { return Read(content.Open(value), name).Shared(); });
    }
    if (!value.IsMap()) value.Fail("a model is a name, a file or a map of shapes");
    // Equal values make equal keys, so that every bolt of one size shares one mesh.
    if (const Value base = value["use"]) {
        value.AllowOnly({"use", "with"});
        return content.Cached<Model>(
            value.Key(), [&] { return Read(content.Open(base, {value["with"]}), base.Name()).Shared(); });
    }
    return content.Cached<Model>(value.Key(), [&] { return Read(value, "").Shared(); });
}

}  // namespace tavik
