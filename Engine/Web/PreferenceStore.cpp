/*
 * Keeps text values in a map and mirrors them to one encrypted file. Reads are served from memory,
 * while each change rewrites the whole file as JSON sealed with XChaCha20-Poly1305. The
 * constructor readies the key before it loads, since opening the file depends on it. Each world
 * has one store at a time, opened at its first use.
 */
#include "Engine/Web/PreferenceStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/Core/World.h"
#include "Engine/Web/Files.h"
#include "Engine/Web/SecureRandom.h"

namespace tavik {
namespace {

// Marks the format, and is sealed with the values so that a file of another kind never opens.
constexpr std::string_view kMagic = "tavik-preferences-1\n";
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kDeviceIdBytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The result is the marker, the nonce, then the encrypted text with its tag. The key stays the
// same from write to write, so each write needs a new nonce; at 24 bytes it is long enough to be
// drawn at random. 100 bytes of text make a file of 20 + 24 + 100 + 16 = 160.
std::string Seal(const std::string& key, const std::string& plain) {
    const std::string nonce = SecureRandom::Bytes(kNonceBytes);
    std::string sealed(plain.size() + kTagBytes, '\0');
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(sealed.data()), &length,
                                               Bytes(plain), plain.size(), Bytes(kMagic), kMagic.size(),
                                               nullptr, Bytes(nonce), Bytes(key));
    sealed.resize(length);
    return std::string{kMagic} + nonce + sealed;
}

std::optional<std::string> Open(const std::string& key, std::string_view file) {
    // The shortest file that passes has 60 bytes and holds an empty text. The check also keeps the
    // subtraction of the tag's size below from wrapping round.
    if (!file.starts_with(kMagic) || file.size() < kMagic.size() + kNonceBytes + kTagBytes)
        return std::nullopt;
    const std::string_view nonce = file.substr(kMagic.size(), kNonceBytes);
    const std::string_view sealed = file.substr(kMagic.size() + kNonceBytes);
    std::string plain(sealed.size() - kTagBytes, '\0');
    unsigned long long length = 0;
    // Fails if the key is another one or if a byte of the marker, nonce, text or tag has changed,
    // so altered content is never returned.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &length,
                                                   nullptr, Bytes(sealed), sealed.size(), Bytes(kMagic),
                                                   kMagic.size(), Bytes(nonce), Bytes(key)) != 0) {
        return std::nullopt;
    }
    plain.resize(length);
    return plain;
}

// Capitals are refused, and an empty text passes, so the caller checks the length as well.
bool IsHex(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Reads a file that is made once and then kept, making it when it is missing or not `valid`.
std::string MadeOnce(const std::string& path, const std::function<std::string()>& make,
                     const std::function<bool(const std::string&)>& valid, std::string_view what) {
    // The second round is for two runs that start together: the one whose `CreateFileOnce` fails
    // finds the other's file and returns that value, so both end up with the same one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const auto existing = ReadWholeFile(path)) {
            if (valid(*existing)) return *existing;
            Log::Warning("The {} in {} is damaged; making a new one", what, path);
            // For the key this has a price: preferences sealed with the old one no longer open and
            // then count as empty.
            std::string fresh = make();
            if (!ReplaceFile(path, fresh)) Log::Warning("The {} cannot be written to {}", what, path);
            return fresh;
        }
        std::string fresh = make();
        if (CreateFileOnce(path, fresh)) return fresh;
        // Another run made it meanwhile, or the folder cannot be written: read again, once.
    }
    Log::Warning("The {} cannot be kept in {}; it lasts for this run only", what, path);
    return make();
}

}  // namespace

