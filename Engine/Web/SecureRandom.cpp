#include "Engine/Web/SecureRandom.h"

#include <sodium.h>

#include <stdexcept>

namespace tavik {
namespace {

void Initialise() {
    // Safe to call again and from any thread; it fails only when there is no random source at all.
    if (sodium_init() < 0) throw std::runtime_error{"libsodium cannot be initialised"};
}

}  // namespace

uint32_t SecureRandom::Below(uint32_t bound) {
    Initialise();
    return randombytes_uniform(bound);
}

std::string SecureRandom::Bytes(size_t count) {
    Initialise();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string SecureRandom::Hex(size_t count) {
    const std::string bytes = Bytes(count);
    std::string hex(count * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                   bytes.size());
    hex.pop_back();
    return hex;
}

}  // namespace tavik
