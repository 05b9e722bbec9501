extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "Engine/Audio/VideoPlayer.h"
#include "Engine/Devices/Video/VideoDecoder.h"

namespace tavik {
namespace {

/// Further ahead than this, seeking is quicker than decoding every picture on the way.
constexpr Seconds kSeekAhead = 2s;

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

/// One player's open file, decoded forward from wherever it last was.
struct VideoDecoder::Stream {
    Ref<VideoPlayer> player;
    // Holds the clip while its file is open, and is compared with the player's to notice a change
    // of clip.
    std::shared_ptr<const VideoClip> clip;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    // Each picture is received into `frame` and moves to `picture` only if it is kept, so the last
    // good one survives while decoding goes on.
    AVFrame* frame = av_frame_alloc();
    AVFrame* picture = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    int index = -1;
    /// The number of the picture in `picture`, or -1.
    int64_t decoded = -1;
    /// What was written last, and where to.
    int64_t written = -1;
    const Texture* writtenTo = nullptr;
    unsigned writtenVersion = 0;
    // Set once the decoder has been told that the file has ended; a seek clears it.
    bool drained = false;
    // Final for this stream: `Show` does nothing more, so the error is logged once and not after
    // each frame.
    bool failed = false;

    // These functions accept null, so a stream whose opening stopped halfway is released the same
    // way.
    ~Stream() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&picture);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    void Fail(const std::string& why) {
        failed = true;
        Log::Error("the video '{}' cannot be played: {}", clip->name, why);
    }

    bool Open() {
        if (const int error = avformat_open_input(&format, clip->path.c_str(), nullptr, nullptr); error < 0)
            return Fail(ErrorText(error)), false;
        if (const int error = avformat_find_stream_info(format, nullptr); error < 0)
            return Fail(ErrorText(error)), false;
        const AVCodec* decoder = nullptr;
        index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (index < 0 || !decoder) return Fail("there is no decoder for its pictures"), false;
        codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, format->streams[index]->codecpar);
        if (const int error = avcodec_open2(codec, decoder, nullptr); error < 0)
            return Fail(ErrorText(error)), false;
        return true;
    }

    // Turns a timestamp into a picture number, counted from the stream's start. With a time base
    // of 1/90000, a start of 3000 and 30 pictures a second, timestamp 183000 is 2 seconds in,
    // which is picture 60. Rounding absorbs timestamps that are slightly off.
    int64_t NumberOf(const AVFrame& decodedFrame) const {
        const AVStream& stream = *format->streams[index];
        int64_t pts = decodedFrame.best_effort_timestamp;
        // Without a timestamp, the picture is taken to follow the last one.
        if (pts == AV_NOPTS_VALUE) return decoded + 1;
        if (stream.start_time != AV_NOPTS_VALUE) pts -= stream.start_time;
        return std::llround(static_cast<double>(pts) * av_q2d(stream.time_base) * clip->frameRate);
    }

    void SeekTo(int64_t wanted) {
        const AVStream& stream = *format->streams[index];
        // The reverse of `NumberOf`: picture 60 at 30 a second is 2 seconds, 180000 ticks of
        // 1/90000, and the start time is added back.
        int64_t timestamp = av_rescale_q(static_cast<int64_t>(wanted / clip->frameRate * AV_TIME_BASE),
                                         AV_TIME_BASE_Q, stream.time_base);
        if (stream.start_time != AV_NOPTS_VALUE) timestamp += stream.start_time;
        // Seeking backward lands on a key picture at or before the time, from which decoding can
        // begin. If that fails, reading goes back to the first byte.
        if (av_seek_frame(format, index, timestamp, AVSEEK_FLAG_BACKWARD) < 0) {
            av_seek_frame(format, index, 0, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_BYTE);
        }
        // The decoder still holds pictures from the old place and may have been drained; flushing
        // clears both so that it takes packets again.
        avcodec_flush_buffers(codec);
        decoded = -1;
        drained = false;
    }

