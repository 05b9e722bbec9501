/*
 * Plays voice-over clips in simulated worlds and checks which clip sounds, what is logged and when
 * an end is reported. The playback tests share a small scene with generated tones, so each
 * expected time follows from known clip lengths, delays and pauses. Time passes only when a test
 * runs its world, which lets assertions fall between two chosen moments. The later tests cover the
 * loudness measurement on bare samples and the copying of recordings on real files in the world's
 * folder.
 */
#include <filesystem>
#include <fstream>

#include "Framework/Runtime/Feedback/VOCleaner.h"
#include "Framework/Runtime/Feedback/VoiceOverManager.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::DoubleNear;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

/// A narrator with clips 0 (1 s) and 1 (0.5 s), an empty slot 2, and the clip for numbers without one.
struct Narration : TestWorld {
    Ref<VoiceOverManager> manager;
    Ref<VoiceOverAvatarScript> avatar;
    // Each entry holds the reported number and the world time in seconds at which the report came.
    std::vector<std::pair<int, double>> finished;

    // The sounds are written before the scene is opened, because the scene names them, without
    // their extension.
    Narration() {
        folder.Write("sounds/one.wav", WavFile(Tone(440, 1s)));
        folder.Write("sounds/two.wav", WavFile(Tone(440, 500ms)));
        folder.Write("sounds/missing.wav", WavFile(Tone(220, 200ms)));
        Open(R"(
            - id: Narrator
              VoiceOverManager:
                voiceOverList: {audioFiles: [sounds/one, sounds/two, none]}
                notFound: sounds/missing
              children:
                - {id: Avatar, AudioSource: {}, VoiceOverAvatarScript: {}})");
        manager = At<VoiceOverManager>("Narrator");
        avatar = At<VoiceOverAvatarScript>("Avatar");
        // The handler captures this, so a Narration has to stay where it was constructed.
        manager->OnVoiceOverFinished.Add(
            manager, [this](int number) { finished.emplace_back(number, Now().count()); });
    }

    const Asset<const AudioClip>& Playing() const { return avatar->audioSource->clip; }
};

TEST(VoiceOverManager, PlaysTheClipForANumberWithoutOneAtOnceAndReportsThatNumber) {
    struct Case {
        int number;
        // Slot 2 exists but is empty, which is logged; -1 and 7 lie outside the three slots and
        // fall back silently.
        bool warns;
    };
    for (const Case& test : {Case{-1, false}, Case{2, true}, Case{7, false}}) {
        Narration world;
        // The delay of 5 must have no effect here: the fallback clip is expected to sound before
        // any time has passed.
        world.manager->PlayVoiceOver(test.number, 5);
        EXPECT_EQ(world.Playing(), world.manager->notFound) << test.number;
        EXPECT_TRUE(world.avatar->audioSource->IsPlaying());
        EXPECT_EQ(std::ranges::count(world.log, Format("Voice Over slot for index {} is null", test.number)),
                  test.warns ? 1 : 0);
        world.Run(1s);
        ASSERT_EQ(world.finished.size(), 1u);
        EXPECT_EQ(world.finished[0].first, test.number);
    }
}

TEST(VoiceOverManager, PlaysAClipAfterItsDelayAndReportsItsEnd) {
    Narration world;
    const double start = world.Now().count();
    world.manager->PlayVoiceOver(0, 2);
    EXPECT_TRUE(world.avatar->isPlaying);
    // 1.9 s stops just short of the 2 s delay, and the next 0.2 s carries the world just past it.
    world.Run(1900ms);
    EXPECT_FALSE(world.avatar->audioSource->IsPlaying());
    world.Run(200ms);
    EXPECT_EQ(world.Playing(), world.manager->audioFiles[0]);
    world.Run(2s);
    // The end is noticed at the first check, a thirtieth of a second at most after it.
    ASSERT_EQ(world.finished.size(), 1u);
    EXPECT_EQ(world.finished[0].first, 0);
    // The clip starts at 2 s and lasts 1 s, so the report may come between about 2.98 and 3.09 s
    // after the start.
    EXPECT_THAT(world.finished[0].second, DoubleNear(start + 3 + 1.0 / 30, 1.0 / 30 + 0.02));
    EXPECT_FALSE(world.avatar->isPlaying);
}

TEST(VoiceOverManager, RepeatsAfterThePauseUntilStoppedAndCarriesRepeatingOverToTheNextNumber) {
    Narration world;
    world.manager->PlayRepeatingVoiceOver(0, 2, 0);
    // Clip 0 sounds from 0 to 1 s and the pause lasts until about 3 s, so 2.5 s is inside the
    // pause and 3.5 s inside the second playing.
    world.Run(2500ms);
    world.manager->StopVoiceOver();  // in the pause: the repetition still comes
    world.Run(1s);
    EXPECT_TRUE(world.avatar->audioSource->IsPlaying());
    EXPECT_EQ(world.Playing(), world.manager->audioFiles[0]);

    world.manager->PlayVoiceOver(1, 0);
    // Clip 1 takes 0.5 s plus the same 2 s pause, so 6 s holds at least two rounds. No end is
    // reported while repeating.
    world.Run(6s);
    EXPECT_THAT(world.finished, IsEmpty());
    EXPECT_EQ(world.Playing(), world.manager->audioFiles[1]);
    EXPECT_EQ(std::ranges::count(world.log, "VOM: Play VO 0"), 2);
    EXPECT_GE(std::ranges::count(world.log, "VOM: Play VO 1"), 2);

    // A stop during the pause does not end the repetition, as shown above, so the test first waits
    // until the clip sounds again.
    world.RunUntil([&] { return world.avatar->audioSource->IsPlaying(); });
    world.manager->StopVoiceOver();
    world.Run(5s);
    EXPECT_FALSE(world.avatar->audioSource->IsPlaying());
    EXPECT_FALSE(world.manager->isRepeating);
    EXPECT_THAT(world.finished, IsEmpty());
}

