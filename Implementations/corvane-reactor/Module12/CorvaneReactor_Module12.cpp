/*
 * Takes the local rig at start and makes parts appear, growing from nothing. Growing and settling
 * are chained by tween completions, so the calls return while the motion still runs. Colliders and
 * the grab sound are switched and played apart from that.
 */
#include "Implementations/corvane-reactor/Module12/CorvaneReactor_Module12.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Physics/Collider.h"
#include "Implementations/corvane-reactor/Common/LocalRig.h"

namespace tavik {

void CorvaneReactor_Module12::OnStart() {
    SimScript::OnStart();
    playerRig = LocalRig();
    teleporter = playerRig->GetTeleporter();
}

void CorvaneReactor_Module12::SpawnInteractable(
    const std::vector<Ref<InteractableEventSync>>& interactables) {
    audioManager->PlaySFXAudio(m12sounds->introduction_sfx);
    for (const Ref<InteractableEventSync>& piece : interactables) {
        const Ref<Object> object = piece->GetObject();
        object->Show();
        Animate(object, false);
        // The end of the growth does not allow grabbing again; that takes a separate call.
        piece->interactable->DisableGrab();
    }
}

void CorvaneReactor_Module12::Animate(Ref<Object> obj, bool autoPlace) {
    obj->SetLocalScale(Vec3{0});
    // With `autoPlace` the whole motion takes 5 s: 2.5 growing, then 2.5 settling.
    ScaleTo(obj, Vec3{1}, Seconds{kGrowSeconds}).OnComplete(*this, [this, obj, autoPlace] {
        if (autoPlace) AutoPlaceAnimation(obj);
    });
}

void CorvaneReactor_Module12::AutoPlaceAnimation(Ref<Object> obj) {
    // Read before the jump: a part at height 2 starts from 2.5 and returns to 2.
    const Vec3 place = obj->Position();
    obj->SetPosition(place + Vec3{0, kAutoPlaceLift, 0});
    MoveTo(obj, Axis::Y, place.y, Seconds{kGrowSeconds}).OnComplete(*this, [obj] {
        if (const Ref<ObjectHighlighter> glow = obj->Get<ObjectHighlighter>()) glow->StopPulse();
    });
}

void CorvaneReactor_Module12::SetCollider(ObjectRef obj, bool enabled) {
    for (const Ref<Collider>& collider : obj->GetAllInChildren<Collider>()) collider->SetEnabled(enabled);
}

void CorvaneReactor_Module12::PlayGrabSFX(Ref<Interactor>) {
    audioManager->PlaySFXAudio(grabbed_sfx);
}

}  // namespace tavik
