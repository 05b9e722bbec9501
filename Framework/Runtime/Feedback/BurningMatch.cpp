/*
 * Plays the life of a match as one timed routine, started by a strike. `offset` is both the place
 * of the char on the texture and the measure of when each smoke starts.
 */
#include "Framework/Runtime/Feedback/BurningMatch.h"

#include "Engine/Interaction/DeveloperKeys.h"

namespace tavik {

void BurningMatch::OnStart() {
    Flame->Hide();
    for (const auto& smoke : {SmokeParticlesA, SmokeParticlesB, SmokeParticlesC}) smoke->Stop();
    matchMeshRenderer = MatchMesh->Get<MeshRenderer>();
}

void BurningMatch::OnFrame() {
    if (DeveloperKeys::Get().WasPressed("Fire1")) Strike();
}

void BurningMatch::Strike() {
    // The routine sets this flag and does not clear it, so a second strike cannot start another
    // burn over the first.
    if (MatchLit) return;
    MatchLight->Play();
    fuse_ = Fuse();
}

TimedRoutine BurningMatch::Fuse() {
    MatchLit = true;
    Flame->Show();
    MatchAnim->PlayDefault();
    Flame->PlayDefault();
    co_await Wait(200ms);
    // The head flares and burns first, slowly; then the flame creeps down the stick.
    for (offset = 0.09f; offset < 0.1f; co_await NextFrame()) {
        // From 0.09 to 0.1 at 0.005 a second takes about two seconds.
        offset += FrameTime() * 0.005f;
        Char();
    }
    co_await Wait(5s);
    // The 0.33 left at 0.0165 a second takes about 20 seconds; the first smoke, at 0.22, comes
    // after about seven.
    while (offset < 0.43f) {
        offset += FrameTime() * 0.0165f;
        Char();
        StartSmoke(*SmokeParticlesA, SmokeParticlesA_On, 0.22f);
        StartSmoke(*SmokeParticlesB, SmokeParticlesB_On, 0.27f);
        StartSmoke(*SmokeParticlesC, SmokeParticlesC_On, 0.43f);
        co_await NextFrame();
    }
    // The material is not written again, so the stick stays charred.
    offset = 0;
    Flame->Hide();
}

void BurningMatch::StartSmoke(ParticleSystem& smoke, bool& on, float after) {
    if (on || offset <= after) return;
    on = true;
    smoke.Play();
}

}  // namespace tavik
