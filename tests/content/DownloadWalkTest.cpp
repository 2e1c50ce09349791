// The download walk of the pack managers against a scripted HTTP client: which files it asks
// for, what it writes, what it marks and saves, and the one notification each walk ends in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ContentPopups.h"
#include "content/RetryDLCPopup.h"
#include "content/RetryLangPopup.h"
#include "engine/ui/Input.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "tests/content/DownloadFixture.h"
#include "tests/net/FakeHttpClient.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Plays a download by hand: startDownload puts a request into the fake client, Answer completes
// the newest one, and the Step after it lets the manager write the file, mark it, save and ask for
// the next. The outcome is read from http.sent, the recorded posts, the files on disk and a second
// manager that loads what the first one saved. Tests that loop over cases clear posts, requests
// and the data folder themselves, since the fixture is set up once per test.
class DownloadWalk : public DownloadTest {
  protected:
    void SetUp() override {
        DownloadTest::SetUp();
        dlc = NewManager<DLCManager>();
        dlc->SetHttpClient(&http);
        dlc->setServerPath("http://127.0.0.1:9/AssetBundle/");
    }
    // Answers the newest request, then lets the walk see it.
    void Answer(long status, const std::string& body, int64_t announced = -1) {
        ASSERT_FALSE(http.sent.empty());
        // An announced length above the body's makes the reply a short one, as 100 does for the
        // four bytes of "half"; with the default of -1 the one byte of "A" is taken as complete.
        FakeHttpClient::Answer(*http.sent.back(), status, body, announced);
        Step();
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& r : http.sent) urls.push_back(r->url());
        return urls;
    }

    FakeHttpClient http;
    DLCManager* dlc = nullptr;
};

TEST_F(DownloadWalk, FetchesEachUnfinishedFileInTurnAndSavesAfterEach) {
    dlc->setNewVersion(1, {"a.bin", "b.bin"});
    dlc->setNewVersion(2, {"c.bin"});
    dlc->startDownload();
    EXPECT_EQ(dlc->getTotalDownloadCount(), 3);
    // Counts from 1 as soon as the first request is out, and ends one past the total: 4 after
    // three files.
    EXPECT_EQ(dlc->getCurrentDownloadCount(), 1);
    EXPECT_EQ(dlc->getDownloadProgress(), 0.f);  // no reply yet

    Answer(200, "A");
    EXPECT_EQ(engine::AtomicFile::Read(Downloaded("a.bin")), "A");
    EXPECT_EQ(dlc->getCurrentDownloadCount(), 2);
    EXPECT_EQ(dlc->getDownloadProgress(), 0.f);  // between files
    // The mark is on disk before b.bin is answered, so a walk that stops here need not fetch a.bin
    // again.
    EXPECT_THAT(*engine::AtomicFile::Read(dlc->saveFile()),
                HasSubstr(R"({"path":"a.bin","completed":true})"));
    EXPECT_FALSE(dlc->versionRecords[0].isCompleted());

    // Halfway through the second file the progress shows it.
    http.sent.back()->SetResponseHead(200, 4);
    // Two of the four announced bytes give 0.5; files already done do not enter into it.
    http.sent.back()->AppendBody("BB", 2);
    EXPECT_FLOAT_EQ(dlc->getDownloadProgress(), 0.5f);
    http.sent.back()->AppendBody("BB", 2);
    http.sent.back()->Finish();
    Step();
    EXPECT_TRUE(dlc->versionRecords[0].isCompleted());
    Answer(200, "C");

    EXPECT_THAT(Urls(), ElementsAre("http://127.0.0.1:9/AssetBundle/Linux/a.bin",
                                    "http://127.0.0.1:9/AssetBundle/Linux/b.bin",
                                    "http://127.0.0.1:9/AssetBundle/Linux/c.bin"));
    EXPECT_EQ(http.sent[0]->options.connectTimeoutSeconds, 20.0);
    EXPECT_THAT(PostNames(), ElementsAre(DlcComplete));
    EXPECT_EQ(dlc->getCurrentDownloadCount(), 4);
    EXPECT_FALSE(dlc->isNeedDownloadAsset());
    EXPECT_FALSE(NewManager<DLCManager>()->isNeedDownloadAsset());
}

