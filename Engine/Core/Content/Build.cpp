/*
 * Turns content documents into objects and components in stages that can be spread over frames.
 * AddScene or AddTemplate walks the document and makes the objects, while the fields of each
 * component wait in `pending_` as layers. Advance then reads those fields, runs what they deferred
 * and calls OnRead; Prepare decodes assets and lets components prepare; EnterWorld hands the
 * objects over. The stages must run in this order. Faults gather in `faults_`, so one pass can
 * report several.
 */
#include "Engine/Core/Content/Build.h"

#include <limits>

#include "Engine/Core/Content/Repeat.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/World.h"

namespace tavik {
namespace {

constexpr size_t kMostObjects = 50'000;
// About a millisecond a megabyte decoded or built: a picture of 1280 x 720 decodes in about 3 ms. The
// components and the work of a frame of loading take about as much as 1.6 MB.
constexpr size_t kBytesPerComponent = 16 * 1024;
// Bounds the recursion of Within for chains that its test for a document inside itself does not
// stop.
constexpr int kDeepestPrefab = 40;

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::count(keys, key) > 0;
}

/// `if` and `unless` take a switch, or a parameter that may have been left out.
bool Holds(const Value& condition) {
    // A parameter can arrive as text, so these three words count as off like an empty value does.
    return condition && !(condition.IsText() && IsOneOf(condition.Text(), {"false", "none", "0"}));
}

bool IsWanted(const Value& entry) {
    // Looks for the key itself, because `entry["if"]` is empty both when there is no `if` and when
    // its parameter was left out. The first keeps the entry, the second drops it.
    for (const Value& key : entry.Keys()) {
        if (key.Text() == "if" && !Holds(entry["if"])) return false;
    }
    return !Holds(entry["unless"]);
}

}  // namespace

Build::Build(World& world) : world_{world}, content_{world.GetContent()}, sceneIds_{new Object{world}} {}

Build::~Build() = default;

Value Build::SceneDocument(Content& content, const std::string& name) {
    const auto& scenes = content.GetCatalogue().scenes;
    return content.NameValue(scenes.contains(name) ? scenes.at(name).file : name);
}

Value Build::TemplateDocument(Content& content, const Template& source) {
    const auto& templates = content.GetCatalogue().templates;
    return content.NameValue(templates.contains(source.name) ? templates.at(source.name) : source.name);
}

void Build::AddScene(const std::string& name) {
    faults_.Try([&] {
        const Value file = SceneDocument(content_, name);
        // The ids of the scene's objects are filed in `sceneIds_`, which stands in as the root of
        // this file's scope.
        const Value scene = content_.Open(file, {}, this, sceneIds_.get());
        if (!scene.IsList()) scene.Fail("a scene is a list of objects");
        Within(file, scene, [&] { AddEntries(scene, nullptr); });
    });
}

void Build::AddTemplate(const Template& source) {
    // Made before anything can fail, so Roots() has an entry even when the prefab cannot be read.
    // CheckContent takes the front of it without a test.
    Object& root = NewObject(nullptr);
    faults_.Try([&] {
        const Value file = TemplateDocument(content_, source);
        const Value prefab = content_.Open(file, {}, this, &root);
        Within(file, prefab, [&] { Apply(prefab, root); });
    });
    if (root.name.empty()) root.name = source.name;
}

Object& Build::NewObject(Object* parent) {
    // `objects_` owns the object until EnterWorld; the parent links and `roots_` refer to the same
    // address, which stays put when the vector grows.
    Object& object = *objects_.emplace_back(new Object{world_});
    object.Link(parent);
    if (!parent) roots_.push_back(&object);
    return object;
}

void Build::AddEntries(const Value& entries, Object* parent) {
    // One Try for each entry, so a fault in one object does not keep its siblings from being
    // built.
    for (const Value& entry : entries.Items()) faults_.Try([&] { AddEntry(entry, parent); });
}

