#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

/// One SQLite connection. Every value reaches SQL as a bound parameter, never as text of the statement.
class Database {
public:
    class Statement;

    /// Opens or creates `file`; throws with one line that names it when that fails.
    explicit Database(const std::string& file);
    Database(const Database&) = delete;
    ~Database();

    /// Runs statements that take no parameters, such as the schema.
    void Execute(const char* sql);
    /// Prepares `sql` and binds `values` to its parameters in order.
    template <class... Values>
    Statement Prepare(const char* sql, const Values&... values);

    const std::string& File() const { return file_; }

private:
    sqlite3* db_ = nullptr;
    std::string file_;
};

class Database::Statement {
public:
    Statement(sqlite3* db, const char* sql);
    Statement(Statement&& other) noexcept : db_{other.db_}, statement_{other.statement_} {
        other.statement_ = nullptr;
    }
    Statement(const Statement&) = delete;
    ~Statement();

    void Bind(int index, std::string_view text);
    void Bind(int index, const std::string& text) { Bind(index, std::string_view{text}); }
    void Bind(int index, int64_t number);
    void Bind(int index, const std::optional<std::string>& text);
    void Bind(int index, std::optional<int64_t> number);

    /// Runs to the next row; false when there is none left.
    bool Step();
    /// Runs a statement that gives no rows.
    void Run() {
        while (Step()) {
        }
    }

    int64_t Number(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

template <class... Values>
Database::Statement Database::Prepare(const char* sql, const Values&... values) {
    Statement statement{db_, sql};
    [[maybe_unused]] int index = 0;
    (statement.Bind(++index, values), ...);
    return statement;
}

}  // namespace tavik
