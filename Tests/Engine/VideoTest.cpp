extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <filesystem>

#include "Engine/Audio/VideoPlayer.h"
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Devices/Video/VideoDecoder.h"
#include "Tests/Support/Shapes.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// Sixteen pictures at eight a second make a clip of two seconds. The tests spell out times and
// picture numbers that follow from this, such as 2.0, 2s and 5s, so they change along with these
// constants.
constexpr int kFrames = 16;
constexpr int kRate = 8;
constexpr int kSize = 32;

// Neighbouring pictures differ by 16 in red and in green and by 200 in blue: picture 5 is {80,
// 175, 200} and picture 6 is {96, 159, 0}. Picture 15 reaches 240 in red; a picture 16 would wrap
// round to 0.
std::array<uint8_t, 3> ColourOf(int frame) {
    return {static_cast<uint8_t>(frame * 16), static_cast<uint8_t>(255 - frame * 16),
            static_cast<uint8_t>(frame % 2 * 200)};
}

/// Sixteen pictures of one colour each, eight a second, as MPEG-4 in an MP4 file.
void WriteVideo(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
    AVFormatContext* file = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&file, nullptr, nullptr, path.c_str()), 0);
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    ASSERT_TRUE(codec);
    AVStream* stream = avformat_new_stream(file, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = encoder->height = kSize;
    encoder->time_base = {1, kRate};
    encoder->framerate = {kRate, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // Key pictures are at most four apart. Those between them are coded from earlier ones, so a
    // decoder cannot take each picture on its own.
    encoder->gop_size = 4;
    // Holds the quantiser at a fixed, fine step instead of aiming at a bit rate, so that the
    // colours come back close enough for LooksLike.
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->global_quality = FF_QP2LAMBDA * 2;
    // MP4 keeps the codec's headers once, in the file's own header. The flag has to be set before
    // the encoder is opened, because that is when it produces them.
    if (file->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_GE(avcodec_open2(encoder, codec, nullptr), 0);
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    ASSERT_GE(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(file, nullptr), 0);

    AVFrame* picture = av_frame_alloc();
    picture->format = encoder->pix_fmt;
    picture->width = picture->height = kSize;
    av_frame_get_buffer(picture, 0);
    SwsContext* converter = sws_getContext(kSize, kSize, AV_PIX_FMT_RGB24, kSize, kSize, AV_PIX_FMT_YUV420P,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr);
    AVPacket* packet = av_packet_alloc();
    // Takes out whatever the encoder has ready. The loop ends both when the encoder wants another
    // picture and when it has been flushed.
    const auto writePackets = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            packet->duration = 1;  // Else the file's length leaves out the last picture.
            // Writing the header may have replaced the stream's time base with a finer one. With
            // 1/800, say, picture 3 would go from 3 to 300. The duration is converted here too, so
            // it is set first, in the encoder's eighths.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(file, packet);
        }
    };
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto colour = ColourOf(frame);
        std::vector<uint8_t> rgb;
        for (int pixel = 0; pixel < kSize * kSize; ++pixel)
            rgb.insert(rgb.end(), colour.begin(), colour.end());
        const uint8_t* rows[1] = {rgb.data()};
        const int strides[1] = {kSize * 3};
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // frame a buffer of its own before it is drawn over.
        av_frame_make_writable(picture);
        sws_scale(converter, rows, strides, 0, kSize, picture->data, picture->linesize);
        picture->pts = frame;
        avcodec_send_frame(encoder, picture);
        writePackets();
    }
    // A null frame tells the encoder that no more are coming, so it gives up the packets it held
    // back. They have to be written before the trailer.
    avcodec_send_frame(encoder, nullptr);
    writePackets();
    av_write_trailer(file);

    av_packet_free(&packet);
    sws_freeContext(converter);
    av_frame_free(&picture);
    avcodec_free_context(&encoder);
    // Freeing the format context does not close the file it writes to, so that is done first,
    // after the trailer has gone out.
    avio_closep(&file->pb);
    avformat_free_context(file);
}