void Build::AddEntry(const Value& entry, Object* parent) {
    if (!entry || !IsWanted(entry)) return;
    if (objects_.size() > kMostObjects) entry.Fail("there are more than {} objects", kMostObjects);

    if (const Value name = entry["include"]) {
        entry.AllowOnly({"include", "with", "if", "unless"});
        // Passes on the root of the including file, so the ids in an included file are filed
        // beside those of the entry that includes it. A prefab under `use` gets its own object as
        // root instead.
        const Value included = content_.Open(name, {entry["with"]}, this, entry.Scope()->root);
        if (included.IsMap()) included.AllowOnly({"params", "children"});
        return Within(name, included,
                      [&] { AddEntries(included.IsMap() ? included["children"] : included, parent); });
    }

    Apply(entry, NewObject(parent));
}

// Makes one child of the group for each pose of the repeat, or for each item of `each`. With
// `each` the poses are default ones, so three variants give three copies in one place until a
// variant or prefab moves them.
void Build::AddCopies(const Value& entry, Object& group) {
    const Value repeat = entry["repeat"];
    const std::vector<Value> variants = repeat["each"].Items();
    if (repeat["each"]) repeat.AllowOnly({"each"});
    const std::vector<Pose> poses = repeat["each"] ? std::vector<Pose>(variants.size()) : RepeatPoses(repeat);

    for (size_t i = 0; i < poses.size() && objects_.size() <= kMostObjects; ++i) {
        Object& copy = NewObject(&group);
        // The number serves as the copy's id within the group: the third copy is the part `2`.
        group.parts_[ToText(i)] = copy;
        const Value variant = variants.empty() ? Value{} : variants[i];
        // The shared entry comes first and the variant second, so the variant's keys override it.
        // The variant's `with` goes in here already, because the prefab is opened during this
        // call.
        Apply(entry.WithIndex(static_cast<int>(i), &copy), copy, Keys::OfCopy, variant["with"]);
        if (variant) Apply(variant, copy);
        // Has to follow both Apply calls, which may set the copy's own pose. That pose is then
        // taken relative to the place that the repeat gives.
        copy.SetLocalPose(poses[i] * copy.LocalPose());
        if (copy.name.empty()) copy.name = Format("{} {}", group.name, i);
    }
}

// Applies an entry to an object that exists already: first the prefab under `use`, then the
// entry's own keys in their order, so that these override the prefab. Called again for each part
// named by `set`.
void Build::Apply(const Value& entry, Object& object, Keys keys, const Value& moreArguments) {
    if (!entry.IsMap()) entry.Fail("expected an object: a map with an id, a prefab or components");
    // The entry is read once for the group and once for each copy. With `at`, `repeat` and
    // `children`, the group gets the position and each copy gets its own children.
    if (keys == Keys::All && entry["repeat"]) {
        Apply(entry, object, Keys::OfGroup);
        return AddCopies(entry, object);
    }

    if (const Value name = keys == Keys::OfGroup ? Value{} : entry["use"]) {
        faults_.Try([&] {
            // `moreArguments` comes last, and Open lets a later map win, so a variant's argument
            // replaces the entry's own of the same name.
            const Value prefab = content_.Open(name, {entry["with"], moreArguments}, this, &object);
            Within(name, prefab, [&] { Apply(prefab, object); });
        });
    }
    for (const Value& key : entry.Keys()) {
        const std::string name = key.Text();
        if (IsOneOf(name, {"use", "with", "params", "repeat", "if", "unless"})) continue;
        const bool ofGroup = IsOneOf(name, {"id", "name", "active", "at", "rotate", "scale"});
        // Passes a key when its side matches: `at` is a group key, so it is skipped for OfCopy and
        // applied for OfGroup. Under Keys::All nothing is skipped here.
        if (keys != Keys::All && ofGroup != (keys == Keys::OfGroup)) continue;
        faults_.Try([&] { ApplyKey(key, entry[key.Source()->text], object); });
    }
}

