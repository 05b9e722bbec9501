/*
 * Checks how particles are emitted, move and age by declaring an emitter in a small text scene,
 * running simulated time and reading the live particles back. One test stops its emitter by hand
 * and waits for it to drain; the other lets a timed one run out, then hides and shows it. Expected
 * positions, sizes and speeds are worked out from a particle's own age.
 */
#include "Engine/Visuals/ParticleSystem.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

TEST(ParticleSystem, EmitsAlongItsForwardAtItsRateAndAgesItsParticles) {
    // Turned to face up, a metre above the floor.
    TestWorld world{R"(
- id: Smoke
  at: [0, 1, 0]
  rotate: [-90, 0, 0]
  ParticleSystem: {burst: 5, rate: 10, lifetime: 1, speed: 2, spread: 0, startSize: 0.1, endSize: 0.5}
)"};
    const auto smoke = world.At<ParticleSystem>("Smoke");
    EXPECT_TRUE(smoke->IsPlaying());
    const size_t first = smoke->Particles().size();
    EXPECT_GE(first, 5u);
    world.Run(500ms);
    EXPECT_NEAR(static_cast<float>(smoke->Particles().size()), static_cast<float>(first + 5), 1);
    const auto& oldest = smoke->Particles().front();
    EXPECT_THAT(oldest.position, IsAt(0, 1 + 2 * oldest.age, 0, 0.05f)) << "straight up at its speed";
    // With a lifetime of 1 s the age in seconds is also the fraction of life that Lerp needs;
    // another lifetime would call for a division.
    EXPECT_NEAR(oldest.size, Lerp(0.1f, 0.5f, oldest.age), 1e-4f);

    smoke->Stop();
    world.Run(500ms);
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_LT(smoke->Particles().size(), first + 5) << "the oldest have gone and none are new";
    world.Run(500ms);
    EXPECT_THAT(smoke->Particles(), IsEmpty());
}

TEST(ParticleSystem, SpreadsWithinItsConeFallsAndStopsAfterItsDuration) {
    TestWorld world{R"(
- id: Dust
  ParticleSystem: {loop: false, duration: 0.5, rate: 40, lifetime: 5, speed: 1, spread: 30, gravity: 9.81}
)"};
    const auto dust = world.At<ParticleSystem>("Dust");
    world.Run(1s);
    EXPECT_FALSE(dust->IsPlaying());
    EXPECT_NEAR(static_cast<float>(dust->Particles().size()), 20, 1) << "half a second at 40 a second";

    float widest = 0;
    for (const auto& particle : dust->Particles()) {
        // Gravity is undone to get the launch velocity back. Emission ended at 0.5 s of the 1 s
        // run, so even the youngest particle has lost about 9.81 * 0.5 = 4.9 from y, enough for
        // the drop of 4 asked below.
        const Vec3 launch = particle.velocity + Vec3{0, 9.81f * particle.age, 0};
        widest = std::max(widest, Angle(launch, kForward));
        EXPECT_LE(Angle(launch, kForward), 30.5f);
        EXPECT_LT(particle.velocity.y, launch.y - 4) << "gravity pulls it down";
    }
    EXPECT_GT(widest, 10) << "they do spread";

    // Hidden, the effect lets its particles go; shown, it starts again.
    dust->SetActive(false);
    EXPECT_THAT(dust->Particles(), IsEmpty());
    dust->SetActive(true);
    EXPECT_TRUE(dust->IsPlaying());
}

}  // namespace
}  // namespace tavik
