/*
 * Builds a room code one character at a time from the fixed alphabet.
 */
#include "Framework/Platform/Web/PlatformFunctions.h"

#include "Engine/Web/SecureRandom.h"

namespace tavik {

std::string PlatformFunctions::GenerateRandomRoomName(const Draw& draw) {
    const auto below = static_cast<uint32_t>(kRoomCodeAlphabet.size());
    std::string code;
    for (size_t drawn = 0; drawn < kRoomCodeLength; ++drawn) {
        // The remainder keeps a supplied draw inside the 34 characters: 40 gives index 6, "G".
        code += kRoomCodeAlphabet[draw ? draw(below) % below : SecureRandom::Below(below)];
    }
    return code;
}

}  // namespace tavik