void Build::ApplyKey(const Value& key, const Value& value, Object& object) {
    const std::string name = key.Text();
    if (name == "id") {
        if (value) SetId(value, *key.Scope()->root, object);
    } else if (name == "name") {
        // The present value is the fallback, here and below, so an entry with nothing to say keeps
        // what the prefab set.
        object.name = value.Or(object.name);
    } else if (name == "tag") {
        object.tag = value.Or(object.tag);
    } else if (name == "active") {
        object.activeSelf_ = value.Or(object.activeSelf_);
    } else if (name == "at") {
        if (value.IsText()) value.Fail("expected 3 numbers");
        object.SetLocalPosition(value.Or(object.LocalPosition()));
    } else if (name == "rotate") {
        object.SetLocalRotation(value.Or(object.LocalRotation()));
    } else if (name == "scale") {
        object.SetLocalScale(value.Or(object.LocalScale()));
    } else if (name == "children") {
        AddEntries(value, &object);
    } else if (name == "set") {
        for (const auto& [path, changes] : value.Entries()) {
            // Apply has built the prefab under `use` by now, so its ids can be found here.
            const Ref<Object> part = object.Part(path.Text());
            if (!part) path.Fail("there is no part '{}' in this object", path.Text());
            Apply(changes, *part);
        }
    } else {
        AddComponents(key, value, object);
    }
}

// Runs `work` on an opened document unless that document is already being built around `name`. The
// test follows the scopes outward from where the name was written.
void Build::Within(const Value& name, const Value& document, const std::function<void()>& work) {
    // What a prefab's user hands it as a parameter is the user's own text, and may use the prefab again.
    for (const FileScope* scope = name.Scope().get(); scope; scope = scope->outer.get()) {
        if (scope->document == document.Source()) name.Fail("'{}' includes itself", name.Name());
    }
    if (depth_ > kDeepestPrefab) name.Fail("prefabs are nested too deeply");
    ++depth_;
    // Try keeps a fault in `work` from leaving this method early, which would skip the decrement
    // and leave `depth_` too high for the rest of the build.
    faults_.Try(work);
    --depth_;
}

void Build::SetId(const Value& id, Object& root, Object& object) {
    const std::string text = id.Text();
    // `/` separates the steps of a path, and Resolve gives `self` and `root` meanings of their
    // own, so an id with these could not be looked up.
    if (text.empty() || text.find_first_of("/.@*") != text.npos || IsOneOf(text, {"self", "root", "none"})) {
        id.Fail("'{}' cannot be an id", text);
    }
    Ref<Object>& part = root.parts_[text];
    // The same object may take the same id again, as when a prefab and its user agree.
    if (part && part.Get() != &object) id.Fail("the id '{}' is used twice", text);
    part = object;
    // A name that merely repeats the id follows it: an object with id and name `door` that gets
    // the id `gate` is named `gate` too, while one named `Front door` keeps its name. The
    // comparison needs the old `id_`, so it comes before the assignment.
    if (object.name == object.id_) object.name = text;
    object.id_ = text;
}

void Build::AddComponents(const Value& name, const Value& fields, Object& object) {
    const ClassOf<Record>& kind = content_.Classes().Find(name);
    const auto add = [&](const Value& layer) {
        std::unique_ptr<Record> record = kind.make();
        // Checked while `record` still owns the object, so that a failure frees it. The
        // static_cast after it relies on this test.
        if (!dynamic_cast<Component*>(record.get())) name.Fail("'{}' is not a component", kind.name);
        Component& component =
            object.Attach(std::unique_ptr<Component>{static_cast<Component*>(record.release())});
        // Takes the size before the push, which is the index that the new entry will have.
        pendingIndex_[&component] = pending_.size();
        pending_.push_back({&component, {layer}});
    };

    // A list adds several components of one class; a map adds one, or overrides the one from the prefab.
    if (fields.IsList()) {
        for (const Value& layer : fields.Items()) add(layer);
        return;
    }
    for (const auto& component : object.components_) {
        const Component& existing = *component;
        // Compares exact classes, so a derived component does not take the fields meant for its
        // base. The new layer goes after the prefab's.
        if (typeid(existing) == *kind.type)
            return pending_[pendingIndex_[&existing]].layers.push_back(fields);
    }
    add(fields);
}

