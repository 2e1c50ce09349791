#pragma once
// One prepared SQLite statement. Values are always bound as parameters, never pasted into SQL.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hexfeast::server {

// A failure of SQLite itself, with its result code (SQLITE_READONLY, SQLITE_BUSY, ...).
struct SqliteError : std::runtime_error {
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;
};

class SqliteStatement {
  public:
    // Prepares a statement of its own, finalised with it.
    SqliteStatement(sqlite3* db, std::string_view sql);
    // Uses a statement prepared earlier and kept by the database: `inUse` is set while this lives,
    // and at the end the statement is reset for its next use.
    SqliteStatement(sqlite3* db, sqlite3_stmt* cached, bool* inUse);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;

    // Parameters are numbered from 1, as in SQLite.
    void Bind(int index, std::int64_t value);
    void Bind(int index, int value) { Bind(index, static_cast<std::int64_t>(value)); }
    void Bind(int index, bool value) { Bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    void Bind(int index, std::string_view value);
    void Bind(int index, const std::string& value) { Bind(index, std::string_view(value)); }
    void Bind(int index, const char* value) { Bind(index, std::string_view(value)); }
    void Bind(int index, std::nullopt_t);
    void Bind(int index, const std::optional<std::string>& value);

    // True while a row is available; false when the statement is done. Throws on an error.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::int64_t Int(int column) const;
    bool Bool(int column) const { return Int(column) != 0; }
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    bool IsNull(int column) const;

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool* inUse_ = nullptr;
};

}  // namespace hexfeast::server
