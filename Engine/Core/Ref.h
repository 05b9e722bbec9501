#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

#include "Engine/Core/Names.h"

namespace tavik {

/// Anything whose end others must be able to notice: objects, components, steps, assets.
/// Handles point at owners; subscriptions, routines and tweens end with theirs.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Expires when this owner ends.
    std::weak_ptr<const void> Life() const { return life_; }

protected:
    /// Ends the owner ahead of its destructor.
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// Thrown on use of an empty handle. It ends the hook, handler or routine that met it.
struct MissingReference : std::runtime_error {
    using runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissing(std::string_view typeName);

/// A handle to an owner, which knows when its target is gone. It is then false, and using it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_{&target}, life_{target.Life()} {}
    Ref(T* target) {
        if (target) *this = *target;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref{other.Get()} {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (life_.expired()) ThrowMissing(TypeName<T>());
        return target_;
    }

    /// The target as another class, or an empty handle.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// A share in loaded content, such as a clip or a model. Using an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Asset(std::shared_ptr<U> target) : target_{std::move(target)} {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Asset(const Asset<U>& other) : target_{other.Shared()} {}

    T* Get() const { return target_.get(); }
    const std::shared_ptr<T>& Shared() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!target_) ThrowMissing(TypeName<T>());
        return target_.get();
    }

    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> target_;
};

/// Whatever stands for an owner where one is asked for: `this`, a reference or a handle.
class OwnerRef : public Ref<const Owner> {
public:
    OwnerRef() = default;
    OwnerRef(const Owner* owner) : Ref{owner} {}
    OwnerRef(const Owner& owner) : Ref{owner} {}
    template <class T>
    OwnerRef(const Ref<T>& owner) : Ref{owner.Get()} {}
    template <class T>
    OwnerRef(const Asset<T>& owner) : Ref{owner.Get()} {}
};

}  // namespace tavik
