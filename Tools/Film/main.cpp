extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "App/AllClasses.h"
#include "App/ConsoleLog.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Devices/PictureTaker.h"
#include "Tools/Program/CommandLine.h"
#include "Tools/Program/ContentFolders.h"
#include "Tools/Program/ParsePoint.h"

namespace {

using namespace tavik;

// FFmpeg calls return a negative number on failure and zero or more on success, so only negatives
// throw. `what` ends the message.
void Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error{std::string{"the video could not be written: "} + what};
}

/// An MPEG-4 file of pictures of one size, a fixed number a second.
class VideoFile {
public:
    // The order matters. The container comes first because its flags decide how the encoder is set
    // up, the encoder is opened before its parameters are copied to the stream, and the header is
    // written once the stream is described.
    VideoFile(const std::string& path, Size size, int rate) : size_{size} {
        Check(avformat_alloc_output_context2(&file_, nullptr, nullptr, path.c_str()), "no container for it");
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) throw std::runtime_error{"there is no MPEG-4 encoder"};
        stream_ = avformat_new_stream(file_, nullptr);
        encoder_ = avcodec_alloc_context3(codec);
        encoder_->width = size.width;
        encoder_->height = size.height;
        // One tick is one picture, so a picture's number serves as its time: at a rate of 24,
        // picture 48 stands at 2 s.
        encoder_->time_base = {1, rate};
        encoder_->framerate = {rate, 1};
        encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        // At most one second passes between key frames, so a player can seek to within a second.
        encoder_->gop_size = rate;
        // Asks for constant quality instead of a bit rate. The quality is given in lambda units,
        // hence the factor, and stands for a quantiser of 4.
        encoder_->flags |= AV_CODEC_FLAG_QSCALE;
        encoder_->global_quality = FF_QP2LAMBDA * 4;
        // Such containers keep the codec's headers once, in the file's own header. The encoder
        // must know this before it is opened.
        if (file_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(encoder_, codec, nullptr), "the encoder did not open");
        avcodec_parameters_from_context(stream_->codecpar, encoder_);
        // Only a wish: writing the header may settle on another time base, which is why
        // WritePackets rescales.
        stream_->time_base = encoder_->time_base;
        Check(avio_open(&file_->pb, path.c_str(), AVIO_FLAG_WRITE), "the file did not open");
        Check(avformat_write_header(file_, nullptr), "its header");
        frame_ = av_frame_alloc();
        // The format and size must be set before av_frame_get_buffer, which works out the planes
        // from them.
        frame_->format = encoder_->pix_fmt;
        frame_->width = size.width;
        frame_->height = size.height;
        av_frame_get_buffer(frame_, 0);
        // The size stays the same and only the pixel layout changes, from packed RGBA to separate
        // planes with colour at half the width and height.
        converter_ = sws_getContext(size.width, size.height, AV_PIX_FMT_RGBA, size.width, size.height,
                                    AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        packet_ = av_packet_alloc();
    }

    // The picture must have the size given to the constructor, with rows of four bytes a pixel and
    // no gap between them.
    void Add(const Picture& picture) {
        const uint8_t* rows[1] = {picture.rgba.data()};
        const int strides[1] = {size_.width * 4};
        // The encoder may still hold the buffer of the picture before; the frame then gets a new
        // one instead of overwriting it.
        av_frame_make_writable(frame_);
        sws_scale(converter_, rows, strides, 0, size_.height, frame_->data, frame_->linesize);
        frame_->pts = count_++;
        Check(avcodec_send_frame(encoder_, frame_), "a picture");
        WritePackets();
    }

    // A null frame tells the encoder that no more pictures come, so it hands over those it held
    // back. The trailer must follow the last packet, and no Add may come after this.
    void Close() {
        avcodec_send_frame(encoder_, nullptr);
        WritePackets();
        Check(av_write_trailer(file_), "its end");
    }

