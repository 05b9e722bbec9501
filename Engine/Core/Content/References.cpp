// How fields in a scene file find the objects that they name.

#include "Engine/Core/Content/Build.h"
#include "Engine/Core/World.h"

namespace tavik {
namespace {

// Faults when there is no build, so callers can use the result unchecked. The two ByDefault
// functions read the build themselves, because for them its absence is no fault.
Build& BuildOf(const Value& value) {
    if (!value.Scope()->build) value.Fail("only a scene or a prefab can refer to objects");
    return *value.Scope()->build;
}

/// "@PlayerRig/Teleporter": the part is bound when there is such an object, which may be later.
void BindToPublished(const Value& value, std::string_view path, detail::Target target) {
    // "PlayerRig/Teleporter" splits into "PlayerRig" and "Teleporter". Without a slash the name is
    // the whole path, and the min keeps substr within range, so the part is empty and means the
    // root.
    const std::string name{path.substr(0, path.find('/'))};
    const std::string part{path.substr(std::min(name.size() + 1, path.size()))};
    if (!value.GetContent().GetCatalogue().templates.contains(name)) {
        value.Fail("there is no template named '{}'", name);
    }
    // Made now, since the callback may run after Bind has returned. The callback must not use
    // `path`, which views a string local to Bind.
    const Fault fault = value.Complaint(Format("there is no {} at '@{}'", target.typeName, path));
    Component& reader = BuildOf(value).Reader();
    reader.GetWorld().WhenPublished(name, reader, [=](Object& root) {
        const Ref<Object> object = part.empty() ? root : root.Part(part);
        if (!object || !target.take(*object, true)) throw ContentError{{fault}};
    });
}

}  // namespace

void detail::Bind(const Value& value, Target target) {
    if (IsNone(value)) return;
    const std::string path = value.Text();
    if (path.starts_with('@'))
        return BindToPublished(value, std::string_view{path}.substr(1), std::move(target));
    Object* object = BuildOf(value).Resolve(value, path);
    if (!object) value.Fail("there is no object with the id '{}'", path);
    BindTo(*object, value, target);
}

void detail::BindTo(Object& object, const Value& source, const Target& target) {
    if (!target.take(object, true)) source.Fail("'{}' has no {}", object.name, target.typeName);
}

// An object named like the field comes first. If the field is required, a namesake that does not
// fit is a fault; if not, the result is just false. Without a namesake, only a required field
// tries the reader's own object.
bool detail::BindByDefault(const Value& record, std::string_view name, bool required, const Target& target) {
    const Build* build = record.Scope()->build;
    if (!build) return false;
    Object* namesake = build->Resolve(record, name);
    if (namesake && required) BindTo(*namesake, record, target);
    if (namesake) return target.take(*namesake, true);
    return required && target.take(build->Reader().GetObject(), false);
}

std::optional<std::vector<Object*>> detail::Wildcard(const Value& item) {
    const std::string path = item.Text();
    if (!path.ends_with("/*")) return std::nullopt;
    const Object* group = BuildOf(item).Resolve(item, path.substr(0, path.size() - 2));
    if (!group) item.Fail("there is no object with the id '{}'", path.substr(0, path.size() - 2));
    return group->Children();
}

std::optional<std::vector<Object*>> detail::ChildrenByDefault(const Value& record, std::string_view name) {
    const Build* build = record.Scope()->build;
    const Object* group = build ? build->Resolve(record, name) : nullptr;
    return group ? std::optional{group->Children()} : std::nullopt;
}

}  // namespace tavik
