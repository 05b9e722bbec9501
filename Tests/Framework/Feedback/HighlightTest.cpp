/*
 * Checks how highlights and shader values change an object's emission without touching the
 * material it shares with others. The highlighter gives its object a material of its own,
 * remembers the resting colour, and animates between that and the highlight colour; stopping
 * returns to the remembered colour. The tests step simulated time and read the colour from
 * whatever material the renderer holds at that moment. Developer keys drive the same highlighter,
 * and the last test covers components that set a single value when the scene starts.
 */
#include "Engine/Interaction/DeveloperKeys.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Framework/Runtime/Feedback/ShaderValues.h"
#include "Tests/Framework/Feedback/Panel.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// Neither black nor a highlight colour, so a restore that merely cleared the emission would be
// noticed.
constexpr Color kRest{0.1f, 0.1f, 0.1f, 1};
constexpr Color kCyan{0, 1, 1, 1};

// Compares each channel to within 0.001, as an animated colour rarely lands on exact floats.
MATCHER_P(IsColor, expected, "") {
    *result_listener << "is (" << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a << ")";
    return std::abs(arg.r - expected.r) < 1e-3f && std::abs(arg.g - expected.g) < 1e-3f &&
           std::abs(arg.b - expected.b) < 1e-3f && std::abs(arg.a - expected.a) < 1e-3f;
}

/// A valve whose handle is pulsed, beside a pipe of the same steel.
struct Valve {
    TestWorld world;
    Asset<Material> steel = [] {
        auto material = Material::Make(Shading::Lit, {0.6f, 0.6f, 0.6f, 1});
        material->SetColor("_EmissionColor", kRest);
        return material;
    }();
    Ref<Object> handle = world.CreateObject("Handle");
    Ref<MeshRenderer> handleRenderer = AddRenderer(*handle, steel);
    Ref<MeshRenderer> pipe = AddRenderer(*world.CreateObject("Pipe"), steel);
    // Must stay after the renderer: the highlighter collects materials when it is created, and
    // members are built in the order they are declared.
    Ref<ObjectHighlighter> highlighter = handle->Add<ObjectHighlighter>();

    // Asks the renderer each time instead of reading steel, because the highlighter swaps in a
    // separate material.
    Color Glow() const { return handleRenderer->SharedMaterial()->GetColor("_EmissionColor"); }
};

TEST(ObjectHighlighter, PulsesItsObjectAndNotANeighbourOfTheSameMaterial) {
    Valve valve;
    valve.highlighter->StartPulse();
    EXPECT_TRUE(valve.highlighter->IsPulsing());
    valve.world.Run(500ms);
    // Eased out: three quarters of the way at half the time.
    EXPECT_THAT(valve.Glow(), IsColor((Color{0.025f, 0.775f, 0.775f, 1})));
    valve.world.Run(500ms);
    EXPECT_THAT(valve.Glow(), IsColor(kCyan));
    // The second half leads back to rest and the third up again, so without a loop count the pulse
    // goes on.
    valve.world.Run(1s);
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    valve.world.Run(1s);
    EXPECT_THAT(valve.Glow(), IsColor(kCyan));

    // The handle now has its own material, while the pipe still shows the shared one, unchanged.
    EXPECT_NE(valve.handleRenderer->SharedMaterial(), valve.steel);
    EXPECT_EQ(valve.pipe->SharedMaterial(), valve.steel);
    EXPECT_THAT(valve.steel->GetColor("_EmissionColor"), IsColor(kRest));
}

TEST(ObjectHighlighter, EndsOnTheHighlightAfterAnOddNumberOfHalvesAndAtRestAfterAnEvenOne) {
    // A loop is one half, up or down, here of 0.5 s. Three loops go up, down and up, ending on
    // cyan after 1.5 s; the extra 0.1 s makes sure that the pulse is over.
    for (const auto& [loops, end] : {std::pair{1, kCyan}, {2, kRest}, {3, kCyan}}) {
        Valve valve;
        valve.highlighter->StartPulse(loops, 0.5f, std::nullopt);
        valve.world.Run(Seconds{0.5 * loops + 0.1});
        EXPECT_FALSE(valve.highlighter->IsPulsing()) << loops;
        EXPECT_THAT(valve.Glow(), IsColor(end)) << loops;
    }
    Valve red;
    red.highlighter->StartPulse(1, 1, Color{1, 0, 0, 1});
    red.world.Run(1.1s);
    EXPECT_THAT(red.Glow(), IsColor((Color{1, 0, 0, 1})));
}

TEST(ObjectHighlighter, RestartsAndStopsFromTheCapturedRestingColour) {
    Valve valve;
    // A stop with nothing started must leave the resting colour alone.
    valve.highlighter->StopPulse();
    EXPECT_THAT(valve.Glow(), IsColor(kRest));

    valve.highlighter->StartPulse();
    valve.world.Run(500ms);
    const Color halfway = valve.Glow();
    // A restart goes back to rest at once. Had it captured the halfway colour as the new rest, the
    // next 500 ms would end somewhere other than halfway.
    valve.highlighter->StartPulse();
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    valve.world.Run(500ms);
    EXPECT_THAT(valve.Glow(), IsColor(halfway));

    valve.highlighter->StopPulse();
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    // Time runs on after the stop to show that no leftover animation writes to the colour again.
    valve.world.Run(1s);
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    EXPECT_FALSE(valve.highlighter->IsPulsing());
}