// A world with one player that waits for Play(). No decoder is attached here: each test decides
// whether there is one. The clip is written before Open(), which loads it.
struct Cinema : TestWorld {
    Ref<VideoPlayer> player;
    Asset<Texture> screen = std::make_shared<Texture>();

    explicit Cinema(bool loop = false) {
        WriteVideo(folder.Path() + "/videos/colours.mp4");
        Open(Format("- {id: Screen, VideoPlayer: {clip: videos/colours.mp4, playOnAwake: false, loop: {}}}",
                    loop ? "true" : "false"));
        player = At<VideoPlayer>("Screen");
        player->targetTexture = screen;
    }

    /// The colour in the middle of the screen.
    std::array<uint8_t, 3> Shown() const {
        // Four bytes a pixel, of which the alpha is left out: row 16, column 16 of a 32-wide
        // picture starts at byte 2112.
        const size_t middle = (kSize / 2 * kSize + kSize / 2) * 4;
        return {screen->Pixels()[middle], screen->Pixels()[middle + 1], screen->Pixels()[middle + 2]};
    }
};

// Allows 8 either way in each channel for lossy coding and the trip through YUV, half the step of
// 16 between neighbouring pictures. The subtraction is done in int, so it cannot wrap.
MATCHER_P(LooksLike, colour, "") {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(arg[i] - colour[i]) > 8) {
            *result_listener << "is (" << +arg[0] << ", " << +arg[1] << ", " << +arg[2] << ")";
            return false;
        }
    }
    return true;
}

TEST(VideoPlayer, ShowsThePictureOfTheMomentAndEndsAtTheClipsEnd) {
    Cinema world;
    VideoDecoder::Attach(world);
    Recording ended{world.player->EndReached};
    world.player->Play();
    const Seconds start = world.Now();
    for (const int frame : {0, 1, 5, 6, 15}) {
        // Looks half a picture's time after each change, clear of rounding at the edges: picture 5
        // is looked at from 0.6875 s. The jumps from 1 to 5 and from 6 to 15 pass over pictures
        // unseen.
        world.RunUntil([&] { return world.Now() - start >= Seconds{(frame + 0.5) / kRate}; });
        EXPECT_EQ(world.player->Frame(), frame);
        EXPECT_THAT(world.Shown(), LooksLike(ColourOf(frame))) << "frame " << frame;
    }
    world.RunUntil([&] { return !ended.empty(); });
    // The end comes when the last picture has had its full eighth of a second, not when it appears
    // at 1.875 s.
    EXPECT_NEAR((world.Now() - start).count(), 2.0, 1e-6);
    EXPECT_FALSE(world.player->IsPlaying());
    world.Run(1s);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_THAT(world.Shown(), LooksLike(ColourOf(15)));

    // Again from the start, which the decoder has already passed.
    world.player->Play();
    world.Run(100ms);
    // 100 ms lies within the first picture's 125 ms.
    EXPECT_EQ(world.player->Frame(), 0);
    EXPECT_THAT(world.Shown(), LooksLike(ColourOf(0)));
}

TEST(VideoPlayer, KeepsTheSameTimeAndEndsWithoutADecoder) {
    Cinema world{true};
    std::vector<double> endedAt;
    world.player->EndReached.Add(world.player,
                                 [&](Ref<VideoPlayer>) { endedAt.push_back(world.Now().count()); });
    const Seconds start = world.Now();
    world.player->Play();
    world.Run(2500ms);
    // 2.5 s into a looping clip of 2 s is 0.5 s into the second round, which is picture 4.
    EXPECT_EQ(world.player->Frame(), 4);
    EXPECT_TRUE(world.player->IsPlaying());
    world.player->Pause();
    world.Run(1s);
    EXPECT_EQ(world.player->Frame(), 4);
    world.player->Play();
    world.Run(2500ms);
    // The second round had 1.5 s left when it was paused at 2.5 s. After one second of pause it
    // ends at 2.5 + 1 + 1.5 = 5 s.
    EXPECT_THAT(endedAt, ElementsAre(::testing::DoubleNear(Seconds{start + 2s}.count(), 1e-6),
                                     ::testing::DoubleNear(Seconds{start + 5s}.count(), 1e-6)));
    EXPECT_TRUE(std::ranges::all_of(world.screen->Pixels(), [](uint8_t byte) { return byte == 0; }));
}

