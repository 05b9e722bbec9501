#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Content/Content.h"

namespace tavik {

/// Turns one scene or template into objects, apart from the world and without running any hook:
/// first all objects and components, then their fields, then the event bindings. Docs/content.md has the
/// file format.
class Build {
public:
    explicit Build(World& world);
    Build(const Build&) = delete;
    ~Build();

    void AddScene(const std::string& name);
    void AddTemplate(const Template& source);
    /// The documents that `AddScene` and `AddTemplate` read.
    static Value SceneDocument(Content& content, const std::string& name);
    static Value TemplateDocument(Content& content, const Template& source);

    /// Reads the fields of so many more components. Returns the share that is done, which ends at 1. The
    /// assets that they name are decoded later, by `Prepare`.
    float Advance(size_t components);
    /// Reads all fields and decodes all assets at once.
    void Finish();
    /// Once all fields are read: lets so much more work be done of decoding assets, then of the components'
    /// `OnPrepare`. Returns whether all of it is.
    bool Prepare(size_t work);
    bool IsRead() const { return read_ == pending_.size() && deferred_.empty(); }

    const std::vector<Fault>& GetFaults() const { return faults_.All(); }
    const std::vector<Object*>& Roots() const { return roots_; }

    /// Hands the objects to the world and runs their creation hooks.
    void EnterWorld();

    // For the fields that are being read.

    /// The object that an id or a path of ids means in the file of `source`, if any.
    Object* Resolve(const Value& source, std::string_view path) const;
    Component& Reader() const { return *reader_; }
    /// Runs `work` once all fields are read.
    void Defer(std::function<void()> work) { deferred_.emplace_back(reader_, std::move(work)); }
    std::vector<Component*> Components() const;

private:
    /// A component and the maps that set its fields: the prefab's first, its user's last.
    struct Pending {
        Component* component;
        std::vector<Value> layers;
        bool complete = false;
    };

    /// Which keys of an entry apply: those of a repeat are split between the group and its copies.
    enum class Keys { All, OfGroup, OfCopy };

    Object& NewObject(Object* parent);
    void AddEntries(const Value& entries, Object* parent);
    void AddEntry(const Value& entry, Object* parent);
    void AddCopies(const Value& entry, Object& group);
    void Apply(const Value& entry, Object& object, Keys keys = Keys::All, const Value& moreArguments = {});
    void ApplyKey(const Value& key, const Value& value, Object& object);
    void Within(const Value& name, const Value& document, const std::function<void()>& work);
    void SetId(const Value& id, Object& root, Object& object);
    void AddComponents(const Value& name, const Value& fields, Object& object);

    World& world_;
    Content& content_;
    Faults faults_;
    /// Holds a scene's ids, since a scene has no single root.
    std::unique_ptr<Object> sceneIds_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    int depth_ = 0;

    std::vector<Pending> pending_;
    std::unordered_map<const Component*, size_t> pendingIndex_;
    size_t read_ = 0;
    size_t prepared_ = 0;
    Component* reader_ = nullptr;
    std::vector<std::pair<Component*, std::function<void()>>> deferred_;
};

}  // namespace tavik
