// The server's SQLite connection: kept statements reused and re-entered, and read-only readers.
#include "server/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/TestFolder.h"

namespace hexfeast::server {
namespace {

TEST(SqliteDatabase, KeptStatementsAreResetAndMayBeRunInsideTheirOwnLoop) {
    SqliteDatabase db("");
    db.Exec("CREATE TABLE t (n INTEGER)");
    for (int n = 1; n <= 3; ++n) db.Run("INSERT INTO t (n) VALUES (?)", n);
    const char* sql = "SELECT n FROM t WHERE n >= ? ORDER BY n";
    // The same text again inside the loop over its rows: each pass sees its own rows.
    std::vector<std::pair<int64_t, int64_t>> pairs;
    auto outer = db.Prepare(sql, 2);
    while (outer.Step()) {
        auto inner = db.Prepare(sql, 3);
        while (inner.Step()) pairs.emplace_back(outer.Int(0), inner.Int(0));
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<int64_t, int64_t>>{{2, 3}, {3, 3}}));
    // Used again afterwards with other bindings, from its first row.
    auto again = db.Prepare(sql, 1);
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Int(0), 1);
}

TEST(SqliteDatabase, ReaderSeesCommittedRowsAndRefusesWrites) {
    const auto dir = hexfeast::testing::ProcessFolder("sqlite-reader");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "state.sqlite").string();
    {
        SqliteDatabase writer(file);
        writer.Exec("CREATE TABLE t (n INTEGER)");
        writer.Run("INSERT INTO t (n) VALUES (?)", 7);
        SqliteDatabase reader(file, true);
        auto st = reader.Prepare("SELECT n FROM t");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Int(0), 7);
        try {
            reader.Run("INSERT INTO t (n) VALUES (?)", 8);
            ADD_FAILURE() << "a reader wrote";
        } catch (const SqliteError& e) {
            EXPECT_EQ(e.code, SQLITE_READONLY);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hexfeast::server
