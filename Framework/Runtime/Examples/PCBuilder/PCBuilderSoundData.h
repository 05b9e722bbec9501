#pragma once

#include "Framework/Runtime/Feedback/ClipSet.h"

namespace tavik {

/// What the PC builder says; its narration file holds the words.
class PCBuilderSoundData : public ClipSet {
public:
    FIELD(Asset<const AudioClip>, FirstWeWill);
    FIELD(Asset<const AudioClip>, GoodJobTheCPU);
    FIELD(Asset<const AudioClip>, GoodJobTheRam);
    FIELD(Asset<const AudioClip>, HeyThereWelcome);
    FIELD(Asset<const AudioClip>, NextWeWill);
    FIELD(Asset<const AudioClip>, PickupTheRam);
    FIELD(Asset<const AudioClip>, PlaceItOn);
};

}  // namespace tavik
