#pragma once

#include <cstdint>

#include "Engine/Core/Record.h"
#include "Engine/Core/Time.h"

namespace tavik {

/// A video file below the content folders: `videos/locking-bars.mp4`. Loading reads only what the file says
/// of itself, so that its length is known at once; a decoder reads the pictures while it plays.
class VideoClip {
public:
    /// The name that content gave, for messages.
    std::string name;
    /// Where the file is, for a decoder.
    std::string path;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int64_t frameCount = 0;

    static Asset<VideoClip> Load(const Value& value);

    Seconds Length() const {
        return Seconds{frameRate > 0 ? static_cast<double>(frameCount) / frameRate : 0};
    }
};

}  // namespace tavik
