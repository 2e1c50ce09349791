// The developer check of the content-pack downloader, against the local server hosting the
// sample packs: it logs its progress, shows mascot_3 once both mascot packs arrived, downloads
// nothing on a second start, and keeps logging after a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/TestLoadBundle.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/FrameDrawer.h"
#include "server/GameServer.h"
#include "tests/content/DownloadFixture.h"
#include "tests/content/StartRoad.h"
#include "tests/server/LoopbackClient.h"

namespace hexfeast::testing {
namespace {

class TestLoadBundleTest : public DownloadTest {
  protected:
    void SetUp() override {
        DownloadTest::SetUp();
        server::GameServerOptions options = server::testing::TestOptions();
        options.assetDir = (std::filesystem::path(HEXFEAST_BINARY_DIR) / "packs").string();
        host = std::make_unique<server::GameServer>(options);
        ASSERT_GT(host->Start(), 0) << host->LastError();
        engine::Config::Instance().Set("server.baseUrl", host->BaseUrl());
        fixtureSink = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (line.find("DLC...") != std::string::npos) progress.push_back(line);
            if (fixtureSink) fixtureSink(level, line);
        });
    }
    void TearDown() override {
        engine::FrameDrawer::Attach(nullptr);
        host.reset();
        engine::Log::SetSink(fixtureSink);
        DownloadTest::TearDown();
    }
    // The developer scene as the app registers it, drawn headless.
    TestLoadBundle* StartScene() {
        engine::FrameDrawer::Attach(&renderer);
        TestLoadBundle::RegisterScene();
        EXPECT_TRUE(E().scenes().LoadScene(TestLoadBundle::kSceneName));
        Step();
        return engine::FindObjectOfType<TestLoadBundle>();
    }
    // Whether the last frame drew the mascot's picture (its skeleton is 1.2 units wide) on screen.
    bool MascotDrawn() const {
        const auto& frame = renderer.lastFrame();
        return std::any_of(frame.begin(), frame.end(), [](const engine::DrawCommand& c) {
            return c.space == engine::DrawSpace::Screen && !c.texture.empty() &&
                   std::abs(c.size.x - 1.2f * TestLoadBundle::MascotScale) < 1.f;
        });
    }
    static bool Downloaded(const char* file) {
        return std::filesystem::is_regular_file(DLCManager::BundleFolder() / file);
    }

    engine::HeadlessRenderer renderer{{720.f, 1280.f}};
    std::unique_ptr<server::GameServer> host;
    std::vector<std::string> progress;
    engine::Log::Sink fixtureSink;
};

TEST_F(TestLoadBundleTest, ShowsTheMascotOnceBothPacksArrivedAndDownloadsThemOnce) {
    TestLoadBundle* test = StartScene();
    StartRoad::RunUntil([&] { return test->downloadDone; });
    ASSERT_TRUE(test->downloadDone);
    EXPECT_TRUE(Downloaded("dessert_mascot_3.parcel"));
    EXPECT_TRUE(Downloaded("dessert_mascot_4.parcel"));
    ASSERT_FALSE(progress.empty());
    EXPECT_NE(progress.front().find("DLC...1/2"), std::string::npos) << progress.front();
    ASSERT_EQ(test->gameObject()->children().size(), 1u);
    engine::SceneObject* mascot = test->gameObject()->children()[0];
    EXPECT_EQ(mascot->name(), "mascot_3(Clone)");
    EXPECT_TRUE(mascot->GetComponent<engine::SkeletonAnimation>());
    EXPECT_TRUE(MascotDrawn()) << "the scene has no world camera: the mascot stands on the panel";

    // A second start: version 1 is stored with both files marked, so the walk ends at once,
    // even with the host gone.
    host.reset();
    engine::Engine::Reset();
    progress.clear();
    test = StartScene();
    StartRoad::RunUntil([&] { return test->downloadDone; }, std::chrono::milliseconds(500));
    EXPECT_TRUE(test->downloadDone);
    EXPECT_EQ(test->gameObject()->children().size(), 1u);
}

TEST_F(TestLoadBundleTest, AFailedDownloadKeepsLoggingTheProgress) {
    host.reset();  // nothing answers
    TestLoadBundle* test = StartScene();
    StartRoad::RunUntil([&] { return !recorder->posts.empty(); });
    ASSERT_EQ(recorder->posts.size(), 1u);
    EXPECT_EQ(recorder->posts[0].name,
              NotificationCenter::ToLower(DLCManager::NOTIFICATION_DLC_DOWNLOAD_FAIL));
    const size_t before = progress.size();
    Step(3);
    EXPECT_FALSE(test->downloadDone);
    EXPECT_EQ(progress.size(), before + 3);
    EXPECT_TRUE(test->gameObject()->children().empty());
    EXPECT_FALSE(MascotDrawn());
    ASSERT_FALSE(test->progressLabel->text().empty()) << "the progress shows on screen too";
    EXPECT_NE(progress.back().find(test->progressLabel->text()), std::string::npos);
}

}  // namespace
}  // namespace hexfeast::testing
