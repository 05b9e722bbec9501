#pragma once

#include "Engine/Animation/AnimationPlayer.h"

namespace tavik {

/// Shakes the view when "Fire1" is pressed, by playing the shake's default clip.
class Camera_Shake : public Component {
public:
    OPTIONAL_FIELD(Ref<AnimationPlayer>, CameraShake);

    void OnFrame() override;
};

}  // namespace tavik
