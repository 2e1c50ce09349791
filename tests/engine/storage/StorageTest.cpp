/*
 * Checks the storage layer against real files: where the data folder resolves, atomic file
 * replacement, the JSON-backed settings and the layered configuration. The fixture gives each of
 * its tests a folder of its own and reloads the settings on both sides, because StoredSettings and
 * DataFolder are reached through static calls and keep state between tests. The storage tests work
 * through AtomicFile for both setup and inspection, then ask the settings or the configuration
 * what they made of the bytes. The last test needs no fixture, since it reads the default
 * configuration file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredSettings.h"
#include "tests/FileTableFull.h"
#include "tests/TestDataFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Tests run one after another in the same process, so each must start with settings read from its
// own folder rather than values cached by the test before.
class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = hexfeast::testing::UseTestDataFolder("storage");
        // The reload has to follow the folder switch; the other way round it could pick up
        // settings from the previous folder.
        StoredSettings::Reload();
    }
    void TearDown() override {
        hexfeast::testing::DropTestDataFolder(dir);
        // Drops whatever the test left in memory, now that its folder has been given up.
        StoredSettings::Reload();
    }
    fs::path dir;
};

TEST_F(StorageTest, DataFolderFollowsEnvironmentOrder) {
    // An empty override leaves the choice to the environment variables, which are then tried one
    // by one.
    DataFolder::SetOverride({});
    ::setenv("HEXFEAST_DATA_DIR", (dir / "explicit").c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), dir / "explicit");
    ::unsetenv("HEXFEAST_DATA_DIR");
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    // The explicit folder is used exactly as given, while the XDG base folder gets "hexfeast"
    // appended.
    EXPECT_EQ(DataFolder::Path(), dir / "xdg" / "hexfeast");
    ::unsetenv("XDG_DATA_HOME");
    // With neither variable set the parent depends on the machine, so the last path component is
    // all that is compared.
    EXPECT_EQ(DataFolder::Path().filename(), "hexfeast");
}

TEST_F(StorageTest, InterruptedAtomicWriteLeavesTheOldFileWhole) {
    const fs::path file = DataFolder::Path() / "profile.dat";
    ASSERT_TRUE(AtomicFile::Write(file, "old contents"));
    // Arms a single failure: the next write fails before its rename, and the write after that
    // succeeds again.
    AtomicFile::FailNextWriteBeforeRename();
    EXPECT_FALSE(AtomicFile::Write(file, "new contents that never land"));
    EXPECT_EQ(AtomicFile::Read(file), "old contents");
    size_t files = 0;
    // is_regular_file yields a bool, which adds 0 or 1 to the count.
    for (auto& e : fs::directory_iterator(DataFolder::Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
    EXPECT_TRUE(AtomicFile::Write(file, "new"));
    EXPECT_EQ(AtomicFile::Read(file), "new");
}

TEST_F(StorageTest, UnreadableSettingsAreKeptAsideNotOverwritten) {
    const fs::path file = DataFolder::Path() / "settings.json";
    ASSERT_TRUE(AtomicFile::Write(file, "{not json"));
    EXPECT_EQ(StoredSettings::GetString("language", "English"), "English");
    StoredSettings::SetString("language", "Japanese");
    // The unparsable text was moved to a ".bad" neighbour, so storing the new language did not
    // cost the user the old bytes.
    EXPECT_EQ(AtomicFile::Read(fs::path(file.string() + ".bad")), "{not json");
    StoredSettings::Reload();
    // No explicit Save comes between setting the value and reloading, yet the value is read back
    // from disk.
    EXPECT_EQ(StoredSettings::GetString("language"), "Japanese");
    StoredSettings::SetInt("volume", 30);
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetInt("volume"), 30);
    EXPECT_TRUE(StoredSettings::HasKey("volume"));
    StoredSettings::DeleteKey("volume");
    EXPECT_FALSE(StoredSettings::HasKey("volume"));
}

TEST_F(StorageTest, SettingsThatCannotBeOpenedStayAsTheyWere) {
    const fs::path file = DataFolder::Path() / "settings.json";
    ASSERT_TRUE(AtomicFile::Write(file, R"({"language":"Japanese"})"));
    {
        // While this object lives the file exists but cannot be opened. That has to be told apart
        // from a file that is absent, because an absent file may be created freely and an
        // unreadable one must not be replaced.
        const hexfeast::testing::FileTableFull full;
        AtomicFile::ReadFailure failure = AtomicFile::ReadFailure::None;
        EXPECT_FALSE(AtomicFile::Read(file, &failure));
        EXPECT_EQ(failure, AtomicFile::ReadFailure::Unreadable);
        // This first read of the settings happens while the file cannot be opened, so the fallback
        // is returned and the stored language stays unknown to the settings.
        EXPECT_EQ(StoredSettings::GetString("language", "English"), "English");
    }
    AtomicFile::ReadFailure failure = AtomicFile::ReadFailure::None;
    EXPECT_FALSE(AtomicFile::Read(DataFolder::Path() / "absent.json", &failure));
    EXPECT_EQ(failure, AtomicFile::ReadFailure::Missing);

    StoredSettings::SetInt("volume", 30);
    // Saving is refused even though the file can be opened again: the values in memory were not
    // built on its contents, and writing them would lose the stored language.
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_EQ(AtomicFile::Read(file), R"({"language":"Japanese"})");
    EXPECT_FALSE(fs::exists(file.string() + ".bad"));
    // A reload is what ends the refusal state's view of the settings; the language on disk shows
    // up again.
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetString("language"), "Japanese");
}

TEST_F(StorageTest, StaleTemporariesOfAFileAreRemoved) {
    const fs::path file = DataFolder::Path() / "settings.json";
    fs::create_directories(file.parent_path());
    for (const char* name : {"settings.json.tmp-Ab12Cd", "settings.json.tmp-12345", "other.json.tmp-Ab12Cd"})
        std::ofstream(DataFolder::Path() / name) << "x";
    // Of the three files one goes: it carries this file's name and a six-character suffix. The
    // five-digit suffix and the temporary of other.json both stay.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(file), 1);
    EXPECT_FALSE(fs::exists(DataFolder::Path() / "settings.json.tmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(DataFolder::Path() / "settings.json.tmp-12345"));
    EXPECT_TRUE(fs::exists(DataFolder::Path() / "other.json.tmp-Ab12Cd"));
}

TEST_F(StorageTest, ConfigMergesFilesAndEnvironmentWins) {
    Config c;
    const fs::path a = dir / "a.json", b = dir / "b.json", bad = dir / "bad.json";
    ASSERT_TRUE(AtomicFile::Write(
        a,
        R"({"server": {"baseUrl": "http://a", "timeout": 5}, "cipher": {"key": "k"}, "ads": {"zones": ["z1", 7, "z3"]}})"));
    ASSERT_TRUE(AtomicFile::Write(b, R"({"server": {"baseUrl": "http://b"}})"));
    ASSERT_TRUE(AtomicFile::Write(bad, "[1,2]"));
    ASSERT_TRUE(c.LoadFile(a));
    // Loading order matters: a later file replaces the keys it names and leaves the rest, so b
    // changes baseUrl and the timeout of 5 from a remains.
    ASSERT_TRUE(c.LoadFile(b));
    // Valid JSON is not enough; a list at the top level is refused, as is a file that does not
    // exist.
    EXPECT_FALSE(c.LoadFile(bad));
    EXPECT_FALSE(c.LoadFile(dir / "missing.json"));
    EXPECT_EQ(c.GetString("server.baseUrl", ""), "http://b");
    EXPECT_EQ(c.GetInt("server.timeout", 0), 5) << "merging keeps the other keys";
    ::setenv("HEXFEAST_SERVER_BASEURL", "http://env", 1);
    // The variable name is the key in capitals with the dot turned into an underscore, behind the
    // HEXFEAST prefix.
    EXPECT_EQ(c.GetString("server.baseUrl", ""), "http://env");
    ::unsetenv("HEXFEAST_SERVER_BASEURL");
    EXPECT_FALSE(c.GetString("nothing.here").has_value());
    // An element that is not text keeps its place as an empty string, so the positions of the
    // others do not shift.
    EXPECT_EQ(c.GetStrings("ads.zones"), (std::vector<std::string>{"z1", "", "z3"})) << "a number is no text";
    EXPECT_TRUE(c.GetStrings("server.baseUrl").empty()) << "not a list";
    ::setenv("HEXFEAST_ADS_ZONES", "e1,e2", 1);
    // A list taken from the environment is split at commas and replaces the whole list from the
    // file.
    EXPECT_EQ(c.GetStrings("ads.zones"), (std::vector<std::string>{"e1", "e2"}));
    ::unsetenv("HEXFEAST_ADS_ZONES");
}

TEST(ConfigFileTest, DefaultConfigurationHasTheDeploymentSettings) {
    Config c;
    ASSERT_TRUE(c.LoadFile(Config::DefaultFile()));
    for (const char* key : {"cipher.key", "cipher.iv", "asset.platform", "app.version"})
        EXPECT_TRUE(c.GetString(key).has_value()) << key;
    // These checks pin the length of the values, not their contents.
    EXPECT_EQ(c.GetString("cipher.key", "").size(), 16u);
    EXPECT_EQ(c.GetString("cipher.iv", "").size(), 16u);
    EXPECT_EQ(c.GetString("ads.secondNetworkAppId", "").size(), 21u);
    const std::vector<std::string> zones = c.GetStrings("ads.secondNetworkZoneIds");
    EXPECT_EQ(zones.size(), 5u);
    for (const std::string& zone : zones) EXPECT_EQ(zone.size(), 20u) << zone;
}

}  // namespace
