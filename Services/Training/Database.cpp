/*
 * Wraps one SQLite connection and its prepared statements so that failures come out as exceptions
 * carrying SQLite's own message. A statement is prepared, bound, stepped row by row and read by
 * column, then finalized by its destructor. Statements borrow the connection, so they must be gone
 * before the Database is.
 */
#include "Services/Training/Database.h"

#include <stdexcept>

namespace tavik {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error{what + ": " + sqlite3_errmsg(db)};
}

}  // namespace

Database::Database(const std::string& file) : file_{file} {
    // NOMUTEX leaves out SQLite's own lock on the connection, so callers must keep two threads
    // from using it at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the reason and must be closed
        // here: the destructor does not run when a constructor throws.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error{"cannot open the database " + file + ": " + reason};
    }
    // Waits up to five seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
    sqlite3_close(db_);
}

void Database::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw std::runtime_error{"the database " + file_ + ": " + reason};
    }
}

Database::Statement::Statement(sqlite3* db, const char* sql) : db_{db} {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
        Fail(db, "cannot prepare a query");
}

Database::Statement::~Statement() {
    // A moved-from statement holds null here, which SQLite ignores.
    sqlite3_finalize(statement_);
}

void Database::Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the
    // statement runs.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(db_, "cannot bind a value");
}

void Database::Statement::Bind(int index, int64_t number) {
    if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) Fail(db_, "cannot bind a value");
}

void Database::Statement::Bind(int index, const std::optional<std::string>& text) {
    if (text) return Bind(index, std::string_view{*text});
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail(db_, "cannot bind a value");
}

void Database::Statement::Bind(int index, std::optional<int64_t> number) {
    if (number) return Bind(index, *number);
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail(db_, "cannot bind a value");
}

bool Database::Statement::Step() {
    switch (sqlite3_step(statement_)) {
    case SQLITE_ROW: return true;
    case SQLITE_DONE: return false;
    default: Fail(db_, "a query failed");
    }
}

int64_t Database::Statement::Number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Database::Statement::Text(int column) const {
    // The text is fetched before its size, because the conversion to text can change the byte
    // count. NULL gives an empty string; use IsNull to tell the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string{text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))} : "";
}

bool Database::Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace tavik
