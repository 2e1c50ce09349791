// The saved download state of both pack managers: what the state files hold, how announcements
// merge into them, and what a damaged file turns into.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/content/DownloadFixture.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using DownloadState = DownloadTest;

// Version 0 means that no build is recorded. Asking must not create the state file either.
TEST_F(DownloadState, FirstStartHasNothingAndNeedsNothing) {
    auto* dlc = NewManager<DLCManager>();
    auto* lang = NewManager<LangManager>();
    EXPECT_EQ(dlc->getSavedLatestBundleVersion(), 0);
    EXPECT_EQ(lang->getSavedLatestBundleVersion("en"), 0);
    EXPECT_FALSE(dlc->isNeedDownloadAsset());
    EXPECT_FALSE(fs::exists(dlc->saveFile()));
    EXPECT_EQ(DLCManager::Instance(), dlc);
    EXPECT_EQ(LangManager::Instance(), lang);
}

// Compares whole files byte for byte, so key order and the absence of spaces count. No
// saveConfig() is called here: setNewVersion() itself writes the file. Only language records end
// in a "lang" key.
TEST_F(DownloadState, AnnouncementsAreSavedCompactInTheirKeyOrder) {
    auto* dlc = NewManager<DLCManager>();
    dlc->setNewVersion(3, {"dessertData.parcel", "dessert_1.parcel"});
    EXPECT_EQ(engine::AtomicFile::Read(folder / "data" / "dlcSave.dat"),
              R"([{"version":3,"completed":false,"assets":[{"path":"dessertData.parcel","completed":false},)"
              R"({"path":"dessert_1.parcel","completed":false}]}])");
    auto* lang = NewManager<LangManager>();
    // 9000000000 does not fit in 32 bits (at most 4294967295), so a version cut to an int anywhere
    // on the way to the file would show.
    lang->setNewVersion(9000000000, {"ui_localization_jp.parcel"}, "jp");
    EXPECT_EQ(engine::AtomicFile::Read(folder / "data" / "langSave.dat"),
              R"([{"version":9000000000,"completed":false,"assets":[{"path":"ui_localization_jp.parcel",)"
              R"("completed":false}],"lang":"jp"}])");

    // A known version is kept as it was, its file not even rewritten.
    ASSERT_TRUE(
        engine::AtomicFile::Write(dlc->saveFile(), R"([{"version":3,"completed":false,"assets":[]}])"));
    // The file was just replaced behind the manager's back with a version 3 that has no assets.
    // Had this call saved, the two assets still in memory would be back in the file.
    dlc->setNewVersion(3, {"other.parcel"});
    EXPECT_EQ(engine::AtomicFile::Read(dlc->saveFile()), R"([{"version":3,"completed":false,"assets":[]}])");
    EXPECT_EQ(dlc->versionRecords.size(), 1u);
    EXPECT_EQ(dlc->versionRecords[0].getAssetCount(), 2);
}

// A language record is identified by version and language together. "en" therefore answers 5
// although "jp" has a 9, and a language without records answers 0.
TEST_F(DownloadState, LanguageRecordsCountOnlyForTheirLanguage) {
    auto* lang = NewManager<LangManager>();
    lang->setNewVersion(3, {"en_a.parcel"}, "en");
    lang->setNewVersion(5, {"en_b.parcel"}, "en");
    lang->setNewVersion(9, {"jp_a.parcel"}, "jp");
    EXPECT_EQ(lang->getSavedLatestBundleVersion("en"), 5);
    EXPECT_EQ(lang->getSavedLatestBundleVersion("jp"), 9);
    EXPECT_EQ(lang->getSavedLatestBundleVersion("zh_Hans"), 0);

    // Build 5 of "jp" is new although "en" has a build 5; announcing it again changes nothing.
    EXPECT_FALSE(lang->hasVersion(5, "jp"));
    lang->setNewVersion(5, {"jp_b.parcel"}, "jp");
    lang->setNewVersion(5, {"jp_c.parcel"}, "jp");
    // Builds 3 and 5 of "en" and 9 and 5 of "jp" make four; the repeated 5 adds none, and its
    // first asset list stays.
    EXPECT_EQ(lang->versionRecords.size(), 4u);
    // Language codes are compared with their case.
    EXPECT_FALSE(lang->hasVersion(5, "JP"));
    EXPECT_EQ(lang->versionRecords.back().getAssetPath(0), "jp_b.parcel");
}

