#pragma once
// The server's SQLite connection. Callers serialise access themselves (the game server holds one
// mutex around it); every value reaches SQL as a bound parameter.
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <utility>

#include "server/SqliteStatement.h"

namespace hexfeast::server {

class SqliteDatabase {
  public:
    // An empty path opens a private in-memory database. Throws when the file cannot be opened.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Fixed SQL only (schema, transactions): no values of outside input.
    void Exec(std::string_view sql);

    template <class... Args>
    SqliteStatement Prepare(std::string_view sql, const Args&... args) {
        SqliteStatement st(db, sql);
        [[maybe_unused]] int index = 0;
        (st.Bind(++index, args), ...);
        return st;
    }

    template <class... Args>
    void Run(std::string_view sql, const Args&... args) {
        Prepare(sql, args...).Run();
    }

    std::int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db); }
    int Changes() const { return sqlite3_changes(db); }

  private:
    sqlite3* db = nullptr;
};

}  // namespace hexfeast::server
