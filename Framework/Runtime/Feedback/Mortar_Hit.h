#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Visuals/Light.h"

namespace tavik {

/// A shell strikes nearby: the bang, then dust from the ceiling, a shaking view and a bulb that flickers and
/// goes dark for moments. "Fire1" sets it off; each press starts another strike.
class Mortar_Hit : public Component {
public:
    FIELD(Ref<Object>, DustParticles);
    FIELD(Ref<AnimationPlayer>, LightBulbAnim);
    FIELD(Ref<AnimationPlayer>, CameraShake);
    FIELD(Ref<AudioSource>, ExplosionAudio);
    FIELD(Ref<Light>, BulbLight);
    FIELD(Ref<Object>, LightBulb);
    FIELD(Ref<Object>, LightBulbOff);
    FIELD(float, BulbIntensity, 3.5f);
    /// 0 at rest, 1 just after the hit, 2 while the bulb recovers: how wildly the bulb flickers.
    FIELD(float, RocketHitting, 0.0f);

    TimedRoutine RocketStrike();
    OPERATION(RocketStrike);
    void FlickerBulb() {}

    void OnStart() override;
    void OnFrame() override;

private:
    void BulbLit(bool lit);
};

}  // namespace tavik
