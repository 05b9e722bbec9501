#pragma once

#include "Engine/Core/World.h"

namespace tavik {

/// Makes a world's audio sources heard. After each frame it mirrors every live source onto a voice of the
/// sound device (start, stop, pause, volume, pitch, loop, and place for those with a spatial blend), and
/// puts the device's ears where the world's ears are. The sources keep their own time; a world without
/// speakers, or whose speakers found no device, runs exactly the same.
class Speakers : public System {
public:
    Speakers();
    ~Speakers() override;

    /// Plays through the named sound device, or the default one. Without it, it writes one warning and
    /// stays silent.
    static Speakers& Attach(World& world, const std::string& device = {});
    /// Plays into memory instead, at this rate, for `Render` to collect.
    static Speakers& AttachLoopback(World& world, int sampleRate = 48000);

    bool HasDevice() const;
    /// What a loopback device plays next: `frames` pairs of left and right samples.
    std::vector<float> Render(int frames);

    void AfterFrame() override;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace tavik
