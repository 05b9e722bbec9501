#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Makes the codes by which trainees find their trainer's room.
class PlatformFunctions : public Component {
public:
    /// Capital letters without "O" and digits without "0", so that no two characters look alike.
    static constexpr std::string_view kRoomCodeAlphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
    static constexpr size_t kRoomCodeLength = 6;

    /// Six characters, each drawn uniformly from a source that others cannot predict, so that a room
    /// can only be joined by those who were told its code. Rooms that exist already are not consulted.
    static std::string GenerateRandomRoomName();
};

}  // namespace tavik
