#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Engine/Visuals/ParticleSystem.h"

namespace tavik {

/// A match struck by "Fire1": it flares, burns down its stick, which chars as its detail texture slides, and
/// smokes more as it goes. A match burns once.
class BurningMatch : public Component {
public:
    FIELD(Ref<Object>, MatchMesh);
    FIELD(Ref<AnimationPlayer>, MatchAnim);
    FIELD(Ref<AnimationPlayer>, Flame);
    FIELD(Ref<ParticleSystem>, SmokeParticlesA);
    FIELD(Ref<ParticleSystem>, SmokeParticlesB);
    FIELD(Ref<ParticleSystem>, SmokeParticlesC);
    /// The sound of the strike.
    FIELD(Ref<AudioSource>, MatchLight);
    /// How far the char has crept along the stick.
    FIELD(float, offset, 0.0f);
    FIELD(Vec2, offsetVector, Vec2{0});
    FIELD(bool, MatchLit, false);
    FIELD(bool, SmokeParticlesA_On, false);
    FIELD(bool, SmokeParticlesB_On, false);
    FIELD(bool, SmokeParticlesC_On, false);

    /// Strikes the match, unless it has burnt already: what "Fire1" does.
    void Strike();
    OPERATION(Strike);
    TimedRoutine Fuse();
    bool IsBurning() const { return fuse_.IsRunning(); }

    void OnStart() override;
    void OnFrame() override;

private:
    void Char() { matchMeshRenderer->OwnMaterial()->SetTextureOffset("_DetailAlbedoMap", Vec2{offset}); }
    void StartSmoke(ParticleSystem& smoke, bool& on, float after);

    Ref<MeshRenderer> matchMeshRenderer;
    Routine fuse_;
};

}  // namespace tavik
