/*
 * Checks playback through the play time, the playing state and the Finished event, and the reading
 * of clips from files. The playback tests give the source a generated tone of one second and step
 * simulated time, so that each expected position follows from the time run, the pitch and the
 * loop.
 */
#include "Engine/Audio/AudioSource.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using ::testing::DoubleNear;

constexpr auto kRadio = "- {id: Radio, AudioSource: {}}";

TEST(AudioSource, EndsInTheFrameThatReachesItsLengthAtItsPitch) {
    for (const auto& [pitch, length] : {std::pair{1.0f, 1000ms}, {2.0f, 500ms}, {0.5f, 2000ms}}) {
        TestWorld world{kRadio};
        const auto radio = world.At<AudioSource>("Radio");
        radio->clip = ToneClip(440, 1s);
        radio->pitch = pitch;
        std::vector<double> finishedAt;
        radio->Finished.Add(radio, [&] { finishedAt.push_back(world.Now().count()); });
        const Seconds started = world.Now();
        radio->Play();

        // Stops a frame short of the end. At pitch 2 the clip lasts 500 ms and a frame covers two
        // frames' worth of sound, so Time stands at 1 s less 2 * kFrame.
        world.Run(length - TestWorld::kFrame);
        EXPECT_TRUE(radio->IsPlaying()) << pitch;
        EXPECT_NEAR(radio->Time().count(), 1 - pitch * TestWorld::kFrame.count(), 1e-6) << pitch;
        EXPECT_THAT(finishedAt, IsEmpty());
        world.Run(TestWorld::kFrame);
        EXPECT_FALSE(radio->IsPlaying()) << pitch;
        // Long enough for a second Finished to show, if one were raised.
        world.Run(3s);
        EXPECT_THAT(finishedAt, ElementsAre(DoubleNear(Seconds{started + length}.count(), 1e-6))) << pitch;
    }
}

TEST(AudioSource, RestartsOnPlayHoldsWhilePausedAndNeverFinishesALoop) {
    TestWorld world{kRadio};
    const auto radio = world.At<AudioSource>("Radio");
    Recording finished{radio->Finished};
    radio->clip = ToneClip(440, 1s);
    radio->loop = true;
    radio->Play();
    world.Run(1500ms);
    EXPECT_NEAR(radio->Time().count(), 0.5, 1e-6);

    const unsigned starts = radio->StartCount();
    radio->Play();
    EXPECT_EQ(radio->Time(), 0s);
    // A time of zero could also be a loop that has just wrapped; the changed count tells a new
    // start from that.
    EXPECT_NE(radio->StartCount(), starts);
    world.Run(2300ms);
    EXPECT_NEAR(radio->Time().count(), 0.3, 1e-6);

    radio->Pause();
    world.Run(1s);
    EXPECT_FALSE(radio->IsPlaying());
    EXPECT_NEAR(radio->Time().count(), 0.3, 1e-6);
    radio->UnPause();
    world.Run(200ms);
    EXPECT_TRUE(radio->IsPlaying());
    EXPECT_NEAR(radio->Time().count(), 0.5, 1e-6);
    EXPECT_THAT(finished, IsEmpty());

    // Hiding its object silences it for good, and it does not count as finished.
    radio->loop = false;
    radio->Hide();
    // With the loop off and 0.5 s left, a source that still ran would finish within this time.
    world.Run(2s);
    radio->Show();
    EXPECT_FALSE(radio->IsPlaying());
    EXPECT_THAT(finished, IsEmpty());
}

TEST(AudioClip, IsReadFromItsFileOrNamesTheFileThatFails) {
    const std::string wav = WavFile(Tone(440, 750ms, 22050), 22050);
    // An empty fault means that the file must load; otherwise it is a part of the one message
    // expected.
    struct Case {
        std::string file, bytes, fault;
    };
    for (const Case& test :
         {Case{"sounds/beep.wav", wav, ""},
          Case{"sounds/beep.ogg", "OggS and then nothing that decodes",
               "'beep.ogg' is not a sound that can be read"},
          Case{"sounds/beep.wav", wav.substr(0, 30), "'beep.wav' is not a sound that can be read"},
          Case{"sounds/bleep.wav", wav, "there is no sound 'sounds/beep'"}}) {
        TestWorld world;
        world.folder.Write(test.file, test.bytes);
        const auto faults = world.TryOpen("- {id: Radio, AudioSource: {clip: sounds/beep}}");
        if (test.fault.empty()) {
            ASSERT_THAT(faults, IsEmpty());
            const auto& clip = *world.At<AudioSource>("Radio")->clip;
            // 750 ms at 22050 Hz is 16537.5 samples, so the length can only be right to within one
            // sample.
            EXPECT_NEAR(clip.Length().count(), 0.75, 1.0 / 22050);
            EXPECT_EQ(clip.sampleRate, 22050);
            EXPECT_NEAR(AmplitudeAt(clip.samples, 440, 22050), 0.5, 0.01);
        } else {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(test.fault))) << test.file;
        }
    }
}

}  // namespace
}  // namespace tavik
