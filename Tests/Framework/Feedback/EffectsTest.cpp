/*
 * Tests two timed effects, a mortar strike and a burning match, by building their objects in code,
 * setting them off and sampling their state after chosen spans of time. The Bunker and Match
 * fixtures create the parts first and add the effect component last, because its setup lambda
 * reads the members above it and they are initialised in the order of declaration. Times turn into
 * counts through the 20 ms frame, so 50 samples make a second.
 */
#include "Engine/Interaction/DeveloperKeys.h"
#include "Framework/Runtime/Feedback/BurningMatch.h"
#include "Framework/Runtime/Feedback/Mortar_Hit.h"
#include "Tests/Framework/Feedback/Panel.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// A sound `seconds` long.
Asset<const AudioClip> Sound(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    // The length in samples follows the clip's own rate. The signal is constant, which is enough
    // for tests that ask whether and how often a source plays.
    clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0.1f);
    return clip;
}

// Gives the world one frame with the key down, then lets go. The keys come from a static Get and
// not from the world, so one left down would carry over into the next press or the next test.
void PressFire1(TestWorld& world) {
    DeveloperKeys& keys = DeveloperKeys::Get();
    keys.Press("Fire1");
    world.Run(TestWorld::kFrame);
    keys.Release("Fire1");
    keys.EndFrame();
}

/// A bunker with a hanging bulb, dust under the ceiling and a camera that can shake.
struct Bunker {
    TestWorld world;
    Ref<Object> root = world.CreateObject("Bunker");
    Ref<Object> dust = world.CreateObject("Dust", root);
    Ref<ParticleSystem> dustParticles = dust->Add<ParticleSystem>([](ParticleSystem& p) {
        p.loop = false;
        p.burst = 40;
    });
    Ref<AnimationPlayer> swing = world.CreateObject("Cord", root)->Add<AnimationPlayer>();
    Ref<AnimationPlayer> shake = world.CreateObject("CameraShake", root)->Add<AnimationPlayer>();
    Ref<AudioSource> bang = root->Add<AudioSource>([](AudioSource& s) { s.clip = Sound(2.5); });
    Ref<Light> light = root->Add<Light>([](Light& l) { l.kind = Light::Kind::Point; });
    Ref<Object> lit = world.CreateObject("Bulb", root);
    Ref<Object> dark = world.CreateObject("BulbOff", root);
    Ref<Mortar_Hit> mortar = root->Add<Mortar_Hit>([&](Mortar_Hit& m) {
        m.DustParticles = dust;
        m.LightBulbAnim = swing;
        m.CameraShake = shake;
        m.ExplosionAudio = bang;
        m.BulbLight = light;
        m.LightBulb = lit;
        m.LightBulbOff = dark;
    });

    /// Whether the lit bulb shows, every frame for `duration`.
    std::vector<bool> Lit(Seconds duration) {
        std::vector<bool> shown;
        // Returning false keeps RunUntil going for the whole duration, which yields one entry a
        // frame.
        world.RunUntil(
            [&] {
                shown.push_back(lit->IsActiveSelf());
                return false;
            },
            duration);
        return shown;
    }
};

TEST(Mortar_Hit, BangsThenRaisesDustAndFlickersTheBulbInItsOrder) {
    Bunker b;
    b.world.Run(TestWorld::kFrame);
    EXPECT_FALSE(b.dust->IsActiveSelf());
    EXPECT_FALSE(b.dark->IsActiveSelf());
    PressFire1(b.world);
    EXPECT_TRUE(b.bang->IsPlaying());
    b.world.Run(1.5s);
    EXPECT_TRUE(b.dust->IsActiveSelf());
    EXPECT_FALSE(b.lit->IsActiveSelf());
    EXPECT_EQ(b.mortar->RocketHitting, 1);

    // Dark 0.4 s, lit 0.4 s, dark 0.2 s, lit 0.2 s, dark 0.1 s, then lit for good.
    const auto lit = b.Lit(2.5s);
    // Folds the samples into stretches of equal state, stored as the state and its number of
    // frames.
    std::vector<std::pair<bool, int>> runs;
    for (const bool shown : lit) {
        if (runs.empty() || runs.back().first != shown) runs.emplace_back(shown, 0);
        ++runs.back().second;
    }
    ASSERT_EQ(runs.size(), 6u);
    // The first dark stretch had partly passed before the recording began, so the length of
    // runs[0] is left unchecked. The others are whole: 20 frames of 20 ms are 0.4 s.
    EXPECT_EQ(runs[1], std::pair(true, 20));
    EXPECT_EQ(runs[2], std::pair(false, 10));
    EXPECT_EQ(runs[3], std::pair(true, 10));
    EXPECT_EQ(runs[4], std::pair(false, 5));
    EXPECT_TRUE(runs[5].first);
    EXPECT_EQ(b.mortar->RocketHitting, 0);
}

TEST(Mortar_Hit, FlickersTheLightWithinTheRangeOfItsPhase) {
    Bunker b;
    std::vector<float> calm, hit;
    b.world.RunUntil(
        [&] {
            calm.push_back(b.light->intensity);
            return false;
        },
        1s);
    b.mortar->RocketStrike();
    // The flicker sets in 1.5 s after a strike, so sampling begins one frame past that.
    b.world.Run(1.52s);
    b.world.RunUntil(
        [&] {
            hit.push_back(b.light->intensity);
            return false;
        },
        1s);
    const auto [calmLow, calmHigh] = std::ranges::minmax(std::span{calm}.subspan(2));
    EXPECT_GE(calmLow, 3.4f);
    EXPECT_LE(calmHigh, 3.65f);
    const auto [hitLow, hitHigh] = std::ranges::minmax(hit);
    // Calm light is held to 3.4 and above, so a value under 3.0 shows that the wider range of a
    // hit is in use.
    EXPECT_LT(hitLow, 3.0f);
    EXPECT_GE(hitLow, 2.0f);
    EXPECT_LE(hitHigh, 4.0f);
}

