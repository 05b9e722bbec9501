#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"

namespace tavik {

/// The cleaning door in front of the suction fan, which swings open about its hinge and shuts again.
class CleaningDoorHandler : public Component {
public:
    CLASS_EVENT(OnDoorRotate);
    /// Whole seconds that a swing takes.
    FIELD(int, duration, 2);
    FIELD(float, angle, 90.0f);
    OPTIONAL_FIELD(Ref<Object>, _pivotObj);

    /// Both end when the swing has.
    Wait OpenDoor();
    Wait CloseDoor();
};

/// The fan behind the door lights up for a moment each time the door opens.
class FanHighlighter : public Component {
public:
    FIELD(Ref<ObjectHighlighter>, highlighter);

    void StartFanPulse() { CleaningFanPulsator(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    TimedRoutine CleaningFanPulsator();
};

/// Swaps the slack pull cord for a taut one.
class PullCordReplacer : public Component {
public:
    CLASS_EVENT(OnPullChordChanged);
    FIELD(Ref<Object>, _straightPullCord);
    FIELD(Ref<Object>, _loosePullCord);

    void Swap() {
        _straightPullCord->Show();
        _loosePullCord->Hide();
    }
    OPERATION(Swap);
};

/// The rotary loader, which turns from one hook to the next.
class LoaderMachine : public Component {
public:
    CLASS_WIDE(int, numberOfSlots, 0);
    OPTIONAL_FIELD(std::vector<Ref<Object>>, Slots);
};

class LoaderSolo : public Component {};

/// The trigger on a jammed bag: the lifting rod reaching it pulls the bag back to its good place.
class AttachedWithRod : public Component {
public:
    CLASS_EVENT(OnBagTouched);
    FIELD(Ref<Object>, GoodPosition);
    FIELD(Ref<Object>, JammedBag);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tavik
