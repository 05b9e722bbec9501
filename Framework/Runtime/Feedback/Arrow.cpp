/*
 * Bobs and spins a guide arrow a little each frame, and lends the arrow's material other colours
 * while it is shown. The colour changer keeps what it read at the start and writes it back when
 * disabled.
 */
#include "Framework/Runtime/Feedback/Arrow.h"

#include <cmath>

namespace tavik {

void ArrowScript::OnFrame() {
    Object& arrow = GetObject();
    Vec3 place = arrow.Position();
    place.y += offset * std::sin(static_cast<float>(Now().count()) * speed);
    arrow.SetPosition(place);
    // At 90 degrees a second, a frame of 0.02 s turns it by 1.8 degrees.
    arrow.SetLocalRotation(arrow.LocalRotation() * AngleAxis(angle * FrameTime(), kRight));
}

void ArrowColorChanger::OnStart() {
    // Read before the writes below, or there would be only the custom colours to put back.
    defaultColor = arrowMat->GetColor("_Color");
    defaultEmission = arrowMat->GetColor("_Emission");
    captured_ = true;
    arrowMat->EnableKeyword("_Emission");
    arrowMat->EnableKeyword("_Color");
    arrowMat->SetColor("_Emission", customEmission);
    arrowMat->SetColor("_Color", customColor);
}

void ArrowColorChanger::OnDisable() {
    Log::Info("inside arrow changer ondestroy");
    // Hidden before its first frame, it has changed nothing and has nothing to put back.
    if (!captured_) return;
    arrowMat->SetColor("_Emission", defaultEmission);
    arrowMat->SetColor("_Color", defaultColor);
}

}  // namespace tavik
