/*
 * Opens a capture device and wraps it in a source that is handed to the world's microphone.
 * Capture runs from construction to destruction, and each read takes everything the device has
 * gathered so far without waiting for more. If no device opens, the microphone is not touched.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include "Engine/Devices/Sound/CaptureDevice.h"
#include "Engine/Devices/Sound/Quietly.h"

namespace tavik {
namespace {

/// Room for a quarter of a second between two reads: a frame that stalls longer loses the oldest sound.
constexpr ALCsizei kRingSamples = Microphone::kSampleRate / 4;

class OpenAlCapture : public Microphone::Source {
public:
    explicit OpenAlCapture(ALCdevice* device) : device_{device} { alcCaptureStart(device_); }
    ~OpenAlCapture() override {
        alcCaptureStop(device_);
        alcCaptureCloseDevice(device_);
    }

    void Read(std::vector<float>& samples) override {
        ALCint available = 0;
        alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &available);
        if (available <= 0) return;
        buffer_.resize(static_cast<size_t>(available));
        alcCaptureSamples(device_, buffer_.data(), available);
        // Appends behind what the caller already has, scaled into -1 to 1: -32768 becomes -1 and
        // 16384 becomes 0.5.
        for (const int16_t sample : buffer_) samples.push_back(static_cast<float>(sample) / 32768.0f);
    }

private:
    ALCdevice* device_;
    // Kept between reads so that its memory is reused.
    std::vector<int16_t> buffer_;
};

}  // namespace

bool AttachCaptureDevice(World& world, const std::string& name) {
    const auto open = [&] {
        return alcCaptureOpenDevice(name.empty() ? nullptr : name.c_str(), Microphone::kSampleRate,
                                    AL_FORMAT_MONO16, kRingSamples);
    };
    ALCdevice* device = Quietly(open);
    const World::Scope scope{world};
    if (!device) {
        Log::Info("There is no microphone: voice chat listens only");
        return false;
    }
    world.Get<Microphone>().Attach(std::make_unique<OpenAlCapture>(device));
    return true;
}

}  // namespace tavik
