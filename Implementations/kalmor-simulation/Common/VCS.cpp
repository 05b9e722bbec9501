/*
 * Puts the conveyor's stop station and its VCS box into their isolated state, each function also
 * disabling the box collider of the part just used.
 */
#include "Implementations/kalmor-simulation/Common/VCS.h"

#include "Engine/Physics/Collider.h"

namespace tavik::plant {

void ShowBeltStopped(const Ref<ObjectHighlighter>& offButton, const Ref<MeshRenderer>& lamps,
                     const Asset<Material>& redOn, const Asset<Material>& greenOff) {
    offButton->StopPulse();
    offButton->Get<BoxCollider>()->SetEnabled(false);
    lamps->SetSharedMaterial(0, redOn);
    lamps->SetSharedMaterial(1, greenOff);
}

void TurnLever(const Ref<Object>& lever, const Ref<MeshRenderer>& box, const Asset<Texture>& isolated) {
    // The quarter turn is added to the current rotation: a lever at 0 degrees ends at 90, and a
    // second call would bring it to 180.
    lever->SetLocalRotation(lever->LocalRotation() * Euler(0, 0, 90));
    lever->Get<BoxCollider>()->SetEnabled(false);
    const Asset<Material> face = box->OwnMaterial(2);
    face->EnableKeyword("_Albedo");
    // The texture that the face is drawn with.
    face->SetTexture("_MainTex", isolated);
}

}  // namespace tavik::plant