TEST_F(DownloadWalk, MarkedFilesOnTheDeviceAreSkippedAndStaleOnesFetchedAgain) {
    // Nothing to do: completion at once, nothing counted.
    dlc->startDownload();
    EXPECT_THAT(PostNames(), ElementsAre(DlcComplete));
    EXPECT_EQ(dlc->getTotalDownloadCount(), 0);

    dlc->setNewVersion(1, {"a.bin", "b.bin"});
    // Skipping takes both a mark and a file: a.bin has the two, while b.bin has a file but no mark
    // and counts as stale.
    dlc->versionRecords[0].setAssetCompleted(0, true);
    ASSERT_TRUE(engine::AtomicFile::Write(Downloaded("a.bin"), "kept"));
    ASSERT_TRUE(engine::AtomicFile::Write(Downloaded("b.bin"), "stale"));
    dlc->startDownload();
    EXPECT_EQ(http.sent.size(), 1u);
    // The skipped a.bin counts as file 1, so the single request is for file 2 of 2.
    EXPECT_EQ(dlc->getCurrentDownloadCount(), 2);
    EXPECT_EQ(dlc->getTotalDownloadCount(), 2);
    EXPECT_FALSE(fs::exists(Downloaded("b.bin"))) << "deleted before the request";
    Answer(404, "");
    EXPECT_EQ(engine::AtomicFile::Read(Downloaded("a.bin")), "kept");
    EXPECT_FALSE(fs::exists(Downloaded("b.bin")));

    // A marked entry whose file went missing is fetched again.
    fs::remove(Downloaded("a.bin"));
    recorder->posts.clear();
    dlc->startDownload();
    // b.bin is still unmarked as well, so a newest request for a.bin shows that the walk starts
    // again from the first file rather than where it failed.
    EXPECT_THAT(Urls().back(), HasSubstr("a.bin"));
}

TEST_F(DownloadWalk, EachFailureEndsTheWalkWithItsReasonAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(engine::HttpRequest&)> answer;
        // Each case sets either code or text: an HTTP status or the transport's own number, such
        // as 28, goes into code, and a failure without such a number is told in words.
        std::optional<int64_t> code;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"status 404", [](engine::HttpRequest& r) { FakeHttpClient::Answer(r, 404, "not here"); }, 404, {}},
        {"short body",
         [](engine::HttpRequest& r) { FakeHttpClient::Answer(r, 200, "half", 100); },
         {},
         "download interrupted"},
        {"body broke off",
         [](engine::HttpRequest& r) {
             // The whole body is there and no length contradicts it, so the transfer error alone
             // must fail the file.
             FakeHttpClient::Answer(r, 200, "all", -1, engine::HttpError::Transfer);
         },
         {},
         "download interrupted"},
        {"transport error",
         [](engine::HttpRequest& r) { r.Finish(engine::HttpError::TimedOut, 28, "stalled"); },
         28,
         {}},
        {"nothing at all", [](engine::HttpRequest& r) { r.Finish(); }, {}, "network no response"},
        {"damaged pack",
         [](engine::HttpRequest& r) { FakeHttpClient::Answer(r, 200, "not a zip"); },
         {},
         "damaged pack b.parcel: not a readable zip archive (Not a zip archive)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case saved a.bin as done; left in place, the new manager would load that
        // and skip the file, and the answers below would go to the wrong requests.
        fs::remove_all(folder / "data");
        recorder->posts.clear();
        http.sent.clear();
        auto* m = NewManager<DLCManager>();
        m->SetHttpClient(&http);
        // The extension matters: a .parcel must open as a zip archive, while the body "A" is good
        // enough for a.bin.
        m->setNewVersion(1, {"a.bin", "b.parcel", "c.bin"});
        m->startDownload();
        FakeHttpClient::Answer(*http.sent.back(), 200, "A");
        Step();
        c.answer(*http.sent.back());
        Step(3);
        ASSERT_EQ(recorder->posts.size(), 1u);
        EXPECT_EQ(recorder->posts[0].name, DlcFail);
        EXPECT_EQ(recorder->posts[0].code, c.code);
        EXPECT_EQ(recorder->posts[0].text, c.text);
        EXPECT_EQ(http.sent.size(), 2u) << "the third file is not asked for";
        EXPECT_FALSE(fs::exists(Downloaded("b.parcel")));
        EXPECT_EQ(m->currentClient, nullptr);
        // What was fetched before the failure stays saved, so a retry begins at b.parcel.
        auto saved = NewManager<DLCManager>();
        EXPECT_TRUE(saved->versionRecords[0].isAssetCompleted(0));
        EXPECT_FALSE(saved->versionRecords[0].isAssetCompleted(1));
    }
}

