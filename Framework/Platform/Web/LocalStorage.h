#pragma once

#include <optional>
#include <string>

namespace tavik {

/// The sign-in token between runs, in the world's encrypted preferences, under "token".
class LocalStorage {
public:
    /// Nothing when the key is absent.
    std::optional<std::string> GetStoredData(const std::string& key) const;
    /// Replaces an earlier value. The value is never logged.
    void SetStoredData(const std::string& key, std::string data);
    void RemoveStoredData(const std::string& key);
};

}  // namespace tavik