PreferenceStore::PreferenceStore(std::string folder) : folder_{std::move(folder)} {
    // Must come before the other libsodium calls. It returns 1 when the library is already set up,
    // so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error{"libsodium cannot be initialised"};
    if (!MakeFolders(folder_)) Log::Warning("The data folder {} cannot be made", folder_);

    const std::string keyPath = folder_ + "/preferences.key";
    key_ = MadeOnce(
        keyPath, [] { return SecureRandom::Bytes(kKeyBytes); },
        [](const std::string& key) { return key.size() == kKeyBytes; }, "preference key");
    // The key is for the user alone, whoever made the file.
    chmod(keyPath.c_str(), 0600);

    // Each byte gives two digits, so 16 random bytes make the 32 that the check asks for.
    deviceId_ = MadeOnce(
        folder_ + "/device-id", [] { return SecureRandom::Hex(kDeviceIdBytes); },
        [](const std::string& id) { return id.size() == 2 * kDeviceIdBytes && IsHex(id); },
        "device identifier");

    // Temporary files of a write that a crash cut short.
    std::error_code ignored;
    // With an error code the iterator does not throw for a folder that cannot be opened; the loop
    // then has nothing to visit.
    for (const auto& entry : std::filesystem::directory_iterator{folder_, ignored}) {
        if (entry.path().filename().string().starts_with("preferences.tmp-"))
            std::filesystem::remove(entry, ignored);
    }
    Load();
}

PreferenceStore::~PreferenceStore() {
    // Overwrites the key so that it does not linger in freed memory; libsodium's call is not
    // optimised away as a plain fill might be.
    sodium_memzero(key_.data(), key_.size());
}

void PreferenceStore::Load() {
    const std::string path = folder_ + "/preferences";
    const auto file = ReadWholeFile(path);
    // No warning here, as a first run has no file yet.
    if (!file) return;
    const auto plain = Open(key_, *file);
    if (!plain) {
        Log::Warning("The preferences in {} cannot be opened; they count as empty", path);
        return;
    }
    // The last argument turns off exceptions: bad JSON gives a discarded value, which is not an
    // object either, so one test catches both cases.
    const auto json = nlohmann::json::parse(*plain, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("The preferences in {} are damaged; they count as empty", path);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // Values of other types are skipped, and are therefore gone from the file after the next
        // `Save`.
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

bool PreferenceStore::Save() const {
    const std::string path = folder_ + "/preferences";
    if (ReplaceFile(path, Seal(key_, nlohmann::json(values_).dump()))) return true;
    Log::Warning("The preferences cannot be written to {}", path);
    return false;
}

std::optional<std::string> PreferenceStore::Get(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool PreferenceStore::Set(const std::string& key, std::string value) {
    // Memory changes before the disk does, so `Get` returns the new value even when the write
    // fails.
    values_[key] = std::move(value);
    return Save();
}

bool PreferenceStore::Remove(const std::string& key) {
    // True without touching the disk, since there is nothing to write.
    if (values_.erase(key) == 0) return true;
    return Save();
}

std::string DefaultDataFolder() {
    // A relative path is ignored, as the XDG rules ask. With `HOME` at `/home/u` the fallback is
    // `/home/u/.local/share/tavik`; without `HOME` it lies below the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string{data} + "/tavik";
    const char* home = std::getenv("HOME");
    return std::string{home && *home ? home : "."} + "/.local/share/tavik";
}

namespace {

// An empty `folder` stands for the default one, and `store` is null until `Current` first needs
// it.
struct WorldPreferences {
    std::string folder;
    std::unique_ptr<PreferenceStore> store;
};

}  // namespace

void Preferences::UseFolder(World& world, std::string folder) {
    auto& preferences = world.Get<WorldPreferences>();
    preferences.folder = std::move(folder);
    // The next `Current` opens a store in the new folder. References that `Current` gave out
    // earlier end here, so they must not be kept across this call.
    preferences.store.reset();
}

PreferenceStore& Preferences::Current() {
    auto& preferences = PerWorld<WorldPreferences>();
    if (!preferences.store) {
        preferences.store = std::make_unique<PreferenceStore>(
            preferences.folder.empty() ? DefaultDataFolder() : preferences.folder);
    }
    return *preferences.store;
}

}  // namespace tavik