void Build::Finish() {
    // Each call reads at least one component.
    while (Advance(pending_.size()) < 1) {
    }
    faults_.Try([&] { content_.FinishLater(std::numeric_limits<size_t>::max()); });
}

float Build::Advance(size_t components) {
    // Switches the spreading of loads off again on every way out of Advance.
    struct Spread {
        Content& content;
        explicit Spread(Content& c) : content{c} { content.SpreadLoad(true); }
        ~Spread() { content.SpreadLoad(false); }
    } spread{content_};
    // Each component counts as kBytesPerComponent, and the models that it makes as what they hold.
    const size_t start = content_.Spent();
    // The allowance shrinks with each component: given 10, it starts at 160 KiB, and after 4
    // components it is 96 KiB for all that has been spent since `start`. Nothing is spent before
    // the first round, so one component is read even when it alone exceeds the allowance.
    for (; components > 0 && read_ < pending_.size() &&
           content_.Spent() - start < components * kBytesPerComponent;
         --components, ++read_) {
        Pending& next = pending_[read_];
        reader_ = next.component;
        faults_.Try([&] {
            reader_->ReadFields(next.layers);
            next.complete = true;
        });
    }
    if (read_ < pending_.size()) return static_cast<float>(read_) / pending_.size();

    // Waits for the last component, since deferred work may need any of the others. The list is
    // swapped out first, so work that defers more does not change the list being walked. `reader_`
    // is set back so that `self` in Resolve means the object that deferred it.
    for (const auto& [reader, work] : std::exchange(deferred_, {})) {
        reader_ = reader;
        faults_.Try(work);
    }
    for (Pending& each : pending_) {
        // Skips components whose fields failed, and clears the mark so that another Advance does
        // not call OnRead twice.
        if (std::exchange(each.complete, false))
            faults_.Try([&] { each.component->OnRead(each.layers.back()); });
    }
    return 1;
}

bool Build::Prepare(size_t work) {
    // A frame that decodes does nothing else.
    if (content_.HasUnfinished()) {
        faults_.Try([&] { content_.FinishLater(work * kBytesPerComponent); });
        return !faults_.All().empty();
    }
    // A faulty build is never opened.
    if (!faults_.All().empty()) return true;
    for (size_t spent = 0; spent < work && prepared_ < pending_.size();) {
        // Each call counts for one, so that the ration always ends.
        const size_t budget = work - spent++;
        // Stays true if OnPrepare fails, so that the loop moves on instead of calling the same
        // component again.
        bool finished = true;
        faults_.Try([&] { finished = pending_[prepared_].component->OnPrepare(budget, spent); });
        if (finished) ++prepared_;
    }
    return prepared_ == pending_.size();
}

// Looks up the first step of the path, then the rest within the object found. For `door/handle`,
// `first` is `door` and the remainder starts at character 5.
Object* Build::Resolve(const Value& source, std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    Ref<Object> object;
    if (first == "self") object = reader_->GetObject();
    if (first == "root" && source.Scope()->root != sceneIds_.get()) object = source.Scope()->root;
    // Searches from the file of `source` outward, so the nearest file that has the id wins.
    for (const FileScope* scope = source.Scope().get(); !object && scope && scope->root;
         scope = scope->outer.get()) {
        object = scope->root->Part(first);
    }
    return object && first != path ? object->Part(path.substr(first.size() + 1)).Get() : object.Get();
}

std::vector<Component*> Build::Components() const {
    std::vector<Component*> components;
    for (const Pending& each : pending_) components.push_back(each.component);
    return components;
}

// Moves ownership to the world, then works out activity. All objects are in the world before
// Refresh runs, so the components it affects find the whole build in place. `roots_` stays valid,
// because only the owning pointers move.
void Build::EnterWorld() {
    for (auto& object : objects_) {
        object->inWorld_ = true;
        world_.objects_.push_back(std::move(object));
    }
    objects_.clear();
    std::vector<Component*> affected;
    for (Object* root : roots_) root->SpreadActivity(affected);
    Component::Refresh(std::move(affected));
}

}  // namespace tavik
