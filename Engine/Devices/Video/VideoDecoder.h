#pragma once

#include <unordered_map>

#include "Engine/Core/World.h"

namespace tavik {

class VideoPlayer;

/// Writes the pictures of a world's video players into their textures after each frame, decoding each
/// clip as far as its player has come. The players keep their own time: a world without a decoder sees the
/// same times and the same ends, only no pictures.
class VideoDecoder : public System {
public:
    VideoDecoder();
    ~VideoDecoder() override;

    static VideoDecoder& Attach(World& world) { return world.Get<VideoDecoder>(); }

    void AfterFrame() override;

private:
    struct Stream;
    std::unordered_map<const VideoPlayer*, std::unique_ptr<Stream>> streams_;
};

}  // namespace tavik
