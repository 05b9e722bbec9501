#pragma once

#include <memory>

#include "Engine/Core/Event.h"

namespace tavik {

/// A part of the engine that works on the whole world once a frame, such as the physics or the tweens.
/// It comes into being when `PerWorld` is first asked for it. The hooks are listed in the frame's order.
class System : public Owner {
public:
    virtual ~System() = default;

    /// Between frames: input, and what has arrived from the network.
    virtual void BeforeFrame() {}
    virtual void PhysicsStep() {}
    virtual void Animate() {}
    /// After the components' late hooks, when everything is where it will be drawn.
    virtual void AfterFrame() {}
};

namespace detail {

struct Slot {
    std::shared_ptr<void> value;
    System* system = nullptr;
};

/// The current world's value for `key`, made on first use.
void* FindSlot(const void* key, Slot (*make)());

}  // namespace detail

/// The current world's one `T`, made on first use. This takes the place of every mutable static.
template <class T>
T& PerWorld() {
    static const char key = 0;
    return *static_cast<T*>(detail::FindSlot(&key, [] {
        auto value = std::make_shared<T>();
        if constexpr (std::derived_from<T, System>) {
            return detail::Slot{value, value.get()};
        } else {
            return detail::Slot{value};
        }
    }));
}

/// A field that a class has once in each world: `CLASS_WIDE(Ref<Platform>, Instance)` is `Instance()`.
#define CLASS_WIDE(Type, name, ...)               \
    static Type& name() {                         \
        struct Holder {                           \
            Type value{__VA_ARGS__};              \
        };                                        \
        return ::tavik::PerWorld<Holder>().value; \
    }                                             \
    static_assert(true)

/// An event that a class has once in each world: `CLASS_EVENT(OnTouched, Ref<Object>)` is `OnTouched()`.
#define CLASS_EVENT(name, ...)                          \
    static ::tavik::Event<__VA_ARGS__>& name() {        \
        struct Holder : ::tavik::Event<__VA_ARGS__> {}; \
        return ::tavik::PerWorld<Holder>();             \
    }                                                   \
    static_assert(true)

}  // namespace tavik
