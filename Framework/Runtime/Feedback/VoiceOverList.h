#pragma once

#include "Engine/Audio/AudioClip.h"

namespace tavik {

/// Numbered voice-over clips: a clip's place in the list is its number.
class VoiceOverList : public DataAsset {
public:
    OPTIONAL_FIELD(std::vector<Asset<const AudioClip>>, audioFiles);
};

}  // namespace tavik
