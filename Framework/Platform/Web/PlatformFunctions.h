#pragma once

#include <functional>

#include "Engine/Core/Component.h"

namespace tavik {

/// Makes the codes by which trainees find their trainer's room.
class PlatformFunctions : public Component {
public:
    /// Capital letters without "O" and digits without "0", so that no two characters look alike.
    static constexpr std::string_view kRoomCodeAlphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
    static constexpr size_t kRoomCodeLength = 6;

    /// Draws a number below the one given for each character of a code.
    using Draw = std::function<uint32_t(uint32_t)>;
    /// This world's draws, where a run has to repeat from its seed; unset, the unpredictable source.
    CLASS_WIDE(Draw, CodeDraw);

    /// Six characters, each drawn uniformly from a source that others cannot predict (or from `draw`), so
    /// that a room can only be joined by those who were told its code. Rooms that exist already are not
    /// consulted.
    static std::string GenerateRandomRoomName(const Draw& draw = {});
};

}  // namespace tavik
