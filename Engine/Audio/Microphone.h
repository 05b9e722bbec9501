#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/World.h"

namespace tavik {

/// Where this world's voice comes from: mono samples at 48 kHz, taken between frames from whatever captures
/// them (a sound device, or a tone in tests). A world without one only listens.
class Microphone : public System {
public:
    static constexpr int kSampleRate = 48000;

    /// A backend: a capture device, or a synthetic signal.
    class Source {
    public:
        virtual ~Source() = default;
        /// Adds what has been captured since it was last asked, never waiting for more.
        virtual void Read(std::vector<float>& samples) = 0;
    };

    void Attach(std::unique_ptr<Source> source) { source_ = std::move(source); }
    bool IsPresent() const { return source_ != nullptr; }
    /// What arrived before this frame: every reader sees the same samples during a frame.
    std::span<const float> Captured() const { return captured_; }

    void BeforeFrame() override;

private:
    std::unique_ptr<Source> source_;
    std::vector<float> captured_;
};

}  // namespace tavik
