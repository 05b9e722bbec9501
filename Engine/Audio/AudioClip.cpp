/*
 * Turns a content name into a clip in two stages. The file's header is read first and gives
 * channels, rate and frame count; the samples are decoded by a closure that `CachedInTwo` receives
 * along with the clip. `Length` answers from the header's count until the samples are there, then
 * from the samples themselves. Failures of either stage are reported through the `Value` that
 * named the clip.
 */
#include "Engine/Audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>

#include "Engine/Core/Content/Content.h"

namespace tavik {
namespace {

constexpr std::string_view kExtensions[] = {".wav", ".ogg", ".flac"};

/// The file of a clip name: as it stands if it has one of the extensions, else with the first that exists.
std::optional<std::string> FindSound(const Content& content, const std::string& name) {
    // A name that has an extension is looked up only as it stands: a missing `chime.wav` is not
    // tried again as `chime.wav.wav`.
    for (const std::string_view extension : kExtensions) {
        if (std::filesystem::path{name}.extension() == extension) return content.Locate(name);
    }
    // The order of the list decides: where both `chime.wav` and `chime.ogg` exist, the .wav is
    // taken.
    for (const std::string_view extension : kExtensions) {
        if (auto path = content.Locate(name + std::string{extension})) return path;
    }
    return std::nullopt;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const Value& value) {
    const std::string name = value.Name();
    Content& content = value.GetContent();
    // The header now, the samples when the load gets to them.
    return content.CachedInTwo<AudioClip>(name, [&] {
        const auto path = FindSound(content, name);
        if (!path) value.Fail("there is no sound '{}' (.wav, .ogg or .flac)", name);
        const std::string file = std::filesystem::path{*path}.filename().string();

        SF_INFO info{};
        SNDFILE* sound = sf_open(path->c_str(), SFM_READ, &info);
        if (!sound) value.Fail("'{}' is not a sound that can be read: {}", file, sf_strerror(nullptr));
        // `decode` holds a copy of this pointer, so the file stays open between the two stages and
        // closes with the last copy.
        const std::shared_ptr<SNDFILE> open{sound, sf_close};
        if (info.channels < 1 || info.samplerate < 1 || info.frames < 0)
            value.Fail("'{}' is not a sound that can be read: {}", file, sf_strerror(sound));
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->channels = info.channels;
        clip->sampleRate = info.samplerate;
        clip->headerFrames_ = static_cast<size_t>(info.frames);
        // Counts floats, not frames: 48000 frames in stereo make 96000 floats, or 384000 bytes of
        // work for the second stage.
        const size_t count = static_cast<size_t>(info.frames) * info.channels;
        const auto decode = [clip, open, frames = info.frames, count, value, file] {
            clip->samples.resize(count);
            // A file cut short reads fewer frames than its header promises.
            if (sf_readf_float(open.get(), clip->samples.data(), frames) != frames) {
                clip->samples.clear();
                clip->headerFrames_ = 0;
                value.Fail("'{}' is not a sound that can be read: it ends early", file);
            }
        };
        return std::pair{clip, Content::Rest{decode, count * sizeof(float)}};
    });
}

Seconds AudioClip::Length() const {
    if (channels < 1 || sampleRate < 1) return 0s;
    const size_t frames = samples.empty() ? headerFrames_ : samples.size() / channels;
    return Seconds{static_cast<double>(frames) / sampleRate};
}

}  // namespace tavik
