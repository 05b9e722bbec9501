#pragma once

#include <coroutine>
#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"

namespace tavik {

class Component;
struct RoutineState;

/// Resumes one waiting routine, unless that has ended meanwhile. An awaitable takes one in `await_suspend`.
class Waker {
public:
    template <class Promise>
    Waker(std::coroutine_handle<Promise> routine) : state_{routine.promise().state} {}

    /// Runs the routine now, up to its next wait.
    void Wake() const;
    /// Runs the routine in the first later frame that reaches `time`.
    void WakeAt(Seconds time) const;
    OwnerRef GetOwner() const;

private:
    friend class Routine;
    std::weak_ptr<RoutineState> state_;
};

/// An asynchronous routine: a coroutine that runs at once up to its first wait, and ends with its owner.
///
/// The owner is `this`, or the first argument of a free function. Take all other arguments by value.
/// Call a routine to let it run alongside; `co_await` it to wait for its end. An exception ends the
/// routine, and those that wait for it, with an error line.
class Routine {
public:
    class promise_type;

    Routine() = default;

    bool IsRunning() const;
    /// Ends the routine at its present (or next) wait, with any routine of the same owner that it awaits.
    void Stop() const;

    bool await_ready() const;
    void await_suspend(Waker waiter) const;
    void await_resume() const {}

private:
    static void Fail(RoutineState& routine);

    std::shared_ptr<RoutineState> state_;
};

class Routine::promise_type {
public:
    // Without this constructor's argument a coroutine does not compile: that rules out lambdas too.
    template <class T>
        requires std::convertible_to<T&, OwnerRef>
    promise_type(T& owner, auto&...) {
        Begin(owner, std::coroutine_handle<promise_type>::from_promise(*this));
    }

    Routine get_return_object() const;
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const;
    void unhandled_exception() const;

    std::shared_ptr<RoutineState> state;

protected:
    promise_type() = default;
    void Begin(OwnerRef owner, std::coroutine_handle<> frame, const Component* host = nullptr);
};

/// A routine of a component that also stops when the component's object is deactivated.
class TimedRoutine : public Routine {
public:
    struct promise_type : Routine::promise_type {
        template <std::derived_from<Component> T>
        promise_type(T& host, auto&...) {
            Begin(host, std::coroutine_handle<promise_type>::from_promise(*this), &host);
        }
        TimedRoutine get_return_object() const { return {Routine::promise_type::get_return_object()}; }
    };
};

/// `co_await Wait(500ms)`. The time counts from the construction; no time is no wait at all.
class [[nodiscard]] Wait {
public:
    explicit Wait(Seconds duration) : end_{Now() + duration} {}

    bool await_ready() const { return end_ <= Now() + kTimeTolerance; }
    void await_suspend(Waker waker) const { waker.WakeAt(end_); }
    void await_resume() const {}

private:
    Seconds end_;
};

/// `co_await NextFrame()`.
struct [[nodiscard]] NextFrame : std::suspend_always {
    void await_suspend(Waker waker) const { waker.WakeAt(Now()); }
};

/// Ends once `condition` holds. It is asked at once and then every frame.
Routine Until(OwnerRef owner, std::function<bool()> condition);

/// A delayed call. Stop the routine to cancel it.
Routine CallAfter(OwnerRef owner, Seconds delay, std::function<void()> call);

/// A repeated call: first after `delay`, then every `period`, at most once a frame.
Routine CallEvery(OwnerRef owner, Seconds delay, Seconds period, std::function<void()> call);

}  // namespace tavik