    // The output is closed before the context that holds its pointer is freed. No trailer is
    // written here; that takes Close.
    ~VideoFile() {
        av_packet_free(&packet_);
        sws_freeContext(converter_);
        av_frame_free(&frame_);
        avcodec_free_context(&encoder_);
        if (file_) avio_closep(&file_->pb);
        avformat_free_context(file_);
    }

private:
    // A picture may yield no packet yet, or several. The loop ends both when the encoder wants
    // more input and when it is drained.
    void WritePackets() {
        while (avcodec_receive_packet(encoder_, packet_) == 0) {
            packet_->duration = 1;  // Else the file's length leaves out the last picture.
            // From picture numbers to the stream's ticks: at a rate of 24, with a stream of 12288
            // ticks a second, picture 3 moves from 3 to 1536.
            av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            av_interleaved_write_frame(file_, packet_);
        }
    }

    Size size_;
    AVFormatContext* file_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwsContext* converter_ = nullptr;
    AVPacket* packet_ = nullptr;
    int64_t count_ = 0;
};

}  // namespace

// Films a scene file from a fixed eye for a number of seconds, as an MPEG-4 video: how the short
// instruction videos that modules show are made from our own models.
int main(int argc, char** argv) {
    std::string scene, output, content, from, at;
    double seconds = 4;
    int width = 640, height = 360, rate = 24;

    CommandLine options{"Films a scene file into an MPEG-4 video, without a display.", "film"};
    options.Add("SCENE", scene, "The scene file (.yaml)").Required();
    options.Add("-o,--output", output, "The video file to write (.mp4)").Required();
    options.Add("--seconds", seconds, "How long the film runs (4)");
    options.Add("--rate", rate, "Pictures a second (24)").Between(1, 60);
    options.Add("--width", width, "In pixels, even (640)").Between(16, 4096);
    options.Add("--height", height, "In pixels, even (360)").Between(16, 4096);
    options.Add("--from", from, "Where the eye is, as X,Y,Z").Required();
    options.Add("--at", at, "What the eye looks at, as X,Y,Z").Required();
    options.Add("--content", content, "The content folder").ExistingDirectory();

    return options.Run(argc, argv, [&] {
        // YUV 4:2:0 shares one colour sample among two by two pixels.
        if (width % 2 || height % 2) throw std::invalid_argument{"the width and height must be even"};
        const std::filesystem::path file = std::filesystem::absolute(scene);
        if (!std::filesystem::exists(file)) throw std::invalid_argument{"there is no file '" + scene + "'"};
        std::vector<std::string> folders = ContentFolders(content);
        // LoadScene gets only the file's stem, so the scene's own folder has to be among the
        // content folders: `/a/door.yaml` gives `/a` and `door`.
        folders.insert(folders.begin(), file.parent_path().string());

        const Size size{width, height};
        PictureTaker pictures{size};
        World world{{.classes = AllClasses(),
                     .contentFolders = folders,
                     .log = ConsoleLog("film", Log::Level::Warning)}};
        // A fixed step, so the film's motion does not depend on how long a picture takes to draw.
        const Seconds frame{1.0 / rate};
        const auto load = world.LoadScene(file.stem().string());
        while (!load->done) world.Frame(frame);
        // Checked before the video is opened, so a scene with faults leaves no output file.
        if (!load->faults.empty()) {
            for (const Fault& fault : load->faults) std::cerr << fault.Text() << '\n';
            return 1;
        }
        const Vec3 eye = ParsePoint(from);
        const Eye camera = Eye::At({eye, LookRotation(ParsePoint(at) - eye)}, size.Aspect());
        VideoFile video{output, size, rate};
        // A part of a picture is dropped: 2.5 s at 15 a second is 37.5, so 37 pictures.
        const int count = static_cast<int>(seconds * rate);
        for (int i = 0; i < count; ++i) {
            video.Add(pictures.Take(world, camera));
            world.Frame(frame);
        }
        video.Close();
        std::cout << "pictures " << count << '\n';
        return 0;
    });
}