TEST(ObjectHighlighter, StopsAStaticHighlightByCompletingItAndThenRestoring) {
    Valve valve;
    valve.highlighter->StartStaticHighlight();
    valve.world.Run(100ms);
    // Stopped 100 ms in, before the highlight is known to be complete. Neither its end value nor a
    // late step may remain on the handle.
    valve.highlighter->StopPulse();
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    valve.world.Run(500ms);
    EXPECT_THAT(valve.Glow(), IsColor(kRest));

    valve.highlighter->StartStaticHighlight();
    valve.world.Run(300ms);
    EXPECT_THAT(valve.Glow(), IsColor(kCyan));
}

TEST(ObjectHighlighter, KeepsEachMaterialsOwnRestingColourWhenALaterInitFindsMore) {
    Valve valve;
    auto lamp = Material::Make(Shading::Lit, {});
    // Differs from the handle's resting colour, so mixing up the two on restore would fail.
    lamp->SetColor("_EmissionColor", {1, 0.5f, 0, 1});
    const auto bulb = valve.world.CreateObject("Bulb", valve.handle);
    bulb->Hide();
    const auto bulbRenderer = AddRenderer(*bulb, lamp);
    // Created while the bulb was hidden: only the handle is known. A pulse is running when Init looks again.
    valve.highlighter->StartPulse();
    valve.world.Run(500ms);
    bulb->Show();
    // The handle is at 0.775 green at this point. Init must add the bulb but keep the resting
    // colour already known for the handle, not take the glow for it.
    valve.highlighter->Init();
    // One for the handle and one for the bulb: looking again does not list the handle twice.
    EXPECT_EQ(valve.highlighter->materials.size(), 2u);

    valve.highlighter->StartPulse();
    valve.world.Run(700ms);
    valve.highlighter->StopPulse();
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    EXPECT_THAT(bulbRenderer->SharedMaterial()->GetColor("_EmissionColor"), IsColor((Color{1, 0.5f, 0, 1})));
}

TEST(ObjectHighlighter, HearsTheDeveloperKeysOnlyWhenSomethingFeedsThem) {
    Valve valve;
    valve.highlighter->StartPulse();
    valve.world.Run(1s);  // Nothing feeds the keys: a desktop user who walks with A, S, Q and W.
    EXPECT_TRUE(valve.highlighter->IsPulsing());

    DeveloperKeys& keys = DeveloperKeys::Get();
    // Holds the key down through one frame, which is when the highlighter can see it, then
    // releases it, ends the keys' frame and waits.
    const auto press = [&](const std::string& key, Seconds then) {
        keys.Press(key);
        valve.world.Run(TestWorld::kFrame);
        keys.Release(key);
        keys.EndFrame();
        valve.world.Run(then);
    };
    // A stops a pulse, S starts one, W starts the static highlight and Q ends it.
    press("A", 500ms);
    EXPECT_FALSE(valve.highlighter->IsPulsing());
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    // The frame inside press and these 980 ms make up about one second, the peak of the pulse.
    press("S", 980ms);
    EXPECT_TRUE(valve.highlighter->IsPulsing());
    EXPECT_THAT(valve.Glow(), IsColor(kCyan));
    press("A", 0s);
    press("W", 300ms);
    EXPECT_THAT(valve.Glow(), IsColor(kCyan));
    press("Q", 0s);
    EXPECT_THAT(valve.Glow(), IsColor(kRest));
    EXPECT_THAT(valve.world.log, Contains("sTOP"));
    EXPECT_THAT(valve.world.log, Contains("Start"));
}

TEST(ShaderValues, SetTheirValueOnTheObjectsOwnMaterialWhenTheSceneStarts) {
    TestWorld world;
    const auto skin = Material::Make(Shading::Lit, {});
    const auto worker = world.CreateObject("Worker");
    const auto body = AddRenderer(*worker, skin);
    worker->Add<NPCBrightener>();
    const auto helmet = world.CreateObject("Helmet");
    const auto shell = AddRenderer(*helmet, skin);
    helmet->Add<EmissionIntensityHandler>([](auto& handler) { handler.intensity = 0.6f; });
    const auto visor = world.CreateObject("Visor");
    const auto glass = AddRenderer(*visor, skin);
    visor->Add<EmissionIntensityHandler>([](auto& handler) {
        handler.intensity = 0.6f;
        handler.setDefaultValue = false;
    });
    world.Run(TestWorld::kFrame);

    EXPECT_EQ(body->SharedMaterial()->GetFloat("_Brightness"), 1) << "a brightness of 0 shows as 1";
    EXPECT_TRUE(body->SharedMaterial()->IsKeywordEnabled("_Brightness"));
    // With setDefaultValue left on, the handler writes 0.25 and ignores its intensity of 0.6; the
    // visor, with it off, gets the 0.6.
    EXPECT_EQ(shell->SharedMaterial()->GetFloat("_EmissionIntensity"), 0.25f);
    EXPECT_EQ(glass->SharedMaterial()->GetFloat("_EmissionIntensity"), 0.6f);
    // All three objects began with this material, yet none of the values may reach it.
    EXPECT_FALSE(skin->HasProperty("_EmissionIntensity"));
}

}  // namespace
}  // namespace tavik