TEST(VideoPlayer, PlaysOnItsPanelAloneWhenThePanelSharesItsMaterial) {
    Cinema world;
    const Asset<Material> shared = Material::Make(Shading::Unlit, {1, 1, 1, 1});
    const Ref<Object> panel = world.At("Screen");
    panel->SetPosition({-0.6f, 0, 2});
    const Ref<MeshRenderer> screen = Show(*panel, QuadMesh(), shared);
    const Ref<Object> neighbour = world.CreateObject("Neighbour");
    neighbour->SetPosition({0.6f, 0, 2});
    Show(*neighbour, QuadMesh(), shared);
    // With no texture to draw to, the player shows its pictures through the renderer instead.
    world.player->targetTexture = nullptr;
    world.player->targetRenderer = screen;
    VideoDecoder::Attach(world);
    world.player->Play();
    world.Run(Seconds{8.5 / kRate});

    PictureTaker pictures{{160, 90}};
    const Picture picture = pictures.Take(world, Eye::At({}, 160.0f / 90));
    const auto pixel = [&](int x, int y) {
        const auto rgba = picture.At(x, y);
        return std::array<uint8_t, 3>{rgba[0], rgba[1], rgba[2]};
    };
    EXPECT_EQ(world.player->Frame(), 8);
    EXPECT_EQ(screen->SharedMaterial()->GetTexture("_MainTex"), world.player->Output());
    // The player must have given the panel a material of its own: the shared one still has no
    // texture, and the neighbour stays white.
    EXPECT_FALSE(shared->GetTexture("_MainTex"));
    EXPECT_THAT(pixel(80 - 24, 45), LooksLike(ColourOf(8)));
    EXPECT_THAT(pixel(80 + 24, 45), LooksLike(std::array<uint8_t, 3>{255, 255, 255}));
}

TEST(VideoPlayer, PlaysOnTheRendererOfItsOwnObjectWhenItIsShown) {
    TestWorld world;
    WriteVideo(world.folder.Path() + "/videos/colours.mp4");
    world.Open(
        "- {id: Screen, active: false, MeshRenderer: {model: {shapes: [{box: [1, 1, 0.01]}]}},\n"
        "   VideoPlayer: {clip: videos/colours.mp4}}");
    const Ref<VideoPlayer> player = world.At<VideoPlayer>("Screen");
    world.At("Screen")->Show();
    world.Run(100ms);
    EXPECT_TRUE(player->IsPlaying());
    // Without this, a missing output would equal a missing texture in the comparison below.
    ASSERT_TRUE(player->Output());
    EXPECT_EQ(world.At<MeshRenderer>("Screen")->SharedMaterial()->GetTexture("_MainTex"), player->Output());
}

TEST(VideoClip, KnowsItsLengthWhenLoadedOrNamesTheFileThatFails) {
    TestWorld good;
    WriteVideo(good.folder.Path() + "/videos/colours.mp4");
    good.Open("- {id: Screen, VideoPlayer: {clip: videos/colours.mp4}}");
    // The clip is read through the player in `good`, without ever being played.
    const VideoClip& clip = *good.At<VideoPlayer>("Screen")->clip;
    EXPECT_EQ(clip.frameCount, kFrames);
    EXPECT_NEAR(clip.Length().count(), 2.0, 1e-9);
    EXPECT_EQ(clip.width, kSize);

    TestWorld bad;
    bad.folder.Write("videos/broken.mp4", std::string(4096, 'x'));
    EXPECT_THAT(bad.TryOpen("- {id: Screen, VideoPlayer: {clip: videos/broken.mp4}}"),
                ElementsAre(HasSubstr("'broken.mp4' is not a video that can be played")));
    EXPECT_THAT(bad.TryOpen("- {id: Screen, VideoPlayer: {clip: videos/missing.mp4}}"),
                ElementsAre(HasSubstr("there is no video 'videos/missing.mp4'")));
}

}  // namespace
}  // namespace tavik