TEST_F(DownloadWalk, ServerPathsThatCouldLeaveTheFolderFailWithoutARequest) {
    // The length 10 on the path with a zero byte counts the a, the zero and the eight characters
    // of b.parcel; without it the string would end after the a. The last entry is a file with no
    // path at all.
    const std::optional<std::string> paths[] = {
        "",
        "/etc/passwd",
        "../outside.parcel",
        "a/../../outside.parcel",
        "a\\b.parcel",
        std::string("a\0b.parcel", 10),
        std::nullopt,
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.value_or("(none)"));
        fs::remove_all(folder / "data");
        recorder->posts.clear();
        http.sent.clear();
        auto* m = NewManager<DLCManager>();
        m->SetHttpClient(&http);
        m->setNewVersion(1, {path});
        m->startDownload();
        Step();
        EXPECT_TRUE(http.sent.empty());
        ASSERT_EQ(recorder->posts.size(), 1u);
        EXPECT_EQ(recorder->posts[0].name, DlcFail);
        EXPECT_THAT(recorder->posts[0].text.value_or(""), HasSubstr("bad file path"));
        // The build is forgotten, so the retry goes on without it.
        EXPECT_FALSE(m->hasVersion(1));
        // The removal is saved as well, or the bad entry would be back at the next start.
        EXPECT_TRUE(NewManager<DLCManager>()->versionRecords.empty());
        // The posts are not cleared before this, so back() is the retry's own notification; with
        // no build left it completes at once.
        m->startDownload();
        EXPECT_EQ(recorder->posts.back().name, DlcComplete);
    }
    EXPECT_FALSE(fs::exists(folder / "outside.parcel"));
}

TEST_F(DownloadWalk, TheLanguageWalkFetchesEveryLanguageAndPostsItsOwnNames) {
    auto* lang = NewManager<LangManager>();
    lang->SetHttpClient(&http);
    // Languages are kept apart under the same version number: adding jp does not replace en, and
    // both files are fetched in the order they were added.
    lang->setNewVersion(1, {"en.bin"}, "en");
    lang->setNewVersion(1, {"jp.bin"}, "jp");
    lang->startDownload();
    Answer(200, "en");
    Answer(200, "jp");
    EXPECT_THAT(PostNames(), ElementsAre(LangComplete));
    EXPECT_EQ(engine::AtomicFile::Read(Downloaded("jp.bin")), "jp");

    lang->setNewVersion(2, {"en2.bin"}, "en");
    lang->startDownload();
    Answer(500, "");
    EXPECT_THAT(PostNames(), ElementsAre(LangComplete, LangFail));
    EXPECT_EQ(recorder->posts.back().code, 500);
}

TEST_F(DownloadWalk, LoadersFindOnlyPacksOnTheDevice) {
    EXPECT_EQ(DLCManager::LoadObjectFromBundle("dessertData", "dessertData"), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Load bundle failed:" + Downloaded("dessertData.parcel").string());
    warnings.clear();
    EXPECT_EQ(DLCManager::LoadObjectFromBundle("../dessertData", "dessertData"), nullptr);
    EXPECT_THAT(warnings.at(0), HasSubstr("Load bundle failed:"));

    const std::string pack = BuildPack(folder / "src", "sample", SampleSources());
    ASSERT_TRUE(engine::AtomicFile::Write(Downloaded("sample.parcel"), pack));
    auto text = DLCManager::LoadObjectFromBundle<engine::TextAsset>("sample", "catalogue");
    ASSERT_TRUE(text);
    EXPECT_THAT(text->text(), HasSubstr("cake"));
    auto bundle = DLCManager::LoadBundleFromPersistant("sample");
    // The result has one slot per name in the order asked, null where the pack has no such asset.
    // The final true unloads the bundle afterwards, which the last check sees.
    const auto both = DLCManager::LoadAssetsFromBundle(bundle, {"catalogue", "nothing", "cake"}, true);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_TRUE(both[0] && !both[1] && both[2]);
    EXPECT_FALSE(bundle->loaded());
}

TEST_F(DownloadWalk, RetryPopupsPostOnYesOnly) {
    PopupTemplates::RegisterAll();
    ContentPopups::RegisterAll();
    auto* manager = engine::SceneObject::New("popups")->AddComponent<PopupManager>();
    recorder->Listen(RetryDLCPopup::NOTIFICATION_RETRY_DLC_POPUP);
    recorder->Listen(RetryLangPopup::NOTIFICATION_RETRY_LANG_POPUP);

    auto* dlcRetry = manager->Add<RetryDLCPopup>();
    ASSERT_TRUE(dlcRetry);
    Step(30);
    dlcRetry->OnClickButtonYes();
    dlcRetry->OnClickButtonYes();  // closing already: nothing more
    auto* langRetry = manager->Add<RetryLangPopup>();
    ASSERT_TRUE(langRetry);
    Step(30);
    langRetry->OnClickButtonNo();
    Step(60);
    // Recorded names are lower case, hence ToLower. One entry in all means that the second Yes and
    // the No added nothing.
    EXPECT_THAT(PostNames(),
                ElementsAre(NotificationCenter::ToLower(RetryDLCPopup::NOTIFICATION_RETRY_DLC_POPUP)));
}

}  // namespace
}  // namespace hexfeast::testing
