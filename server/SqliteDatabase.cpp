#include "server/SqliteDatabase.h"

#include <stdexcept>

namespace hexfeast::server {

SqliteDatabase::SqliteDatabase(const std::string& path) {
    const std::string name = path.empty() ? ":memory:" : path;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw std::runtime_error("cannot open " + name + ": " + msg);
    }
    // Another process on the same state file (a second server) waits briefly instead of failing.
    sqlite3_busy_timeout(db, 2000);
    Exec("PRAGMA foreign_keys = ON");
    if (!path.empty()) Exec("PRAGMA journal_mode = WAL");
}

SqliteDatabase::~SqliteDatabase() {
    if (db) sqlite3_close(db);
}

void SqliteDatabase::Exec(std::string_view sql) {
    char* err = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw std::runtime_error("sql: " + msg);
    }
}

}  // namespace hexfeast::server
