#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Record.h"

namespace tavik {

class Component;
class World;

/// A node of the scene graph: a name, a place, children and components. The world makes and owns them.
class Object : public Owner, public Record {
public:
    ~Object() override;

    std::string name;
    std::string tag;

    /// The id that its scene file gave it, or nothing.
    const std::string& Id() const { return id_; }
    /// The names from the root down, for messages.
    std::string Path() const;
    World& GetWorld() const { return world_; }

    // Activity

    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all above it are switched on.
    bool IsActive() const { return active_; }

    // Life

    /// Destroys it and all below it at the end of the frame.
    void Destroy();
    /// Whether it, or an object above it, will be destroyed at the end of this frame.
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
    /// Lets the root of its tree survive scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    Ref<Object> Parent() const { return parent_; }
    /// Keeps the world pose. An empty `parent` makes it a root.
    void SetParent(Ref<Object> parent);
    const std::vector<Object*>& Children() const { return children_; }
    Ref<Object> Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    /// The object below this one with these names, such as "Camera Setup/Head".
    Ref<Object> Child(std::string_view namePath) const;
    /// The object with these ids inside the prefab of which this is the root, wherever it has moved since.
    Ref<Object> Part(std::string_view idPath) const;
    /// Whether it is `other` or lies below it.
    bool IsWithin(const Object& other) const;

    // Place

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    const Pose& LocalPose() const { return local_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, rotation}); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Pose GetPose() const { return {Position(), Rotation()}; }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const { return Placed().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);
    void SetWorldScale(Vec3 scale);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// From the object's own space to the world's, and back.
    const Mat4& Matrix() const { return Placed().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4{localPoint, 1}; }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world placement has: a cheap way to notice movement.
    unsigned PlacementVersion() const { return Placed().version; }

    // Components

    /// Adds a component. `prepare` can set its fields before any of its hooks runs.
    template <class T>
    Ref<T> Add(auto prepare);
    template <class T>
    Ref<T> Add() {
        return Add<T>([](T&) {});
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// On this object or the first below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Object* child : children_) {
            if (search == Search::ActiveOnly && !child->activeSelf_) continue;
            if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }

    /// All on this object and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        Collect(all, search);
        return all;
    }

private:
    friend class Build;
    friend class World;

    struct Placement {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        unsigned version = 0;
    };

    OPERATION(SetActive);
    OPERATION(Show);
    OPERATION(Hide);
    OPERATION(Destroy);

    explicit Object(World& world);

    template <class T>
    void Collect(std::vector<Ref<T>>& all, Search search) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) all.emplace_back(match);
        }
        for (const Object* child : children_) {
            if (search == Search::All || child->activeSelf_) child->Collect(all, search);
        }
    }

    const Placement& Placed() const {
        if (moved_) Place();
        return placement_;
    }
    void Place() const;
    void MarkMoved();

    Component& Attach(std::unique_ptr<Component> component);
    void Link(Object* parent);
    /// Brings `active_` up to date here and below, and runs the hooks that follow from it.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    World& world_;
    std::string id_;
    std::map<std::string, Ref<Object>, std::less<>> parts_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Pose local_;
    Vec3 localScale_{1};
    mutable Placement placement_;
    mutable bool moved_ = true;

    bool activeSelf_ = true;
    bool active_ = false;
    bool inWorld_ = false;  // False while a scene file is still being turned into objects.
    bool kept_ = false;
    bool doomed_ = false;
};

}  // namespace tavik

#include "Engine/Core/Component.h"
