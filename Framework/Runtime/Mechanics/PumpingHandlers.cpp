/*
 * Both handlers turn alternating limit notifications into strokes. A flag holds which limit is
 * expected next, and an arrival at the other one returns before it changes anything. An expected
 * arrival flips the flag whether or not _limit counts it, so a full back-and-forth makes one
 * stroke with a single limit selected and two with Both.
 */
#include "Framework/Runtime/Mechanics/PumpingHandlers.h"

namespace tavik {
namespace {

/// One counted stroke: both handlers share it.
void Count(int& pumps, int required, bool debug, Event<int>& completed, const Ref<ProgressCircle>& circle) {
    // Raised before the event, so a listener gets the count with this stroke in it; with 4
    // required, the first stroke reports 1 and sets the circle to 0.25.
    ++pumps;
    completed(pumps);
    if (debug) Log::Info("Pump number {} Completed", pumps);
    if (circle) circle->SetProgress(static_cast<float>(pumps) / static_cast<float>(required), false);
}

}  // namespace

void CircularPumpinghandler::OnCounterClockwiseLimitReached() {
    if (_shouldReachClockwise) return;
    if (_limit == LimitToPump::CounterClockwise || _limit == LimitToPump::Both) {
        PumpComplete();
        if (_debug) Log::Info("[CircularPumpingHandler] Counter-clockwise limit reached");
    }
    _shouldReachClockwise = true;
}

void CircularPumpinghandler::OnClockwiseLimitReached() {
    // The flag starts false, so a clockwise arrival before the first counter-clockwise one is
    // ignored.
    if (!_shouldReachClockwise) return;
    if (_limit == LimitToPump::Clockwise || _limit == LimitToPump::Both) {
        PumpComplete();
        if (_debug) Log::Info("[CircularPumpingHandler] Clockwise limit reached");
    }
    _shouldReachClockwise = false;
}

void CircularPumpinghandler::PumpComplete() {
    Count(_currentPumps, _requiredPumps, _debug, OnPumpCompleted, progressCircle);
}

void CircularPumpinghandler::OnFrame() {
    if (_currentPumps >= _requiredPumps) OnRequiredPumpsCompleted();
}

void LinearPumpinghandler::OnLowerLimitReached() {
    if (_shouldReachUpper) return;
    if (_limit == LimitToPump::LowerLimit || _limit == LimitToPump::Both) {
        PumpComplete();
        if (_debug) Log::Info("[LinearPumpingHandler] Lower limit reached");
    }
    // Set even when this limit does not count; otherwise, with UpperLimit selected, no upper
    // arrival would ever be accepted.
    _shouldReachUpper = true;
}

void LinearPumpinghandler::OnUpperLimitReached() {
    if (!_shouldReachUpper) return;
    if (_limit == LimitToPump::UpperLimit || _limit == LimitToPump::Both) {
        PumpComplete();
        if (_debug) Log::Info("[LinearPumpingHandler] Upper limit reached");
    }
    _shouldReachUpper = false;
}

void LinearPumpinghandler::PumpComplete() {
    Count(_currentPumps, _requiredPumps, _debug, OnPumpCompleted, progressCircle);
}

void LinearPumpinghandler::OnFrame() {
    if (_currentPumps >= _requiredPumps) OnRequiredPumpsCompleted();
}

}  // namespace tavik
