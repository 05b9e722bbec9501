#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Routine.h"

namespace tavik {

struct RoutineState {
    enum class Status { Running, Finished, Failed, Stopped };

    std::coroutine_handle<> frame;
    Status status = Status::Running;
    OwnerRef owner;
    /// For a timed routine: its component, and that component's epoch when the routine began.
    const Component* host = nullptr;
    unsigned hostEpoch = 0;

    std::vector<Waker> waiters;
    std::weak_ptr<RoutineState> awaited;

    bool IsRunning() const;
};

/// Holds a world's routines, and wakes those that wait for a time.
class Scheduler {
public:
    ~Scheduler();

    void Adopt(std::shared_ptr<RoutineState> routine) { routines_.push_back(std::move(routine)); }
    void WakeAt(Seconds time, Waker waker) { sleepers_.emplace(time, std::move(waker)); }

    /// Wakes the routines whose time has come, earliest first.
    void WakeDue(Seconds now);

    /// Frees the routines that have ended. This happens only here, so never under a running routine's feet.
    void Sweep();

private:
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::multimap<Seconds, Waker> sleepers_;
};

}  // namespace tavik
