// The profile store in a temporary data folder with a test cipher pair: defaults, the exact file
// bytes, volume rounding, restarts, old and damaged files, and the shared accessor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "net/CipherUtil.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileManager.h"
#include "tests/EngineFixture.h"
#include "tests/FileTableFull.h"
#include "tests/TestCipher.h"
#include "tests/TestDataFolder.h"

namespace hexfeast {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

using testing::TestIv;
using testing::TestKey;

// Made with: printf '%s' "$json" | openssl enc -aes-128-cbc -K <key hex> -iv <iv hex> -base64 -A
constexpr const char* ExpectedPlayerFile =
    "2XTtCuJuEJdfus8286l45nU4aMA1wyz2dnoYnnowCC1WZRPcuNT9ynje86SmTvgylUcCnjvy/YSoNN4L9eNjxXhaWW/BRPXIG/cD/"
    "M6tBwnK5C31U+NNwvPo/kZPtyQdDyBbtXv65CZZN6VJsTz+kyM49tkuWimw21r58OmZn1E2Uft/"
    "mBJkUxAvGMy3+eLJxsLIkodlUyQOxDVve2CH"
    "39IIuGnmaeOUzM9ajY3OYLlf9DfQbAMGM1bcNqrAH85jfYEjMzGX7/FlAzyPh0lb/7Ti2ZsDuuJI43beNtagz2Mo6aqVFFUVX6DE2Nw/"
    "TT1hoKOGl82S6MJSD/OIlL34nzC6IKcDH0y/yNLLUU3dbwxvJdoay+8VylLGNGGgLOHH";
// Made with the same command as the player file. Both constants depend on TestKey and TestIv as
// well as on the tables, so a change to either of those means making both again.
constexpr const char* ExpectedDessertFile = "iT9OR0QcQ4Jd/WU5Y43zKh9bBvhIfimyPrUcNq8VEA0=";

// A component rather than a plain struct, because the volume handlers are bound to a receiver
// object and one of its methods. Both volumes can report into the one list, so the order of its
// entries is the order of the calls.
class VolumeListener : public engine::Component {
  public:
    void OnVolume(float percent) { heard.push_back(percent); }
    std::vector<float> heard;
};

class ProfileManagerTest : public testing::EngineTest {
  protected:
    // Config is cleared before the test cipher is set up, since clearing afterwards would wipe any
    // setting made there.
    void SetUp() override {
        EngineTest::SetUp();
        folder = testing::UseTestDataFolder("profile");
        engine::Config::Instance().Clear();
        testing::UseTestCipher();
        // The reporter is set through a static call and outlives a single store. The one installed
        // by the tutorial test captures locals by reference, so leaving it in place would let a
        // later test call into dead variables.
        ProfileManager::SetTutorialStepReporter({});
    }
    // The engine goes down first, so the scene has ended before the settings and the folder that
    // the store works with are taken away.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Config::Instance().Clear();
        testing::DropTestDataFolder(folder);
    }
    // A fresh store, as at the start of a run.
    ProfileManager* Start() {
        // Destroyed at once, not at the end of a frame, so the old store and the new one never
        // stand in the scene together. Pointers from an earlier Start() dangle after this; the
        // tests go on with the newly returned one.
        if (object) engine::DestroyImmediate(object);
        object = engine::SceneObject::New("StaticManagerLoader");
        return object->AddComponent<ProfileManager>();
    }
    // A file that cannot be read gives a marker text instead of throwing, so a failed comparison
    // shows plainly what was wrong.
    static std::string ReadBytes(const fs::path& p) {
        return engine::AtomicFile::Read(p).value_or("<missing>");
    }
    // Puts a file in place as an earlier run would have left it. The folder is created here
    // because this runs before any store has saved. ASSERT_TRUE needs a void function and leaves
    // only this helper, not the calling test.
    void WriteTable(const char* name, const ordered_json& table) {
        fs::create_directories(folder);
        ASSERT_TRUE(engine::AtomicFile::Write(folder / name, ProfileFile::Encode(Cipher(), table)));
    }
    // The result of Create is unwrapped without a check, so TestKey and TestIv must stay a pair
    // that it accepts.
    static CipherUtil Cipher() { return *CipherUtil::Create(TestKey, TestIv); }
    // ordered_json iterates in insertion order, so comparing these lists checks the order of the
    // keys as well as their presence.
    static std::vector<std::string> Keys(const ordered_json& table) {
        std::vector<std::string> keys;
        for (auto it = table.begin(); it != table.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    fs::path folder;
    // The scene owns the object. A test that destroys it itself must set this back to null, or the
    // next Start() would destroy it a second time.
    engine::SceneObject* object = nullptr;
};

// The order matters, as it is compared element by element. The game profile has no entry here,
// which fits the first run finding none.
const std::vector<std::string> DefaultKeys = {
    "RefreshId",         "BgmVolume",           "SfxVolume",       "NotificationEnabled",
    "LastReadEventDate", "LastReadStickerDate", "MovieBonusTimes", "PlayerId",
    "IapReceiptToken",   "EatDessertTimes",     "TutorialStep",    "StorageNoticeShown",
    "StickerBannerShown"};

// The getters are checked along with the key list, since a default can be right in the table and
// still be read wrongly. Volumes come back as fractions, 0.5 for half.
TEST_F(ProfileManagerTest, FirstRunHasTheDefaultsInOrderAndNoFileUntilTheFirstSave) {
    ProfileManager* p = Start();
    EXPECT_EQ(Keys(p->playerSaveData()), DefaultKeys);
    EXPECT_FLOAT_EQ(p->getBgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(p->getSfxVolume(), 0.5f);
    EXPECT_TRUE(p->getNotification());
    EXPECT_EQ(p->getPlayerID(), -1);
    EXPECT_EQ(p->getTutorialStep(), 0);
    EXPECT_EQ(p->getRefresh_id(), "");
    EXPECT_EQ(p->getLastReadEventDT(), engine::DateTime::MinValue());
    EXPECT_FALSE(p->getGameProfileEntity());
    EXPECT_FALSE(p->getBool(ProfileKey::StorageNoticeShown));
    EXPECT_FALSE(p->canSkipEatDessert("dessert_1"));
    EXPECT_FALSE(fs::exists(ProfileManager::PlayerSavePath()));
    EXPECT_FALSE(fs::exists(ProfileManager::DessertSavePath()));

    // The last argument of a setter asks for a save. One save writes both files, even though no
    // dessert has been touched.
    p->setNotification(false, true);
    EXPECT_TRUE(fs::exists(folder / "playerSave.dat"));
    EXPECT_TRUE(fs::exists(folder / "dessertSave.dat"));
}

// The first three setters pass false and change only the table in memory. The dessert setter
// passes true, and that single save must carry all the earlier changes into the player file.
TEST_F(ProfileManagerTest, FilesHoldExactlyTheEncipheredTables) {
    ProfileManager* p = Start();
    p->setRefresh_id("r-1", false);
    // 0.125 is 12.5 percent and goes into the expected bytes as 12, so a change of the rounding
    // rule breaks this comparison too.
    p->setBgmVolume(0.125f, false);
    // This is 2^33 + 1. Cut down to 32 bits it would become 1, so the expected bytes also prove
    // that the id keeps its full width.
    p->setPlayerID(8589934593, false);
    p->setAteDessertId("dessert_7", true);
    EXPECT_EQ(ReadBytes(folder / "playerSave.dat"), ExpectedPlayerFile);
    EXPECT_EQ(ReadBytes(folder / "dessertSave.dat"), ExpectedDessertFile);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "no temporary file is left behind";
}

// Two values come out of one call: the table gets a whole percent, while the listeners hear the
// unrounded one. For 0.125 that is 12 stored and 12.5 heard.
TEST_F(ProfileManagerTest, VolumesRoundHalvesToEvenAndListenersGetTheExactPercent) {
    ProfileManager* p = Start();
    // The listener sits on the same object as the store, so the two are destroyed together when
    // Start() runs at the end of the test.
    auto* listener = object->AddComponent<VolumeListener>();
    p->OnBgmVolumeUpdateDelegate +=
        ProfileManager::BgmVolumeUpdateHandler(listener, &VolumeListener::OnVolume);
    p->OnSfxVolumeUpdateDelegate +=
        ProfileManager::SfxVolumeUpdateHandler(listener, &VolumeListener::OnVolume);
    struct Case {
        float fraction;
        int64_t stored;
    };
    // The first three are exact in binary and land on ties: 12.5, 37.5 and 62.5 become 12, 38 and
    // 62. Rounding halves up would give 13, 38 and 63, so the first and third tell the two rules
    // apart. The last two are the ends of the range.
    for (const Case c :
         {Case{0.125f, 12}, Case{0.375f, 38}, Case{0.625f, 62}, Case{1.f, 100}, Case{0.f, 0}}) {
        // Each round expects just its own two entries, one from the music volume and one from the
        // effects volume.
        listener->heard.clear();
        p->setBgmVolume(c.fraction, true);
        p->setSfxVolume(c.fraction, true);
        EXPECT_EQ(p->playerSaveData()["BgmVolume"], c.stored) << c.fraction;
        EXPECT_EQ(p->playerSaveData()["SfxVolume"], c.stored) << c.fraction;
        // The getter works from the stored whole number, so after setting 0.125 it answers 0.12
        // even before a restart.
        EXPECT_FLOAT_EQ(p->getBgmVolume(), static_cast<float>(c.stored) / 100.f);
        EXPECT_EQ(listener->heard, (std::vector<float>{c.fraction * 100.f, c.fraction * 100.f}));
    }
    p->setBgmVolume(0.125f, true);
    EXPECT_FLOAT_EQ(p->getBgmVolume(), 0.12f);
    EXPECT_FLOAT_EQ(Start()->getBgmVolume(), 0.12f) << "stored as 12";
}

TEST_F(ProfileManagerTest, EverythingReadsBackAfterARestart) {
    ProfileManager* p = Start();
    // A leap day with a fraction of a second. The comparison below is in ticks, so a stored form
    // that kept only whole seconds would fail.
    const auto date = engine::DateTime::FromCivil(2024, 2, 29, 23, 59, 58).AddSeconds(0.1234567);
    p->setRefresh_id("r-\u00e9\u4e2d", true);
    // A negative id other than the default -1, so a lost value cannot pass for a kept one.
    p->setPlayerID(-7, true);
    p->setLastReadEventDT(date, true);
    p->setLastReadLineStickerDT(engine::DateTime(1), true);
    // 9000000000 does not fit in 32 bits, so the entity's first number must be stored in full
    // width.
    p->setGameProfileEntity(GameProfileEntity(9000000000, 12), true);
    p->setMovieBonusTimes(3, true);
    p->setEatDessertTimes(4, true);
    p->setTutorialStep(5, true);
    p->setIAPReceiptToken("tok", true);
    p->setBool(ProfileKey::StickerBannerShown, true, true);
    p->setAteDessertId("dessert_7", true);

    // Start() destroys the first store, so whatever q knows has come from the files.
    ProfileManager* q = Start();
    EXPECT_EQ(q->getRefresh_id(), "r-\u00e9\u4e2d");
    EXPECT_EQ(q->getPlayerID(), -7);
    EXPECT_EQ(q->getLastReadEventDT().ticks(), date.ticks());
    EXPECT_EQ(q->getLastReadLineStickerDT().ticks(), 1);
    EXPECT_EQ(q->getGameProfileEntity(), GameProfileEntity(9000000000, 12));
    EXPECT_EQ(q->getMovieBonusTimes(), 3);
    EXPECT_EQ(q->getEatDessertTimes(), 4);
    EXPECT_EQ(q->getTutorialStep(), 5);
    EXPECT_EQ(q->getIAPReceiptToken(), "tok");
    EXPECT_TRUE(q->getBool(ProfileKey::StickerBannerShown));
    EXPECT_FALSE(q->getBool(ProfileKey::StorageNoticeShown));
    EXPECT_TRUE(q->canSkipEatDessert("dessert_7"));
    EXPECT_FALSE(q->canSkipEatDessert("dessert_8"));
}

// The file on disk wins over the defaults: its keys keep their place and value, and the missing
// ones are filled in behind them.
TEST_F(ProfileManagerTest, OldFileKeepsItsValuesAndGainsTheMissingDefaults) {
    WriteTable("playerSave.dat",
               ordered_json{{"TutorialStep", "not a number"}, {"BgmVolume", 30}, {"PlayerId", 0}});
    WriteTable("dessertSave.dat", ordered_json{{"dessert_2", true}, {"dessert_3", false}});
    ProfileManager* p = Start();
    EXPECT_FLOAT_EQ(p->getBgmVolume(), 0.3f) << "a stored value is never replaced by a default";
    // The JSON parser holds a number without a minus sign as unsigned, although the table was
    // written from a signed literal. The getter has to accept both kinds, or this 0 would read as
    // the default -1.
    EXPECT_EQ(p->getPlayerID(), 0) << "an unsigned zero reads as the integer it is";
    EXPECT_EQ(p->getTutorialStep(), 0) << "a value of another kind reads as absent";
    EXPECT_TRUE(p->getNotification());
    // The file's three keys come first in the file's order, then the remaining defaults in theirs.
    std::vector<std::string> expected = {"TutorialStep", "BgmVolume", "PlayerId"};
    for (const auto& k : DefaultKeys)
        if (k != "TutorialStep" && k != "BgmVolume" && k != "PlayerId") expected.push_back(k);
    EXPECT_EQ(Keys(p->playerSaveData()), expected);
    EXPECT_TRUE(p->canSkipEatDessert("dessert_2"));
    // Being listed is not enough: an entry has to be true to count as eaten.
    EXPECT_FALSE(p->canSkipEatDessert("dessert_3"));

    // Reading the text as 0 must not change the table, so a save and a restart bring the text
    // back.
    ASSERT_TRUE(p->Save());
    EXPECT_EQ(Start()->playerSaveData()["TutorialStep"], "not a number") << "kept as it was";
}

TEST_F(ProfileManagerTest, DeletingTheDessertFileAloneForgetsOnlyTheDesserts) {
    ProfileManager* p = Start();
    p->setPlayerID(42, true);
    p->setAteDessertId("dessert_7", true);
    // Both files exist by now, because each save writes the pair. Taking one away shows that they
    // are loaded independently.
    fs::remove(folder / "dessertSave.dat");
    ProfileManager* q = Start();
    EXPECT_EQ(q->getPlayerID(), 42);
    EXPECT_FALSE(q->canSkipEatDessert("dessert_7"));
}

// A player file that cannot be decoded is moved to a .bad name, which frees the real name for new
// saves. The dessert file is read regardless.
TEST_F(ProfileManagerTest, UnreadablePlayerFileIsKeptAsideAndTheDessertsSurvive) {
    fs::create_directories(folder);
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "playerSave.dat", "garbage that is not base64"));
    WriteTable("dessertSave.dat", ordered_json{{"dessert_7", true}});
    ProfileManager* p = Start();
    EXPECT_EQ(p->getPlayerID(), -1) << "the defaults stay";
    EXPECT_TRUE(p->canSkipEatDessert("dessert_7"));
    EXPECT_EQ(ReadBytes(folder / "playerSave.dat.bad"), "garbage that is not base64");

    // This save writes a fresh player file from the defaults plus the new step. The copy set aside
    // must come through it unchanged.
    p->setTutorialStep(2, true);
    EXPECT_EQ(ReadBytes(folder / "playerSave.dat.bad"), "garbage that is not base64") << "not written over";
    EXPECT_TRUE(Start()->canSkipEatDessert("dessert_7"));
}

TEST_F(ProfileManagerTest, UnreadableDessertFileIsKeptAside) {
    WriteTable("playerSave.dat", ordered_json{{"PlayerId", 5}});
    fs::create_directories(folder);
    // This deciphers correctly and is valid JSON, but it is an array where the table must be an
    // object, so the shape alone gets it rejected.
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "dessertSave.dat", Cipher().Encrypt("[\"dessert_7\"]")));
    ProfileManager* p = Start();
    EXPECT_EQ(p->getPlayerID(), 5);
    EXPECT_FALSE(p->canSkipEatDessert("dessert_7"));
    EXPECT_TRUE(fs::exists(folder / "dessertSave.dat.bad"));
}

