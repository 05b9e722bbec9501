#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Services/Training/Database.h"

namespace tavik {

using WallClock = std::chrono::system_clock;

/// An account. The hashes are empty when the account has no password or no PIN.
struct Account {
    int64_t id = 0;
    std::string name;
    /// "trainer" or "trainee".
    std::string role;
    std::string passwordHash;
    std::string pinHash;
};

/// One answer of an evaluation, as the service received it.
struct StoredAnswer {
    int64_t user = 0;
    int64_t module = 0;
    int64_t stepId = 0;
    std::string data;
    int64_t score = 0;
};

/// Everything the training service keeps, in one SQLite file: accounts, the devices registered to them,
/// one-time codes, tokens and evaluation answers. Codes and tokens are kept only as digests, passwords
/// and PINs only as Argon2id hashes. Safe to use from several threads.
class Store {
public:
    /// Opens or creates the database; throws with one line when it is not one.
    explicit Store(const std::string& file);

    /// Creates the account, or changes its role and whichever of password and PIN is given.
    void AddUser(const std::string& name, const std::string& role, const std::optional<std::string>& password,
                 const std::optional<std::string>& pin);
    std::optional<Account> FindUser(const std::string& name);

    /// A new one-time code for the account, which `TakeCode` accepts once until `expires`.
    /// Throws when there is no such account.
    std::string IssueCode(const std::string& name, WallClock::time_point expires);
    /// Uses up a code that has not expired, of the account `user` when one is given; returns its account.
    std::optional<Account> TakeCode(const std::string& code, WallClock::time_point now,
                                    std::optional<int64_t> user = {});

    /// Registers the device to the account, in place of whichever it had.
    void RegisterDevice(const std::string& device, int64_t user, WallClock::time_point now);
    /// The account that the device is registered to.
    std::optional<Account> DeviceUser(const std::string& device);

    /// A new bearer token of the account. It is given out once: only its digest is kept.
    std::string NewToken(int64_t user, WallClock::time_point now);
    std::optional<Account> TokenUser(const std::string& token);

    /// Returns once the answer is on disk.
    void SaveAnswer(const StoredAnswer& answer, WallClock::time_point now);
    std::vector<StoredAnswer> Answers();

private:
    std::optional<Account> FindAccount(const char* sql, const std::string& key);

    std::mutex mutex_;
    Database db_;
};

/// The name that a code is typed as: upper case, without spaces or dashes.
std::string NormalCode(const std::string& typed);

}  // namespace tavik