    /// Decodes up to the picture `wanted`, or the last one before the end. Returns whether it has one.
    bool DecodeTo(int64_t wanted) {
        const bool behind = decoded > wanted;
        // At 30 pictures a second the limit is 60: from picture 10, picture 70 is decoded towards
        // and 71 is sought.
        const bool farAhead = wanted - decoded > kSeekAhead.count() * clip->frameRate;
        if (behind || (farAhead && decoded >= 0)) SeekTo(wanted);
        while (decoded < wanted) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                const int64_t number = NumberOf(*frame);
                // After a seek, pictures past the one wanted are still better than none.
                if (number > wanted && decoded >= 0) {
                    av_frame_unref(frame);
                    return true;
                }
                // Moving hands over the pixels without copying. The target must be emptied first,
                // since the move does not release what it held.
                av_frame_unref(picture);
                av_frame_move_ref(picture, frame);
                decoded = number;
                continue;
            }
            // Past the end the last picture stays valid, so a player that waits there keeps
            // showing it.
            if (received == AVERROR_EOF) return decoded >= 0;
            // `EAGAIN` is no error: the decoder needs another packet before it can give a picture.
            if (received != AVERROR(EAGAIN)) return Fail(ErrorText(received)), false;
            if (drained) return decoded >= 0;

            const int read = av_read_frame(format, packet);
            if (read == AVERROR_EOF) {
                // An empty packet marks the end and makes the decoder give out the pictures it was
                // holding back.
                avcodec_send_packet(codec, nullptr);
                drained = true;
                continue;
            }
            if (read < 0) return Fail(ErrorText(read)), false;
            // Packets of other streams, such as sound, are skipped but still have to be released
            // below.
            const int sent = packet->stream_index == index ? avcodec_send_packet(codec, packet) : 0;
            av_packet_unref(packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail(ErrorText(sent)), false;
        }
        return true;
    }

    void WriteInto(Texture& texture) {
        // Returns the same scaler while sizes and format stay the same, and replaces it when they
        // change.
        scaler = sws_getCachedContext(
            scaler, picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
            texture.Width(), texture.Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return Fail("its pictures cannot be converted");
        uint8_t* rows[4] = {texture.Pixels().data(), nullptr, nullptr, nullptr};
        // Four bytes a pixel: a texture 256 wide has rows of 1024 bytes.
        const int strides[4] = {texture.Width() * 4, 0, 0, 0};
        sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, rows, strides);
        texture.Changed();
    }

    void Show() {
        const Asset<Texture>& output = player->Output();
        if (failed || !output || output->Width() == 0 || output->Height() == 0) return;
        const int64_t wanted = player->Frame();
        // The same picture is written again if the player has a new texture or something else has
        // changed this one.
        const bool current =
            written == wanted && writtenTo == output.Get() && writtenVersion == output->Version();
        if (current || !DecodeTo(wanted)) return;
        WriteInto(*output);
        written = wanted;
        writtenTo = output.Get();
        // Read after `WriteInto`, so that its own change does not make the picture look outdated.
        writtenVersion = output->Version();
    }
};

VideoDecoder::VideoDecoder() {
    // Our own messages name the file; the library's would only repeat them without it.
    av_log_set_level(AV_LOG_QUIET);
}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::AfterFrame() {
    // A player with a new clip loses its stream here and gets a fresh one below. Clearing first
    // also keeps a new player at a reused address from inheriting an old stream.
    std::erase_if(streams_, [](const auto& entry) {
        const Stream& stream = *entry.second;
        return !stream.player || !stream.player->IsLive() || stream.player->clip.Shared() != stream.clip;
    });
    for (const Ref<VideoPlayer>& player : VideoPlayer::AllLive()) {
        if (!player->clip) continue;
        auto& stream = streams_[player.Get()];
        if (!stream) {
            stream = std::make_unique<Stream>();
            stream->player = player;
            stream->clip = player->clip.Shared();
            // A stream that fails to open stays in the map, so it is not tried again after each
            // frame.
            stream->Open();
        }
        stream->Show();
    }
}

}  // namespace tavik
