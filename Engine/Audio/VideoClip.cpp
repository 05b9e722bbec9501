/*
 * Opens a video with libavformat to learn its picture size, frame rate and frame count, then
 * closes it and keeps only these and the path. The work is done in the lambda given to `Cached`
 * under the clip's name. Errors of the library become text in `ErrorText` before they are
 * reported.
 */
#include "Engine/Audio/VideoClip.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <filesystem>

#include "Engine/Core/Content/Content.h"

namespace tavik {
namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // For a code it does not know, `av_strerror` still writes a generic text, so its result need
    // not be checked.
    av_strerror(code, text, sizeof text);
    return text;
}

// A count of 180000 in units of 1/90000 is 2 s.
double SecondsOf(int64_t count, AVRational unit) {
    return static_cast<double>(count) * av_q2d(unit);
}

}  // namespace

Asset<VideoClip> VideoClip::Load(const Value& value) {
    const std::string name = value.Name();
    Content& content = value.GetContent();
    // Our own message names the file; the library's would only repeat it without.
    av_log_set_level(AV_LOG_QUIET);
    return content.Cached<VideoClip>(name, [&] {
        const auto path = content.Locate(name);
        if (!path) value.Fail("there is no video '{}'", name);
        const auto fail = [&](const std::string& why) {
            value.Fail("'{}' is not a video that can be played: {}",
                       std::filesystem::path{name}.filename().string(), why);
        };

        AVFormatContext* format = nullptr;
        if (const int error = avformat_open_input(&format, path->c_str(), nullptr, nullptr); error < 0) {
            fail(ErrorText(error));
        }
        // Made only after a successful open, since `avformat_open_input` frees the context itself
        // when it fails. It holds the address of `format`, so it must be declared after it and go
        // first.
        const std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closer{&format,
                                                                                    avformat_close_input};
        if (const int error = avformat_find_stream_info(format, nullptr); error < 0) fail(ErrorText(error));
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index < 0) fail("it holds no pictures");
        AVStream* stream = format->streams[index];

        auto clip = std::make_shared<VideoClip>();
        clip->name = name;
        clip->path = *path;
        clip->width = stream->codecpar->width;
        clip->height = stream->codecpar->height;
        clip->frameRate = av_q2d(av_guess_frame_rate(format, stream, nullptr));
        // Written as a negated comparison so that a rate that is not a number is refused along
        // with 0.
        if (clip->width <= 0 || clip->height <= 0 || !(clip->frameRate > 0))
            fail("its pictures have no size");

        double seconds = 0;
        // The stream's own duration comes first, in the stream's units; the container's is the
        // fallback, in the library's common unit. With neither, `seconds` stays 0.
        if (stream->duration != AV_NOPTS_VALUE) {
            seconds = SecondsOf(stream->duration, stream->time_base);
        } else if (format->duration != AV_NOPTS_VALUE) {
            seconds = SecondsOf(format->duration, AV_TIME_BASE_Q);
        }
        // `nb_frames` is 0 where the container does not tell. The count then comes from the
        // duration: 10 s at 29.97 frames a second is 299.7, rounded to 300.
        clip->frameCount =
            stream->nb_frames > 0 ? stream->nb_frames : std::llround(seconds * clip->frameRate);
        if (clip->frameCount <= 0) fail("it holds no pictures");
        return clip;
    });
}

}  // namespace tavik
