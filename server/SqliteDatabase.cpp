#include "server/SqliteDatabase.h"

#include <stdexcept>

namespace hexfeast::server {

SqliteDatabase::SqliteDatabase(const std::string& path, bool readOnly) {
    // SQLite's memory statistics take one process-wide lock on every allocation, which the
    // readers working side by side would queue on; nothing here reads them. Only possible before
    // SQLite's first use, and harmless after it.
    static const int noMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)noMemoryStatistics;
    const std::string name = path.empty() ? ":memory:" : path;
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + name + ": " + msg);
    }
    // Another process on the same state file (a second server) waits briefly instead of failing.
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA foreign_keys = ON");
    if (!path.empty()) Exec("PRAGMA journal_mode = WAL");
    // Every commit reaches the disk before the reply is sent; readers never write.
    Exec("PRAGMA synchronous = FULL");
    if (readOnly) Exec("PRAGMA query_only = ON");
}

SqliteDatabase::~SqliteDatabase() {
    for (auto& [sql, k] : kept_) sqlite3_finalize(k.stmt);
    if (db_) sqlite3_close(db_);
}

SqliteStatement SqliteDatabase::Statement(std::string_view sql) {
    auto it = kept_.find(sql);
    if (it == kept_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &stmt, nullptr) != SQLITE_OK) {
            throw SqliteError(sqlite3_errcode(db_), std::string("prepare: ") + sqlite3_errmsg(db_));
        }
        it = kept_.emplace(std::string(sql), Kept{stmt, false}).first;
    }
    if (it->second.inUse) return SqliteStatement(db_, sql);
    return SqliteStatement(db_, it->second.stmt, &it->second.inUse);
}

void SqliteDatabase::Exec(std::string_view sql) {
    char* err = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw SqliteError(sqlite3_errcode(db_), "sql: " + msg);
    }
}

}  // namespace hexfeast::server
