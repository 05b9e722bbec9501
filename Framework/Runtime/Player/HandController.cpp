/*
 * Ties a hand model to its interactor and its controls. `OnCreate` records where the model's
 * container rests and routes the interactor's grabs and releases through `grabAction` and
 * `ungrabAction`. `OnGrab` may then move the container onto an attach point, and `OnUngrab` puts
 * it back from those records. Between them, the frame update passes changes of grip and trigger to
 * the animator. On another user's rig `OnCreate` stops at once, which leaves `actions` empty and
 * so the frame update idle.
 */
#include "Framework/Runtime/Player/HandController.h"

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Player/HandHints.h"

namespace tavik {

bool HandController::IsOthers() const {
    return netView && RoomClient::Current().InRoom() && !netView->IsMine();
}

void HandController::OnCreate() {
    if (IsOthers()) return;
    Object& container = *handGfxContainer;
    // The scale is recorded in world terms and the pose relative to the parent; `OnUngrab`
    // restores each in the same terms.
    orgScale = container.WorldScale();
    orgHandPos = container.LocalPosition();
    orgHandRot = container.LocalRotation();
    orgHandGfxParent = container.Parent();

    ungrabAction.Add(this, &HandController::OnUngrab);
    handInteractor->Ungrabbed.Add(this, [this](const Ref<Interactable>& held) { ungrabAction(held); });
    grabAction.Add(this, &HandController::OnGrab);
    handInteractor->Grabbed.Add(this, [this](const Ref<Interactable>& held) { grabAction(held); });

    animator = GetObject().GetInChildren<Animator>(Search::All);
    // Any other `HandType` leaves `actions` empty, so the fingers follow no input, though grabs
    // still work.
    if (HandType == HandType::RightHand || HandType == HandType::LeftHand) {
        const std::string map = HandType == HandType::RightHand ? "RightHand/" : "LeftHand/";
        actions = Actions{InputAction{map + "Grip"}, InputAction{map + "Trigger"}};
    }
    HandleFingerColliders();
}

void HandController::HandleFingerColliders() {
    for (const Ref<CapsuleCollider>& finger :
         handGfxContainer->GetAllInChildren<CapsuleCollider>(Search::All)) {
        finger->isTrigger = true;
        finger->SetEnabled(EnableFingerColliders);
    }
}

void HandController::OnFrame() {
    if (!actions || !handInteractor->ReadsInput()) return;
    // Analog controls report whenever they move off rest, and once when they come back to it.
    const float grip = actions->grip.Value();
    // Both last values start at 0, so a control that is at rest from the start sends nothing.
    if (grip != lastGrip_) {
        if (grip > 0) {
            OnGrip(grip);
        } else {
            UnGrip();
        }
        lastGrip_ = grip;
    }
    const float trigger = actions->trigger.Value();
    if (trigger != lastTrigger_) {
        // A released trigger opens the finger again, rather than leaving it where it last was.
        OnTrigger(trigger);
        lastTrigger_ = trigger;
    }
}

void HandController::OnGrip(float value) {
    if (animator) animator->SetFloat("Flex", value);
}

void HandController::UnGrip() {
    if (animator) animator->SetFloat("Flex", 0);
}

void HandController::OnTrigger(float value) {
    if (animator) animator->SetFloat("Pinch", value);
}

std::optional<std::string> HandController::PoseOf(const Ref<Interactable>& held) {
    if (!held) return std::nullopt;
    const auto* source = HintOf<GrabPoseSource>(held->GetObject());
    if (!source) return std::nullopt;
    return std::string{NameOf(source->GrabPose())};
}

void HandController::OnGrab(Ref<Interactable> grabbed) {
    if (!grabbed) return;
    if (const auto* points = HintInParents<HandAttachPoints>(grabbed->GetObject())) {
        if (const Ref<Object> point = points->AttachPointFor(HandType)) {
            Object& container = *handGfxContainer;
            container.SetParent(point);
            // The scale is set after the change of parent, because it is worked out against the
            // new parent's.
            SetGlobalScale(container, Vec3{1});
            container.SetLocalPose({orgHandPos, orgHandRot});
        }
    }
    // The pose applies with or without an attach point. `OnUngrab` asks the object again which
    // parameter to clear, so its answer must stay the same while it is held.
    if (const auto pose = PoseOf(grabbed); pose && animator) animator->SetFloat(*pose, 1);
}

// A null `released` still brings the model back; `PoseOf` then gives no pose, and no parameter is
// cleared.
void HandController::OnUngrab(Ref<Interactable> released) {
    Object& container = *handGfxContainer;
    container.SetParent(orgHandGfxParent);
    container.SetLocalPose({orgHandPos, orgHandRot});
    SetGlobalScale(container, orgScale);
    if (const auto pose = PoseOf(released); pose && animator) animator->SetFloat(*pose, 0);
}

void HandController::SetGlobalScale(Object& transform, Vec3 globalScale) {
    // With a local scale of 1, the world scale read next is that of the parents alone. Under
    // parents scaled by 2, a wanted world scale of 1 gives a local scale of 0.5.
    transform.SetLocalScale(Vec3{1});
    transform.SetLocalScale(Divide(globalScale, transform.WorldScale(), Vec3{1}));
}

void HandController::OnDestroy() {
    actions.reset();
}

}  // namespace tavik
