/*
 * Checks that a scene's load spreads its decoding and parsing over several frames, and that what
 * it yields is whole. The tests write sounds, pictures and YAML documents into the world's folder,
 * start a load and step frames until it is done. Others ask the content for an asset or
 * instantiate a document directly, and must have the whole result without a frame in between.
 * Files have to be written before the call that reads them.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Devices/Picture.h"
#include "Engine/UI/Graphic.h"
#include "Engine/Visuals/MeshRenderer.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// A scene of `count` sounds and pictures, each in a file of its own.
std::string SoundsAndPictures(TestWorld& world, int count) {
    const std::string wav = WavFile(Tone(440, 2s, 22050), 22050);
    Picture picture{{320, 200}, std::vector<uint8_t>(320 * 200 * 4, 200)};
    std::string scene;
    for (int i = 0; i < count; ++i) {
        world.folder.Write(Format("sounds/tone{}.wav", i), wav);
        // The empty write comes first for the path it returns, which WritePng then fills.
        picture.WritePng(world.folder.Write(Format("pictures/{}.png", i), ""));
        const std::string n = ToText(i);
        scene += "- {id: Radio" + n + ", AudioSource: {clip: sounds/tone" + n + "}}\n";
        scene += "- {id: Sign" + n + ", Image: {sprite: pictures/" + n + ".png}}\n";
    }
    return scene;
}

TEST(Load, DecodesTheSoundsAndPicturesOfASceneInFramesOfTheirOwnAndOpensWithThemWhole) {
    // Builds a new world for each count, so that the second load cannot reuse what the first one
    // decoded, and returns how many frames the load took.
    const auto framesToOpen = [](int count) {
        TestWorld world;
        world.folder.Write("scene.yaml", SoundsAndPictures(world, count));
        const auto load = world.LoadScene("scene");
        int frames = 0;
        for (; !load->done; ++frames) world.Frame(1s / 72);
        // ADD_FAILURE and not an ASSERT, which returns without a value and so cannot stand in a
        // lambda that returns a count.
        for (const Fault& fault : load->faults) ADD_FAILURE() << fault.Text();
        for (int i = 0; i < count; ++i) {
            const AudioClip& clip = *world.At<AudioSource>(Format("Radio{}", i))->clip;
            EXPECT_EQ(clip.samples.size(), 2u * 22050) << i;
            EXPECT_NEAR(AmplitudeAt(clip.samples, 440, 22050), 0.5, 0.01) << i;
            const Texture& sprite = *world.At<Image>(Format("Sign{}", i))->sprite;
            EXPECT_EQ(sprite.Width(), 320);
            // At four bytes a pixel this is the first byte of pixel 1000, in row 3 and column 40,
            // since 1000 = 3 * 320 + 40.
            EXPECT_EQ(sprite.Pixels()[4 * 1000], 200) << i;
        }
        return frames;
    };
    // Forty files of each do not all decode in one frame.
    EXPECT_GT(framesToOpen(40), framesToOpen(1) + 5);
}

TEST(Load, AnAssetAskedForWhileItWaitsItsTurnIsDecodedAtOnce) {
    TestWorld world;
    world.folder.Write("scene.yaml", SoundsAndPictures(world, 30));
    const auto load = world.LoadScene("scene");
    while (!load->done && !world.GetContent().HasUnfinished()) world.Frame(1s / 72);
    // Were the load already over, nothing would be waiting and the checks below would prove
    // nothing.
    ASSERT_FALSE(load->done);
    // The last sound's fields are read, and it is the last in the queue.
    const Asset<AudioClip> asked = world.GetContent().Load<Asset<AudioClip>>("sounds/tone29");
    EXPECT_EQ(asked->samples.size(), 2u * 22050);
    EXPECT_TRUE(world.GetContent().HasUnfinished());
    while (!load->done) world.Frame(1s / 72);
    // The component holds the very clip that was asked for early, not a second decoding of the
    // file.
    EXPECT_EQ(world.At<AudioSource>("Radio29")->clip.Get(), asked.Get());
}

TEST(Load, AnObjectMadeAtOnceReadsAllItsComponentsHoweverMuchTheirModelsHold) {
    // Thirty fine tubes hold more than a frame of a load reads.
    TestWorld world;
    std::string rack = "children:\n";
    for (int i = 0; i < 30; ++i) {
        // The heights run from 1.00 to 1.29, so that no two tubes have the same model description.
        rack += "  - {id: Tube" + ToText(i) +
                ", MeshRenderer: {model: {shapes: [{tube: {outer: 0.1, inner: 0.09, height: " +
                ToText(1 + i * 0.01f) + ", sides: 256}}]}}}\n";
    }
    world.folder.Write("rack.yaml", rack);
    const Ref<Object> made = world.Instantiate({"rack"});
    ASSERT_TRUE(made);
    for (int i = 0; i < 30; ++i) {
        const Ref<Object> tube = made->Child(Format("Tube{}", i));
        ASSERT_TRUE(tube) << i;
        const Ref<MeshRenderer> renderer = tube->Get<MeshRenderer>();
        EXPECT_TRUE(renderer->model && renderer->model->mesh) << i;
    }
}

TEST(Load, ParsesTheDocumentsThatASceneNamesAheadAFewAFrameAndLeavesTheirFaultsToTheirPlaces) {
    TestWorld world;
    world.folder.Write("scene.yaml", "- {include: parts/bench}\n- {id: Lamp, use: parts/lamp}\n");
    world.folder.Write("parts/bench.yaml", "- {id: Bench, use: ./leg}\n");
    // A path can reach into a file: parts/library/knob is the entry knob of parts/library.yaml.
    world.folder.Write("parts/leg.yaml", "{name: Leg, children: [{id: Knob, use: parts/library/knob}]}\n");
    world.folder.Write("parts/library.yaml", "knob: {name: Knob}\n");
    world.folder.Write("parts/lamp.yaml", "{name: Lamp, children: [{name: [unclosed}]}\n");
    Content& content = world.GetContent();

    content.ReadAhead("scene");
    std::vector<size_t> frames;
    while (const size_t read = content.ParseAhead(1)) frames.push_back(read);
    // A file a frame when the ration is smaller than each; the broken lamp is tried like the rest.
    EXPECT_EQ(frames.size(), 5u);
    content.ReadAhead("scene");
    content.ReadAhead("parts/library/knob");
    EXPECT_EQ(content.ParseAhead(1), 0u) << "all that parsed is parsed once";

    const auto load = world.LoadScene("scene");
    while (!load->done) world.Frame(1s / 72);
    // Parsing ahead met the broken lamp without failing; its fault comes up once, in the load that
    // uses it.
    ASSERT_EQ(load->faults.size(), 1u);
    EXPECT_THAT(load->faults[0].file, testing::EndsWith("parts/lamp.yaml"));
}

}  // namespace
}  // namespace tavik
