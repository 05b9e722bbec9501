/*
 * Places things relative to the trainee: a piece under the hand, or a sheet in front of the camera
 * that `Eye` picks.
 */
#include "Implementations/kalmor-simulation/Common/InHand.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/World.h"

namespace tavik::plant {

Ref<Object> PutIntoHand(const Ref<Object>& piece, const Ref<Object>& hand, const Grip& grip) {
    // Read before the reparenting, which would replace it.
    Ref<Object> formerParent = piece->Parent();
    piece->SetParent(hand);
    piece->SetLocalPosition(grip.position);
    piece->SetLocalRotation(Euler(grip.rotation));
    return formerParent;
}

Ref<Camera> Eye(const World& world) {
    Ref<Camera> eye;
    for (const Ref<Camera>& camera : world.FindAll<Camera>()) {
        // Cameras with a `target` are passed over. On equal priority the first one found stays.
        if (camera->IsLive() && !camera->target && (!eye || camera->priority > eye->priority)) eye = camera;
    }
    return eye;
}

void HoldUpBeforeTheEyes(const Ref<Object>& sheet, float distance, Vec3 rotation, Vec3 scale, Seconds grow) {
    // Where the trainee looks now.
    if (const Ref<Camera> eye = Eye(sheet->GetWorld())) {
        const Object& head = eye->GetObject();
        // With no such camera the sheet keeps its position, but is still turned and grown.
        sheet->SetPosition(head.Position() + distance * head.Forward());
    }
    sheet->SetRotation(Euler(rotation));
    ScaleTo(sheet, scale, grow);
}

}  // namespace tavik::plant
