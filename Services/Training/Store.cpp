/*
 * Keeps accounts, devices, codes, tokens and answers in one SQLite connection that threads share
 * under a mutex. Methods do their slow or independent work, such as hashing a password, before
 * they take the lock, and then run their statements under it. Lookups by name, device or token go
 * through one helper, which takes the lock itself. Codes and tokens are digested on the way in and
 * again on lookup, so the two digests must be made from the same form of the text.
 */
#include "Services/Training/Store.h"

#include <stdexcept>

#include "Services/Training/Secrets.h"

namespace tavik {
namespace {

// Times are stored as whole seconds since the epoch; fractions are dropped.
int64_t Seconds(WallClock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Runs at every opening. SQLite keeps foreign_keys per connection, and without it the cascades
// would not happen; synchronous = FULL makes a commit wait for the disk. IF NOT EXISTS keeps the
// data of an existing file, but also means that a column changed here does not change a table
// already made.
constexpr const char* kSchema = R"(
PRAGMA foreign_keys = ON;
PRAGMA synchronous = FULL;
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    role TEXT NOT NULL CHECK (role IN ('trainer', 'trainee')),
    password_hash TEXT,
    pin_hash TEXT
);
CREATE TABLE IF NOT EXISTS devices (
    device_id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    registered_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS codes (
    code_digest TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
    token_digest TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS answers (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    module INTEGER NOT NULL,
    step_id INTEGER NOT NULL,
    data TEXT NOT NULL,
    score INTEGER NOT NULL,
    received_at INTEGER NOT NULL
);
)";

// Reads by position, so a query passed here must select id, name, role, password hash and PIN hash
// in this order. A NULL hash becomes an empty string.
Account ReadAccount(const Database::Statement& row) {
    return {.id = row.Number(0),
            .name = row.Text(1),
            .role = row.Text(2),
            .passwordHash = row.Text(3),
            .pinHash = row.Text(4)};
}

}  // namespace

// Turns "abcd-ef 23" into "ABCDEF23". Other characters stay, so a mistyped code simply matches
// nothing.
std::string NormalCode(const std::string& typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-') continue;
        code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return code;
}

Store::Store(const std::string& file) : db_{file} {
    db_.Execute(kSchema);
}

// Adding a name that exists updates it. A password or PIN not given is bound as NULL, and coalesce
// then keeps the old hash: with only a PIN given, the role and the PIN change and the password
// stays.
void Store::AddUser(const std::string& name, const std::string& role,
                    const std::optional<std::string>& password, const std::optional<std::string>& pin) {
    std::optional<std::string> passwordHash, pinHash;
    if (password) passwordHash = HashSecret(*password);
    if (pin) pinHash = HashSecret(*pin);
    const std::lock_guard lock{mutex_};
    db_.Prepare(
           "INSERT INTO users (name, role, password_hash, pin_hash) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (name) DO UPDATE SET role = ?2, "
           "password_hash = coalesce(?3, password_hash), pin_hash = coalesce(?4, pin_hash)",
           name, role, passwordHash, pinHash)
        .Run();
}

std::optional<Account> Store::FindAccount(const char* sql, const std::string& key) {
    // The mutex is not recursive, so a caller must not hold it already. The row is declared after
    // the lock and so is finalized before the lock is released.
    const std::lock_guard lock{mutex_};
    auto row = db_.Prepare(sql, key);
    if (!row.Step()) return {};
    return ReadAccount(row);
}

std::optional<Account> Store::FindUser(const std::string& name) {
    return FindAccount("SELECT users.id, name, role, password_hash, pin_hash FROM users WHERE name = ?",
                       name);
}

std::string Store::IssueCode(const std::string& name, WallClock::time_point expires) {
    // FindUser locks and unlocks by itself, so the lock below can only be taken after it.
    const auto account = FindUser(name);
    if (!account) throw std::runtime_error{"there is no user named " + name};
    const std::string code = NewCode();
    const std::lock_guard lock{mutex_};
    // NewCode's alphabet is already in the form that NormalCode gives, so this digest equals the
    // one TakeCode makes from the typed code.
    db_.Prepare("INSERT INTO codes (code_digest, user_id, expires_at) VALUES (?, ?, ?)", Digest(code),
                account->id, Seconds(expires))
        .Run();
    return code;
}

std::optional<Account> Store::TakeCode(const std::string& code, WallClock::time_point now,
                                       std::optional<int64_t> user) {
    const std::lock_guard lock{mutex_};
    // Expired codes go first, so the query below needs no check of the time. A code that expires
    // at second 1000 works at 999 and is gone at 1000.
    db_.Prepare("DELETE FROM codes WHERE expires_at <= ?", Seconds(now)).Run();
    // One statement finds and removes the code, so two requests can never both use it.
    auto taken = db_.Prepare(
        "DELETE FROM codes WHERE code_digest = ?1 AND (?2 IS NULL OR user_id = ?2) "
        "RETURNING user_id",
        Digest(NormalCode(code)), user);
    if (!taken.Step()) return {};
    // The ID is copied out before the statement moves on, as its columns cannot be read
    // afterwards.
    const int64_t id = taken.Number(0);
    // Steps the DELETE to its end, so that it is complete before the account is read.
    taken.Run();
    auto row =
        db_.Prepare("SELECT users.id, name, role, password_hash, pin_hash FROM users WHERE id = ?", id);
    if (!row.Step()) return {};
    return ReadAccount(row);
}

void Store::RegisterDevice(const std::string& device, int64_t user, WallClock::time_point now) {
    const std::lock_guard lock{mutex_};
    // The device ID is the primary key, so registering again moves the device to the new account
    // instead of adding a row.
    db_.Prepare(
           "INSERT INTO devices (device_id, user_id, registered_at) VALUES (?1, ?2, ?3) "
           "ON CONFLICT (device_id) DO UPDATE SET user_id = ?2, registered_at = ?3",
           device, user, Seconds(now))
        .Run();
}

std::optional<Account> Store::DeviceUser(const std::string& device) {
    return FindAccount(
        "SELECT users.id, name, role, password_hash, pin_hash FROM devices JOIN users ON users.id = user_id "
        "WHERE device_id = ?",
        device);
}

std::string Store::NewToken(int64_t user, WallClock::time_point now) {
    // The qualifier is needed: inside the class, NewToken alone means this method and not the
    // function that makes the random text.
    const std::string token = tavik::NewToken();
    const std::lock_guard lock{mutex_};
    db_.Prepare("INSERT INTO tokens (token_digest, user_id, created_at) VALUES (?, ?, ?)", Digest(token),
                user, Seconds(now))
        .Run();
    return token;
}

// The token is digested again for the lookup, as the table has no token text to compare with.
std::optional<Account> Store::TokenUser(const std::string& token) {
    return FindAccount(
        "SELECT users.id, name, role, password_hash, pin_hash FROM tokens JOIN users ON users.id = user_id "
        "WHERE token_digest = ?",
        Digest(token));
}

void Store::SaveAnswer(const StoredAnswer& answer, WallClock::time_point now) {
    const std::lock_guard lock{mutex_};
    // Answers are only added: sending the same one twice gives two rows.
    db_.Prepare(
           "INSERT INTO answers (user_id, module, step_id, data, score, received_at) "
           "VALUES (?, ?, ?, ?, ?, ?)",
           answer.user, answer.module, answer.stepId, answer.data, answer.score, Seconds(now))
        .Run();
}

std::vector<StoredAnswer> Store::Answers() {
    const std::lock_guard lock{mutex_};
    std::vector<StoredAnswer> answers;
    // Ordering by id gives the answers in the order they were saved.
    auto row = db_.Prepare("SELECT user_id, module, step_id, data, score FROM answers ORDER BY id");
    while (row.Step())
        answers.push_back({.user = row.Number(0),
                           .module = row.Number(1),
                           .stepId = row.Number(2),
                           .data = row.Text(3),
                           .score = row.Number(4)});
    return answers;
}

}  // namespace tavik