TEST(VoiceOverAvatarScript, LightsItsIndicatorWhileTheVoiceIsLoud) {
    Narration world;
    const Ref<Image> indicator = world.At("Avatar")->Add<Image>();
    world.avatar->activityIndicator = indicator;
    auto speech = std::make_shared<AudioClip>();
    speech->samples = Tone(440, 500ms);
    speech->samples.resize(48000);  // then half a second of silence
    Recording finished{world.avatar->OnFinished};

    world.avatar->PlaySound(speech);
    // The checks fall at 0.3 s in the tone, 0.7 s in the silence and 1.1 s after the end. At 0.7 s
    // the indicator is off while isPlaying still holds, since that follows the clip and not its
    // loudness.
    world.Run(300ms);
    EXPECT_EQ(indicator->color, world.avatar->Active);
    world.Run(400ms);
    EXPECT_EQ(indicator->color, world.avatar->Inactive);
    EXPECT_TRUE(world.avatar->isPlaying);
    world.Run(400ms);
    EXPECT_THAT(finished, ElementsAre(true));
    EXPECT_FALSE(world.avatar->isPlaying);
}

TEST(VoiceOverAvatarScript, MeasuresLoudnessInWholeWindowsAndLeavesOutEachWindowsLastSample) {
    AudioClip clip;
    clip.sampleRate = 100;
    clip.samples.assign(100, -1.0f);  // one second: 30 windows of 100 / 30 = 3 samples
    std::vector<float> expected(30, 0.0f);
    // 25 windows of four use up all 100 samples, so the last five entries stay 0. Samples of -1
    // giving 3 show that the sign drops out and that a window is summed, not averaged.
    std::fill_n(expected.begin(), 25, 3.0f);  // four samples a window, one of them left out
    EXPECT_EQ(LoudnessEnvelope(clip, 30), expected);

    clip.samples.resize(3);  // shorter than a window
    EXPECT_THAT(LoudnessEnvelope(clip, 30), IsEmpty());
}

TEST(VoiceOverTester, PlaysTheListInOrderThreeSecondsApart) {
    Narration world;
    world.At("Narrator")->Add<VoiceOverTester>([&](VoiceOverTester& tester) {
        tester.voManager = world.manager;
    });
    std::vector<double> started;
    world.RunUntil([&] {
        // Taking the log away at every check makes each line count once, with the time of the
        // check that found it.
        for (const std::string& line : std::exchange(world.log, {})) {
            if (line.starts_with("VOM: Play VO")) started.push_back(world.Now().count());
        }
        return started.size() == 3;
    });
    ASSERT_EQ(started.size(), 3u);
    EXPECT_NEAR(started[1] - started[0], 1 + 3, 0.1);    // clip 0, then the pause
    EXPECT_NEAR(started[2] - started[1], 0.5 + 3, 0.1);  // clip 1, then the pause
}

TEST(VOCleaner, CopiesTheRecordingsThatNoClipNamesIntoItsTargetFolder) {
    // The scene refers to this type by its name, so it is registered before the scene is opened.
    // Unset gets no value there, which covers a field without a clip.
    struct Set : ClipSet {
        FIELD(Asset<const AudioClip>, Greeting);
        OPTIONAL_FIELD(Asset<const AudioClip>, Unset);
        OPTIONAL_FIELD(std::vector<Asset<const AudioClip>>, Steps);
    };
    TestWorld world;
    world.classes->Add<Set>();
    const std::string recordings = world.folder.Path() + "/recordings";
    // Each file contains its own name, so a copy can be traced to its source. Greeting and Step1
    // match clips by name despite the different extension, and Notes.txt is no recording.
    for (const std::string name :
         {"Greeting.mp3", "Step1.mp3", "Step2.mp3", "Step2.old.mp3", "Old\\Step3.mp3", "Notes.txt"}) {
        world.folder.Write("recordings/" + name, name);
    }
    world.folder.Write("vo/Greeting.wav", WavFile(Tone(440, 100ms)));
    world.folder.Write("vo/Step1.wav", WavFile(Tone(440, 100ms)));
    world.Open(Format(R"(
        - id: Cleaner
          VOCleaner:
            sounds_1: {class: Set, Greeting: vo/Greeting, Steps: [vo/Step1]}
            TestFolderPath: {}
            targetFolder: {}/unused)",
                      recordings, world.folder.Path()));
    // A single frame is enough for the copying to be done.
    world.Run(TestWorld::kFrame);

    std::vector<std::pair<std::string, std::string>> copied;
    // Directory order is unspecified, hence the unordered match below. Copies carry no extension,
    // and Step2 must hold the text of Step2.mp3, not that of Step2.old.mp3.
    for (const auto& file : std::filesystem::directory_iterator{world.folder.Path() + "/unused"}) {
        std::ifstream in{file.path()};
        copied.emplace_back(file.path().filename(), std::string{std::istreambuf_iterator<char>{in}, {}});
    }
    // A backslash is part of a file's name here, not a folder.
    EXPECT_THAT(copied,
                UnorderedElementsAre(Pair("Step2", "Step2.mp3"), Pair("Old\\Step3", "Old\\Step3.mp3")));
    EXPECT_EQ(std::ranges::count(world.log, "YES"), 2);
}

}  // namespace
}  // namespace tavik
