#pragma once

#include "Engine/Audio/AudioClip.h"

namespace tavik {

/// The base of a module's set of clips: a data asset whose clips are fields, so that tools can list them.
class ClipSet : public DataAsset {
public:
    struct Entry {
        std::string_view field;
        Asset<const AudioClip> clip;
    };

    /// Every clip field and list of clips, in the order of declaration, base classes first. Fields
    /// without a clip are left out.
    std::vector<Entry> Clips();
};

}  // namespace tavik
