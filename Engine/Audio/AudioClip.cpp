#include "Engine/Audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>

#include "Engine/Core/Content/Content.h"

namespace tavik {
namespace {

constexpr std::string_view kExtensions[] = {".wav", ".ogg", ".flac"};

/// The file of a clip name: as it stands if it has one of the extensions, else with the first that exists.
std::optional<std::string> FindSound(const Content& content, const std::string& name) {
    for (const std::string_view extension : kExtensions) {
        if (std::filesystem::path{name}.extension() == extension) return content.Locate(name);
    }
    for (const std::string_view extension : kExtensions) {
        if (auto path = content.Locate(name + std::string{extension})) return path;
    }
    return std::nullopt;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const Value& value) {
    const std::string name = value.Name();
    Content& content = value.GetContent();
    return content.Cached<AudioClip>(name, [&] {
        const auto path = FindSound(content, name);
        if (!path) value.Fail("there is no sound '{}' (.wav, .ogg or .flac)", name);
        const std::string file = std::filesystem::path{*path}.filename().string();

        SF_INFO info{};
        SNDFILE* sound = sf_open(path->c_str(), SFM_READ, &info);
        if (!sound) value.Fail("'{}' is not a sound that can be read: {}", file, sf_strerror(nullptr));
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->channels = info.channels;
        clip->sampleRate = info.samplerate;
        clip->samples.resize(static_cast<size_t>(info.frames) * info.channels);
        const sf_count_t read = sf_readf_float(sound, clip->samples.data(), info.frames);
        const std::string problem = sf_strerror(sound);
        sf_close(sound);
        // A file cut short reads fewer frames than its header promises.
        if (read != info.frames || info.channels < 1 || info.samplerate < 1) {
            value.Fail("'{}' is not a sound that can be read: {}", file,
                       read != info.frames ? "it ends early" : problem);
        }
        return clip;
    });
}

Seconds AudioClip::Length() const {
    if (channels < 1 || sampleRate < 1) return 0s;
    return Seconds{static_cast<double>(samples.size() / channels) / sampleRate};
}

}  // namespace tavik
