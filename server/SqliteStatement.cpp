#include "server/SqliteStatement.h"

#include <stdexcept>

namespace hexfeast::server {

namespace {
[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw SqliteError(sqlite3_errcode(db), std::string(what) + ": " + sqlite3_errmsg(db));
}
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : db(database) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        Fail(db, "prepare");
    }
}

SqliteStatement::SqliteStatement(sqlite3* database, sqlite3_stmt* cached, bool* used)
    : db(database), stmt(cached), inUse(used) {
    *inUse = true;
}

SqliteStatement::~SqliteStatement() {
    if (!stmt) return;
    if (inUse) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        *inUse = false;
    } else {
        sqlite3_finalize(stmt);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db(other.db), stmt(other.stmt), inUse(other.inUse) {
    other.stmt = nullptr;
    other.inUse = nullptr;
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt, index, value) != SQLITE_OK) Fail(db, "bind");
}

void SqliteStatement::Bind(int index, std::string_view value) {
    if (sqlite3_bind_text64(stmt, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail(db, "bind");
    }
}

void SqliteStatement::Bind(int index, std::nullopt_t) {
    if (sqlite3_bind_null(stmt, index) != SQLITE_OK) Fail(db, "bind");
}

void SqliteStatement::Bind(int index, const std::optional<std::string>& value) {
    if (value) {
        Bind(index, std::string_view(*value));
    } else {
        Bind(index, std::nullopt);
    }
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db, "step");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(stmt, column);
}

std::string SqliteStatement::Text(int column) const {
    const auto* p = sqlite3_column_text(stmt, column);
    if (!p) return {};
    return std::string(reinterpret_cast<const char*>(p),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt, column) == SQLITE_NULL;
}

}  // namespace hexfeast::server
