#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Interaction/Interactor.h"

namespace tavik {

/// A haptic profile, played on the hands that touch the interactable on or above this object: `count`
/// pulses, `interval` apart. With `onTouch`, each hand feels it as it starts touching.
class Haptics : public Component {
public:
    FIELD(float, amplitude, 0.5f);
    FIELD(Seconds, duration, Seconds{0.1});
    /// Hertz; zero leaves it to the device.
    FIELD(float, frequency, 0.0f);
    FIELD(int, count, 1);
    FIELD(Seconds, interval, Seconds{0.2});
    FIELD(bool, onTouch, false);

    /// On every hand that touches it now.
    void Play();
    OPERATION(Play);
    void PlayOn(Ref<Interactor> hand);

    void OnStart() override;

private:
    Routine Pulses(Ref<Interactor> hand);

    Ref<Interactable> interactable_;
};

}  // namespace tavik
