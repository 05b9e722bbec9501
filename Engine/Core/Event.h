#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Routine.h"

namespace tavik {
namespace detail {

/// Tells member functions apart, so that a handler can be removed by naming it again.
using MethodKey = std::array<char, 2 * sizeof(void*)>;

template <class Method>
MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, sizeof key);
    return key;
}

struct Listener {
    OwnerRef owner;
    /// Takes the address of a tuple of the event's arguments.
    std::function<void(const void*)> call;
    MethodKey method{};
    bool once = false;

    bool IsLive() const { return static_cast<bool>(owner); }
    void End() { owner = {}; }
};

}  // namespace detail

/// One handler's place on an event. Dropping it changes nothing: the handler ends with its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener_{std::move(listener)} {}

    void Cancel() const;
    bool IsActive() const;

private:
    std::weak_ptr<detail::Listener> listener_;
};

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes one subscription of this member function, if there is any.
    template <class Class, class Method>
    void Remove(OwnerRef owner, Method Class::*method) {
        RemoveMethod(owner, detail::KeyOf(method));
    }
    void RemoveAll(OwnerRef owner);
    void Clear();
    bool HasHandlers() const;
    /// Whether `owner` has a handler on it: what a step still waits for, for instance.
    bool IsHeardBy(OwnerRef owner) const;

    Subscription Listen(detail::Listener listener);

protected:
    void Dispatch(const void* arguments);

private:
    void RemoveMethod(OwnerRef owner, detail::MethodKey method);

    std::vector<std::shared_ptr<detail::Listener>> listeners_;
};

/// A notification, raised by calling it. Pass objects and components as `Ref`s.
///
///     zone->Snapped.Add(this, &Step::OnSnapped);    // until removed, or the step ends
///     cloth->Grabbed.Once(this, [this] { ... });     // a handler may leave out all the arguments
///     auto piece = co_await zone->Snapped;           // a routine resumes inside the next raise
///
/// Handlers run at once, in order, and may raise, add or remove anything. One added during a raise waits
/// for the next; one removed during a raise is not called any more.
template <class... Args>
class Event : public EventBase {
public:
    using Arguments = std::tuple<std::decay_t<Args>...>;

    void operator()(std::decay_t<Args>... arguments) {
        const Arguments all{std::move(arguments)...};
        Dispatch(&all);
    }

    /// `handler` is a callable, or a member function of the owner.
    Subscription Add(auto&& owner, auto handler) { return Subscribe(owner, std::move(handler), false); }
    /// Like `Add`, but the handler is removed before it is first called.
    Subscription Once(auto&& owner, auto handler) { return Subscribe(owner, std::move(handler), true); }

    /// Yields the argument of an event that has exactly one.
    auto operator co_await() { return Awaiter{*this}; }

private:
    struct Awaiter : std::suspend_always {
        explicit Awaiter(Event& awaited) : event{awaited} {}

        void await_suspend(Waker waker) {
            event.Once(waker.GetOwner(), [waker, slot = received](const Args&... arguments) {
                slot->emplace(arguments...);
                waker.Wake();
            });
        }
        auto await_resume() const {
            if constexpr (sizeof...(Args) == 1) return std::get<0>(**received);
        }

        Event& event;
        std::shared_ptr<std::optional<Arguments>> received = std::make_shared<std::optional<Arguments>>();
    };

    template <class Handler>
    Subscription Subscribe(auto& owner, Handler handler, bool once) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto call = [self = &*owner, handler](const void* all) { Call(all, handler, self); };
            return Listen({owner, call, detail::KeyOf(handler), once});
        } else {
            auto call = [handler = std::move(handler)](const void* all) mutable { Call(all, handler); };
            return Listen({owner, std::move(call), {}, once});
        }
    }

    template <class Handler, class... Self>
    static void Call(const void* all, Handler& handler, Self... self) {
        if constexpr (std::is_invocable_v<Handler&, Self..., const std::decay_t<Args>&...>) {
            std::apply([&](const auto&... arguments) { std::invoke(handler, self..., arguments...); },
                       *static_cast<const Arguments*>(all));
        } else {
            std::invoke(handler, self...);
        }
    }
};

}  // namespace tavik
