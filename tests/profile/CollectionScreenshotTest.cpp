// The collection screens as the player sees them after a first game, drawn offscreen in English:
// achievements with one to receive, the inbox with the registration's gifts, and storage.
#include <SDL.h>

#include "content/LanguageDictionary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "profile/AchievementController.h"
#include "profile/AlbumTabs.h"
#include "profile/InboxController.h"
#include "profile/StorageController.h"
#include "tests/PngPixels.h"
#include "tests/profile/CollectionFixture.h"

namespace hexfeast {
namespace {

class CollectionScreenshot : public testing::CollectionTest {
  protected:
    void TearDown() override {
        engine::FrameDrawer::Attach(nullptr);
        CollectionTest::TearDown();
    }
    // Draws one frame once everything has settled (drawing every frame is slow).
    void Capture(const std::string& file) {
        Settle();
        engine::FrameDrawer::Attach(renderer.get());
        engine::FrameDrawer::CaptureNextFrame(file);
        Step();
        engine::FrameDrawer::Attach(nullptr);
        ASSERT_TRUE(engine::FrameDrawer::lastCaptureSucceeded()) << file;
    }
    // Pixels of the receive button's green in the picture.
    static int GreenPixels(const std::string& file) {
        return testing::CountPixels(file, std::nullopt,
                                    [](const Uint8* p) { return p[1] > 150 && p[0] < 140 && p[2] < 90; });
    }
    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(CollectionScreenshot, AchievementsInboxAndStorageAfterAFirstGame) {
    std::string error;
    renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameDrawer::SetClearColor(engine::Color::FromBytes(255, 214, 174));
    auto* root = uiRoot->GetComponent<engine::UIRoot>();
    root->scalingStyle = engine::UIRoot::Scaling::Constrained;
    root->manualHeight = 1280;
    InstallSamplePacks();
    LanguageDictionary::Ensure("en");
    engine::Localization::setLanguage("en");
    Login();
    // A first game completes the first achievement.
    session->ActGameStart({}, false);
    Settle();
    session->ActGameFinish(12000, 300, 50, 8);
    Settle();
    session->needAchievementRefreshGame = true;
    session->RetAchievement();
    session->RetRewardInbox();
    Settle();
    // Gem draws discover a few more desserts for the album; the inbox's mascots its first mascot.
    for (int i = 0; i < 3; ++i) {
        session->ActGachaDraw("gacha_general", "combo_gem_1", 0);
        Settle();
    }
    ProfileManager::instance()->LoadDessertData();

    const auto dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "profile";
    std::filesystem::create_directories(dir);
    struct Shot {
        const char* path;
        const char* file;
    };
    std::vector<std::string> files;
    for (const Shot s : {Shot{CollectionScreens::AchievementScreenPath, "achievements.png"},
                         Shot{CollectionScreens::InboxScreenPath, "inbox.png"},
                         Shot{CollectionScreens::StorageScreenPath, "storage.png"}}) {
        engine::SceneObject* screen =
            engine::Instantiate(engine::Resources::Load<engine::Prefab>(s.path), uiRoot);
        files.push_back((dir / s.file).string());
        Capture(files.back());
        engine::DestroyImmediate(screen);
        Step();
    }
    // The album after the inbox's mascots are received: its dessert page and its mascot page.
    for (const RewardEntity& r : *session->rewardInboxResponse->rewardList)
        if (r.resourceEntity.resourceType == ResourceEntity::ResourceType::Mascot)
            session->ActRewardAccept(*r.rewardId);
    Settle();
    session->RetPlayerDictionary();
    Settle();
    engine::SceneObject* album = engine::Instantiate(
        engine::Resources::Load<engine::Prefab>(CollectionScreens::AlbumScreenPath), uiRoot);
    files.push_back((dir / "album-desserts.png").string());
    Capture(files.back());
    album->GetComponent<AlbumTabs>()->ShowMascots();
    files.push_back((dir / "album-mascots.png").string());
    Capture(files.back());
    // The completed first game shows a live receive button; the others are grey.
    EXPECT_GT(GreenPixels(files[0]), 2000);
}

}  // namespace
}  // namespace hexfeast
