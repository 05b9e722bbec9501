#include "Framework/Platform/Web/PlatformFunctions.h"

#include "Engine/Web/SecureRandom.h"

namespace tavik {

std::string PlatformFunctions::GenerateRandomRoomName() {
    std::string code;
    for (size_t draw = 0; draw < kRoomCodeLength; ++draw) {
        code += kRoomCodeAlphabet[SecureRandom::Below(static_cast<uint32_t>(kRoomCodeAlphabet.size()))];
    }
    return code;
}

}  // namespace tavik
