#pragma once

#include "Engine/Interaction/Interactable.h"

namespace tavik {

/// A place where a piece goes: a trigger collider on this object, which takes only the pieces that its
/// filter names and pins each one there (kinematic, at the zone's pose moved by `snapPosition` and
/// `snapRotation`) until a hand takes it or code unsnaps it. It holds one piece at a time.
///
/// It takes a piece that is let go inside it, one that comes into it without a hand holding it (one that
/// lies there when the zone appears, or is carried in as a child of the hand), and the one that `Snap`
/// names. A piece keeps its pose when it is unsnapped or the zone is hidden. A hidden zone raises nothing.
class SnapZone : public Component {
public:
    /// The pieces that it accepts, besides those tagged `acceptsTag`. With neither, it accepts nothing.
    OPTIONAL_FIELD(std::vector<Ref<Interactable>>, accepts);
    FIELD(std::string, acceptsTag);
    /// Where a piece sits, in the zone's space.
    FIELD(Vec3, snapPosition, Vec3{0});
    FIELD(Quat, snapRotation, kNoRotation);
    /// Shown where the piece goes while an accepted piece is in the zone and the zone is empty.
    OPTIONAL_FIELD(Ref<Object>, ghost);

    /// With the piece's object: it came into the zone, it left, it was pinned, it was released.
    EVENT(Entered, Ref<Object>);
    EVENT(Exited, Ref<Object>);
    EVENT(Snapped, Ref<Object>);
    EVENT(Unsnapped, Ref<Object>);

    /// Pins `piece` here wherever it is, out of the hand that holds it. Returns false, with a warning, for a
    /// piece that the zone does not accept or when it holds another.
    bool Snap(Ref<Interactable> piece);
    void Unsnap();
    OPERATION(Unsnap);

    bool Accepts(const Interactable& piece) const;
    void Accept(Ref<Interactable> piece);
    Ref<Interactable> SnappedInteractable() const { return snapped_; }
    Ref<Object> SnappedObject() const { return snapped_ ? ObjectRef{snapped_} : Ref<Object>{}; }
    /// How many times a piece has been snapped here, and the last one: a zone that is unsnapped as soon as
    /// its piece arrives still shows that it took it.
    int SnapCount() const { return snapCount_; }
    Ref<Object> LastSnappedObject() const { return lastSnapped_ ? ObjectRef{lastSnapped_} : Ref<Object>{}; }
    /// The accepted pieces inside it, snapped or not.
    std::vector<Ref<Interactable>> Occupants() const;
    /// Where a piece sits.
    Pose SnapPose() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLateFrame() override;

private:
    struct Occupant {
        Ref<Interactable> piece;
        std::vector<Ref<Collider>> colliders;
        Subscription released;
    };

    void Occupy(const Ref<Interactable>& piece, std::vector<Ref<Collider>> colliders);
    void OnReleased(const Ref<Interactable>& piece);
    void OnTaken();
    void ShowGhost();

    std::vector<Occupant> inside_;
    Ref<Interactable> snapped_;
    Ref<Interactable> lastSnapped_;
    int snapCount_ = 0;
    Subscription taken_;
    Pose lastPose_;
    unsigned lastPlacement_ = ~0u;
    /// While a zone takes a piece out of a hand, no zone takes that release for a drop.
    CLASS_WIDE(bool, Snapping, false);
};

}  // namespace tavik
