#pragma once
// One SQLite connection of the server, used by one thread at a time (the game server hands each
// to one request at a time); every value reaches SQL as a bound parameter. Statements are
// prepared once per connection and kept for their next use.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "server/SqliteStatement.h"

namespace hexfeast::server {

class SqliteDatabase {
  public:
    // An empty path opens a private in-memory database. Throws when the file cannot be opened.
    // A read-only connection refuses every write with SQLITE_READONLY.
    explicit SqliteDatabase(const std::string& path, bool readOnly = false);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Fixed SQL only (schema, transactions): no values of outside input.
    void Exec(std::string_view sql);

    template <class... Args>
    SqliteStatement Prepare(std::string_view sql, const Args&... args) {
        SqliteStatement st = Statement(sql);
        [[maybe_unused]] int index = 0;
        (st.Bind(++index, args), ...);
        return st;
    }

    template <class... Args>
    void Run(std::string_view sql, const Args&... args) {
        Prepare(sql, args...).Run();
    }

    std::int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    int Changes() const { return sqlite3_changes(db_); }

  private:
    // The kept statement of this text, or one of its own while the kept one is in use (a query
    // run again inside the loop over its own rows).
    SqliteStatement Statement(std::string_view sql);

    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> kept_;
};

}  // namespace hexfeast::server
