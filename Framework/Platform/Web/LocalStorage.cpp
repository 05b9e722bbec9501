/*
 * Passes reads, writes and removals straight to the current preference store, keeping no copy of
 * its own, so each call works on what the store holds at that moment.
 */
#include "Framework/Platform/Web/LocalStorage.h"

#include "Engine/Core/Log.h"
#include "Engine/Web/PreferenceStore.h"

namespace tavik {

std::optional<std::string> LocalStorage::GetStoredData(const std::string& key) const {
    return Preferences::Current().Get(key);
}

void LocalStorage::SetStoredData(const std::string& key, std::string data) {
    Log::Info("{} Storing secure data: ", key);
    Preferences::Current().Set(key, std::move(data));
}

void LocalStorage::RemoveStoredData(const std::string& key) {
    Preferences::Current().Remove(key);
}

}  // namespace tavik
