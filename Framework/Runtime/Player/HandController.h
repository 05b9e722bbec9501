#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Interaction/InputAction.h"
#include "Engine/Interaction/Interactor.h"
#include "Engine/Rooms/NetworkView.h"
#include "Framework/Runtime/Player/HandType.h"

namespace tavik {

/// Bends a hand model's fingers with its controller's grip ("Flex") and trigger ("Pinch"), takes the pose
/// that a held object asks for, and moves the model onto the object's attach point while it is held.
///
/// On a rig that another user wears it does nothing.
class HandController : public Component {
public:
    FIELD(tavik::HandType, HandType, HandType::None);
    /// The model's container, which moves onto an attach point.
    FIELD(Ref<Object>, handGfxContainer);
    FIELD(Ref<Interactor>, handInteractor);
    /// The rig's network view, to tell one's own rig from another user's.
    OPTIONAL_FIELD(Ref<NetworkView>, netView);
    /// Whether the fingers' capsule colliders are on.
    FIELD(bool, EnableFingerColliders, true);

    /// The handlers of the interactor's grab and release.
    Event<Ref<Interactable>> grabAction;
    Event<Ref<Interactable>> ungrabAction;

    Vec3 orgScale{1};

    /// The model's animator, once created.
    Ref<Animator> HandAnimator() const { return animator; }

    void OnGrip(float value);
    void UnGrip();
    void OnTrigger(float value);
    void OnGrab(Ref<Interactable> grabbed);
    void OnUngrab(Ref<Interactable> released);
    /// Gives `transform` the world scale `globalScale`, whatever its parents' scales.
    static void SetGlobalScale(Object& transform, Vec3 globalScale);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsOthers() const;
    void HandleFingerColliders();
    /// The pose parameter that a held object asks for, if it asks for one.
    static std::optional<std::string> PoseOf(const Ref<Interactable>& held);

    Ref<Animator> animator;
    Vec3 orgHandPos{0};
    Quat orgHandRot = kNoRotation;
    Ref<Object> orgHandGfxParent;

    struct Actions {
        InputAction grip, trigger;
    };
    std::optional<Actions> actions;
    float lastGrip_ = 0;
    float lastTrigger_ = 0;
};

}  // namespace tavik
