/*
 * Checks the helper that reminds a user by voice and then by a pulse on the object concerned. A
 * start waits for the delay, plays the clip and, once that has ended, pulses a highlighter; the
 * variant for a whole kit pulses at once and delays just the clip. Plays are counted from the
 * world's log, and pulses are read from the highlighters. Timings are checked a little before and
 * after each expected moment.
 */
#include "Framework/Runtime/Feedback/PulseHelper.h"
#include "Tests/Framework/Feedback/Panel.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// A reminder two seconds long, a manager to play it and three highlighted objects.
struct Reminder {
    TestWorld world;
    Ref<AudioManager> audio = world.CreateObject("Audio")->Add<AudioManager>();
    Asset<const AudioClip> clip = [] {
        auto clip = std::make_shared<AudioClip>();
        clip->samples.assign(2 * 48000, 0.1f);
        clip->name = "PickUpTheHelmet";
        return clip;
    }();
    Ref<PulseHelper> helper = world.CreateObject("Helper")->Add<PulseHelper>();
    // Item creates its objects in world, which therefore has to be declared earlier.
    std::vector<Ref<ObjectHighlighter>> items = {Item("Helmet"), Item("Gloves"), Item("Boots")};

    // One frame lets the components start before a test calls them.
    Reminder() { world.Run(TestWorld::kFrame); }

    Ref<ObjectHighlighter> Item(const std::string& name) {
        const auto item = world.CreateObject(name);
        AddRenderer(*item, Material::Make(Shading::Lit, {}));
        return item->Add<ObjectHighlighter>();
    }
    /// How many times the voice has started the clip.
    int Plays() const { return static_cast<int>(std::ranges::count(world.log, std::string{"Play"})); }
};

TEST(PulseHelper, PlaysTheClipAfterTheDelayAndPulsesOnceItHasPlayed) {
    Reminder r;
    r.helper->StartPulsing(r.audio, r.clip, r.items[0], 5);
    // The clip begins at 5 s and lasts 2 s, so the checks fall at 4.9 s (silent), 5.1 s (playing,
    // no pulse yet) and 7.1 s (pulsing).
    r.world.Run(4.9s);
    EXPECT_EQ(r.Plays(), 0);
    r.world.Run(200ms);
    EXPECT_EQ(r.Plays(), 1);
    EXPECT_FALSE(r.items[0]->IsPulsing());
    r.world.Run(2s);
    EXPECT_TRUE(r.items[0]->IsPulsing());
    r.helper->StopPulsing();
    EXPECT_FALSE(r.items[0]->IsPulsing());
}

TEST(PulseHelper, AStopBeforeTheDelayPreventsClipAndPulseAndANewStartRunsAlone) {
    Reminder r;
    r.helper->StartPulsing(r.audio, r.clip, r.items[0], 5);
    r.world.Run(3s);
    r.helper->StopPulsing();
    r.helper->StartPulsing(r.audio, r.clip, r.items[1], 5);
    // Long enough for both sequences to finish. The single play shows that the stopped one did not
    // come back to life beside the new one.
    r.world.Run(10s);
    EXPECT_EQ(r.Plays(), 1);
    EXPECT_FALSE(r.items[0]->IsPulsing());
    EXPECT_TRUE(r.items[1]->IsPulsing());
}

TEST(PulseHelper, TwoStartsRunSideBySideAndReadTheFieldsAsTheyGo) {
    Reminder r;
    r.helper->StartPulsing(r.audio, r.clip, r.items[0], 5);
    r.world.Run(1s);
    // Replaces the highlighter in the helper's fields while the first sequence is still waiting;
    // that one reads the field when it comes to pulse, yet still plays its clip.
    r.helper->StartPulsing(r.audio, r.clip, r.items[1], 5);
    r.world.Run(10s);
    EXPECT_EQ(r.Plays(), 2);
    // The second start's highlighter is the one that both sequences pulse.
    EXPECT_FALSE(r.items[0]->IsPulsing());
    EXPECT_TRUE(r.items[1]->IsPulsing());

    Reminder none;
    // An empty highlighter must not keep the clip from playing.
    none.helper->StartPulsing(none.audio, none.clip, {}, 1);
    none.world.Run(5s);
    EXPECT_EQ(none.Plays(), 1);
}

TEST(PulseHelper, PulsesTheWholeKitAtOnceAndPlaysTheClipAfterTheDelay) {
    Reminder r;
    r.helper->StartPPEPulsing(r.audio, r.items, r.clip, 5);
    for (const auto& item : r.items) EXPECT_TRUE(item->IsPulsing());
    r.world.Run(5.1s);
    EXPECT_EQ(r.Plays(), 1);
    r.helper->StopPPEPulsing();
    for (const auto& item : r.items) EXPECT_FALSE(item->IsPulsing());

    r.helper->StartPPEPulsing(r.audio, r.items, r.clip, 5);
    r.world.Run(1s);
    r.helper->StopPPEPulsing();
    r.world.Run(10s);
    // Still the one play of the first round: the stop after 1 s came before the second clip was
    // due.
    EXPECT_EQ(r.Plays(), 1);
}

}  // namespace
}  // namespace tavik
