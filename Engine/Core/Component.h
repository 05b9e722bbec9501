#pragma once

#include "Engine/Core/ClassWide.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Record.h"

namespace tavik {

class Collider;
struct Collision;

/// The execution orders that matter. Among components that are due together, lower ones run first.
namespace order {
inline constexpr int kPlatform = -200;
inline constexpr int kPlayerSpawner = -100;
inline constexpr int kEngine = -50;  // Bodies, interactables and the like are ready before what uses them.
inline constexpr int kDefault = 0;
inline constexpr int kStepManager = 100;
}  // namespace order

/// Behaviour or state attached to an object. Scene files set its `FIELD`s before any hook runs.
class Component : public Owner, public Record {
public:
    Object& GetObject() const { return *object_; }
    World& GetWorld() const { return object_->GetWorld(); }
    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    /// Show or hide the whole object.
    void SetActive(bool active) { object_->SetActive(active); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// The component's own switch; `enabled` in scene files.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    OPERATION(SetEnabled);
    /// Enabled, on an active object: the time between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }
    /// Being removed, alone or with its object: the `OnDisable` that comes now is its last.
    bool IsRetired() const { return retired_; }

    /// Removes the component, not its object, at the end of the frame.
    void Destroy();
    void StopTimedRoutines() { ++routineEpoch_; }
    unsigned RoutineEpoch() const { return routineEpoch_; }

    virtual int ExecutionOrder() const { return order::kDefault; }
    /// Rises with each component made: orders components by their making where their addresses would
    /// order them by chance, and a run would differ from one that is otherwise the same.
    uint64_t Serial() const { return serial_; }

    /// While its scene is still loading, before any other hook: makes ready what the first frame would
    /// otherwise have to make at once, such as a text's glyphs. Work is counted in components read, since
    /// loading is rationed by work and not by the clock: it adds what it did to `spent`, keeps to `budget`
    /// where it can, and returns false if there is more to do in a later frame. Each call must do some.
    virtual bool OnPrepare(size_t /*budget*/, size_t& /*spent*/) { return true; }
    /// The templates that it makes copies of as it enters the world, such as a rig: a scene that it is in
    /// checks them and loads their assets on the way, so that making the copies is quick.
    virtual void Upcoming(std::vector<Template>& /*templates*/) const {}
    /// Once, when the object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which the component is live.
    virtual void OnStart() {}
    /// Before every step of the physics.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// When another collider comes into, stays in or leaves a trigger of this object, or this object's
    /// collider comes into another's trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// When a solid collider of this object meets another, stays against it, or parts from it.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// Only if `OnCreate` has run. Everything that is destroyed with it can still be used.
    virtual void OnDestroy() {}

    /// Lets a keyframe clip write a number such as a blend weight. Returns whether it has that property.
    virtual bool SetProperty(std::string_view /*property*/, float /*value*/) { return false; }

    /// For a component that runs records of its own, as the step manager runs steps: whether it will hold
    /// one of this class, and the one that scene bindings reach now.
    virtual bool Hosts(const std::type_info&) const { return false; }
    virtual Record* Hosted(const std::type_info&) const { return nullptr; }

    /// Makes a component, noting which of the frequent hooks it has so that the others cost nothing.
    template <class T>
    static std::unique_ptr<T> Make() {
        using Inherited = void (Component::*)();
        auto component = std::make_unique<T>();
        static_cast<Component&>(*component).hooks_ = {
            .physicsStep = !requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
    }
    , .frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
      .lateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
};
return component;
}  // namespace tavik

private:
friend class Build;
friend class Object;
friend class World;

/// Runs the hooks that a change of activity calls for, in execution order.
static void Refresh(std::vector<Component*> components);
static uint64_t NewSerial();
void Refresh();
void Retire();

FIELD(bool, enabled, true);
Object* object_ = nullptr;
struct {
    bool physicsStep = false, frame = false, lateFrame = false;
} hooks_;
unsigned routineEpoch_ = 0;
uint64_t serial_ = NewSerial();
bool created_ = false;
bool live_ = false;
bool started_ = false;
bool retired_ = false;
}
;

template <class T>
Ref<T> Object::Add(auto prepare) {
    T& component = static_cast<T&>(Attach(Component::Make<T>()));
    prepare(component);
    static_cast<Component&>(component).Refresh();
    return component;
}

/// An object, given as itself or as one of its components.
class ObjectRef : public Ref<Object> {
public:
    ObjectRef() = default;
    ObjectRef(Object& object) : Ref{object} {}
    ObjectRef(Object* object) : Ref{object} {}
    ObjectRef(const Ref<Object>& object) : Ref{object} {}
    ObjectRef(const Component* component) : Ref{component ? &component->GetObject() : nullptr} {}
    template <std::derived_from<Component> T>
    ObjectRef(const Ref<T>& component) : ObjectRef{component.Get()} {}
};

}  // namespace tavik
