#pragma once

#include "Framework/Runtime/Feedback/ProgressCircle.h"

namespace tavik {

/// Counts strokes of a rotary drive between its clockwise and counter-clockwise limits, as on a hand pump's
/// wheel, fills a progress circle, and says when enough have been made. The limit operations are bound to
/// the drive's limit notifications; a stroke counts only on arrival at the limit that is expected next, so
/// resting against one limit counts once.
class CircularPumpinghandler : public Component {
public:
    enum class LimitToPump { Clockwise = 0, CounterClockwise = 1, Both = 2 };

    /// With the new count.
    EVENT(OnPumpCompleted, int);
    /// Every frame once enough strokes have been made: a listener that wants it once removes itself.
    EVENT(OnRequiredPumpsCompleted);

    OPTIONAL_FIELD(Ref<ProgressCircle>, progressCircle);
    FIELD(int, _requiredPumps, 1);
    FIELD(bool, _debug, false);
    /// Which arrivals count.
    FIELD(LimitToPump, _limit, LimitToPump::Clockwise);

    int CurrentPumps() const { return _currentPumps; }

    void OnClockwiseLimitReached();
    void OnCounterClockwiseLimitReached();
    void PumpComplete();
    OPERATION(OnClockwiseLimitReached);
    OPERATION(OnCounterClockwiseLimitReached);

    void OnFrame() override;

private:
    bool _shouldReachClockwise = false;
    int _currentPumps = 0;
};

/// The same for a linear drive, such as a pump's plunger, between its lower and upper limits.
class LinearPumpinghandler : public Component {
public:
    enum class LimitToPump { UpperLimit = 0, LowerLimit = 1, Both = 2 };

    EVENT(OnPumpCompleted, int);
    EVENT(OnRequiredPumpsCompleted);

    OPTIONAL_FIELD(Ref<ProgressCircle>, progressCircle);
    FIELD(int, _requiredPumps, 1);
    FIELD(bool, _debug, false);
    FIELD(LimitToPump, _limit, LimitToPump::UpperLimit);

    int CurrentPumps() const { return _currentPumps; }

    void OnUpperLimitReached();
    void OnLowerLimitReached();
    void PumpComplete();
    OPERATION(OnUpperLimitReached);
    OPERATION(OnLowerLimitReached);

    void OnFrame() override;

private:
    bool _shouldReachUpper = false;
    int _currentPumps = 0;
};

}  // namespace tavik