TEST(Mortar_Hit, AStrikeDuringAStrikeOverlapsIt) {
    Bunker b;
    PressFire1(b.world);
    b.world.Run(1s);
    PressFire1(b.world);
    EXPECT_EQ(b.bang->StartCount(), 2u);
    b.world.Run(1s);
    EXPECT_EQ(b.mortar->RocketHitting, 1);
    // The first strike has left the bulb lit for good by now; only the second one darkens it.
    b.world.Run(1.36s);
    // The second strike is 2.36 s old, which is 0.86 s into its flicker and inside the dark spell
    // from 0.8 to 1.0 s. The first is 1.88 s into its own, past the 1.3 s after which the bulb
    // stays lit.
    EXPECT_FALSE(b.lit->IsActiveSelf());
    EXPECT_TRUE(b.dark->IsActiveSelf());
    // The first strike's end calms the bulb while the second one is still on; the second ends lit.
    b.world.Run(1.6s);
    EXPECT_EQ(b.mortar->RocketHitting, 0);
    EXPECT_TRUE(b.lit->IsActiveSelf());
    EXPECT_FALSE(b.dark->IsActiveSelf());
}

/// A match on a table, with a flame and three smokes.
struct Match {
    TestWorld world;
    Ref<Object> root = world.CreateObject("Match");
    Ref<Object> stick = world.CreateObject("Stick", root);
    Ref<MeshRenderer> wood = AddRenderer(*stick, Material::Make(Shading::Lit, {}));
    Ref<AnimationPlayer> flare = stick->Add<AnimationPlayer>();
    Ref<AnimationPlayer> flame = world.CreateObject("Flame", root)->Add<AnimationPlayer>();
    std::vector<Ref<ParticleSystem>> smoke{Smoke(), Smoke(), Smoke()};
    Ref<AudioSource> strike = root->Add<AudioSource>([](AudioSource& s) { s.clip = Sound(0.6); });
    Ref<BurningMatch> match = root->Add<BurningMatch>([&](BurningMatch& m) {
        m.MatchMesh = stick;
        m.MatchAnim = flare;
        m.Flame = flame;
        m.SmokeParticlesA = smoke[0];
        m.SmokeParticlesB = smoke[1];
        m.SmokeParticlesC = smoke[2];
        // MatchLight takes the audio source of the strike, not a light.
        m.MatchLight = strike;
    });

    Ref<ParticleSystem> Smoke() { return world.CreateObject("Smoke", root)->Add<ParticleSystem>(); }
    // How far the charring has come, read as the x offset of the detail texture on the stick's
    // material.
    float Char() const { return wood->SharedMaterial()->GetTextureOffset("_DetailAlbedoMap").x; }
};

TEST(BurningMatch, BurnsDownOnceSmokingMoreAsItGoes) {
    Match m;
    m.world.Run(TestWorld::kFrame);
    EXPECT_FALSE(m.flame->GetObject().IsActiveSelf());
    for (const auto& smoke : m.smoke) EXPECT_FALSE(smoke->IsPlaying());

    PressFire1(m.world);
    EXPECT_TRUE(m.match->MatchLit);
    EXPECT_TRUE(m.strike->IsPlaying());
    EXPECT_TRUE(m.flame->GetObject().IsActiveSelf());
    m.world.Run(2.3s);
    EXPECT_NEAR(m.Char(), 0.1f, 0.001f);
    m.world.Run(4.8s);
    EXPECT_NEAR(m.Char(), 0.1f, 0.001f) << "the head burns, the stick waits";

    // 0.0165 a second: past 0.22 after about 7.3 s, 0.27 after 10.3 s, 0.43 after 20 s.
    m.world.Run(8.2s);
    // At most about 8.2 s of creep lie behind: 0.1 + 0.0165 * 8.2 = 0.235, above 0.22 but below
    // 0.27. Three more seconds give 0.285, which starts the second smoke, and another ten give
    // 0.45, past the 0.43 of the third.
    EXPECT_TRUE(m.match->SmokeParticlesA_On && m.smoke[0]->IsPlaying());
    EXPECT_FALSE(m.smoke[1]->IsPlaying());
    m.world.Run(3s);
    EXPECT_TRUE(m.smoke[1]->IsPlaying());
    EXPECT_FALSE(m.smoke[2]->IsPlaying());
    m.world.Run(10s);
    EXPECT_TRUE(m.smoke[2]->IsPlaying());
    EXPECT_FALSE(m.flame->GetObject().IsActiveSelf());
    EXPECT_FALSE(m.match->IsBurning());
    // The component's offset goes back to 0 while the material keeps its own, so the two differ
    // once the match is out.
    EXPECT_EQ(m.match->offset, 0);
    EXPECT_GE(m.Char(), 0.43f) << "the stick stays charred";

    PressFire1(m.world);
    // A burnt match ignores the key: the strike is not heard a second time and the flame stays
    // hidden.
    EXPECT_EQ(m.strike->StartCount(), 1u);
    EXPECT_FALSE(m.flame->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace tavik
