/*
 * Runs coroutines through a state that the `Routine` handle and its promise share. Wakers refer to
 * that state weakly and resume its frame; a routine that finishes wakes those awaiting it, one
 * that fails marks them failed too, and stopping one reaches down to the routines it awaits.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Scheduler.h"
#include "Engine/Core/World.h"

namespace tavik {

using Status = RoutineState::Status;

void Waker::Wake() const {
    const auto routine = state_.lock();
    if (!routine || !routine->IsRunning()) return;
    routine->frame.resume();
    // The frame may merely have suspended again. Waiters leave the list before they run, so each
    // is woken once.
    if (routine->status != Status::Finished) return;
    for (const Waker& waiter : std::exchange(routine->waiters, {})) waiter.Wake();
}

void Waker::WakeAt(Seconds time) const {
    World::Current().Routines().WakeAt(time, *this);
}

OwnerRef Waker::GetOwner() const {
    const auto routine = state_.lock();
    return routine ? routine->owner : OwnerRef{};
}

bool Routine::IsRunning() const {
    return state_ && state_->IsRunning();
}

// Only marks states: `Wake` then declines to resume them. The walk down ends at a routine with
// another owner, which keeps running.
void Routine::Stop() const {
    for (auto routine = state_; routine && routine->IsRunning(); routine = routine->awaited.lock()) {
        if (routine->owner != state_->owner) break;
        routine->status = Status::Stopped;
    }
}

bool Routine::await_ready() const {
    // An empty, finished or stopped routine lets its awaiter go straight on. A failed one does
    // not, so that `await_suspend` can fail the awaiter.
    return !state_ || (!state_->IsRunning() && state_->status != Status::Failed);
}

void Routine::await_suspend(Waker waiter) const {
    const auto waiting = waiter.state_.lock();
    waiting->awaited = state_;
    // Must come before the check below, because `Fail` reaches the awaiter through this list.
    state_->waiters.push_back(waiter);
    if (state_->status == Status::Failed) Fail(*state_);
}

void Routine::Fail(RoutineState& routine) {
    routine.status = Status::Failed;
    for (const Waker& waiter : std::exchange(routine.waiters, {})) {
        if (const auto waiting = waiter.state_.lock()) Fail(*waiting);
    }
}

void Routine::promise_type::Begin(OwnerRef owner, std::coroutine_handle<> frame, const Component* host) {
    state = std::make_shared<RoutineState>(RoutineState{
        .frame = frame, .owner = owner, .host = host, .hostEpoch = host ? host->RoutineEpoch() : 0});
    if (host && !host->GetObject().IsActive()) state->status = Status::Stopped;
    World::Current().Routines().Adopt(state);
}

Routine Routine::promise_type::get_return_object() const {
    Routine routine;
    routine.state_ = state;
    return routine;
}

void Routine::promise_type::return_void() const {
    state->status = Status::Finished;
}

void Routine::promise_type::unhandled_exception() const {
    Guarded([] { throw; });
    Fail(*state);
}

Routine Until([[maybe_unused]] OwnerRef owner, std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

namespace {

/// Unlike `Wait`, always lets the present frame pass.
struct LaterFrame : std::suspend_always {
    Seconds time;
    void await_suspend(Waker waker) const { waker.WakeAt(time); }
};

}  // namespace

Routine CallAfter([[maybe_unused]] OwnerRef owner, Seconds delay, std::function<void()> call) {
    co_await LaterFrame{.time = Now() + delay};
    call();
}

Routine CallEvery([[maybe_unused]] OwnerRef owner, Seconds delay, Seconds period,
                  std::function<void()> call) {
    // Counts from the planned time, so lateness does not add up: started at 10 with delay 1 and
    // period 0.5, calls are due at 11, 11.5 and 12.
    for (Seconds next = Now() + delay;; next += period) {
        co_await LaterFrame{.time = next};
        call();
    }
}

}  // namespace tavik
