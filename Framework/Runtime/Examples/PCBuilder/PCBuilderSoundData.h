#pragma once

#include "Engine/Core/Record.h"

namespace tavik {

/// What the PC builder says, by clip name; its narration file holds the words.
class PCBuilderSoundData : public DataAsset {
public:
    FIELD(std::string, FirstWeWill);
    FIELD(std::string, GoodJobTheCPU);
    FIELD(std::string, GoodJobTheRam);
    FIELD(std::string, HeyThereWelcome);
    FIELD(std::string, NextWeWill);
    FIELD(std::string, PickupTheRam);
    FIELD(std::string, PlaceItOn);
};

}  // namespace tavik