TEST_F(ProfileManagerTest, DeeplyNestedFileIsKeptAsideNotACrash) {
    fs::create_directories(folder);
    // Well formed apart from its 100000 nested levels, and enciphered with the right key, so depth
    // is the only reason to refuse it. Code that recursed once per level could run out of stack
    // here.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"b\":1}";
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "playerSave.dat", Cipher().Encrypt(deep)));
    ProfileManager* p = Start();
    EXPECT_EQ(p->getPlayerID(), -1);
    EXPECT_TRUE(fs::exists(folder / "playerSave.dat.bad"));
}

// Failing to open a file is treated differently from failing to understand it. The contents may be
// perfectly good, so the file is neither renamed to .bad nor replaced.
TEST_F(ProfileManagerTest, FilesThatCannotBeOpenedAreNeitherMovedNorWrittenOver) {
    WriteTable("playerSave.dat", ordered_json{{"RefreshId", "r-42"}, {"PlayerId", 42}});
    WriteTable("dessertSave.dat", ordered_json{{"dessert_7", true}});
    const std::string player = ReadBytes(folder / "playerSave.dat");
    const std::string desserts = ReadBytes(folder / "dessertSave.dat");
    ProfileManager* p;
    {
        // Files cannot be opened while this object lives. The block ends right after Start(), so
        // the later reads and the refused save happen when opening works again.
        const testing::FileTableFull full;
        p = Start();
    }
    EXPECT_EQ(p->getPlayerID(), -1) << "nothing was read";
    // The table in memory holds defaults, not what is on disk. Saving it would replace player 42
    // with -1, so this store must go on refusing to write even though the files could now be
    // opened.
    p->setTutorialStep(3, true);
    EXPECT_FALSE(p->Save());
    EXPECT_EQ(ReadBytes(folder / "playerSave.dat"), player);
    EXPECT_EQ(ReadBytes(folder / "dessertSave.dat"), desserts);
    EXPECT_FALSE(fs::exists(folder / "playerSave.dat.bad"));
    EXPECT_FALSE(fs::exists(folder / "dessertSave.dat.bad"));

    // The next run reads them as they were.
    ProfileManager* q = Start();
    EXPECT_EQ(q->getRefresh_id(), "r-42");
    EXPECT_TRUE(q->canSkipEatDessert("dessert_7"));
    EXPECT_TRUE(q->Save());
}

