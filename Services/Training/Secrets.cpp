/*
 * Makes and checks the secrets of the training service with libsodium. Passwords and PINs get a
 * slow, salted hash that can only be verified, while tokens and codes are random and get a fast
 * digest that can be looked up. Each public function first makes sure that the library is started.
 */
#include "Services/Training/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tavik {
namespace {

void NeedSodium() {
    // Starting again is harmless: a repeated call returns 1, and only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error{"libsodium cannot start"};
}

}  // namespace

std::string HashSecret(const std::string& secret) {
    NeedSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // Two passes over 19 MiB: slow to guess, and light enough for a service that runs inside the application.
    constexpr unsigned long long kPasses = 2;
    constexpr size_t kMemory = 19 * 1024 * 1024;
    if (crypto_pwhash_str_alg(hash.data(), secret.data(), secret.size(), kPasses, kMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error{"out of memory while hashing"};
    return hash.data();
}

bool SecretMatches(const std::string& secret, const std::string& hash) {
    NeedSodium();
    // An empty hash stands for no password or PIN, so nothing matches it, not even an empty
    // secret.
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

std::string NewToken() {
    NeedSodium();
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_URLSAFE_NO_PADDING)> text;
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return text.data();
}

std::string NewCode() {
    NeedSodium();
    // No 0, O, 1, I or L: the code is read off one screen and typed on another.
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    std::string code;
    // randombytes_uniform picks among the 31 characters without favouring some, as a plain
    // remainder would.
    for (int i = 0; i < 8; ++i) code += kAlphabet[randombytes_uniform(kAlphabet.size())];
    return code;
}

// There is no salt, so equal secrets give equal digests and a query can find one by equality.
std::string Digest(const std::string& secret) {
    NeedSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    std::array<char, crypto_generichash_BYTES * 2 + 1> hex;
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return hex.data();
}

}  // namespace tavik
