/*
 * Checks that narration files become spoken clips and that the built-in sound effects have a
 * sensible shape. The narration tests write YAML into a content folder, build into a second
 * folder, and then look at the report's counts and faults and at the WAV files themselves.
 * Repeated builds use the same two folders, since what counts as unchanged depends on the build
 * before.
 */
#include <sndfile.h>

#include <filesystem>

#include "Tests/Support/Sound.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/TestWorld.h"
#include "Tools/Narration/Narration.h"
#include "Tools/Sounds/Effects.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// What can be measured of a clip without knowing its words: its length and its root mean square.
// Both stay zero for a file that cannot be opened, so a missing clip fails the lower bounds in the
// tests.
struct Heard {
    double seconds = 0;
    float loudness = 0;
};

Heard Hear(const fs::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) return {};
    // sf_readf_float counts in frames, and a frame has one sample per channel: 100 frames of two
    // channels need room for 200 floats.
    std::vector<float> samples(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_float(sound, samples.data(), info.frames);
    sf_close(sound);
    return {static_cast<double>(info.frames) / info.samplerate, RootMeanSquare(samples)};
}

// Keeps source and output apart, so that a test can tell a recording in the content from a clip
// that was generated.
struct Studio {
    TemporaryFolder content, generated;

    NarrationReport Build() { return BuildNarration(content.Path(), generated.Path()); }
    fs::path Clip(const std::string& name) const { return fs::path{generated.Path()} / name; }
};

TEST(Narration, SpeaksEachLineOnceAndAgainOnlyWhenItChanges) {
    Studio studio;
    studio.content.Write("reactor/narration.yaml", R"(
        PickUp: Pick up the beam with both hands.
        Wait: {text: Now wait for the crane., pad: 4}
    )");
    studio.content.Write("plant/narration.yaml", "voice: hi\nHelmet: हेलमेट पहनिए।  # Put on the helmet.\n");
    NarrationReport report = studio.Build();
    EXPECT_THAT(report.faults, IsEmpty());
    EXPECT_EQ(report.spoken, 3);
    EXPECT_GT(Hear(studio.Clip("reactor/PickUp.wav")).seconds, 1);
    EXPECT_GT(Hear(studio.Clip("reactor/PickUp.wav")).loudness, 0.01f);
    EXPECT_GT(Hear(studio.Clip("plant/Helmet.wav")).loudness, 0.01f);
    // The spoken words are shorter than four seconds, and `pad: 4` brings the clip to that length.
    EXPECT_NEAR(Hear(studio.Clip("reactor/Wait.wav")).seconds, 4, 1e-3);

    EXPECT_EQ(studio.Build().unchanged, 3);

    // The layout of the file changes as well, but Wait keeps its text and pad. So one line is
    // spoken anew, while Wait and the plant's Helmet make the two unchanged ones.
    studio.content.Write("reactor/narration.yaml",
                         "PickUp: Lift the beam.\nWait: {text: Now wait for the crane., pad: 4}");
    report = studio.Build();
    EXPECT_EQ(report.spoken, 1);
    EXPECT_EQ(report.unchanged, 2);

    // A recording takes the spoken line's place, and a line that has gone takes its clip with it.
    studio.content.Write("reactor/PickUp.wav", WavFile(Tone(440, 1s)));
    // Wait is dropped here, while PickUp keeps its text and now has a recording beside the YAML
    // file.
    studio.content.Write("reactor/narration.yaml", "PickUp: Lift the beam.");
    report = studio.Build();
    EXPECT_EQ(report.recorded, 1);
    // The recording itself lies in the content folder; it is the generated clip that must be gone.
    EXPECT_FALSE(fs::exists(studio.Clip("reactor/PickUp.wav")));
    EXPECT_FALSE(fs::exists(studio.Clip("reactor/Wait.wav")));
    EXPECT_TRUE(fs::exists(studio.Clip("plant/Helmet.wav")));
}

TEST(Narration, RejectsNamesThatAreNoFileNames) {
    Studio studio;
    studio.content.Write("m/narration.yaml", R"(voice: en
../Escape: Out of the folder.
Sub/Folder: Into another.
Back\Slash: Into another.
Fine: This one is fine.
Empty: ""
)");
    EXPECT_THAT(studio.Build().faults,
                ElementsAre("m/narration.yaml:2: '../Escape' cannot be the name of a clip's file",
                            "m/narration.yaml:3: 'Sub/Folder' cannot be the name of a clip's file",
                            "m/narration.yaml:4: 'Back\\Slash' cannot be the name of a clip's file",
                            "m/narration.yaml:6: 'Empty' has no text"));
    // From the folder m, the name ../Escape would have landed here, one level up.
    EXPECT_FALSE(fs::exists(studio.Clip("Escape.wav")));
    // Faults of this kind leave even the valid line unspoken, unlike the overlong line in the next
    // test, beside which two clips are made.
    EXPECT_FALSE(fs::exists(studio.Clip("m/Fine.wav")));
}

TEST(Narration, SpeaksTextAsWordsNeverAsOptionsOrCommands) {
    Studio studio;
    // This file would come into being if a shell ran the text of the Shell line, which names it in
    // both forms of command substitution.
    const std::string trap = studio.generated.Path() + "/pwned";
    studio.content.Write("m/narration.yaml", Format(R"(
Options: --version
Shell: "$(touch {}); `touch {}`"
Long: {text: This line is far too long to fit into one second of time., pad: 1})",
                                                    trap, trap));
    const NarrationReport report = studio.Build();
    EXPECT_EQ(report.spoken, 2);
    EXPECT_THAT(report.faults, ElementsAre(HasSubstr("m/narration.yaml:4: 'Long' lasts")));
    // Taken as an option, the text would have given no speech; a loud enough clip shows that it
    // was read out.
    EXPECT_GT(Hear(studio.Clip("m/Options.wav")).loudness, 0.01f);
    EXPECT_GT(Hear(studio.Clip("m/Shell.wav")).seconds, 1);
    EXPECT_FALSE(fs::exists(trap));
    EXPECT_FALSE(fs::exists(studio.Clip("m/Long.wav")));
}

TEST(Effects, AreShortAudibleAndNeverClip) {
    const auto effects = MakeEffects();
    std::vector<std::string> names;
    for (const Effect& effect : effects) {
        names.push_back(effect.name);
        const float peak =
            std::ranges::max(effect.samples, {}, [](float sample) { return std::abs(sample); });
        EXPECT_LT(peak, 0.95f) << effect.name;
        EXPECT_GT(RootMeanSquare(effect.samples), 0.05f) << effect.name;
        // A blast rumbles on and the wind blows for a while; everything else is over at once.
        const double longest = effect.name == "wind" ? 5.5 : effect.name == "explosion" ? 3 : 1.5;
        // The limit is in seconds and the size in samples, hence the rate: a chime must have fewer
        // than 1.5 times kEffectRate samples.
        EXPECT_LT(effect.samples.size(), longest * kEffectRate) << effect.name;
        // A sound that stops well away from zero ends in an audible click, so the last sample must
        // be close to it.
        EXPECT_LT(std::abs(effect.samples.back()), 1e-3f) << effect.name;
    }
    // The order counts too, so a new effect has to be entered at its own place in this list.
    EXPECT_THAT(names, ElementsAre("chime", "pop", "buzzer", "confirmation", "error", "click", "placement",
                                   "blink", "explosion", "match-strike", "wind"));
}

}  // namespace
}  // namespace tavik
