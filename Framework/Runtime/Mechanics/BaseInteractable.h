#pragma once

#include "Engine/Interaction/Interactable.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Player/HandHints.h"

namespace tavik {

/// A grabbable object as steps see it: grab, release, touch and untouch without saying which hand, the pose
/// the hand takes while holding it, and a return to where it started when it falls to the floor, so that
/// nothing a trainee drops is lost.
class BaseInteractable : public Component, public GrabPoseSource {
public:
    EVENT(OnGrabbed);
    EVENT(OnUngrabbed);
    EVENT(OnTouched);
    EVENT(OnUntouched);

    FIELD(GrabHandAnim, _grabHandAnim, GrabHandAnim::GrabGeneric);
    /// Found on the same object when not given.
    OPTIONAL_FIELD(Ref<ObjectHighlighter>, highlighter);
    FIELD(bool, stopHighlightAfterReset, false);
    /// Found on the object or below it when not given.
    OPTIONAL_FIELD(Ref<Interactable>, interactableObj);
    /// Where a reset puts it instead of its start pose, if given.
    OPTIONAL_FIELD(Ref<Object>, _resetLocation);
    FIELD(float, _resetDelay, 0.5f);
    FIELD(bool, _doReset, true);

    /// A reset has finished, or is about to move the object.
    Event<Ref<BaseInteractable>> ResetEvent;
    Event<Ref<BaseInteractable>> PreResetEvent;

    GrabHandAnim GetGrabHandAnim() const { return _grabHandAnim; }
    GrabHandAnim GrabPose() const override { return _grabHandAnim; }
    bool IsResetting() const { return _isResetting; }
    bool DoReset() const { return _doReset; }
    void SetDoReset(bool doReset) { _doReset = doReset; }
    OPERATION(SetDoReset);
    Vec3 InitialPos() const { return _initialPos; }
    /// Where in the world it stood when it was first shown.
    Vec3 InitialWorldPosition() const { return _initialWorldPosition; }
    Quat InitialRot() const { return _initialRot; }
    Ref<Object> ResetLocation() const { return _resetLocation; }
    void SetResetLocation(Ref<Object> location) { _resetLocation = location; }

    void SetOriginalParent(Ref<Object> parent) { _originalParent = parent; }
    /// Starts a reset when resets are allowed and none is running.
    virtual void Dropped();
    OPERATION(Dropped);
    /// Puts the object back at once, kinematic, until it is grabbed again.
    void SetToOriginalPosition();
    OPERATION(SetToOriginalPosition);
    void OnReset() { ResetEvent(this); }
    void OnPreReset() { PreResetEvent(this); }

    void OnCreate() override;
    void OnFrame() override;

protected:
    // Its timer starts the reset that follows.
    friend class InteractableEventSync;

    /// Waits, then hands over to `HandleResetT` unless the trainee has picked the object up again.
    TimedRoutine ResetCoroutine();
    /// Moves the object back.
    virtual TimedRoutine HandleResetT();

    Vec3 _initialPos{0};
    Quat _initialRot = kNoRotation;
    Vec3 _initialWorldPosition{0};
    Quat _initialWorldRotation = kNoRotation;
    Ref<Object> _originalParent;
    Vec3 _initialScale{1};
    bool _isResetting = false;
};

}  // namespace tavik
