/*
 * Carries one SQLite statement through binding, stepping and column reads, and turns a failed
 * prepare, bind or step into a thrown SqliteError. A statement is either owned and finalised at
 * the end, or borrowed, with a flag held true until the destructor has reset it. Bind before the
 * first Step, and read columns only while the last Step returned true.
 */
#include "server/SqliteStatement.h"

#include <stdexcept>

namespace hexfeast::server {

namespace {
[[noreturn]] void Fail(sqlite3* db, const char* what) {
    // SQLite keeps the code and message of the latest call on the connection, so this must run
    // before another call on db.
    throw SqliteError(sqlite3_errcode(db), std::string(what) + ": " + sqlite3_errmsg(db));
}
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : db_(database) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        Fail(db_, "prepare");
    }
}

SqliteStatement::SqliteStatement(sqlite3* database, sqlite3_stmt* cached, bool* used)
    : db_(database), stmt_(cached), inUse_(used) {
    *inUse_ = true;
}

SqliteStatement::~SqliteStatement() {
    if (!stmt_) return;
    if (inUse_) {
        sqlite3_reset(stmt_);
        // A reset keeps the bound values; without this the next user would inherit them in
        // parameters it leaves unbound.
        sqlite3_clear_bindings(stmt_);
        *inUse_ = false;
    } else {
        sqlite3_finalize(stmt_);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), inUse_(other.inUse_) {
    // A null statement makes the moved-from destructor return early, so the release happens once.
    other.stmt_ = nullptr;
    other.inUse_ = nullptr;
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
}

void SqliteStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT has SQLite copy the text, so the view may end before Step.
    if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail(db_, "bind");
    }
}

void SqliteStatement::Bind(int index, std::nullopt_t) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(db_, "bind");
}

void SqliteStatement::Bind(int index, const std::optional<std::string>& value) {
    if (value) {
        Bind(index, std::string_view(*value));
    } else {
        Bind(index, std::nullopt);
    }
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string SqliteStatement::Text(int column) const {
    const auto* p = sqlite3_column_text(stmt_, column);
    // SQL NULL reads as an empty string here; OptionalText keeps the two apart.
    if (!p) return {};
    return std::string(reinterpret_cast<const char*>(p),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

}  // namespace hexfeast::server
