/*
 * Runs a timed strike on top of a flicker that goes on every frame. RocketStrike steps through the
 * sound, dust, shake and bulb switches and sets RocketHitting on the way, while OnFrame reads that
 * number to choose the range it draws the light's intensity from. Overlapping strikes share this
 * state, so whichever step ran last decides it.
 */
#include "Framework/Runtime/Feedback/Mortar_Hit.h"

#include "Engine/Core/World.h"
#include "Engine/Interaction/DeveloperKeys.h"

namespace tavik {

void Mortar_Hit::OnStart() {
    DustParticles->Hide();
    LightBulbOff->Hide();
}

void Mortar_Hit::OnFrame() {
    if (DeveloperKeys::Get().WasPressed("Fire1")) RocketStrike();
    // The light gets the value drawn a frame earlier, so the first frame shows the configured
    // BulbIntensity.
    BulbLight->intensity = BulbIntensity;
    const auto [low, high] = RocketHitting == 1   ? std::pair{2.0f, 4.0f}
                             : RocketHitting == 2 ? std::pair{3.0f, 4.0f}
                                                  : std::pair{3.4f, 3.65f};
    BulbIntensity = std::uniform_real_distribution<float>{low, high}(GetWorld().Random());
}

TimedRoutine Mortar_Hit::RocketStrike() {
    ExplosionAudio->Play();
    co_await Wait(1500ms);
    // Shown again, the dust starts from the beginning.
    DustParticles->Hide();
    DustParticles->Show();
    RocketHitting = 1;
    LightBulbAnim->PlayDefault();
    CameraShake->PlayDefault();
    BulbLit(false);
    co_await Wait(400ms);
    BulbLit(true);
    co_await Wait(400ms);
    BulbLit(false);
    co_await Wait(200ms);
    RocketHitting = 2;
    BulbLit(true);
    co_await Wait(200ms);
    BulbLit(false);
    co_await Wait(100ms);
    BulbLit(true);
    co_await Wait(1s);
    // Reached 3.8 s after the call; the range narrows to 3.4 to 3.65 again.
    RocketHitting = 0;
}

void Mortar_Hit::BulbLit(bool lit) {
    LightBulb->SetActive(lit);
    LightBulbOff->SetActive(!lit);
}

}  // namespace tavik
