#pragma once

#include <cstdint>

#include "Engine/Rooms/Protocol/Argument.h"

namespace tavik {

/// A component that hears the voice frames that its view's owner sends, as they arrive.
class VoiceReceiver {
public:
    virtual ~VoiceReceiver() = default;
    virtual void HearVoice(uint32_t sequence, const Bytes& frame) = 0;
};

}  // namespace tavik
