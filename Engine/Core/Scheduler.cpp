#include "Engine/Core/Scheduler.h"

#include <algorithm>

#include "Engine/Core/Component.h"

namespace tavik {

bool RoutineState::IsRunning() const {
    return status == Status::Running && owner && (!host || host->RoutineEpoch() == hostEpoch);
}

Scheduler::~Scheduler() {
    for (const auto& routine : routines_) routine->status = RoutineState::Status::Stopped;
    for (const auto& routine : routines_) routine->frame.destroy();
}

void Scheduler::WakeDue(Seconds now) {
    // Taken out first, so that whoever waits again sleeps until the next frame at least.
    std::vector<Waker> due;
    const auto end = sleepers_.upper_bound(now + kTimeTolerance);
    for (auto sleeper = sleepers_.begin(); sleeper != end; ++sleeper) due.push_back(sleeper->second);
    sleepers_.erase(sleepers_.begin(), end);
    for (const Waker& waker : due) waker.Wake();
}

void Scheduler::Sweep() {
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(routines_, [&](const auto& routine) {
        if (routine->IsRunning()) return false;
        ended.push_back(routine);
        return true;
    });
    for (const auto& routine : ended) {
        if (routine->status == RoutineState::Status::Running) routine->status = RoutineState::Status::Stopped;
        // Whoever waits for a routine that was cut short goes on without it.
        for (const Waker& waiter : std::exchange(routine->waiters, {})) waiter.WakeAt(Now());
        routine->frame.destroy();
    }
}

}  // namespace tavik