// An asset without a path must survive the round trip as an entry of its own: if it were dropped,
// "c.parcel" would move from index 2 to 1 and the completed flags would belong to the wrong
// assets.
TEST_F(DownloadState, TheNextRunReadsBackWhatThisOneSaved) {
    auto* first = NewManager<LangManager>();
    first->setNewVersion(2, {"a.parcel", std::nullopt, "c.parcel"}, "zh_Hant");
    first->versionRecords[0].setAssetCompleted(0, true);
    first->setNewVersion(4, {}, "en");
    // The completed flag was set directly on the record, after its announcement had been saved, so
    // the state is saved explicitly before it is read back.
    first->saveConfig();

    auto* second = NewManager<LangManager>();
    ASSERT_EQ(second->versionRecords.size(), 2u);
    const BundleDownloadRecord& r = second->versionRecords[0];
    EXPECT_EQ(r.getVersion(), 2);
    EXPECT_EQ(r.getLang(), "zh_Hant");
    // One finished asset out of three does not complete the record.
    EXPECT_FALSE(r.isCompleted());
    EXPECT_EQ(r.getAssetCount(), 3);
    EXPECT_TRUE(r.isAssetCompleted(0));
    EXPECT_FALSE(r.isAssetCompleted(1));
    EXPECT_EQ(r.getAssetPath(1), std::nullopt);
    EXPECT_EQ(r.getAssetPath(2), "c.parcel");
    EXPECT_EQ(second->versionRecords[1].getAssetCount(), 0);
    EXPECT_EQ(second->versionRecords[0].getData(), first->versionRecords[0].getData());
}

// A state file that does not read is kept aside and the state starts empty, so the packs are
// fetched again rather than trusted on a guess.
TEST_F(DownloadState, AnUnreadableStateFileIsKeptAsideAndCountsAsEmpty) {
    // Some of these are well-formed JSON and fail on one rule alone: the deep nesting on depth,
    // the 5 MiB of spaces between brackets on size. 18446744073709551615 is the largest unsigned
    // 64-bit number, above the signed limit of 9223372036854775807. A missing flag is refused, not
    // taken as false.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "[{\"version\":3"},
        {"not a list", R"({"version":3})"},
        {"element not a record", "[1]"},
        {"version as text", R"([{"version":"3","completed":false,"assets":[]}])"},
        {"version beyond 64 bits", R"([{"version":18446744073709551615,"completed":false,"assets":[]}])"},
        {"path of the wrong type",
         R"([{"version":3,"completed":false,"assets":[{"path":7,"completed":false}]}])"},
        {"flag missing", R"([{"version":3,"completed":false,"assets":[{"path":"a.parcel"}]}])"},
        {"nested too deep", std::string(100000, '[') + std::string(100000, ']')},
        {"too large", "[" + std::string(5u << 20, ' ') + "]"},
        {"not UTF-8", "[\"\xff\"]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's ".bad" file too, which could otherwise be mistaken for this
        // one's.
        fs::remove_all(folder / "data");
        ASSERT_TRUE(engine::AtomicFile::Write(folder / "data" / "dlcSave.dat", c.text));
        // Makes warnings[0] below belong to this case.
        warnings.clear();
        auto* dlc = NewManager<DLCManager>();
        EXPECT_TRUE(dlc->versionRecords.empty());
        EXPECT_FALSE(dlc->isNeedDownloadAsset());
        EXPECT_EQ(engine::AtomicFile::Read(folder / "data" / "dlcSave.dat.bad"), c.text);
        EXPECT_FALSE(fs::exists(folder / "data" / "dlcSave.dat"));
        ASSERT_FALSE(warnings.empty());
        EXPECT_THAT(warnings[0], HasSubstr("dlcSave.dat does not read"));
        // After the damaged file is moved aside the manager keeps working: the announcement writes
        // a new file, and another manager reads one record from it.
        dlc->setNewVersion(1, {"a.parcel"});
        EXPECT_EQ(NewManager<DLCManager>()->versionRecords.size(), 1u);
    }
}

// The whole text has to be a number that fits: "12x" and " 12" are refused rather than read as 12,
// and the twenty nines exceed 64 bits.
TEST_F(DownloadState, AnnouncedBuildsThatAreNotNumbersAnnounceNothing) {
    auto* dlc = NewManager<DLCManager>();
    for (const std::optional<std::string>& build :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("abc"),
          std::optional<std::string>("12x"), std::optional<std::string>(" 12"),
          std::optional<std::string>("99999999999999999999")}) {
        EXPECT_FALSE(dlc->acceptAnnouncement("http://127.0.0.1:9/", build, {"a.parcel"}))
            << build.value_or("(none)");
    }
    EXPECT_TRUE(dlc->versionRecords.empty());
    // A refused announcement leaves the server address unset too, not only the records.
    EXPECT_EQ(dlc->serverPath, "");
    EXPECT_TRUE(dlc->acceptAnnouncement("http://127.0.0.1:9/", "12", {"a.parcel"}));
    EXPECT_EQ(dlc->serverPath, "http://127.0.0.1:9/AssetBundle/");
    EXPECT_TRUE(dlc->hasVersion(12));
}

}  // namespace
}  // namespace hexfeast::testing
