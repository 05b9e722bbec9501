#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Interaction/XrInput.h"
#include "Engine/Visuals/Mesh.h"
#include "Tools/Playthrough/Glance.h"

namespace tavik {

class StepManager;
class TrackedRig;

/// What the trainee can know of the world: where things are, what is visible, which sub-step is current.
/// It only reads, and hands back plain values, so that nothing the trainee does can reach past the input.
class Sight {
public:
    explicit Sight(const World& world) : world_{world} {}

    struct Progress {
        /// The module has begun its first step.
        bool started = false;
        /// Every step has ended.
        bool finished = false;
        std::string step;
        int subStep = -1;
        std::string subStepName;
        int subStepCount = 0;
        bool lastStep = false;
        /// How many steps have begun so far.
        size_t stepsBegun = 0;
    };
    Progress Now() const;
    /// The events of the scene that the current step listens to: what it waits for, where it waits for
    /// an event.
    std::vector<std::string> Awaited() const;

    /// The rig that the trainee wears, by its `TrackedRig`.
    bool HasRig() const;
    Pose Rig() const;
    Pose Head() const;
    Pose HandPose(Hand hand) const;
    /// Where a hand touches with its tip, in the hand's own space: the collider that lies furthest forward.
    Vec3 Fingertip(Hand hand) const;

    struct Thing {
        bool active = false;
        Pose pose;
        /// Of its colliders, or around its position when it has none.
        Bounds bounds;
        std::string path;
    };
    /// The object with that id, active or not.
    std::optional<Thing> Find(const std::string& id) const;
    /// The nearest point of the object's colliders to `from`.
    Vec3 NearestPoint(const std::string& id, Vec3 from) const;
    /// What stands between the head and the object, if anything.
    std::optional<std::string> Blocker(const std::string& id) const;
    /// Whether the object is in view of the headset now, shown and not hidden behind anything drawn.
    Glimpse Looks(const std::string& id) const;
    /// What the headset would make of the object from another head pose.
    Glimpse LooksFrom(const std::string& id, const Pose& head) const;
    /// For an answer button of a panel, the question that it answers: the panel's largest text beside it.
    std::optional<std::string> QuestionOf(const std::string& id) const;
    /// The step panel beside the trainee, while it is shown.
    std::optional<std::string> StepPanel() const;

    // Pieces, zones and drives.
    bool IsInteractable(const std::string& id) const;
    /// Every shown piece that a hand could take or touch, outside the rig, by an id that `Find` knows.
    std::vector<std::string> Interactables() const;
    bool CanGrab(const std::string& id) const;
    bool CanTouch(const std::string& id) const;
    /// Whether a collider on or below the piece is live, where a hand can feel it.
    bool HasLiveCollider(const std::string& id) const;
    std::optional<Hand> HeldBy(const std::string& id) const;
    bool HoldsAnything(Hand hand) const;
    /// Where what the hand holds is.
    std::optional<Vec3> HeldPosition(Hand hand) const;
    bool Touches(Hand hand, const std::string& id) const;
    std::optional<Pose> SnapPose(const std::string& zone) const;
    /// Whether the zone holds the piece, or has let it go where it put it.
    bool IsSnapped(const std::string& piece, const std::string& zone) const;
    /// How many times `zone` has taken a piece, and whether the last it took was `piece`.
    int SnapCount(const std::string& zone) const;
    bool TookLast(const std::string& piece, const std::string& zone) const;
    /// Whether a snap zone holds the piece, whichever it is.
    bool IsPinned(const std::string& piece) const;
    bool Accepts(const std::string& zone, const std::string& piece) const;

    struct DriveState {
        bool rotary = true;
        float value = 0;
        Vec2 limits{0};
        Vec3 axis{0};
        Vec3 pivot{0};
    };
    std::optional<DriveState> Drive(const std::string& id) const;

    // Pointers and locomotion.
    struct Pointer {
        size_t index = 0;
        Hand hand = Hand::Right;
        bool curved = false;
        bool on = false;
        /// The controls that switch it on and that select: "RightHand/Trigger"; empty when code does it.
        std::string activation, selection;
        /// It teleports the rig, through a live teleporter.
        bool teleports = false;
        std::optional<Vec3> hitPoint;
        Vec3 hitNormal{0};
        std::string hitPath;
    };
    std::vector<Pointer> Pointers() const;
    /// Whether the pointer's ray ends on that object or below it.
    bool PointsAt(const Pointer& pointer, const std::string& id) const;
    /// The hand whose stick slides the rig, and the one whose stick turns it, if they are live.
    std::optional<Hand> SlideHand() const;
    std::optional<Hand> TurnHand() const;

    // On-screen keyboards.
    bool SeesKeyboard() const;
    /// A shown key that types this character, as an id that `Find` knows.
    std::optional<std::string> KeyFor(const std::string& character) const;
    /// A shown key that switches between small and capital letters.
    std::optional<std::string> ShiftKey() const;
    /// A shown key that takes back the last character.
    std::optional<std::string> BackspaceKey() const;
    /// The text of the input field on that object or below it, as a person would read it off the screen;
    /// nothing when it has none.
    std::optional<std::string> FieldText(const std::string& id) const;

    /// No voice or effect is playing, other than loops.
    bool IsQuiet() const;
    Seconds Time() const { return world_.Now(); }

    /// An id path by which a walkthrough names this object, if there is one.
    std::optional<std::string> IdOf(const Object& object) const;

private:
    Ref<Object> ById(const std::string& id) const;
    Ref<TrackedRig> FindRig() const;
    Ref<StepManager> Manager() const;

    const World& world_;
    mutable Ref<TrackedRig> rig_;
    mutable Ref<StepManager> manager_;
};

}  // namespace tavik
