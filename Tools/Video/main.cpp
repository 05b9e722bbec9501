extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <iostream>

#include "App/AllClasses.h"
#include "App/ConsoleLog.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Devices/PictureTaker.h"
#include "Tools/Program/CommandLine.h"
#include "Tools/Program/ContentFolders.h"
#include "Tools/Program/ParsePoint.h"

namespace {

// FFmpeg reports failure as a negative number; `what` completes the sentence "could not ...".
void Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error{std::string{"could not "} + what};
}

/// Pictures in, MPEG-4 in an MP4 file out, at a fixed rate.
class Encoder {
public:
    Encoder(const std::string& path, tavik::Size size, int rate) : size_{size} {
        // The container format is guessed from the ending of `path`.
        Check(avformat_alloc_output_context2(&file_, nullptr, nullptr, path.c_str()),
              "choose the file's format");
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) throw std::runtime_error{"there is no MPEG-4 encoder"};
        stream_ = avformat_new_stream(file_, nullptr);
        encoder_ = avcodec_alloc_context3(codec);
        encoder_->width = size.width;
        encoder_->height = size.height;
        // One tick is one picture, so timestamps are plain picture numbers: at 15 a second,
        // picture 30 is shown at 2 seconds.
        encoder_->time_base = {1, rate};
        encoder_->framerate = {rate, 1};
        encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        // Puts at most one second of pictures between two key frames.
        encoder_->gop_size = rate;
        // Fixes the quantiser at 4 instead of aiming at a bit rate, so the file's size depends on
        // what is filmed. `FF_QP2LAMBDA` converts to the units of `global_quality`.
        encoder_->flags |= AV_CODEC_FLAG_QSCALE;
        encoder_->global_quality = FF_QP2LAMBDA * 4;
        // Some containers keep the codec's headers once, in the file's own header. The encoder
        // must know this before it is opened.
        if (file_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(encoder_, codec, nullptr), "open the encoder");
        // Copied after opening, since the encoder fills in its header data only then.
        avcodec_parameters_from_context(stream_->codecpar, encoder_);
        // Only a proposal: writing the header may choose a finer time base, which is why `Write`
        // rescales.
        stream_->time_base = encoder_->time_base;
        Check(avio_open(&file_->pb, path.c_str(), AVIO_FLAG_WRITE), "write the file");
        Check(avformat_write_header(file_, nullptr), "write the file's header");
        frame_ = av_frame_alloc();
        // Format and size must be set before the buffer is allocated, as they determine its
        // planes.
        frame_->format = encoder_->pix_fmt;
        frame_->width = size.width;
        frame_->height = size.height;
        av_frame_get_buffer(frame_, 0);
        // Both sizes are equal, so this only changes the colour format.
        converter_ = sws_getContext(size.width, size.height, AV_PIX_FMT_RGBA, size.width, size.height,
                                    AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        packet_ = av_packet_alloc();
    }

    // The picture must have the encoder's size, with rows packed without gaps: 640 pixels make a
    // stride of 2560 bytes.
    void Add(const tavik::Picture& picture) {
        const uint8_t* rows[1] = {picture.rgba.data()};
        const int strides[1] = {size_.width * 4};
        // The encoder may still hold the previous picture's buffer; this gives the frame a fresh
        // one in that case.
        av_frame_make_writable(frame_);
        sws_scale(converter_, rows, strides, 0, size_.height, frame_->data, frame_->linesize);
        frame_->pts = count_++;
        avcodec_send_frame(encoder_, frame_);
        Write();
    }

    ~Encoder() {
        // A null frame tells the encoder that no more pictures come, so that `Write` can collect
        // what it held back. The trailer has to follow those last packets, and the file must still
        // be open for it.
        avcodec_send_frame(encoder_, nullptr);
        Write();
        av_write_trailer(file_);
        av_packet_free(&packet_);
        sws_freeContext(converter_);
        av_frame_free(&frame_);
        avcodec_free_context(&encoder_);
        avio_closep(&file_->pb);
        avformat_free_context(file_);
    }

private:
    // Moves finished packets to the file until the encoder wants another picture or, after the
    // null frame, has ended. One picture may yield no packet yet.
    void Write() {
        while (avcodec_receive_packet(encoder_, packet_) == 0) {
            packet_->duration = 1;  // Else the file's length leaves out the last picture.
            av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            // Takes over the packet's data and leaves `packet_` blank for the next round.
            av_interleaved_write_frame(file_, packet_);
        }
    }

    tavik::Size size_;
    AVFormatContext* file_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwsContext* converter_ = nullptr;
    AVPacket* packet_ = nullptr;
    int64_t count_ = 0;
};

}  // namespace

// Films a scene file from a fixed eye for a number of seconds: the instruction videos that modules play.
int main(int argc, char** argv) {
    using namespace tavik;

    std::string scene, output, content, from, at;
    // The help texts below repeat these defaults by hand, so change both together.
    double seconds = 10;
    int width = 640, height = 360, rate = 15;

    CommandLine options{"Films a scene file from a fixed eye, as an MP4 video.", "instruction-video"};
    options.Add("SCENE", scene, "The scene file (.yaml)").Required();
    options.Add("-o,--output", output, "The MP4 file to write").Required();
    options.Add("--seconds", seconds, "How long the video is (10)");
    options.Add("--rate", rate, "Pictures a second (15)").Between(1, 60);
    options.Add("--width", width, "In pixels (640)").Between(16, 4096);
    options.Add("--height", height, "In pixels (360)").Between(16, 4096);
    options.Add("--from", from, "Where the eye is, as X,Y,Z").Required();
    options.Add("--at", at, "What the eye looks at, as X,Y,Z").Required();
    options.Add("--content", content, "The content folder").ExistingDirectory();

    return options.Run(argc, argv, [&] {
        // Made absolute so that a bare `room.yaml` still has a parent folder to search.
        const std::filesystem::path file = std::filesystem::absolute(scene);
        if (!std::filesystem::exists(file)) throw std::invalid_argument{"there is no file '" + scene + "'"};
        std::vector<std::string> folders = ContentFolders(content);
        folders.insert(folders.begin(), file.parent_path().string());
        const Size size{width, height};
        PictureTaker pictures{size};
        World world{{.classes = AllClasses(),
                     .contentFolders = folders,
                     .log = ConsoleLog("instruction-video", Log::Level::Warning)}};
        // The world advances by exactly one picture's time, so the film runs at the scene's own
        // speed however long rendering takes.
        const Seconds frame{1.0 / rate};
        // Scenes are loaded by name, without folder or ending: `room.yaml` becomes `room`.
        const auto load = world.LoadScene(file.stem().string());
        while (!load->done) world.Frame(frame);
        if (!load->faults.empty()) {
            for (const Fault& fault : load->faults) std::cerr << fault.Text() << '\n';
            return 1;
        }
        const Vec3 eye = ParsePoint(from);
        const Eye camera = Eye::At({eye, LookRotation(ParsePoint(at) - eye)}, size.Aspect());
        // Created after the scene and both points have proved readable, so those errors leave no
        // output file behind. Its destructor completes the video when this scope ends.
        Encoder video{output, size, rate};
        // Rounds down: 2.5 seconds at 15 pictures a second give 37 pictures.
        const int count = static_cast<int>(seconds * rate);
        for (int picture = 0; picture < count; ++picture) {
            // Taken before the world moves on, so the first picture shows the scene as loading
            // left it.
            video.Add(pictures.Take(world, camera));
            world.Frame(frame);
        }
        std::cout << "pictures " << count << '\n';
        return 0;
    });
}
