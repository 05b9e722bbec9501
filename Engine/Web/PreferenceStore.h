#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tavik {

class World;

/// Text values by name that last between runs, such as the sign-in token, sealed on the disk with a key
/// of this installation's own. Beside it lies the device's identifier, made once at random.
///
/// In its folder: "preferences.key" (the key, readable by the user alone), "preferences" (every value,
/// sealed together) and "device-id". Each write replaces its file whole, so a crash leaves the old file or
/// the new one. A file that cannot be read or opened counts as empty, with a warning: a damaged token is
/// then no token, and the user signs in again.
class PreferenceStore {
public:
    /// Opens the store in `folder`, making what is missing. Logs to the current world.
    explicit PreferenceStore(std::string folder);
    ~PreferenceStore();

    std::optional<std::string> Get(const std::string& key) const;
    /// Returns whether the value reached the disk; it is kept for this run in any case.
    bool Set(const std::string& key, std::string value);
    /// Nothing happens when the key is absent.
    bool Remove(const std::string& key);

    /// 32 hexadecimal digits, the same on every run.
    const std::string& DeviceId() const { return deviceId_; }
    const std::string& Folder() const { return folder_; }

private:
    void Load();
    bool Save() const;

    std::string folder_;
    std::string key_;
    std::string deviceId_;
    std::map<std::string, std::string> values_;
};

/// The user's data folder: `$XDG_DATA_HOME/tavik`, else `~/.local/share/tavik`.
std::string DefaultDataFolder();

/// The current world's store.
struct Preferences {
    /// Makes the store in `folder` (or, when that is empty, in the default folder) the world's. It is
    /// opened when it is first used.
    static void UseFolder(World& world, std::string folder);
    static PreferenceStore& Current();
};

}  // namespace tavik
