/*
 * Plays sources through the sound output and measures the samples that come out. Listening joins a
 * world to a loopback device, which gives samples only when asked, so the tests decide how world
 * time and sound time advance together. Listen runs a frame, renders as many samples as that frame
 * lasts and splits the result into left and right. The tests then judge loudness by root mean
 * square and pitch by the amplitude at a frequency. The last test asks for a device that is not
 * there and checks the timing alone.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Devices/Sound/Speakers.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr int kRate = 48000;
// 48000 * 0.02 s. Listen renders this many after each Frame(kFrame), so the two must change
// together, or sound and world drift apart.
constexpr int kFramesPerWorldFrame = 960;  // 20 ms

/// A world with a radio, heard through a loopback device in step with the world's frames.
struct Listening : TestWorld {
    Speakers& speakers;
    Ref<AudioSource> radio;

    // A scene passed in must have an object with the id Radio and an AudioSource. The base opens
    // the scene before the members are made, which the lookup of the radio relies on.
    explicit Listening(const std::string& scene = "- {id: Radio, AudioSource: {}}")
        : TestWorld{scene},
          speakers{Speakers::AttachLoopback(*this, kRate)},
          radio{At<AudioSource>("Radio")} {}

    /// Left and right, after leaving out the first frame, in which the device catches up.
    std::pair<std::vector<float>, std::vector<float>> Listen(Seconds duration) {
        std::vector<float> heard;
        // Rounded, because a quotient such as 0.3 / 0.02 may come out just below 15 and lose a
        // frame if cut off. Listen(300ms) thus runs 15 frames and returns 14 * 960 = 13440 samples
        // a side.
        for (int frame = 0; frame < std::lround(duration / kFrame); ++frame) {
            // The world goes first, so changes to volume, position or clip made before the call
            // are known when the samples are drawn.
            Frame(kFrame);
            const std::vector<float> samples = speakers.Render(kFramesPerWorldFrame);
            if (frame > 0) heard.insert(heard.end(), samples.begin(), samples.end());
        }
        return {Channel(heard, 0), Channel(heard, 1)};
    }
};

TEST(Speakers, PlayAClipUntilTheNextPlayOfTheSameSourceCutsIt) {
    Listening world;
    world.radio->clip = ToneClip(440, 2s);
    world.radio->Play();
    const auto [first, firstRight] = world.Listen(300ms);
    EXPECT_GT(AmplitudeAt(first, 440), 0.2f);
    EXPECT_LT(AmplitudeAt(first, 1000), 0.01f);
    // A source that is not placed in space sounds the same in both ears.
    EXPECT_NEAR(RootMeanSquare(first), RootMeanSquare(firstRight), 1e-3f);

    world.radio->clip = ToneClip(1000, 2s);
    // There is no Stop before it: Play itself has to silence the 440 Hz tone.
    world.radio->Play();
    const auto [second, secondRight] = world.Listen(300ms);
    EXPECT_LT(AmplitudeAt(second, 440), 0.01f);
    EXPECT_GT(AmplitudeAt(second, 1000), 0.2f);

    world.radio->Stop();
    EXPECT_LT(RootMeanSquare(world.Listen(100ms).first), 1e-4f);
}

TEST(Speakers, PlayAStreamWithoutGapsThoughItArrivesInLumpsBetweenUnevenFrames) {
    Listening world;
    const auto stream = std::make_shared<AudioStream>();
    world.radio->SetStream(stream);
    world.radio->Play();
    // Frames of a 72 Hz display, and the sound a lump of 20 ms at a time, as a voice arrives.
    const Seconds frame{1.0 / 72};
    // Longer than the loop below, which pushes up to one lump past its 2 s and reads straight from
    // this buffer.
    const std::vector<float> tone = Tone(440, 3s);
    size_t pushed = 0;
    // The part of a sample still owed to the device. A frame is 48000 / 72 = 666.67 samples, so
    // the first renders 666 and the second 667; dropping the fraction would let the sound fall
    // behind the world.
    double due = 0;
    std::vector<float> heard;
    for (Seconds time{0}; time < 2s; time += frame) {
        world.Frame(frame);
        // Pushes the lumps whose start time has come: one at 0 ms, none at 13.9 ms, the next at
        // 27.8 ms. The supply is therefore uneven from frame to frame, and the device has to
        // bridge it.
        for (; pushed * 1.0 / kRate <= time.count(); pushed += kFramesPerWorldFrame)
            stream->Push({tone.data() + pushed, kFramesPerWorldFrame});
        due += frame.count() * kRate;
        const std::vector<float> samples = world.speakers.Render(static_cast<int>(due));
        due -= static_cast<int>(due);
        heard.insert(heard.end(), samples.begin(), samples.end());
    }
    EXPECT_TRUE(world.radio->IsPlaying());
    const std::vector<float> left = Channel(heard, 0);
    // Past its start, no hundredth of a second is silent, and the tone keeps its phase: the device never ran
    // dry and started again.
    for (size_t at = kRate / 10; at + 480 <= left.size(); at += 480)
        ASSERT_GT(RootMeanSquare({left.data() + at, 480}), 0.1f) << "at " << at * 1000 / kRate << " ms";
    // Measured over the whole stretch, since tones that break off and resume out of phase partly
    // cancel and lower the amplitude.
    EXPECT_GT(AmplitudeAt({left.data() + kRate / 10, left.size() - kRate / 10}, 440), 0.2f);

    // Once nothing more arrives, the source is quiet, though it stays started for what may come.
    world.Listen(200ms);
    EXPECT_FALSE(world.radio->IsPlaying());
    EXPECT_TRUE(world.radio->IsStarted());
    world.radio->Stop();
    EXPECT_LT(RootMeanSquare(world.Listen(100ms).first), 1e-4f);
}

TEST(Speakers, FollowTheSourcesVolumePauseAndEnd) {
    Listening world;
    world.radio->clip = ToneClip(440, 1s);
    world.radio->volume = 0.5f;
    world.radio->Play();
    const float loud = RootMeanSquare(world.Listen(200ms).first);
    world.radio->volume = 0.25f;
    // Half the volume is half the root mean square. The change takes effect on a sound that is
    // already playing.
    EXPECT_NEAR(RootMeanSquare(world.Listen(200ms).first), loud / 2, loud * 0.02f);

    world.radio->Pause();
    EXPECT_LT(RootMeanSquare(world.Listen(200ms).first), 1e-4f);
    // The clip goes on from 400 ms, as the pause uses up none of it. This listen takes it to 600
    // ms and the next 400 ms bring it to its end at 1 s.
    world.radio->UnPause();
    EXPECT_NEAR(RootMeanSquare(world.Listen(200ms).first), loud / 2, loud * 0.02f);
    world.Listen(400ms);
    EXPECT_FALSE(world.radio->IsPlaying());
    EXPECT_LT(RootMeanSquare(world.Listen(200ms).first), 1e-4f);
}

TEST(Speakers, PlaceASoundOnTheSideOfTheEarsOnWhichItIs) {
    struct Case {
        Vec3 at;
        float earsTurned;
        float spatialBlend;
        // Also the limit itself: 2 asks for more than twice as loud on the left, 0.5 for less than
        // half, and 1 for equal within two hundredths.
        float leftOverRight;  // more than 1: louder on the left
        std::string ears = "AudioListener";
    };
    // Turning the ears by 180 degrees swaps the sides. A camera serves as the ears where there is
    // no listener, a sound straight ahead is equal on both sides, and a blend of 0 makes the place
    // irrelevant.
    for (const Case& test :
         {Case{{-3, 0, 0}, 0, 1, 2}, Case{{3, 0, 0}, 0, 1, 0.5f}, Case{{-3, 0, 0}, 180, 1, 0.5f},
          Case{{-3, 0, 0}, 180, 1, 0.5f, "Camera"}, Case{{0, 0, 3}, 0, 1, 1}, Case{{-3, 0, 0}, 0, 0, 1}}) {
        // The braces of the scene itself would be taken as places to fill, so the two empty maps
        // are passed in as arguments.
        Listening world{
            Format("- {id: Radio, AudioSource: {}}\n- {id: Head, {}: {}}", "{}", test.ears, "{}")};
        world.At("Radio")->SetPosition(test.at);
        world.At("Head")->SetRotation(Euler(0, test.earsTurned, 0));
        world.radio->clip = ToneClip(440, 2s);
        world.radio->spatialBlend = test.spatialBlend;
        world.radio->Play();
        const auto [left, right] = world.Listen(300ms);
        const float ratio = RootMeanSquare(left) / RootMeanSquare(right);
        if (test.leftOverRight > 1)
            EXPECT_GT(ratio, test.leftOverRight) << test.at.x << " " << test.earsTurned;
        if (test.leftOverRight < 1)
            EXPECT_LT(ratio, test.leftOverRight) << test.at.x << " " << test.earsTurned;
        if (test.leftOverRight == 1) EXPECT_NEAR(ratio, 1, 0.02f) << test.at.z << " " << test.spatialBlend;
    }
}

TEST(Speakers, FadeAPlacedSoundToNothingAtItsMaximumDistance) {
    Listening world;
    world.radio->clip = ToneClip(440, 5s);
    world.radio->spatialBlend = 1;
    world.radio->maxDistance = 10;
    world.radio->Play();
    std::vector<float> levels;
    for (const float distance : {1.0f, 5.5f, 10.0f, 20.0f}) {
        world.At("Radio")->SetPosition({0, 0, distance});
        levels.push_back(RootMeanSquare(world.Listen(200ms).first));
    }
    // 5.5 is halfway between 1 and 10, and half the level there means the sound fades in a
    // straight line down to nothing at 10.
    EXPECT_NEAR(levels[1], levels[0] / 2, levels[0] * 0.05f);
    EXPECT_LT(levels[2], 1e-4f);
    EXPECT_LT(levels[3], 1e-4f);
}

TEST(Speakers, WithoutADeviceWarnOnceAndLeaveTheTimingAsItWas) {
    TestWorld world{"- {id: Radio, AudioSource: {}}"};
    const Speakers& speakers = Speakers::Attach(world, "a device that is not there");
    EXPECT_FALSE(speakers.HasDevice());
    // One entry and no more, so the missing device is reported once and raises no other complaint.
    EXPECT_THAT(world.log, ElementsAre("There is no sound device: everything runs on, without sound"));

    const auto radio = world.At<AudioSource>("Radio");
    radio->clip = ToneClip(440, 1s);
    // Set up before Play, so that an end that came too early would be caught as well.
    Recording finished{radio->Finished};
    radio->Play();
    // One frame of 20 ms short of the clip's second: the end must come with the next frame, not
    // before, though no device is drawing samples.
    world.Run(980ms);
    EXPECT_THAT(finished, IsEmpty());
    world.Run(20ms);
    EXPECT_THAT(finished, ElementsAre(true));
}

}  // namespace
}  // namespace tavik
