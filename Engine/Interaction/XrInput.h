#pragma once

#include <array>
#include <optional>

#include "Engine/Core/ClassWide.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

namespace tavik {

enum class Hand { Left, Right };

struct HandInput {
    /// Where the hand holds its controller, in the rig's tracking space.
    Pose pose;
    /// Where the controller points, in the same space, when the device tells it apart from `pose`: a ray
    /// from the hand starts there and goes along its forward axis. Without it, a ray follows the hand.
    std::optional<Pose> aim;
    bool tracked = true;
    /// From 0 (let go) to 1 (squeezed).
    float grip = 0;
    float trigger = 0;
    bool primaryButton = false;
    bool secondaryButton = false;
    /// Each axis from -1 to 1; forward and right are positive.
    Vec2 stick{0};
    bool stickClick = false;
};

struct HeadInput {
    /// In the rig's tracking space: a standing person's eyes above the middle of the floor.
    Pose pose{{0, 1.7f, 0}};
    bool tracked = true;
    /// Whether a headset is attached at all; a desktop or an automatic trainee always is.
    bool connected = true;
};

/// What the head and both hands report at one moment.
struct XrState {
    HeadInput head;
    std::array<HandInput, 2> hands{HandInput{.pose = {{-0.2f, 1.1f, 0.3f}}},
                                   HandInput{.pose = {{0.2f, 1.1f, 0.3f}}}};
    bool menuButton = false;

    HandInput& operator[](Hand hand) { return hands[static_cast<size_t>(hand)]; }
    const HandInput& operator[](Hand hand) const { return hands[static_cast<size_t>(hand)]; }
};

/// A buzz of one hand's controller.
struct HapticPulse {
    Hand hand = Hand::Right;
    /// From 0 to 1.
    float amplitude = 0.5f;
    Seconds duration{0.1};
    /// Hertz; zero leaves it to the device.
    float frequency = 0;
};

/// The tracked head and hands and their controls: the one way in which a desktop, a headset or an automatic
/// trainee drives the local rig, without anyone else knowing which of them it is.
///
/// Whichever device is attached writes it between frames; module code never does. The toolkit reads it, and
/// queues haptic pulses for the device to take. Poses are in the tracking space, whose floor point
/// `TrackedRig` places in the world.
class XrInput : public System, public XrState {
public:
    static XrInput& Get() { return PerWorld<XrInput>(); }

    /// The state at the end of the last frame, to tell what changed in this one.
    const XrState& Previous() const { return previous_; }

    void Pulse(const HapticPulse& pulse) { pulses_.push_back(pulse); }
    /// For the device: the pulses asked for since it last looked.
    std::vector<HapticPulse> TakePulses() { return std::exchange(pulses_, {}); }

    void AfterFrame() override { previous_ = *this; }

private:
    XrState previous_;
    std::vector<HapticPulse> pulses_;
};

}  // namespace tavik
