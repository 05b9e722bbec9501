#pragma once

#include <vector>

#include "Engine/Core/Record.h"
#include "Engine/Core/Time.h"

namespace tavik {

/// A sound in memory: samples from -1 to 1, channel by channel within each frame.
///
/// Content names a clip by its file below the content folders or the generated content: `sounds/chime`
/// finds `sounds/chime.wav` (or .ogg, .flac). Narration that the build speaks lies there beside recordings.
class AudioClip {
public:
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 48000;
    std::string name;

    static Asset<AudioClip> Load(const Value& value);

    /// Also while a load has read the file's header and not yet its samples.
    Seconds Length() const;

private:
    size_t headerFrames_ = 0;
};

}  // namespace tavik
