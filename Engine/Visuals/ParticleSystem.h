#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Visuals/Material.h"

namespace tavik {

/// Smoke, dust, sparks and flames: small camera-facing quads that are born, move and fade on the world's
/// clock. They are emitted along the object's forward direction, within a cone.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    FIELD(bool, playOnAwake, true);
    /// Emits for ever; otherwise for `duration` and then stops.
    FIELD(bool, loop, true);
    FIELD(Seconds, duration, Seconds{5});
    /// New particles a second, and how many appear at once when it starts.
    FIELD(float, rate, 10.0f);
    FIELD(int, burst, 0);
    FIELD(int, maxParticles, 200);
    FIELD(float, lifetime, 2.0f);
    FIELD(float, speed, 1.0f);
    /// Half the angle of the cone, in degrees.
    FIELD(float, spread, 20.0f);
    /// Metres a second squared, downwards; negative rises.
    FIELD(float, gravity, 0.0f);
    FIELD(float, startSize, 0.1f);
    FIELD(float, endSize, 0.3f);
    FIELD(Color, startColor);
    FIELD(Color, endColor, Color{1, 1, 1, 0});
    /// Drawn with this; its `_MainTex` is the particle's picture, else a soft disc.
    OPTIONAL_FIELD(Asset<Material>, material);

    void Play();
    void Stop();
    /// Removes the particles there are.
    void Clear();
    OPERATION(Play);
    OPERATION(Stop);
    bool IsPlaying() const { return playing_; }
    /// In the world.
    const std::vector<Particle>& Particles() const { return particles_; }

    void OnEnable() override;
    /// Hidden, it stops and lets its particles go.
    void OnDisable() override;
    void OnFrame() override;

private:
    void Emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;
    Seconds playedFor_{0};
};

}  // namespace tavik
