#pragma once

#include "Engine/Interaction/BooleanAction.h"
#include "Engine/Interaction/PointerSurface.h"

namespace tavik {

class ObjectPointer;

/// What a pointer's notifications carry: the pointer, and where its ray ended, if on anything.
struct PointerEventData {
    Ref<ObjectPointer> pointer;
    std::optional<PointerHit> hit;
};

/// A ray from a hand, along its object's forward axis, or, on the local rig of a device that reports one,
/// along the hand's aim pose: straight, or curved as a thrown stone flies, for pointing at the floor to
/// teleport. Switched on and off from code or by a `BooleanAction`; selecting, with
/// the selection action, tells what the ray is on. Each notification carries the ray's hit as it was then.
///
/// UI canvases take the ray through `PointerSurface`.
class ObjectPointer : public Component {
public:
    FIELD(bool, curved, false);
    /// Of a straight ray; a curved one goes as far as it flies.
    FIELD(float, maxLength, 10.0f);
    /// How fast a curved ray leaves the hand, in metres per second, which decides how far it reaches.
    FIELD(float, launchSpeed, 7.0f);
    FIELD(bool, hitTriggers, false);
    /// On from the start.
    FIELD(bool, activated, false);
    OPTIONAL_FIELD(Ref<BooleanAction>, activationAction);
    OPTIONAL_FIELD(Ref<BooleanAction>, selectionAction);

    EVENT(Activated, PointerEventData);
    EVENT(Deactivated, PointerEventData);
    EVENT(Entered, PointerEventData);
    EVENT(Exited, PointerEventData);
    EVENT(Selected, PointerEventData);

    void SetActivated(bool on);
    void Activate() { SetActivated(true); }
    void Deactivate() { SetActivated(false); }
    /// Selects what the ray is on now, if anything.
    void Select();
    OPERATION(SetActivated);
    OPERATION(Activate);
    OPERATION(Deactivate);
    OPERATION(Select);

    bool IsActivated() const { return on_; }
    const std::optional<PointerHit>& Hit() const { return hit_; }
    /// The ray's path as it was last cast, from the hand to its end, for drawing.
    const std::vector<Vec3>& Path() const { return path_; }
    /// Casts the ray now, from where the hand is.
    void Cast();
    /// Where the ray starts, and which way it goes: along the forward axis of this.
    Pose Aim() const;

    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    PointerEventData Now() { return {*this, hit_}; }
    void ChangeHit(std::optional<PointerHit> hit, PointerSurface* surface);
    void OnSelectionChanged(bool pressed);

    bool on_ = false;
    bool pressed_ = false;
    std::optional<PointerHit> hit_;
    PointerSurface* surface_ = nullptr;
    std::vector<Vec3> path_;
};

}  // namespace tavik
