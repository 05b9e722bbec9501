#pragma once

#include <array>
#include <set>

#include "Engine/Core/World.h"
#include "Engine/Devices/DesktopEvents.h"
#include "Engine/Interaction/Interactable.h"
#include "Engine/Interaction/TrackedRig.h"
#include "Engine/Physics/Physics.h"

namespace tavik {

/// The keyboard and mouse as a headset and two controllers, so that a desktop user trains as a headset
/// user does, through the same controls:
///
/// - W A S D or the arrows walk (the left stick), Q and E turn (the right stick), and the mouse looks
///   while its right button is held, or always after L; Esc gives the mouse back.
/// - The acting hand (Tab switches) reaches for what the pointer is on, within `kReach`. Holding the left
///   button grabs it; it is carried at that distance along the pointer, which the wheel changes, and
///   let go where the button is released; Space swings what is carried down onto what the pointer is on,
///   as a hammer onto a nail. A click on anything else presses it with a fingertip. A hand
///   that is left holding when Tab switches goes on holding until it acts again and is clicked.
/// - F switches the hand's ray between off, straight (for panels) and curved (for teleporting); the left
///   button is then the trigger. On a panel the straight ray is on by itself.
/// - While an input field has the focus, keys type into it.
///
/// It writes head and hand poses and controls, nothing else, and a line to the log when something it let go
/// of comes to rest in a snap zone.
class DesktopHeadset {
public:
    /// How far from the eyes a hand reaches. Farther than an arm, because a desktop user cannot lean.
    static constexpr float kReach = 2.0f;

    enum class RayMode { Off, Straight, Curved };

    /// Takes the events since the last frame and writes the controls for the next one.
    void Update(World& world, const DesktopEvents& events, Seconds frame, float aspect);

    bool WantsCapture() const { return captured_; }
    Hand ActingHand() const { return acting_; }
    RayMode CurrentRay() const { return ray_; }

private:
    struct Target {
        Vec3 point{0};
        Vec3 normal{0, 1, 0};
        float distance = 0;
        Ref<Interactable> interactable;
        bool panel = false;
    };
    struct Poke {
        Vec3 point{0};
        float elapsed = 0;
    };
    /// A carried tool brought down onto a point: the hand goes above, then down through it, and back.
    struct Swing {
        Vec3 above{0}, through{0};
        Quat rotation;
        bool down = false;
        float elapsed = 0;
    };

    void TakeKeys(World& world, const DesktopEvents& events);
    bool Typing() const;
    void Look(const DesktopEvents& events);
    void Walk(XrState& input) const;
    std::optional<Target> Aim(const TrackedRig& rig, const Ray& ray) const;
    void Act(const TrackedRig& rig, const Ray& ray, const std::optional<Target>& target,
             const DesktopEvents& events, float seconds);
    void Place(const TrackedRig& rig, Hand hand, Vec3 position, Quat rotation, float seconds);
    Pose RestPose(const TrackedRig& rig, Hand hand) const;
    /// How far ahead of the hand its index fingertip is.
    float FingerReach(const TrackedRig& rig, Hand hand) const;
    Quat CurvedAim(const TrackedRig& rig, Vec3 from, Vec3 to) const;
    std::optional<Swing> SwingOnto(const TrackedRig& rig, const Target& target) const;
    void Report(float seconds);
    Ref<Interactor> InteractorOf(const TrackedRig& rig, Hand hand) const;

    std::set<std::string, std::less<>> held_;
    bool leftButton_ = false, rightButton_ = false;
    bool captured_ = false;
    float yaw_ = 0, pitch_ = 0;
    Vec2 cursor_{0.5f};
    Hand acting_ = Hand::Right;
    RayMode ray_ = RayMode::Off;
    bool hint_ = true;
    Ref<Object> hintShownOn_;

    /// What each hand carries: how far from the eyes, and whether it goes on holding without the button,
    /// as a hand does that was left holding while the other one acted, until the next click.
    struct Carry {
        float distance = 0;
        bool sticky = false;
    };
    std::array<std::optional<Carry>, 2> carry_;
    Ref<Interactable> pendingGrab_;
    float pendingFor_ = 0;
    std::optional<Poke> poke_;
    bool swingAsked_ = false;
    std::optional<Swing> swing_;
    /// What was let go, until it settles.
    Ref<Interactable> released_;
    float releasedFor_ = 0;
};

}  // namespace tavik
