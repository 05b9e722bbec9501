#pragma once

#include "Engine/Audio/Microphone.h"

namespace tavik {

/// Feeds the world's `Microphone` from the named capture device, or the default one, at 48 kHz mono.
/// Without a device it writes one line and leaves the world without a microphone: it listens only.
bool AttachCaptureDevice(World& world, const std::string& device = {});

}  // namespace tavik