TEST_F(ProfileManagerTest, TemporariesLeftByAnInterruptedSaveAreRemovedAtStart) {
    WriteTable("playerSave.dat", ordered_json{{"PlayerId", 5}});
    // The first two have the form that is cleaned up: a save file's name, ".tmp-" and six
    // characters. The third has seven characters, the fourth belongs to another file, and the last
    // is a copy set aside.
    for (const char* name : {"playerSave.dat.tmp-a1B2c3", "dessertSave.dat.tmp-XYZ789",
                             "playerSave.dat.tmp-toolong", "notes.txt.tmp-abcdef", "playerSave.dat.bad"}) {
        // The unnamed stream closes at the end of the statement, so each file is complete before
        // Start() looks at the folder.
        std::ofstream(folder / name) << "left over";
    }
    EXPECT_EQ(Start()->getPlayerID(), 5);
    EXPECT_FALSE(fs::exists(folder / "playerSave.dat.tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists(folder / "dessertSave.dat.tmp-XYZ789"));
    // Only the names our own writes give their temporaries.
    EXPECT_TRUE(fs::exists(folder / "playerSave.dat.tmp-toolong"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt.tmp-abcdef"));
    EXPECT_TRUE(fs::exists(folder / "playerSave.dat.bad"));
}

TEST_F(ProfileManagerTest, TutorialStepIsReportedFirstWhenARecorderIsInstalled) {
    ProfileManager* p = Start();
    p->setTutorialStep(1, true);  // no recorder: nothing to report to
    std::vector<int64_t> reported;
    // The reporter runs inside setTutorialStep(2, true). The getter still answers 1 at that point,
    // which proves the order of reporting and storing.
    ProfileManager::SetTutorialStepReporter([&](int64_t step) {
        reported.push_back(step);
        EXPECT_EQ(p->getTutorialStep(), 1) << "reported before it is stored";
    });
    p->setTutorialStep(2, true);
    EXPECT_EQ(reported, std::vector<int64_t>{2});
    EXPECT_EQ(p->getTutorialStep(), 2);
}

TEST_F(ProfileManagerTest, UnusableCipherSettingWritesNothing) {
    // Set after SetUp has installed the test cipher and before the store starts, so the store
    // works with the unusable key from the beginning.
    engine::Config::Instance().Set("cipher.key", "too short");
    ProfileManager* p = Start();
    // The setter is asked to save and has no result to return, so the failure shows only in Save()
    // and in the absent file.
    p->setPlayerID(3, true);
    EXPECT_FALSE(p->Save());
    EXPECT_FALSE(fs::exists(folder / "playerSave.dat")) << "never stored in the clear";
}

TEST_F(ProfileManagerTest, InstanceIsFoundInTheSceneAndKeptAcrossLoads) {
    EXPECT_EQ(ProfileManager::instance(), nullptr) << "it never creates one";
    ProfileManager* p = Start();
    EXPECT_EQ(ProfileManager::instance(), p);
    // An empty scene is enough, since only the change of scene matters. The store must outlive the
    // objects of the scene it was created in.
    E().scenes().RegisterScene("Other", [](engine::Scene&) {});
    ASSERT_TRUE(E().scenes().LoadScene("Other"));
    Step();
    EXPECT_EQ(ProfileManager::instance(), p);
    engine::DestroyImmediate(object);
    // Start() tests this pointer before destroying, so it must not keep the address of an object
    // that is gone.
    object = nullptr;
    EXPECT_EQ(ProfileManager::instance(), nullptr);
}

}  // namespace
}  // namespace hexfeast
