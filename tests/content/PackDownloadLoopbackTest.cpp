// First start over loopback: the local server announces the packs, both managers download them
// with the real HTTP client, the game loads from them, and a restart downloads nothing. Then the
// faults of the server's script, each ending in the failure notification and a retry that
// completes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/skeleton/SkeletonData.h"
#include "net/NetworkManager.h"
#include "net/actAppVerify.h"
#include "net/retLatestLangBuild.h"
#include "server/GameServer.h"
#include "tests/TestCipher.h"
#include "tests/content/DownloadFixture.h"
#include "tests/content/LoopbackPacks.h"
#include "tests/content/StartRoad.h"
#include "tests/server/LoopbackClient.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using server::ServerFault;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PackDownloadLoopback : public DownloadTest {
  protected:
    void SetUp() override {
        DownloadTest::SetUp();
        auto& config = engine::Config::Instance();
        UseTestCipher();
        config.Set("server.stallTimeoutSeconds", 1);
    }
    // The local server hosting this folder as "AssetBundle/".
    void Host(const fs::path& packFolder) {
        server::GameServerOptions options = server::testing::TestOptions();
        options.assetDir = packFolder.string();
        host = std::make_unique<server::GameServer>(options);
        ASSERT_GT(host->Start(), 0) << host->LastError();
        engine::Config::Instance().Set("server.baseUrl", host->BaseUrl());
    }
    void Restart() {
        engine::Engine::Reset();
        recorder = engine::SceneObject::New("recorder")->AddComponent<DownloadRecorder>();
        for (const auto& name : {DlcComplete, DlcFail, LangComplete, LangFail}) recorder->Listen(name);
    }
    void TearDown() override {
        host.reset();
        DownloadTest::TearDown();
    }

    std::unique_ptr<server::GameServer> host;
};

// The sample packs the build made from assets/packs/, and the files announced for English.
std::vector<std::string> SamplePackFiles(const fs::path& folder) {
    auto index =
        nlohmann::json::parse(engine::AtomicFile::Read(folder / "Linux" / "index.json").value_or("{}"));
    std::vector<std::string> files;
    for (const auto& f : index["content"]["files"]) files.push_back(f);
    for (const auto& f : index["lang"]["en"]["files"]) files.push_back(f);
    return files;
}

TEST_F(PackDownloadLoopback, AFreshDataFolderDownloadsEverySamplePackAndARestartNone) {
    const fs::path samples = fs::path(HEXFEAST_BINARY_DIR) / "packs";
    const std::vector<std::string> files = SamplePackFiles(samples);
    ASSERT_GT(files.size(), 20u) << "the build makes the sample packs";
    Host(samples);
    ASSERT_TRUE(StartRoad::FirstStart(*NewManager<LangManager>(), *NewManager<DLCManager>(), "en"));
    EXPECT_THAT(PostNames(), ElementsAre(LangComplete, DlcComplete));
    for (const auto& file : files) EXPECT_TRUE(fs::is_regular_file(Downloaded(file))) << file;

    // The game loads from what arrived: the catalogue, and a dessert's skeleton.
    auto catalogue = DLCManager::LoadObjectFromBundle<engine::TextAsset>("dessertData", "dessertData");
    ASSERT_TRUE(catalogue);
    EXPECT_GE(nlohmann::json::parse(catalogue->text()).size(), 12u);
    auto skeleton = DLCManager::LoadObjectFromBundle<engine::SkeletonDataAsset>("dessert_dessert_1",
                                                                                "dessert_1_skeleton");
    ASSERT_TRUE(skeleton && skeleton->data());
    EXPECT_TRUE(skeleton->data()->FindAnimation("S_1"));
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    // A restart reads the saved state, is announced the same builds and fetches nothing: every
    // pack file would now fail. The language walk runs, as the title screen starts it whenever
    // files are listed, and finds everything on the device; the content walk is not needed.
    Restart();
    for (const auto& file : files) host->ScriptFault("/AssetBundle/Linux/" + file, ServerFault::Http(500));
    auto* lang = NewManager<LangManager>();
    auto* dlc = NewManager<DLCManager>();
    ASSERT_TRUE(StartRoad::FirstStart(*lang, *dlc, "en"));
    EXPECT_THAT(PostNames(), ElementsAre(LangComplete));
    EXPECT_EQ(lang->getTotalDownloadCount(), 0);
    EXPECT_FALSE(lang->isNeedDownloadAsset() || dlc->isNeedDownloadAsset());
    EXPECT_EQ(lang->versionRecords.size(), 1u);
    EXPECT_EQ(dlc->versionRecords.size(), 1u);
}

TEST_F(PackDownloadLoopback, EachServerFaultEndsInTheFailureAndARetryCompletes) {
    const HostedPacks packs = LoopbackPacks(folder / "host");
    Host(packs.folder);
    const std::string second = "/AssetBundle/Linux/" + packs.files[1];
    struct Case {
        const char* name;
        std::string path;
        ServerFault fault;
        std::optional<int64_t> code;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"404 on the second of three", second, ServerFault::Http(404), 404, ""},
        {"short body", second, ServerFault::Wait(ServerFault::Kind::Stall, 10ms), std::nullopt,
         "download interrupted"},
        {"stall", second, ServerFault::Wait(ServerFault::Kind::Stall, 3s), 28, ""},
        {"hash mismatch", second, ServerFault::Replace(packs.tampered), std::nullopt,
         "does not match its hash"},
        {"traversal path", "/control/actAppVerify",
         ServerFault::Changed(
             "asset_link", nlohmann::json({packs.files[0], "../" + packs.files[1], packs.files[2]}).dump()),
         std::nullopt, "bad file path: ../"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        fs::remove_all(folder / "data");
        host->ScriptFault(c.path, c.fault);
        auto* dlc = NewManager<DLCManager>();
        const auto t0 = std::chrono::steady_clock::now();
        auto verify =
            StartRoad::Ask<actAppVerifyResponse>(std::make_shared<actAppVerifyRequest>("1.0.0", "0"));
        ASSERT_TRUE(verify);
        dlc->acceptAnnouncement(verify->assetHost, verify->lastestAppBuild, *verify->assetLink);
        StartRoad::Download(*dlc);
        const auto took = std::chrono::steady_clock::now() - t0;

        ASSERT_EQ(recorder->posts.size(), 1u);
        EXPECT_EQ(recorder->posts[0].name, DlcFail);
        EXPECT_EQ(recorder->posts[0].code, c.code);
        EXPECT_THAT(recorder->posts[0].text.value_or(""), HasSubstr(c.text));
        EXPECT_TRUE(fs::is_regular_file(Downloaded(packs.files[0])));
        EXPECT_FALSE(fs::exists(Downloaded(packs.files[1])));
        EXPECT_FALSE(fs::exists(Downloaded(packs.files[2])));
        EXPECT_FALSE(fs::exists(folder / "data" / packs.files[1]));
        EXPECT_LT(took, 3s);
        if (std::string(c.name) == "stall") {
            EXPECT_GE(took, 900ms) << "ended by the client's stall time-out";
        }

        // The retry popup's Yes: the walk again, which now completes.
        StartRoad::Download(*dlc);
        EXPECT_EQ(recorder->posts.back().name, DlcComplete);
        if (std::string(c.name) != "traversal path") {
            for (const auto& file : packs.files) EXPECT_TRUE(fs::is_regular_file(Downloaded(file))) << file;
        }
    }
}

}  // namespace
}  // namespace hexfeast::testing
